// The incentive graph's formulas and Plan 2's rate with wages of four and
// five digits, as painted: a fraction's bar under every digit of its
// numerator, no line or curve through a formula, and Plan 2's rate nearer
// its own wage line than any other line.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/line_control.h"
#include "frm_incent_test.h"
#include "support/desktop_look.h"

namespace {

// The colours the graph draws its lines and curves in.
const QColor Plan1Wage(255, 0, 0);
const QColor Plan2Wage(0, 128, 128);
const QColor Plan1Cost(0, 0, 255);
const QColor Plan2CostAndBreakEven(128, 0, 128);
const QColor DrawnColours[] = {Plan1Wage, Plan2Wage, Plan1Cost, Plan2CostAndBreakEven};

struct PlanGraph {
    const char *what;
    QString base;
    int plan;
    QStringList plans;
};

class IncentFormulas : public IncentWindowTest {
protected:
    // Each graph shown on each desktop scheme, and grabbed.
    template <class Check>
    static void forEachGraph(std::initializer_list<PlanGraph> graphs, Check check)
    {
        for (const DesktopScheme &scheme : LightAndDarkSchemes) {
            SCOPED_TRACE(scheme.name);
            DesktopPalette desktop(scheme.palette());
            for (const PlanGraph &g : graphs) {
                SCOPED_TRACE(g.what);
                openTool();
                enterPlan(g.base, g.plan, g.plans);
                ui::click(Tool, "cmdShowGr");
                check(window()->centralWidget()->grab().toImage());
                forms::unload(Tool);
                ui::settle();
            }
        }
    }

    // The box from a label's first inked pixel to its last, as it paints
    // its letters alone, in the graph's pixels.
    static QRect letters(const char *name)
    {
        auto *label = control<QLabel>(name);
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) >= 96) box |= QRect(x, y, 1, 1);
        return box.translated(label->pos());
    }

    static bool drawn(const QColor &c)
    {
        return std::find(std::begin(DrawnColours), std::end(DrawnColours), c) != std::end(DrawnColours);
    }

    // The first pixel of a line or curve inside the box, if any.
    static std::optional<QPoint> lineIn(const QImage &graph, const QRect &box)
    {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (drawn(graph.pixelColor(x, y))) return QPoint(x, y);
        return std::nullopt;
    }

    // How far the nearest pixel of one of the colours inside the plot lies
    // from the box.
    static double distanceTo(const QImage &graph, const QRect &box, std::initializer_list<QColor> colours)
    {
        const QRect plot = control("Shape1")->geometry().adjusted(1, 1, -1, -1);
        double nearest = std::numeric_limits<double>::max();
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x) {
                if (std::find(colours.begin(), colours.end(), graph.pixelColor(x, y)) == colours.end())
                    continue;
                const int dx = std::max({box.left() - x, 0, x - box.right()});
                const int dy = std::max({box.top() - y, 0, y - box.bottom()});
                nearest = std::min(nearest, std::hypot(dx, dy));
            }
        return nearest;
    }
};

// Plan 1's rate and participation, then Plan 2's, as the issue gives them;
// and the worked example.
const std::initializer_list<PlanGraph> TwoPlans = {
    {"9999.99 at 100 %, 12345.67 at 1 %", "9999.99", 2, {"9999.99", "12345.67", "100", "1"}},
    {"1234.56 at 1 %, 2345.67 at 100 %", "1234.56", 2, {"1234.56", "2345.67", "1", "100"}},
    {"12345.67 at 50 %, 9999.99 at 50 %", "12345.67", 2, {"12345.67", "9999.99", "50", "50"}},
    {"12345.67 at 100 %, 9999.99 at 1 %", "12345.67", 2, {"12345.67", "9999.99", "100", "1"}},
    {"worked example", "10", 2, {"10", "12", "50", "20"}},
};

// The numerator grows with the wage; its bar grows with it, under each of
// its digits, and the bar is drawn in the fraction's colour.
TEST_F(IncentFormulas, AFractionsBarRunsUnderEveryDigitOfItsNumerator)
{
    forEachGraph({{"daywork at 87.65", "87.65", 0, {}},
                  {"standard hour at 12345.67", "12345.67", 1, {}},
                  {"9999.99 at 100 %, 12345.67 at 1 %", "9999.99", 2, {"9999.99", "12345.67", "100", "1"}},
                  {"1234.56 at 1 %, 2345.67 at 100 %", "1234.56", 2, {"1234.56", "2345.67", "1", "100"}},
                  {"12345.67 at 50 %, 9999.99 at 50 %", "12345.67", 2, {"12345.67", "9999.99", "50", "50"}}},
                 [](const QImage &graph) {
                     const std::pair<const char *, const char *> fractions[] = {{"LblYwVal(1)", "Line1(0)"},
                                                                                {"LblYwVal(4)", "Line1(3)"}};
                     for (auto [numerator, barName] : fractions) {
                         if (!visible(numerator)) continue;
                         SCOPED_TRACE(numerator);
                         const QRect digits = letters(numerator);
                         auto *bar = control<LineControl>(barName);
                         const QRect under = bar->geometry();
                         EXPECT_GT(under.top(), digits.bottom());
                         int uncovered = 0;
                         for (int x = digits.left(); x <= digits.right(); ++x) {
                             bool covered = false;
                             for (int y = under.top(); y <= under.bottom(); ++y)
                                 covered = covered || graph.pixelColor(x, y) == bar->colour();
                             uncovered += covered ? 0 : 1;
                         }
                         EXPECT_EQ(uncovered, 0)
                             << "of the columns " << digits.left() << " to " << digits.right();
                     }
                 });
}

// No line or curve of the graph runs through a formula's letters, nor
// between the parts of a fraction: head, numerator, bar and "x".
TEST_F(IncentFormulas, StandClearOfTheLinesAndCurves)
{
    forEachGraph(TwoPlans, [](const QImage &graph) {
        const QList<QStringList> formulas = {{"Label4(0)", "LblYwVal(0)"},
                                             {"Label4(1)", "LblYwVal(1)", "Label4(2)"},
                                             {"Label4(8)", "LblYwVal(4)", "Label4(9)"}};
        for (const QStringList &formula : formulas) {
            QRect whole;
            for (const QString &part : formula) {
                const QRect box = letters(qPrintable(part));
                if (const auto at = lineIn(graph, box))
                    ADD_FAILURE() << part.toStdString() << " \"" << text(part).toStdString()
                                  << "\" has a line through it at (" << at->x() << "," << at->y() << ")";
                whole |= box;
            }
            // Yw = B stands on its own level line, under all of it.
            if (formula.size() == 2) continue;
            if (const auto at = lineIn(graph, whole))
                ADD_FAILURE() << "a line runs through the fraction of " << text(formula[1]).toStdString()
                              << " at (" << at->x() << "," << at->y() << ")";
        }
    });
}

// Plan 2's rate names its wage line: it stands nearer that line than any
// other line or curve of the plot.
TEST_F(IncentFormulas, Plan2sRateStandsNearerItsOwnLineThanAnyOther)
{
    forEachGraph(TwoPlans, [](const QImage &graph) {
        ASSERT_TRUE(visible("LblY(5)"));
        const QRect rate = letters("LblY(5)");
        const double own = distanceTo(graph, rate, {Plan2Wage});
        const double other = distanceTo(graph, rate, {Plan1Wage, Plan1Cost, Plan2CostAndBreakEven});
        EXPECT_LT(own, other) << text("LblY(5)").toStdString();
        EXPECT_LE(own, 20);
    });
}

}  // namespace
