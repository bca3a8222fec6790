#pragma once
// The results window shared by line balancing and the experiments: one
// locked, fixed-pitch text box that the owner window fills, and a "&File"
// menu to clear, save, print and go back. Each instance differs only in the
// texts and choices of its ResultTextDesign.

#include <QRect>
#include <QString>

#include "common/controls.h"
#include "common/core/laid_out_text.h"
#include "common/form.h"
#include "common/print_banner.h"

class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;

struct ResultTextDesign {
    enum TextEnabler { OwnerEnables, LoadEnables };

    QString name;              // window name, frmLBRes
    QString caption;           // "Line Balancing Results"
    QString filter;            // "Line Balancing Result Files (*.txt)|*.txt"
    QString clearItemName;     // "mnuNew"
    QString clearItemCaption;  // "&New"
    QString savedTitle;        // first line of the saved file
    QString printTitle;        // first printed line
    // LineBalancing: no empty lines; Experiment: one after the title and
    // one after the text in the file, and the spaced print banner.
    BannerStyle spacing = BannerStyle::LineBalancing;
    QString owner;  // shown again when the window unloads
    TextEnabler enabler = OwnerEnables;
    QRect twips;  // left, top, width, height of the window
};

class ResultTextWindow : public Form {
    Q_OBJECT
public:
    explicit ResultTextWindow(const ResultTextDesign &design);

    const ResultTextDesign &design() const { return m_design; }

    // The report, lines separated by CR LF as the owner wrote them, as the
    // file keeps it; the box and the paper show its rows left to right.
    QString text() const { return m_text.filed(); }
    void setText(const LaidOutText &text);
    void appendText(const LaidOutText &text);

    QPlainTextEdit *txtLBRes = nullptr;
    ControlArray<QFrame> Line1{QStringLiteral("Line1")};
    QMenu *mnuFile = nullptr;
    QAction *clearItem = nullptr;  // named as the design says: mnuNew, mnuClear
    QAction *mnuSave = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuBack = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void save();
    void print();
    void showText();

    ResultTextDesign m_design;
    QString m_filter;  // set by the load, as the dialog's filter
    LaidOutText m_text;
};
