// The ergonomics program's about box.
#include "lifting/frm_er_about.h"

#include "common/controls.h"
#include "common/form_events.h"
#include "common/core/program_info.h"
#include "lifting/lifting_artwork.h"

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Box size in twips, the unit of every placement below, turned into pixels through twips() or
// twipsRect().
constexpr int BoxWidth = 5730;
constexpr int BoxHeight = 5775;

const QString References = QStringLiteral(
    "References\n"
    "Applications Manual for the Revised NIOSH Lifting Equation. National Institute for "
    "Occupational Safety and Health, 1994.\n"
    "Revised NIOSH equation for the design and evaluation of manual lifting tasks. "
    "Ergonomics 36(7), 1993.\n"
    "Work Practices Guide for Manual Lifting. National Institute for Occupational Safety "
    "and Health, 1981.\n"
    "Anthropometric body dimensions of world populations for workstation design.");

// An etched line: a grey line over a white one.
void etchedLine(QWidget *parent, int top)
{
    // Two one-pixel frames 15 twips apart, grey on top, inset 120 twips from each side; a top of
    // 2340 puts grey at 2340 and white at 2355.
    for (const auto &[colour, offset] : {std::pair{QColor(128, 128, 128), 0}, std::pair{QColor(Qt::white), 15}}) {
        auto *line = new QFrame(parent);
        setFaceColour(line, colour);
        line->setGeometry(twips(120), twips(top + offset), twips(BoxWidth - 240), 1);
    }
}

// The control gets the object name passed in, so it can be found by that name; wrapping and
// top-left alignment let long text fill the rectangle downward.
QLabel *aboutLabel(QWidget *parent, const QString &name, const QString &text, const QRect &at)
{
    auto *label = makeControl<QLabel>(parent, name);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(at);
    return label;
}

}  // namespace

frmERAbout::frmERAbout() : Form(name())
{
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(lifting::programIcon());
    auto *central = new QWidget(this);
    setCentralWidget(central);
    setFixedSize(twips(BoxWidth), twips(BoxHeight));

    picIcon = makeControl<QLabel>(central, QStringLiteral("picIcon"));
    placeTwips(picIcon, 240, 240, 540, 540);
    // The pixmap is sized from the label's geometry, so the placement must come before it.
    picIcon->setPixmap(lifting::programIcon().pixmap(picIcon->size()));

    Label2 = aboutLabel(central, QStringLiteral("Label2"), QStringLiteral("Kestrovania: Ergonomics Analysis"),
                          twipsRect(1050, 150, 4440, 900));
    Label2->setFont(namedFont(QStringLiteral("Arial Narrow"), 15.75));
    lblVersion = aboutLabel(central, QStringLiteral("lblVersion"), QStringLiteral("Version"),
                              twipsRect(1050, 1080, 4440, 285));
    lblTitle = aboutLabel(central, QStringLiteral("lblTitle"),
                            QStringLiteral("Application tools promoting ergonomics into the design of "
                                           "manufacturing workstations"),
                            twipsRect(1050, 1410, 4440, 840));
    lblTitle->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75));

    etchedLine(central, 2340);
    // The references fill the space between the etched lines: 2460 + 2340 ends at 4800, just above
    // the line at 4890, and the width leaves 240 twips on each side.
    lblReferences = aboutLabel(central, QStringLiteral("lblReferences"), References,
                                 twipsRect(240, 2460, BoxWidth - 480, 2340));
    lblReferences->setFont(namedFont(QStringLiteral("Times New Roman"), 8));
    etchedLine(central, 4890);

    cmdok = makeTextControl<QPushButton>(central, QStringLiteral("cmdok"), QStringLiteral("&OK"), 3960, 5040,
                                         1500, 525);
    cmdok->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12, true));
    setFaceColour(cmdok, QColor(255, 255, 0));
    cmdok->setDefault(true);
    // OK goes through forms::unload rather than a plain close, so the box is unloaded like any
    // other form of the program.
    formEvents::onClick(cmdok, [this] { forms::unload(this); });
}

void frmERAbout::formLoad()
{
    setWindowTitle(QStringLiteral("About "));
    // The version number is known only at load time, so the label built as "Version" is completed
    // here.
    lblVersion->setText(QStringLiteral("Version ") + programInfo().versionText());
    auto *place = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Outside an MDI sub-window the box keeps its default place and gets no unload on another
    // window's activation.
    if (!place) return;
    place->move(twips(200), twips(200));
    unloadWhenAnotherWindowActivates(this);
}
