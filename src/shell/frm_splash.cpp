// The start-up window.
#include "shell/frm_splash.h"
#include "common/controls.h"

#include "common/core/program_info.h"
#include "common/hand_off.h"
#include "shell/artwork.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

QString frmSplash::name()
{
    return QStringLiteral("frmSplash");
}

frmSplash::frmSplash() : Form(name(), FormBorder::None)
{
    // No caption bar and no task-bar button: it is only a greeting.
    setFixedSize(twips(7980), twips(5250));
    move(twips(1935), twips(1740));
    setFocusPolicy(Qt::StrongFocus);

    auto *central = new QWidget(this);
    // The prompt is the design's blue: the window around it is the classic
    // face, so both come from the design whatever the desktop's scheme.
    setFaceColour(central, classicColour(QPalette::Window));
    setCentralWidget(central);

    Frame1 = makeControl<QFrame>(central, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame1, 150, 60, 7680, 4500);

    imgLogo = makeControl<QLabel>(Frame1, QStringLiteral("imgLogo"));
    placeTwips(imgLogo, 240, 435, 2175, 3465);
    imgLogo->setPixmap(shell::logoPicture(imgLogo->size()));
    imgLogo->setScaledContents(true);

    QLabel *name = lblSplash.add(Frame1, 0);
    name->setText(QStringLiteral("Kestrovania"));
    name->setFont(namedFont(QStringLiteral("Arial"), 32.25, true));
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(name, 2700, 840, 4755, 900);

    QLabel *client = lblSplash.add(Frame1, 1);
    client->setText(QStringLiteral("for Olvenmark"));
    client->setFont(namedFont(QStringLiteral("Garamond"), 12));
    client->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(client, 4755, 1860, 2700, 375);

    QLabel *version = lblSplash.add(Frame1, 4);
    version->setText(QStringLiteral("Version 3.0.0"));
    version->setFont(namedFont(QStringLiteral("Arial"), 12, true));
    placeTwips(version, 5400, 3120, 1860, 285);

    QLabel *prompt = lblSplash.add(central, 6);
    prompt->setText(QStringLiteral("CLICK mouse button or HIT any key to continue"));
    prompt->setFont(namedFont(QStringLiteral("Times New Roman"), 9.75, false, true));
    prompt->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(prompt, QColor(0, 0, 255));
    prompt->setAlignment(Qt::AlignCenter);
    placeTwips(prompt, 150, 4680, 7680, 300);

    // Key preview: a key that reaches any part of the window is the window's.
    for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
}

void frmSplash::formLoad()
{
    QLabel *version = lblSplash[4];
    version->setText(QStringLiteral("Version ") + programInfo().versionText());
    // The label is sized to its text, growing to the right from its place.
    version->resize(version->sizeHint());
}

void frmSplash::formUnload()
{
    forms::show(handOff::MainMenu);
}

bool frmSplash::isCharacterKey(const QKeyEvent *event) const
{
    // Letters, digits, space, Enter and Escape type a character; Shift,
    // arrows and function keys do not.
    return !event->text().isEmpty();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    if (isCharacterKey(event)) {
        event->accept();
        forms::unload(this);
        return;
    }
    Form::keyPressEvent(event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent *event)
{
    // Labels, the logo and the frame pass their clicks up to here. The
    // window, its frame, picture and labels take a click of any button.
    event->accept();
    forms::unload(this);
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && !isUnloading()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isCharacterKey(key)) {
            forms::unload(this);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
