// The about box.
#include "shell/frm_about.h"

#include "common/controls.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/core/program_info.h"
#include "shell/artwork.h"
#include "shell/core/system_info_lookup.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace {

// The banner across the box: the program's colours with its name.
QPixmap bannerPicture(const QSize &size)
{
    // The logo square fills the banner's height less 4 pixels on every side, and the text is
    // centred in the rest, which runs from x equal to the height to the right edge; a 300×50
    // banner gives a 42×42 logo at (4,4) and a text area 250 wide starting at x 50.
    QPixmap banner(size);
    banner.fill(QColor(0, 0, 160));
    QPainter p(&banner);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(QRect(4, 4, size.height() - 8, size.height() - 8), shell::logoPicture(QSize(64, 64)));
    p.setPen(Qt::white);
    p.setFont(namedFont(QStringLiteral("Arial"), 14, true));
    p.drawText(QRect(size.height(), 0, size.width() - size.height(), size.height()), Qt::AlignCenter,
               QStringLiteral("Industrial Engineering Toolkit"));
    return banner;
}

QFrame *ruleLine(QWidget *parent, const QColor &colour, int top)
{
    // A one-pixel strip from 90 to 5400 twips across, whose colour comes from its face colour
    // rather than from a frame shape.
    auto *line = new QFrame(parent);
    setFaceColour(line, colour);
    line->setGeometry(twips(90), twips(top), twips(5310), 1);
    return line;
}

}  // namespace

// The name the window registry knows the box by; the constructor hands it on to Form.
QString frmAbout::name()
{
    return QStringLiteral("frmAbout");
}

frmAbout::frmAbout() : Form(name(), FormBorder::Dialog)
{
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(shell::programIcon());
    setFixedSize(twips(5730), twips(4155));
    move(twips(2895), twips(2400));

    auto *central = new QWidget(this);
    setCentralWidget(central);

    picIcon = makeControl<QLabel>(central, QStringLiteral("picIcon"));
    placeTwips(picIcon, 240, 240, 540, 540);
    // The pixmap is sized from the label, so it must follow placeTwips; Image1 below follows the
    // same order.
    picIcon->setPixmap(shell::programIcon().pixmap(picIcon->size()));

    Label2 = makeTextControl<QLabel>(central, QStringLiteral("Label2"), QStringLiteral("KESTROVANIA"), 1050,
                                     240, 3885, 480);
    Label2->setFont(namedFont(QStringLiteral("Courier New"), 9.75, true));

    lblTitle = makeTextControl<QLabel>(central, QStringLiteral("lblTitle"), QStringLiteral("for Olvenmark"),
                                       1050, 765, 3885, 480);
    lblVersion = makeTextControl<QLabel>(central, QStringLiteral("lblVersion"),
                                         QStringLiteral("Version 3.0.0"), 1050, 1305, 3885, 225);

    Image1 = makeControl<QLabel>(central, QStringLiteral("Image1"));
    placeTwips(Image1, 240, 1920, 5475, 795);
    Image1->setPixmap(bannerPicture(Image1->size()));

    // The engraved rule: a grey line over a white one.
    ruleLine(central, QColor(128, 128, 128), 2835);
    // Placed 15 twips below the grey line so that the pair reads as one engraved rule.
    ruleLine(central, QColor(255, 255, 255), 2850);

    cmdOK = makeTextControl<QPushButton>(central, QStringLiteral("cmdOK"), QStringLiteral("OK"), 4245, 3000,
                                         1260, 345);
    cmdSysInfo = makeTextControl<QPushButton>(central, QStringLiteral("cmdSysInfo"),
                                              QStringLiteral("&System Info..."), 4110, 3450, 1395, 345);

    // Enter presses the button that has the focus, OK when none has it; a
    // main window has no dialog default button, so the keys are handled here.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdSysInfo->setAutoDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);

    // OK unloads the box through the forms registry, and the Escape, Return and Enter keys reach
    // this same handler through cmdOK->click().
    formEvents::onClick(cmdOK, [this] { forms::unload(this); });
    formEvents::onClick(cmdSysInfo, [this] { StartSysInfo(); });

    // This is what closes the box whenever another window of the program turns active.
    unloadWhenAnotherWindowActivates(this);
}

void frmAbout::formLoad()
{
    // The design-time title and the "Version 3.0.0" caption are replaced here on load, the version
    // by the text from programInfo.
    setWindowTitle(QStringLiteral("About "));
    lblVersion->setText(QStringLiteral("Version ") + programInfo().versionText());
    // Owned by the main menu, the box gets no task-bar button of its own.
    if (Form *mainMenu = forms::find(handOff::MainMenu)) {
        // Calling winId() on both windows creates their native windows, since windowHandle() gives
        // null for a widget whose native window does not exist yet; this step happens only while
        // the main menu is loaded.
        winId();
        mainMenu->winId();
        windowHandle()->setTransientParent(mainMenu->windowHandle());
    }
}

void frmAbout::StartSysInfo()
{
    // Any false result ends in the same message: no registry value, a missing file, a failed
    // start, or a value without data.
    if (!shell::startSystemInformationTool([](const QString &file) { return platform().desktop->fileExists(file); }))
        showMessage(shell::SysInfoUnavailableText);
}

void frmAbout::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // Runs after Form's own show handling on every show, so OK holds the focus each time the box
    // appears and Enter presses it.
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Escape is the cancel key and Enter the default key: both press "OK".
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // click() emits the same signal a mouse press would, so the key unloads the box exactly as
        // the button does.
        cmdOK->click();
        return;
    default:
        // Every other key gets Form's usual handling.
        Form::keyPressEvent(event);
    }
}
