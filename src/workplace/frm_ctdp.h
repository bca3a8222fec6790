#pragma once
// The printed CTD checklist: a page-sized window that is never shown. The
// checklist window copies its entries, shaded answers and formula into the
// like-named controls here as the user works, and fills the factor values,
// date and version line when it prints the page's image.

#include <QHash>
#include <QRect>

#include "common/controls.h"
#include "common/form.h"
#include "workplace/core/ctd_print_texts.h"
#include "workplace/frm_ctd_choices.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class frmCTDP : public Form {
    Q_OBJECT
public:
    frmCTDP();
    static QString name() { return QStringLiteral("frmCTDP"); }

    // Fills the texts that only printing puts on the page.
    void fillForPrint(const QString &date, const ctd::FactorTexts &factors, const QString &versionLine);

    QLabel *Label6 = nullptr;  // the title
    QLabel *Label7 = nullptr;  // the date
    QLabel *Label4 = nullptr;  // the version line
    ControlArray<QGroupBox> fraCTD{QStringLiteral("fraCTD")};
    ControlArray<QLabel> LblGen{QStringLiteral("LblGen")};
    ControlArray<QLineEdit> txtGen{QStringLiteral("txtGen")};
    ControlArray<QLineEdit> txtFreq{QStringLiteral("txtFreq")};
    ControlArray<QLabel> LblFreAns{QStringLiteral("LblFreAns")};
    ControlArray<QLabel> LblFF{QStringLiteral("LblFF")};
    ControlArray<QLineEdit> txtFor{QStringLiteral("txtFor")};
    ControlArray<QLabel> LblTT{QStringLiteral("LblTT")};
    QLabel *lblFreqF = nullptr;
    QLabel *lblPostF = nullptr;
    QLabel *lblForceF = nullptr;
    QLabel *lblMiscF = nullptr;
    CtdChoiceLabels choices;

protected:
    void formLoad() override;

private:
    void buildTaskSection();
    void buildFrequencySection();
    void buildForceSection();
    void buildFormulaSection();
    QLabel *buildFactorColumn(int section, const QString &caption, const QString &valueName);
    // Fits each number to its text within the free room around it.
    void showNumbersWhole();

    // The labels that show a number, each with the free room it may take.
    QHash<QLabel *, QRect> m_numberRooms;
};
