// The free-room check finds a caption whose letters lie on another
// control's painting (a button, a plot's frame or line, another caption)
// and passes a caption whose box only overlaps something its letters keep
// clear of, or that the window covers.
#include "common/colours.h"
#include "common/controls.h"
#include "common/drawing_surface.h"
#include "common/form.h"
#include "common/line_control.h"
#include "support/desktop_look.h"
#include "support/free_room.h"
#include "support/ui.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>

namespace {

// A plot with its frame and a tick, a caption left of it, a button below
// it: the incentive graph's corner in small.
class Graph : public Form {
public:
    // Builds a fixed 6000-by-4000-twip window. A drawing surface covers the whole client area, the
    // caption box (120 to 1935 wide, from 1800 down) stops short of the plot's left side at 2000,
    // and the button sits below the plot. The unchanged window is therefore expected to have no
    // crowded caption.
    Graph() : Form(QStringLiteral("frmRoomSample"), FormBorder::Fixed)
    {
        auto *central = new QWidget(this);
        central->setObjectName(QStringLiteral("central"));
        setCentralWidget(central);
        drawing = makeControl<DrawingSurface>(central, QStringLiteral("drawing"));
        drawing->setGeometry(0, 0, twips(6000), twips(4000));
        plot = makeControl<QFrame>(central, QStringLiteral("plot"));
        placeTwips(plot, 2000, 300, 3000, 2400);
        setOutline(plot, Qt::black);
        tick = makeControl<LineControl>(central, QStringLiteral("tick"));
        tick->setPoints(1950, 1500, 2000, 1500);
        lblText = makeTextControl<QLabel>(central, QStringLiteral("lblText"),
                                          QStringLiteral("Break-even is at"), 120, 1800, 1815, 1455);
        // The caption is top-centred and word-wrapped in a large Garamond face inside a box 1455
        // twips high, so its lines spread across the box's middle.
        lblText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblText->setFont(namedFont(QStringLiteral("Garamond"), 14.25, true));
        lblText->setWordWrap(true);
        cmdGo = makeTextControl<QPushButton>(central, QStringLiteral("cmdGo"), QStringLiteral("Edit Plans"),
                                             3000, 3000, 1575, 375);
        setFixedSize(twips(6000), twips(4000));
    }
    DrawingSurface *drawing;
    QFrame *plot;
    LineControl *tick;
    QLabel *lblText;
    QPushButton *cmdGo;
};

class FreeRoomCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new Graph;
        window->show();
        ui::settle();
    }
    void TearDown() override { delete window; }

    // The sample as the case leaves it.
    QStringList problems(const std::function<void(Graph *)> &change)
    {
        // The window settles after the change so that layout and painting are current before
        // crowdedCaptions reads what is drawn.
        change(window);
        ui::settle();
        return crowdedCaptions(window);
    }

    Graph *window = nullptr;
};

TEST_F(FreeRoomCheck, ACaptionInItsOwnFreeRoomPasses)
{
    // The check runs once for each scheme in LightAndDarkSchemes, with a DesktopPalette made from
    // that scheme alive during the call. The unchanged window must pass under every one of them.
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        EXPECT_EQ(crowdedCaptions(window), QStringList());
    }
}

