// The observation grid as its columns widen: a long number widens its
// column and the window up to the screen's free area, and the grid scrolls
// beyond it; a long text that is not a number scrolls in its own box; and
// the grid's boxes are placed again only when a column's width changes.
#include <gtest/gtest.h>

#include <QScreen>

#include "observation_grid_window.h"
#include "support/fit_check.h"
#include "support/whole_texts.h"

namespace {

using ObservationGridRoom = ObservationGridWindow;

// 300 characters, as a user may type a note into a cell.
const QString LongNote = QStringLiteral("Watch stopped, operator called away to the crane; see the remarks. ")
                             .repeated(5)
                             .left(300);
// 100 characters: a time of 12345.6789..., its decimals as many as a box takes.
const QString LongNumber =
    QStringLiteral("12345.") + QStringLiteral("6789012345").repeated(9) + QStringLiteral("6789");

// Counts the moves and the resizes a control is given.
class GeometryChanges : public QObject {
public:
    explicit GeometryChanges(QWidget *w) { w->installEventFilter(this); }
    int moves = 0;
    int resizes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move) ++moves;
        if (event->type() == QEvent::Resize) ++resizes;
        return false;
    }
};

// The frame of the window stays on the screen's free area.
void expectOnTheScreen(QWidget *window)
{
    const QRect free = window->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on a screen of "
        << free.width() << "x" << free.height();
}

// The box's text, from its start to its end, shows on the screen.
void expectTextInView(QLineEdit *box)
{
    const QRect room = lineBoxRoom(box);
    const int textEnd = room.left() + QFontMetrics(box->font()).horizontalAdvance(box->text());
    const QRect text(room.left(), room.top(), std::min(textEnd, room.right() + 1) - room.left(),
                     room.height());
    EXPECT_TRUE((QRegion(text) - box->visibleRegion()).isEmpty())
        << box->objectName().toStdString() << ": its text is out of view";
}

TEST_F(ObservationGridRoom, ALongNoteScrollsInItsBoxAndALongNumberScrollsTheGrid)
{
    setStudy(6, 3);
    frmTSObsIn *g = showGrid();
    ui::settle();

    // A note is kept as typed and scrolls in its box: the window keeps its
    // design width.
    typeCell("txtOT", 1, 1, LongNote);
    ui::settle();
    EXPECT_EQ(cellText("txtOT", 1, 1), LongNote);
    EXPECT_EQ(g->width(), 624);
    expectOnTheScreen(g);
    expectFits(g);

    // A number wider than the screen's room widens its column: the window,
    // moved right by the user, comes back to the screen's edge and the grid
    // scrolls to the number, which shows whole.
    g->move(150, 40);
    typeCell("txtOT", 6, 2, LongNumber);
    ui::settle();
    QLineEdit *number = box("txtOT", 6, 2);
    EXPECT_EQ(number->text(), LongNumber);
    expectOnTheScreen(g);
    EXPECT_EQ(g->frameGeometry().width(), 800);
    expectTextInView(number);
    EXPECT_TRUE(boxesNotWhole(g, BoxTexts::Numbers).isEmpty())
        << boxesNotWhole(g, BoxTexts::Numbers).join('\n').toStdString();
    expectFits(g);
    // The first column lies out of view now; typing there scrolls back to it.
    EXPECT_TRUE(box("txtOT", 1, 3)->visibleRegion().isEmpty());
    typeCell("txtOT", 1, 3, "25");
    expectTextInView(box("txtOT", 1, 3));

    // The page shows the whole grid, the columns out of view included.
    ui::choose(Grid, "mnuPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(fakePrinter().images[0].width(), g->findChild<QWidget *>(QStringLiteral("surface"))->width());
}

// 300 characters typed into a cell: the smallest number a cell takes, whose
// digits widen its column a few times, then a note that is no number, which
// gives the column its design width back. The grid's boxes are placed again only when the
// column's width changes, not at every key: a box of the last column, set a
// pixel lower before each key, is put back only by the keys that change it.
TEST_F(ObservationGridRoom, TheBoxesArePlacedOnlyWhenAColumnsWidthChanges)
{
    setStudy(6, 3);
    showGrid();
    ui::settle();
    QLineEdit *typed = box("txtOT", 1, 1);
    QLineEdit *last = box("txtNT", 6, 3);
    const int designWidth = typed->width();
    const int placedTop = last->y();
    GeometryChanges typedBox(typed);
    const QString text = (QStringLiteral("-32768 ") + LongNote).left(300);
    ui::focus(typed);
    int placements = 0;
    for (const QChar c : text) {
        last->move(last->x(), placedTop + 1);
        QTest::keyClick(typed, c.toLatin1());
        if (last->y() == placedTop) ++placements;
    }
    ui::settle();
    EXPECT_EQ(typed->text(), text);
    EXPECT_GE(typedBox.resizes, 2);
    EXPECT_LE(typedBox.resizes, 7);
    EXPECT_EQ(placements, typedBox.resizes);
    EXPECT_EQ(typed->width(), designWidth);
}

}  // namespace
