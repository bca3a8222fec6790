// Frames, panels and labels of the reaction-time and line-judgment windows.
#include "experiments/rt_window_parts.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/controls.h"
#include "common/form.h"
#include "common/line_control.h"
#include "experiments/trials_bar.h"

namespace {

// Borders and title bar around the client area.
constexpr int BorderWidth = 90;
// These sizes are in twips and are taken from the outer size to get the client size. A 7000 by
// 5000 outer size gives a client of twips(6910) by twips(4565).
constexpr int BorderHeight = 435;

}  // namespace

// The flags leave out the minimize and maximize buttons. Fixed locks the client at the computed
// size. Sizable makes it the minimum and resizes the window to it.
QWidget *makeRtWindowFrame(Form *window, const QString &caption, int widthTwips, int heightTwips,
                           RtBorder border)
{
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *client = new QWidget(window);
    const QSize size(twips(widthTwips - BorderWidth), twips(heightTwips - BorderHeight));
    if (border == RtBorder::Fixed)
        client->setFixedSize(size);
    else
        client->setMinimumSize(size);
    window->setCentralWidget(client);
    if (border == RtBorder::Sizable) window->resize(size);
    return client;
}

// The direct children's rectangles are united, and 120 twips are added to the right and below. For
// example, children reaching x = 499 give a needed width of 500 plus twips(120). The client never
// gets smaller than its current minimum, and a client whose minimum equals its maximum stays fixed
// at the new size.
void growAroundControls(QWidget *client)
{
    QRect used;
    for (QWidget *child : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        used |= child->geometry();
    const int margin = twips(120);
    const QSize needed(qMax(client->minimumWidth(), used.right() + 1 + margin),
                       qMax(client->minimumHeight(), used.bottom() + 1 + margin));
    if (client->minimumSize() == client->maximumSize())
        client->setFixedSize(needed);
    else
        client->setMinimumSize(needed);
    // expandedTo only grows the window; a window already larger keeps its size.
    if (QWidget *window = client->window()) window->resize(window->size().expandedTo(needed));
}

QColor inactiveBorderGrey()
{
    return QColor(192, 192, 192);
}

// An invalid fill colour skips the fill. Because the panel is transparent to mouse events, clicks
// reach the widgets beneath it.
QFrame *makePanel(QWidget *parent, const QString &name, int left, int top, int width, int height,
                  const QColor &fill, const QColor &border)
{
    auto *panel = makeControl<QFrame>(parent, name);
    placeTwips(panel, left, top, width, height);
    if (fill.isValid()) setFaceColour(panel, fill);
    setOutline(panel, border);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return panel;
}

QLabel *makeCentredLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                         int width, int height, const std::optional<QFont> &font)
{
    // Word wrap is on by default, and a font is applied only when one is given.
    auto *label = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    if (font) label->setFont(*font);
    return label;
}

// The points are given in twips, and the pen takes the colour.
LineControl *makeLine(QWidget *parent, const QString &name, const QLineF &twips, const QColor &colour)
{
    auto *line = makeControl<LineControl>(parent, name);
    line->setPen(colour);
    line->setPoints(twips);
    return line;
}

QLabel *makeCompletedLabel(QWidget *parent, int left, int top, int width, int height)
{
    QLabel *label =
        makeCentredLabel(parent, QStringLiteral("Label5"), QStringLiteral("Experiment Completed !!"), left,
                         top, width, height, namedFont(QStringLiteral("MS Sans Serif"), 18));
    setTextColour(label, QColor(192, 0, 0));
    // Word wrap is turned off after makeCentredLabel turned it on, so the caption stays on one
    // line.
    label->setWordWrap(false);
    // The stand-in font runs wider: the box widens about its centre so the
    // caption stays on one line.
    const int needed = label->sizeHint().width();
    if (needed > label->width()) {
        const QRect box = label->geometry();
        // The box widens about its centre. For example, a box at x 1000, width 2000, has centre
        // 1999; with a hint of 2400 it moves to x 799, width 2400.
        label->setGeometry(box.center().x() - needed / 2, box.top(), needed, box.height());
    }
    label->hide();
    return label;
}

// The label is created elsewhere; this only sets its text, place, font and colours.
void makeInstruction(QLabel *label, const QString &text, int left, int top, int width, int height,
                     const QColor &background, const QFont &font)
{
    label->setText(text);
    placeTwips(label, left, top, width, height);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    setTextColour(label, QColor(255, 255, 0));
    setFaceColour(label, background);
}

TrialsPanel makeTrialsPanel(QWidget *client, const TrialsPanelDesign &design)
{
    TrialsPanel panel;
    // Shape3 is filled with the inactive-border grey and has the default black border. It is made
    // first, so the labels and bar sit above it.
    panel.shape = makePanel(client, QStringLiteral("Shape3"), 120, design.top, 2175, design.height,
                            inactiveBorderGrey());
    panel.caption = makeCentredLabel(client, QStringLiteral("Label2"), QStringLiteral("Number of Trials"),
                                     240, design.top + 120, 1935, 375, design.captionFont);
    panel.count =
        makeCentredLabel(client, QStringLiteral("lblNTrials"), QStringLiteral("10"), 600, design.countTop,
                         1215, design.countHeight, namedFont(QStringLiteral("MS Sans Serif"), 12));
    // The labels overlap the grey panel without being its children: they
    // take its black text themselves.
    setTextColour(panel.caption, classicColour(QPalette::WindowText));
    setTextColour(panel.count, classicColour(QPalette::WindowText));
    panel.trialsLabel = makeTextControl<QLabel>(client, design.trialsLabelName, design.trialsLabelCaption,
                                                120, design.trialsLabelTop, 2175, design.trialsLabelHeight);
    panel.trialsLabel->setWordWrap(true);
    // The bar is made after the count and trials labels, since it takes both to write into.
    panel.bar = makeTrialsBar(client, ReactionTrials, panel.count, panel.trialsLabel);
    placeTwips(panel.bar, 240, design.top + 480, 1935, 375);
    return panel;
}

// The buttons sit at top, top + step and top + 2 * step. For example, top 2000 and step 600 give
// 2000, 2600 and 3200, all at x 240 and 1815 by 495 twips.
RunButtons makeRunButtons(QWidget *client, const QString &exitName, int top, int step)
{
    RunButtons buttons;
    buttons.start = makeTextControl<QPushButton>(client, QStringLiteral("cmdStart"), QStringLiteral("Start"),
                                                 240, top, 1815, 495);
    buttons.results = makeTextControl<QPushButton>(
        client, QStringLiteral("cmdResults"), QStringLiteral("View Results"), 240, top + step, 1815, 495);
    buttons.exit = makeTextControl<QPushButton>(client, exitName, QStringLiteral("Exit"), 240, top + 2 * step,
                                                1815, 495);
    for (QPushButton *b : {buttons.start, buttons.results, buttons.exit})
        b->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    return buttons;
}

bool pressDefaultButton(QKeyEvent *event, QPushButton *button)
{
    // Both the main Return key and the keypad Enter are accepted.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // A null, disabled or hidden button leaves the key unhandled, so false lets the caller process
    // it.
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}