TEST_F(FreeRoomCheck, FindsACaptionWhoseLettersLieOnAnotherControlsPainting)
{
    struct Case {
        const char *what;
        std::function<void(Graph *)> change;
        const char *found;
    };
    // The first case widens the box to 2400 twips, so it ends at 2520, past the plot's left side
    // at 2000. The centred lines then shift right and cross the frame.
    const Case cases[] = {
        {"a break-even text widened onto the plot's frame",
         [](Graph *g) { placeTwips(g->lblText, 120, 1800, 2400, 1455); }, "meets outline"},
        {"a caption under a button",
         [](Graph *g) {
             g->lblText->setText(QStringLiteral("Yc2 = 2 [Yw2]/X"));
             g->lblText->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
             // This box spans 3600 to 5100 across and 3100 to 3355 down, so it lies inside the
             // button's 3000 to 4575 by 3000 to 3375. Lowered beneath the button, it is still
             // reported as meeting cmdGo.
             placeTwips(g->lblText, 3600, 3100, 1500, 255);
             g->lblText->lower();
         },
         "meets cmdGo"},
        {"a caption over a button",
         [](Graph *g) {
             g->lblText->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
             placeTwips(g->lblText, 2700, 3050, 1500, 255);
             // The same caption raised above the button is reported too, so stacking order alone
             // doesn't excuse the overlap.
             g->lblText->raise();
         },
         "meets cmdGo"},
        {"a caption across an axis tick",
         [](Graph *g) {
             g->lblText->setText(QStringLiteral(" 15"));
             g->lblText->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
             g->lblText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             // The right-aligned " 15" ends near the box's right edge at 1980. That puts its
             // digits across the tick, which runs from 1950 to 2000 at height 1500, within the
             // box's rows of 1380 to 1635.
             placeTwips(g->lblText, 1000, 1380, 980, 255);
         },
         "meets tick"},
        {"two captions written over each other",
         [](Graph *g) {
             // The new label takes the same box and top-centred alignment as lblText, so
             // "performance" is written over the first wrapped line of lblText.
             auto *other = makeTextControl<QLabel>(g->centralWidget(), QStringLiteral("lblOther"),
                                                   QStringLiteral("performance"), 120, 1800, 1815, 255);
             other->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
             other->show();
         },
         "meets lblOther"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds a fresh Graph, so one case's change can't carry into the next. The
        // fixture's own TearDown still deletes the last window.
        TearDown();
        SetUp();
        const QStringList found = problems(c.change);
        ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
        // Exactly one line must come back, naming lblText as the caption and the control from the
        // case after "meets".
        EXPECT_TRUE(found.first().startsWith("caption lblText")) << found.first().toStdString();
        EXPECT_TRUE(found.first().contains(c.found)) << found.first().toStdString();
    }
}

// The first and last columns a label's letters cover, drawn alone.
std::pair<int, int> inkColumns(QLabel *label)
{
    // The label is rendered alone into a transparent image, so any pixel with nonzero alpha is the
    // label's own painting. If nothing is drawn, the result stays at the image width and -1.
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Two captions side by side on a line, as an axis title and its values:
// letters fewer than 2 blank pixels apart read as one word ("Wages131.47").
TEST_F(FreeRoomCheck, CaptionsOnALineKeepTwoPixelsApart)
{
    const struct {
        int blank;
        bool meet;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.blank << " blank columns between them");
        TearDown();
        SetUp();
        QFont crisp = namedFont(QStringLiteral("MS Sans Serif"), 8.25);
        // Without antialiasing the letters are drawn in whole pixels, so the blank columns counted
        // between the two labels are exact. Faint edge pixels would otherwise shift the first and
        // last ink columns.
        crisp.setStyleStrategy(QFont::NoAntialias);
        auto *title = makeControl<QLabel>(window->centralWidget(), QStringLiteral("lblTitle"));
        auto *value = makeControl<QLabel>(window->centralWidget(), QStringLiteral("lblValue"));
        title->setText(QStringLiteral("Wages"));
        value->setText(QStringLiteral("131.47"));
        for (QLabel *label : {title, value}) {
            label->setFont(crisp);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->resize(60, 17);
        }
        title->move(10, 235);
        // inkColumns works in label coordinates, so adding the label's x of 10 gives the window
        // column. For example, a last ink column of 40 gives a titleEnd of 50. With blank 2, the
        // value's first ink lands at 53, leaving columns 51 and 52 empty.
        const int titleEnd = 10 + inkColumns(title).second;
        value->move(titleEnd + 1 + c.blank - inkColumns(value).first, 235);
        title->show();
        value->show();
        ui::settle();
        const QStringList found =
            crowdedCaptions(window, {QStringLiteral("lblTitle"), QStringLiteral("lblValue")});
        // With 0 or 1 blank columns, the single report must name both labels.
        if (c.meet) {
            ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
            EXPECT_TRUE(found.first().contains("lblTitle") && found.first().contains("lblValue"))
                << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
    }
}

// A window that lays out a value's caption and the value on one line, as a
// result panel does, the value's letters `blank` columns after the caption's.
class CaptionAndValue : public Form {
public:
    explicit CaptionAndValue(int blank) : Form(QStringLiteral("frmCaptionLine"), FormBorder::Fixed)
    {
        auto *central = new QWidget(this);
        central->setObjectName(QStringLiteral("central"));
        setCentralWidget(central);
        QFont crisp = namedFont(QStringLiteral("MS Sans Serif"), 8.25);
        crisp.setStyleStrategy(QFont::NoAntialias);
        lblCaption = makeTextControl<QLabel>(central, QStringLiteral("lblCaption"),
                                             QStringLiteral("Total Cost"), 120, 300, 1200, 255);
        lblValue = makeTextControl<QLabel>(central, QStringLiteral("lblValue"), QStringLiteral("4321.09"),
                                           1320, 300, 1200, 255);
        for (QLabel *label : {lblCaption, lblValue}) label->setFont(crisp);
        // The caption is right-aligned and the value left-aligned, so their letters face each
        // other across the gap, as on a result panel.
        lblCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setFixedSize(twips(3000), twips(900));
        // The caption's ink end in central coordinates. The value is moved so its first ink column
        // falls 1 + blank columns after it, using the same arithmetic as the test above.
        const int captionEnd = lblCaption->x() + inkColumns(lblCaption).second;
        lblValue->move(captionEnd + 1 + blank - inkColumns(lblValue).first, lblValue->y());
    }
    QLabel *lblCaption;
    QLabel *lblValue;
};

// The window as a whole is checked, every caption against every other.
TEST(FreeRoomWindow, ACaptionAndItsValueOnALineKeepTwoPixelsApart)
{
    const struct {
        int blank;
        bool meet;
    } cases[] = {{1, true}, {2, false}, {3, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.blank << " blank columns between them");
        CaptionAndValue window(c.blank);
        window.show();
        ui::settle();
        const QStringList found = crowdedCaptions(&window);
        if (!c.meet) {
            EXPECT_EQ(found, QStringList());
            continue;
        }
        ASSERT_FALSE(found.isEmpty());
        // Either caption may be reported first, so both orders of the two names are accepted.
        EXPECT_TRUE(
            found.first().startsWith(QStringLiteral("caption lblCaption \"Total Cost\" meets lblValue")) ||
            found.first().startsWith(QStringLiteral("caption lblValue \"4321.09\" meets lblCaption")))
            << found.join('\n').toStdString();
    }
}

// Two captions, each with a symbol written in its brackets, as the
// standard-data and work-sampling windows write them: `frmDrill` names
// them LblDrill(i) and Label2(i), `frmWSMain` lblSymbolCaption(i) and
// symbol(i). The second symbol is put on the first caption's letters when
// `astray`.
class SymbolsInBrackets : public Form {
public:
    SymbolsInBrackets(const QString &window, bool astray) : Form(window, FormBorder::Fixed)
    {
        auto *central = new QWidget(this);
        central->setObjectName(QStringLiteral("central"));
        setCentralWidget(central);
        // The window name alone picks the naming scheme: the LblDrill and Label2 names for
        // "frmDrill", the lblSymbolCaption and symbol names for any other name.
        const bool drill = window == QStringLiteral("frmDrill");
        for (int i = 1; i <= 2; ++i) {
            auto *caption = new QLabel(
                i == 1 ? QStringLiteral("Feed Rate (     )") : QStringLiteral("Depth (     )"), central);
            caption->setObjectName(
                (drill ? QStringLiteral("LblDrill(%1)") : QStringLiteral("lblSymbolCaption(%1)")).arg(i));
            caption->setGeometry(10, 10 + 30 * (i - 1), 150, 17);
            auto *symbol = new QLabel(QStringLiteral("f"), central);
            symbol->setObjectName(
                (drill ? QStringLiteral("Label2(%1)") : QStringLiteral("symbol(%1)")).arg(i));
            // In the blank of the brackets: just after "(" and a blank.
            const QFontMetrics metrics(caption->font());
            // before is the text up to "(" plus the one character after it. For "Feed Rate (
            // )" that is "Feed Rate ( ", so the symbol starts one blank inside the bracket, at 10
            // plus that width.
            const QString before = caption->text().left(caption->text().indexOf(QLatin1Char('(')) + 2);
            symbol->setGeometry(10 + metrics.horizontalAdvance(before), caption->y(), 10, 17);
            // When astray, the second symbol moves to (12, 10), onto the opening letters of the
            // first caption's row.
            if (i == 2 && astray) symbol->move(12, 10);
        }
        setFixedSize(200, 80);
    }
};

TEST(FreeRoomWindow, ASymbolMayOnlyStandInItsOwnCaptionsBrackets)
{
    for (const QString &window : {QStringLiteral("frmDrill"), QStringLiteral("frmWSMain")}) {
        SCOPED_TRACE(window.toStdString());
        {
            SymbolsInBrackets inPlace(window, false);
            inPlace.show();
            ui::settle();
            // A symbol inside its own caption's brackets overlaps that caption's box, yet nothing
            // may be reported.
            EXPECT_EQ(crowdedCaptions(&inPlace), QStringList());
        }
        SymbolsInBrackets astray(window, true);
        astray.show();
        ui::settle();
        const QStringList found = crowdedCaptions(&astray);
        ASSERT_FALSE(found.isEmpty());
        const bool drill = window == QStringLiteral("frmDrill");
        const QString symbol = drill ? QStringLiteral("Label2(2)") : QStringLiteral("symbol(2)");
        const QString caption = drill ? QStringLiteral("LblDrill(1)") : QStringLiteral("lblSymbolCaption(1)");
        // The report may hold several lines. At least one of them must name both the stray second
        // symbol and the first caption.
        const bool named = std::any_of(found.begin(), found.end(), [&](const QString &line) {
            return line.contains(symbol) && line.contains(caption);
        });
        EXPECT_TRUE(named) << found.join('\n').toStdString();
    }
}

TEST_F(FreeRoomCheck, PassesWhereOnlyTheBoxOverlapsOrTheCaptionIsCovered)
{
    struct Case {
        const char *what;
        std::function<void(Graph *)> change;
    };
    const Case cases[] = {
        {"a caption's box reaching over the frame, its letters clear of it",
         [](Graph *g) {
             // The short left-aligned text sits in a box reaching past the plot's left side at
             // 2000. The test expects the letters of "Break-even" to stay clear of the frame, so
             // only the box overlaps it.
             g->lblText->setText(QStringLiteral("Break-even"));
             g->lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             placeTwips(g->lblText, 120, 1800, 2400, 1455);
         }},
        {"a caption's box over a button, its letters beside it",
         [](Graph *g) {
             g->lblText->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
             g->lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             // The box runs from 1200 to 4200 and covers part of the button from 3000 on. The
             // left-aligned letters are expected to end before the button.
             placeTwips(g->lblText, 1200, 3050, 3000, 255);
         }},
        {"a caption under an opaque cover",
         [](Graph *g) {
             placeTwips(g->lblText, 120, 1800, 2400, 1455);
             // The cover spans the whole window over the widened caption, which would otherwise
             // meet the plot's frame. A covered caption is expected not to be reported. cmdGo is
             // raised so the button stays above the cover.
             auto *cover = makeControl<QFrame>(g->centralWidget(), QStringLiteral("cover"));
             placeTwips(cover, 0, 0, 6000, 4000);
             setSystemFace(cover, QPalette::Button);
             cover->show();
             g->cmdGo->raise();
         }},
        {"a formula on a graph's curve, where the graph puts it",
         [](Graph *g) {
             g->lblText->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
             placeTwips(g->lblText, 3000, 1200, 1500, 255);
             // The line drawn on the drawing surface is expected not to count against the formula
             // caption placed on it.
             g->drawing->drawLine(QLineF(2500, 1300, 5000, 1300), Qt::blue, 1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EXPECT_EQ(problems(c.change), QStringList());
    }
}

}  // namespace
