#pragma once
// The multiplier report window: an ordinary top-level window holding the
// report text that the calculator builds, editable, with buttons to print
// it under the ergonomics program's banner and to save it as a text file.

#include "common/form.h"

class QPlainTextEdit;
class QPushButton;

class frmNioshRes : public Form {
    Q_OBJECT
public:
    frmNioshRes();
    static QString name();

    // Replaces the whole text; lines end in CR LF.
    void setReport(const QString &text);
    // The text as it stands in the box, edits included, with CR LF line ends.
    QString reportText() const;

    QPlainTextEdit *txtDetRes = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSaveRes = nullptr;

private:
    void cmdPrintClick();
    void cmdSaveResClick();
};
