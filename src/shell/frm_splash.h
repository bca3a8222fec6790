#pragma once
// The start-up window: the program's name, its version and the prompt to
// go on. It waits without a time limit; a click anywhere on it or a key
// that types a character closes it, and closing it brings up the main menu.

#include "common/controls.h"
#include "common/form.h"

class QFrame;
class QLabel;

class frmSplash : public Form {
    Q_OBJECT
public:
    frmSplash();
    static QString name();

    QFrame *Frame1;
    QLabel *imgLogo;
    ControlArray<QLabel> lblSplash{QStringLiteral("lblSplash")};

protected:
    void formLoad() override;
    void formUnload() override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Key preview: the window sees every key before its controls do.
    bool isCharacterKey(const QKeyEvent *event) const;
};
