// The Gantt chart's activity names show every character whole between the
// lines of their boxes: accented capitals and Chinese characters, drawn
// from a fallback font taller than the chart's.
#include <gtest/gtest.h>

#include <QLabel>

#include "frm_gantt_test.h"
#include "support/row_lines.h"

namespace {

using GanttRows = GanttWindow;

TEST_F(GanttRows, EveryCharacterOfAnActivityNameLiesBetweenItsBoxLines)
{
    // No face here has Devanagari or U+10FFFD: they show as empty boxes.
    const QStringList names = {"ÅÄÖÜ ÉÈ Œ", "組立工程 検査", "ÉÈ Œ jpq", "組立工程 検査 Åg", "उत्पादन Åg",
                               "Press \U0010FFFD"};
    enterProject(QString::number(names.size()), "12", "5", "Rows");
    choose("mnuAct");
    for (int i = 0; i < names.size(); ++i) enterActivity(i, {names[i], "1", "4", "50"});
    choose("mnuRes");
    ASSERT_EQ(face(), "Frame2") << messages().join(" | ").toStdString();
    QList<QLabel *> rows;
    for (int i = 0; i < names.size(); ++i) {
        rows << ui::control<QLabel>(Gantt, QStringLiteral("LblAct(%1)").arg(i));
        EXPECT_EQ(text(QStringLiteral("LblAct(%1)").arg(i)), names[i]);
    }
    const QStringList problems = textsCutAtRowLines(ui::window(Gantt), rows);
    EXPECT_EQ(problems, QStringList()) << problems.join('\n').toStdString();
}

}  // namespace
