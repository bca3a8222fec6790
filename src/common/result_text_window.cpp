// The shared results window: layout, its text, and the clear, save, print
// and go-back commands.
#include "common/controls.h"
#include "common/result_text_window.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "common/core/file_lines.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

namespace {

constexpr int TextLeft = 120;
constexpr int TextTop = 120;
constexpr int RuleLength = 11760;

QFrame *ruleLine(ControlArray<QFrame> &lines, QWidget *parent, int index, int top)
{
    QFrame *line = lines.add(parent, index);
    line->setGeometry(0, twips(top), twips(RuleLength), 1);
    return line;
}

}  // namespace

ResultTextWindow::ResultTextWindow(const ResultTextDesign &design) : Form(design.name), m_design(design)
{
    setWindowTitle(design.caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto *central = new QWidget(this);
    setCentralWidget(central);

    txtLBRes = makeControl<QPlainTextEdit>(central, QStringLiteral("txtLBRes"));
    txtLBRes->setReadOnly(true);
    txtLBRes->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLBRes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLBRes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLBRes->setFont(namedFont(QStringLiteral("Courier New"), 8.25));
    txtLBRes->setEnabled(false);
    // An etched rule under the menu bar: a grey line of the window's own
    // over one in the desktop's light shade, which carries no text and so
    // follows the desktop's scheme.
    setFaceColour(ruleLine(Line1, central, 2, 0), QColor(128, 128, 128));
    setSystemFill(ruleLine(Line1, central, 0, 15), QPalette::Light);

    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    clearItem = mnuFile->addAction(design.clearItemCaption);
    clearItem->setObjectName(design.clearItemName);
    mnuSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuFile->addSeparator();
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuFile->addSeparator();
    mnuBack = mnuFile->addAction(QStringLiteral("Go &Back"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));

    formEvents::onClick(clearItem, [this] { setText(QString()); });
    formEvents::onClick(mnuSave, [this] { save(); });
    formEvents::onClick(mnuPrint, [this] { print(); });
    formEvents::onClick(mnuBack, [this] { forms::unload(this); });

    const QRect &at = design.twips;
    resize(twips(at.width()), twips(at.height()));
    move(twips(at.left()), twips(at.top()));
}

void ResultTextWindow::formLoad()
{
    m_filter = m_design.filter;
    if (m_design.enabler == ResultTextDesign::LoadEnables) txtLBRes->setEnabled(true);
}

// Going back, by the menu or the close box: the owner comes back, loaded
// afresh if it was closed meanwhile; its enabled state is its own.
void ResultTextWindow::formUnload()
{
    handOff::backToOwner(m_design.owner, handOff::ShowOnly);
}

void ResultTextWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    if (!centralWidget()) return;
    const QSize area = centralWidget()->size();
    txtLBRes->setGeometry(twips(TextLeft), twips(TextTop), qMax(0, area.width() - twips(TextLeft)),
                          qMax(0, area.height() - twips(TextTop)));
}

void ResultTextWindow::setText(const LaidOutText &text)
{
    if (text == m_text) return;
    m_text = text;
    showText();
}

void ResultTextWindow::appendText(const LaidOutText &text)
{
    if (text.isEmpty()) return;
    m_text += text;
    showText();
}

// The box shows the report's CR LF line ends as its own line breaks.
void ResultTextWindow::showText()
{
    QString shown = m_text.shown();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtLBRes->setPlainText(shown);
}

void ResultTextWindow::save()
{
    // A cancelled dialog gives an empty name, which the writer refuses with
    // its error like any other name that cannot be opened.
    const QString name = platform().files->saveFileName(m_filter);
    const bool spaced = m_design.spacing == BannerStyle::Experiment;
    try {
        TextFileWriter out(name);
        out.open();
        out.line(m_design.savedTitle);
        if (spaced) out.emptyLine();
        out.text(m_text.filed());
        out.endLine();
        if (spaced) out.emptyLine();
        out.line(fileLines::resultTrailerLine(name));
        out.commit();
    } catch (const RunTimeError &e) {
        showMessage(errorBoxText(e.number(), ErrorTextForm::NoBlank));
    }
}

void ResultTextWindow::print()
{
    if (const int error = printBanner(m_design.printTitle, m_text.shown(), m_design.spacing))
        showMessage(errorBoxText(error, ErrorTextForm::Blank));
}
