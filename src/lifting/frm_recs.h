#pragma once
// The advice window: fixed advice on lowering the lifting index, one text
// per factor of the lifting equation. It reads and writes nothing of the
// calculator. Its place in the frame closes it as soon as another window
// is activated.

#include "common/controls.h"
#include "common/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmrecs : public Form {
    Q_OBJECT
public:
    frmrecs();
    static QString name();

    // The lines printed into the advice picture, top to bottom.
    QStringList adviceLines() const { return m_lines; }

    QGroupBox *Frame1 = nullptr;
    QRadioButton *opthoriz = nullptr;
    QRadioButton *optvert = nullptr;
    QRadioButton *optdisp = nullptr;
    QRadioButton *optassy = nullptr;
    QRadioButton *optcoup = nullptr;
    QRadioButton *optfreq = nullptr;
    QLabel *lblfactor = nullptr;
    QLabel *PICTRECS = nullptr;
    QPushButton *cmdok = nullptr;

protected:
    void formLoad() override;

private:
    struct Advice {
        QString heading;
        int height;
        int top;
        QStringList lines;
    };
    void showAdvice(const Advice &advice);

    QList<Advice> m_advice;
    QStringList m_lines;
};
