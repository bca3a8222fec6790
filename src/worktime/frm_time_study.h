#pragma once
// The time-study window: the study's header boxes, the rating and timing
// methods, the file commands and the gates to the grid, the summary and the
// foreign-element table. Every box mirrors one field of the program-wide
// TimeStudyRecord through its change or lost-focus handler.

#include <QRect>
#include <QString>
#include <functional>

#include "common/controls.h"
#include "common/form.h"
#include "worktime/core/tsd_file.h"

class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

class frmTimeStudy : public Form {
    Q_OBJECT
public:
    frmTimeStudy();
    static QString name();

    // Resets the record and the boxes to the sample study.
    void NewStudy();

    // "General Information "
    QLineEdit *Text1 = nullptr;   // study no.
    QLineEdit *Text2 = nullptr;   // operation
    QLineEdit *Text3 = nullptr;   // date
    QLineEdit *Text4 = nullptr;   // operator
    QLineEdit *Text5 = nullptr;   // observer
    QLineEdit *Text6 = nullptr;   // overall rating
    QLineEdit *Text7 = nullptr;   // no. of elements
    QLineEdit *Text15 = nullptr;  // no. of cycles
    // "Element Description"
    ControlArray<QLineEdit> Text8{QStringLiteral("Text8")};
    // "Time Period": hours and minutes of start (0, 1) and finish (2, 3),
    // elapsed before (0) and after (1), and the two time captions.
    ControlArray<QLineEdit> txtST{QStringLiteral("txtST")};
    ControlArray<QLineEdit> txtTE{QStringLiteral("txtTE")};
    ControlArray<QLabel> LblElap{QStringLiteral("LblElap")};
    // "Allowance (%)"
    ControlArray<QLineEdit> txtAllow{QStringLiteral("txtAllow")};
    QLabel *Label22 = nullptr;  // total allowance
    ControlArray<QRadioButton> optRating{QStringLiteral("optRating")};
    ControlArray<QRadioButton> optTime{QStringLiteral("optTime")};

    ControlArray<QAction> mnuFileItem{QStringLiteral("mnuFileItem")};
    QMenu *mnuWind = nullptr;
    QAction *mnuFE = nullptr;
    QAction *mnuObs = nullptr;
    QAction *mnuSumm = nullptr;
    QAction *mnuHlp = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    // Layout (frm_time_study_layout.cpp).
    void buildWindow();
    void buildMenus();

    // Box handlers (frm_time_study.cpp).
    void connectHandlers();
    // A change handler that may refuse the new text: it returns the message
    // to show, or an empty text when it took the value. A refused box gets
    // its last taken text back, so it never shows what the record refused.
    using CheckedHandler = std::function<QString()>;
    void onChangeRefusing(QLineEdit *box, CheckedHandler handler);
    QString overallRatingChanged();
    void elementCountChanged();
    void cycleCountChanged();
    // The program-wide NumCycles follows every cycle count the record takes.
    void shareCycleCount();
    QString allowanceChanged(int k);
    QString studyTimeChanged(int k);
    QString elapsedTimeChanged();
    // LblElap(k) shows the text whole, taking the free room beside it.
    void showPeriodCaption(int k, const QString &text);
    void showTotalAllowance(const QString &text);
    void studyDateLeft();
    void ratingChosen(int i);
    // The face of a description box the study does not use: the window greys
    // it in the inactive-border colour, a file read in the button face.
    enum class UnusedFace { InactiveBorder, ButtonFace };
    void enableDescriptions(int count, UnusedFace unused);
    // Box k enabled, in the desktop's text-box colour and text; or disabled
    // on the unused face: the desktop's button face and button text after a
    // file read, else the classic inactive-border grey with black text. The
    // desktop's colours follow its scheme as it switches.
    void setDescriptionBox(int k, bool enabled, UnusedFace unused);
    // "A" .. "F": what the description boxes show in a new study.
    static QString sampleDescription(int box);

    // Menu commands (frm_time_study.cpp and frm_time_study_file.cpp).
    void openFile();
    void saveFile();
    void printWindow();
    void observationDataGate();
    void summaryGate();
    void foreignElementsGate();
    void showReadField(StudyField field, int item);

    // While a file is read, the handlers of the counts, the rating, the
    // allowances and the times leave the record alone, and choosing the
    // Westinghouse option opens nothing: the file's values stand.
    bool Loading = false;

    // The message of the refusal being handled.
    QString m_refusal;
    // While the window puts values the record already holds into checked
    // boxes, their handlers only note the text.
    bool m_showingRecord = false;
    // The free room of each LblElap caption, in its frame.
    QRect m_periodCaptionRoom[2];
    QRect m_totalAllowanceRoom;  // in the total's band, right of its caption
};
