// A name pasted with its line breaks shows on one line where the window
// shows it on one line (the Pareto chart's title and table rows, a Gantt
// activity beside its bar), each break as a blank; the box keeps what was
// pasted.
#include <gtest/gtest.h>

#include <QLabel>

#include "frm_gantt_test.h"
#include "frm_pareto_window.h"
#include "support/fit_check.h"
#include "support/pdf_printout.h"
#include "support/row_lines.h"
#include "support/whole_texts.h"

namespace {

// Each case gives what is pasted and how the window must show it on one line.
struct PastedName {
    const char *what;
    QString pasted;
    QString shown;
};

// Each break character becomes one blank, so CR LF becomes two: "Line A  Line B".
const PastedName PastedNames[] = {
    {"a line feed", "Line A\nLine B", "Line A Line B"},
    {"a carriage return and line feed", "Line A\r\nLine B", "Line A  Line B"},
    {"a line separator", QString::fromUtf8("Line A\u2028Line B"), "Line A Line B"},
    {"a paragraph separator", QString::fromUtf8("Line A\u2029Line B"), "Line A Line B"},
};

using ParetoOneLineNames = ParetoWindowTest;

TEST_F(ParetoOneLineNames, TheTitleAndRowsShowALineBreakAsABlank)
{
    openTool();
    for (const PastedName &c : PastedNames) {
        SCOPED_TRACE(c.what);
        ui::choose(Pareto, "mnuNew");
        // The text is pasted rather than typed, so the line breaks reach the box.
        ui::pasteInto(box("Text1"), c.pasted);
        type("txtNoItem", "2");
        type("Text2(0)", "30");
        ui::pasteInto(box("Text3(0)"), c.pasted);
        type("Text2(1)", "20");
        type("Text3(1)", "Other");
        // Before drawing, the box holds the breaks exactly as pasted.
        ASSERT_EQ(text("Text1"), c.pasted);
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
        auto *title = ui::control<QLabel>(Pareto, "Label5");
        auto *item = ui::control<QLabel>(Pareto, "lblResItem(0)");
        expectWholeOrElided(title, c.shown);
        expectWholeOrElided(item, " 1. " + c.shown);
        // The helper's list of texts cut at the window's row lines, with the first item's label
        // passed as a row, must be empty.
        const QStringList cut = textsCutAtRowLines(ui::window(Pareto), {item});
        EXPECT_EQ(cut, QStringList()) << cut.join('\n').toStdString();
        expectFits(ui::window(Pareto));
        // Drawing showed blanks in the labels but left the box's text unchanged.
        EXPECT_EQ(text("Text1"), c.pasted) << "the box keeps what was pasted";
    }
}

// On paper the title is whole on its one line, as the window shows it.
TEST_F(ParetoOneLineNames, TheTitlePrintsOnOneLine)
{
    openTool();
    ui::choose(Pareto, "mnuNew");
    ui::pasteInto(box("Text1"), "Rejects of\nline 2");
    type("txtNoItem", "2");
    typeRows({{"30", "Dent"}, {"20", "Other"}});
    click("cmdDrawChart");
    ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
    PdfPrintout printout;
    click("cmdPrint");
    const QStringList lines = printedLineTexts(printout.pages());
    // The printed title appears whole on exactly one line, and no line holds "…" (U+2026), so
    // nothing was elided.
    EXPECT_TRUE(lines.filter("Rejects of line 2").size() == 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter(QChar(0x2026)).isEmpty()) << lines.join('\n').toStdString();
}

using GanttOneLineNames = GanttWindow;

TEST_F(GanttOneLineNames, AnActivityShowsALineBreakAsABlank)
{
    // There is one activity per pasted case, so the project's activity count is the number of
    // cases.
    enterProject(QString::number(std::size(PastedNames)), "12", "5", "Rows");
    choose("mnuAct");
    for (int i = 0; i < int(std::size(PastedNames)); ++i) {
        // Each activity is entered with the name "x" and then has its name pasted over, so the
        // breaks come in by paste.
        enterActivity(i, {"x", "1", "4", "50"});
        ui::pasteInto(ui::control<QLineEdit>(Gantt, QStringLiteral("txtActName(%1)").arg(i)),
                      PastedNames[i].pasted);
    }
    choose("mnuRes");
    ASSERT_EQ(face(), "Frame2") << messages().join(" | ").toStdString();
    QList<QLabel *> rows;
    for (int i = 0; i < int(std::size(PastedNames)); ++i) {
        SCOPED_TRACE(PastedNames[i].what);
        rows << ui::control<QLabel>(Gantt, QStringLiteral("LblAct(%1)").arg(i));
        expectWholeOrElided(rows.last(), PastedNames[i].shown);
    }
    // The labels of all activity rows are checked together for text cut at row lines.
    const QStringList cut = textsCutAtRowLines(ui::window(Gantt), rows);
    EXPECT_EQ(cut, QStringList()) << cut.join('\n').toStdString();
}

}  // namespace
