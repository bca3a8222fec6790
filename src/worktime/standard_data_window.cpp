// The rows, the result row, the window menu and the hand-back shared by the
// three standard-data windows.
#include "common/whole_numbers.h"
#include "common/controls.h"
#include "worktime/standard_data_window.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"

namespace {

// Heights are in twips. A box row is 315 high and its labels are 255 high, placed 30 lower to line
// up. The result label is 405 high.
constexpr int RowHeight = 315;
constexpr int LabelHeight = 255;
constexpr int ResultHeight = 405;
// Title bar, menu bar and borders around the controls' area.
constexpr int FrameWidth = 90;
// The constructor subtracts these from the window's outer size to get the client area. For
// example, a window 4500 twips high gets a client 3750 high.
constexpr int FrameHeight = 750;


// Refusal::None breaks out of the switch and yields an empty string, although apply never asks for
// that case.
QString refusalText(standardData::Refusal refusal)
{
    switch (refusal) {
    case standardData::Refusal::None:
        break;
    case standardData::Refusal::TeethUnknown:
        return QStringLiteral(
            "If you want to calculate Number of cutter teeth, Ft, Fm, and Nr should be known !!!");
    case standardData::Refusal::Overflow:
        return QStringLiteral("The values are too large to calculate !!!");
    }
    return QString();
}

// Sets the symbol into the blanks between the caption's parentheses.
void placeSymbol(QLabel *symbol, const QLabel *caption)
{
    // Take "Feed (   )" as an example. The symbol's left edge is the caption's x plus the advance
    // of "Feed (", and its width is the advance of the three blanks. Without a closing parenthesis
    // after the last opening one, the symbol is placed just right of the caption, three spaces
    // wide.
    const QString text = caption->text();
    // The last pair: "Feed in (inch/tooth of cutter) (   )" has two.
    const int open = text.lastIndexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'), open + 1);
    const QFontMetrics metrics(caption->font());
    int left = caption->x() + caption->width();
    int width = metrics.horizontalAdvance(QStringLiteral("   "));
    if (open >= 0 && close > open) {
        left = caption->x() + metrics.horizontalAdvance(text.left(open + 1));
        width = metrics.horizontalAdvance(text.mid(open + 1, close - open - 1));
    }
    // A little wider than the gap, centred on it, so a subscript fits.
    constexpr int Slack = 6;
    // The six pixels of slack give three on each side. The label also grows 2 pixels above and 2
    // below the caption, so subscripts and descenders are not clipped.
    symbol->setGeometry(left - Slack / 2, caption->y() - 2, width + Slack, caption->height() + 4);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->raise();
}

}  // namespace

StandardDataWindow::StandardDataWindow(const QString &name, const QString &caption, int widthTwips,
                                       int heightTwips, Leaving leaving)
    : Form(name, FormBorder::Fixed), m_leaving(leaving)
{
    setWindowTitle(caption);
    m_client = new QWidget(this);
    m_client->setFixedSize(twips(widthTwips - FrameWidth), twips(heightTwips - FrameHeight));
    setCentralWidget(m_client);
}

// The caller creates the box. This function only places it and adds the labels under the row's
// index. The caption must be set and placed before placeSymbol runs, because placeSymbol measures
// the caption's text, font and geometry.
void StandardDataWindow::addRow(QWidget *parent, const StandardDataLabels &labels, int index,
                                const StandardDataRow &row, QLineEdit *box,
                                const StandardDataColumns &columns, int top)
{
    QLabel *caption = labels.captions.add(parent, index);
    caption->setText(row.caption);
    placeTwips(caption, columns.captionLeft, top + 30, columns.captionWidth, LabelHeight);
    if (!row.symbol.isEmpty()) {
        QLabel *symbol = labels.symbols.add(parent, index);
        // The window's own symbols, subscripts written as markup.
        symbol->setTextFormat(Qt::RichText);
        symbol->setText(row.symbol);
        symbol->setFont(namedFont(QStringLiteral("Times New Roman"), 9.75, false, true));
        placeSymbol(symbol, caption);
    }
    placeTwips(box, columns.boxLeft, top, columns.boxWidth, RowHeight);
    // Any box may be the one the window works out, to any size: it may
    // widen up to its unit's column before its font steps down.
    keepNumberWhole(box, twipsRect(columns.boxLeft, top, columns.unitLeft - 60 - columns.boxLeft, RowHeight));
    if (!row.unit.isEmpty()) {
        QLabel *unit = labels.units.add(parent, index);
        unit->setText(row.unit);
        placeTwips(unit, columns.unitLeft, top + 30, columns.unitWidth, LabelHeight);
    }
}

