// The Pareto chart's item table shows every character of a name whole
// between its row lines: accented capitals, whose accents stand above the
// font's ascent, and Chinese and Japanese characters, drawn from a fallback
// font taller than the table's, and characters no font has, drawn as boxes.
#include <gtest/gtest.h>

#include <QLabel>

#include "frm_pareto_window.h"
#include "support/row_lines.h"

namespace {

using ParetoRows = ParetoWindowTest;

TEST_F(ParetoRows, EveryCharacterOfAnItemNameLiesBetweenTheRowLines)
{
    const struct {
        const char *what;
        QStringList names;
    } cases[] = {
        {"accented capitals", {"ÅÄÖÜ ÉÈ Œ", "Åg", "ÉÈ Œ"}},
        {"Chinese and Japanese", {"組立工程 検査", "検査", "組立工程 検査 Åg"}},
        {"plain letters", {"Scratch", "Dent gap"}},
        // No face here has these: each shows as the toolkit's empty box.
        {"characters no font has", {"उत्पादन लाइन", "Press \U0010FFFD", "Åg उत्पादन"}},
    };
    openTool();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ui::choose(Pareto, "mnuNew");
        type("txtNoItem", "10");
        // Falling frequencies keep the typed order; the names fill all ten rows.
        QList<std::pair<QString, QString>> rows;
        for (int i = 0; i < 10; ++i) rows.append({QString::number(20 - i), c.names[i % c.names.size()]});
        typeRows(rows);
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
        QList<QLabel *> items;
        for (int i = 0; i < 10; ++i) items << ui::control<QLabel>(Pareto, row("lblResItem", i));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(items[i]->toolTip().isEmpty() ? items[i]->text() : items[i]->toolTip(),
                      QStringLiteral(" %1. %2").arg(i + 1).arg(c.names[i % c.names.size()]));
        const QStringList problems = textsCutAtRowLines(ui::window(Pareto), items);
        EXPECT_EQ(problems, QStringList()) << problems.join('\n').toStdString();
    }
}

}  // namespace