// The caption is 90 twips taller than the result label and starts 45 twips above it, so a caption
// that wraps to two lines stays centred on the result.
void StandardDataWindow::addResultRow(const StandardDataLabels &labels, int index, const QString &caption,
                                      const QFont &captionFont, const StandardDataColumns &columns, int top)
{
    QLabel *title = labels.captions.add(m_client, index);
    title->setText(caption);
    title->setFont(captionFont);
    title->setWordWrap(true);
    placeTwips(title, columns.captionLeft, top - 45, columns.captionWidth, ResultHeight + 90);

    Label1 = makeControl<QLabel>(m_client, QStringLiteral("Label1"));
    placeTwips(Label1, columns.boxLeft, top, columns.boxWidth, ResultHeight);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(namedFont(QStringLiteral("Times New Roman"), 14.25));
    setFaceColour(Label1, Qt::white);

    QLabel *unit = labels.units.add(m_client, index);
    unit->setText(QStringLiteral("minutes"));
    placeTwips(unit, columns.unitLeft, top + 75, columns.unitWidth, LabelHeight);

    // A long standard time may take the room between the caption's wrapped
    // words and the unit before its font steps down.
    const int captionRight = title->x() + QFontMetrics(title->font())
                                              .boundingRect(QRect(0, 0, title->width(), QWIDGETSIZE_MAX),
                                                            Qt::TextWordWrap, caption)
                                              .width();
    const QRect design = Label1->geometry();
    const int gap = twips(60);
    // The room never shrinks below Label1's own rectangle. Its left edge is the lesser of "caption
    // text + 60 twips" and Label1's left. Its right edge is the greater of "unit − 60 twips" and
    // Label1's right.
    m_resultRoom = QRect(QPoint(std::min(captionRight + gap, design.left()), design.top()),
                         QPoint(std::max(unit->x() - gap, design.right()), design.bottom()));
}

void StandardDataWindow::buildWindowMenu(const QString &firstCaption, const QString &firstWindow,
                                         const QString &secondCaption, const QString &secondWindow)
{
    // The items are numbered 1 to 4, and caption i − 1 belongs to item i. The empty third caption
    // makes item 3 a separator, which gets no click handler below.
    mnuWind = addNamedMenu(menuBar(), QStringLiteral("mnuWind"), QStringLiteral("&Window"));
    const QString captions[] = {firstCaption, secondCaption, QString(), QStringLiteral("Go &Back To Main")};
    for (int i = 1; i <= 4; ++i) {
        QAction *item = mnuWItem.add(mnuWind, i);
        if (captions[i - 1].isEmpty())
            item->setSeparator(true);
        else
            item->setText(captions[i - 1]);
        mnuWind->addAction(item);
    }
    formEvents::onClick(mnuWItem[1],
                        [this, firstWindow] { leaveFor([firstWindow] { forms::show(firstWindow); }); });
    formEvents::onClick(mnuWItem[2],
                        [this, secondWindow] { leaveFor([secondWindow] { forms::show(secondWindow); }); });
    // Only hidden: the window keeps its values until it is closed. The main
    // menu's enabled state is left as it is.
    formEvents::onClick(mnuWItem[4],
                        [this] { leaveFor([] { handOff::backToMainMenu(handOff::ShowOnly); }); });
}

// BoxValues has one slot per index up to the highest, so missing indexes stay 0.0. For example,
// indexes 0, 2 and 5 give six values. Each box's change handler re-reads its text into its own
// slot.
void StandardDataWindow::mirrorValues(const ControlArray<QLineEdit> &boxes)
{
    const QList<int> indexes = boxes.indexes();
    BoxValues = QList<double>(indexes.isEmpty() ? 0 : indexes.last() + 1, 0.0);
    for (int k : indexes) {
        QLineEdit *box = boxes[k];
        BoxValues[k] = numtext::lenientValue(box->text());
        formEvents::onChange(box, [this, box, k] { BoxValues[k] = numtext::lenientValue(box->text()); });
    }
}

void StandardDataWindow::computeOnLeaving(const ControlArray<QLineEdit> &boxes,
                                          const std::function<standardData::Update(int)> &compute)
{
    // The boxes array is captured by reference, so it must outlive every box that can lose the
    // focus. compute is copied into each handler.
    for (int k : boxes.indexes())
        formEvents::onLostFocus(boxes[k], [this, &boxes, compute, k] { apply(compute(k), boxes); });
}

// A refusal returns before any box is written, so the window keeps the values it had. Box texts
// whose index has no box are skipped.
void StandardDataWindow::apply(const standardData::Update &update, const ControlArray<QLineEdit> &boxes)
{
    if (update.refusal != standardData::Refusal::None) {
        showMessage(refusalText(update.refusal), ErrorTitle, MsgIcon::Information);
        return;
    }
    for (const standardData::BoxText &b : update.boxes)
        if (QLineEdit *box = boxes[b.box]) box->setText(b.text);
    if (update.result) showResult(*update.result);
}

// The fit uses m_resultRoom, which only addResultRow sets, so the result row must be built before
// any result is shown.
void StandardDataWindow::showResult(const QString &text)
{
    Label1->setText(text);
    showNumberWhole(Label1, m_resultRoom);
}

// The order follows m_leaving: the drilling window shows the other window first, while the others
// hide first.
void StandardDataWindow::leaveFor(const std::function<void()> &showOther)
{
    if (m_leaving == Leaving::ShowThenHide) {
        showOther();
        hide();
    } else {
        hide();
        showOther();
    }
}

// Unlike "Go Back To Main", closing also re-enables the main menu through handOff::Enable.
void StandardDataWindow::formUnload()
{
    hide();
    handOff::backToMainMenu(handOff::Enable);
}
