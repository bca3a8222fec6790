// The flow process chart entry window's "&Open" and "&Save" of .fpz files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "frm_fpc_windows.h"
#include "methods/frm_fpc_input.h"
#include "support/file_size_limit.h"
#include "support/names_in_files.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

// Each test writes its files into its own temporary directory, which is removed with the fixture.
// File dialogs take their answers from the names queued in fakeFiles, and a dialog with no queued
// name behaves as cancelled.
class FpcEntryFiles : public FlowProcessWindows {
protected:
    // Reaches the chart of the loaded entry window, so it is called only after openTool.
    static const flowProcess::Chart &chart() { return forms::find<frmFPCInput>(Input)->chart(); }
    QString path(const char *name) const { return QDir(m_dir.path()).filePath(QString::fromLatin1(name)); }
    // Queues the name before choosing the menu item, because the open dialog takes its answer from
    // that queue.
    static void open(const QString &name)
    {
        fakeFiles().names << name;
        ui::choose(Input, "mnuOpen");
    }
    QString withBytes(const QByteArray &bytes)
    {
        // The counter yields in1.fpz, in2.fpz and so on, so a test that writes several files keeps
        // every earlier one intact.
        const QString p = path("in") + QString::number(++m_files) + QStringLiteral(".fpz");
        EXPECT_TRUE(writeFileBytes(p, bytes));
        return p;
    }
    QTemporaryDir m_dir;
    int m_files = 0;
};

}  // namespace

TEST_F(FpcEntryFiles, SavesWhatWasTyped)
{
    openTool();
    typeTwoRows();
    // Each menu item is given a name first, so each writes its own file, and each file must match
    // the two_rows fixture byte for byte.
    for (const char *item : {"mnuSave", "mnuSaveAs"}) {
        fakeFiles().names << path(item);
        ui::choose(Input, item);
        EXPECT_EQ(fileBytes(path(item)), fileBytes(flowProcessFixture("two_rows.fpz"))) << item;
    }
    // One filter entry is recorded for each dialog shown.
    EXPECT_EQ(fakeFiles().filters, QStringList({"FPZ Files(*.fpz)|*.fpz", "FPZ Files(*.fpz)|*.fpz"}));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(FpcEntryFiles, ACancelledSaveShowsTheErrorAndKeepsTheChart)
{
    openTool();
    // No name is queued, so the save gets none and reports error 52; the one chosen row stays in
    // the chart.
    choose(0, 0);
    ui::choose(Input, "mnuSave");
    EXPECT_EQ(messages(), QStringList{"Error:52 Bad file name or number"});
    EXPECT_EQ(chart().rowCount, 1);
}

TEST_F(FpcEntryFiles, ASaveOnAFullDiskSaysDiskFullAndKeepsTheEarlierFile)
{
    const QString earlier = withBytes("earlier\r\n");
    openTool();
    typeTwoRows();
    fakeFiles().names << earlier;
    // The earlier file must keep its bytes, so a save that fails for lack of space leaves the file
    // as it was.
    onFullDisk([] { ui::choose(Input, "mnuSave"); });
    EXPECT_EQ(messages(), QStringList{"Error:61 Disk full"});
    EXPECT_EQ(fileBytes(earlier), "earlier\r\n");
    EXPECT_EQ(chart().rowCount, 2);
}

TEST_F(FpcEntryFiles, OpenShowsTheFirstPageOfTheFile)
{
    openTool();
    // Fifteen rows, a move to page 2 and a switch to metric build up the state that the open must
    // replace.
    fillRows(15);
    ui::click(Input, "cmdMore");
    ui::choose(Input, "mnuMetric");
    open(flowProcessFixture("two_rows.fpz"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Feet");
    // The unit comes from the file, English here, even though metric was in force before the open.
    EXPECT_EQ(flowProcess::unit(), flowProcess::English);
    EXPECT_EQ(shown("txtDesc", 0), "Pick up part");
    // A non-negative number shows a leading space and no zero before the point, as in " .5".
    EXPECT_EQ(shown("txtDist", 0), " 12.5");
    EXPECT_EQ(shown("txtTime", 1), " .5");
    EXPECT_EQ(list(1)->currentIndex(), 1);
    EXPECT_EQ(picture(1), drawing("imgTrans"));
    EXPECT_EQ(list(2)->currentIndex(), -1);
    EXPECT_FALSE(ui::control<QWidget>(Input, "cmdPrevi")->isVisible());
    EXPECT_EQ(chart().rowCount, 2);
    // Row 16 of the earlier chart must not survive the opening of a file with two rows.
    EXPECT_FALSE(chart().row(16).hasSymbol()) << "the rows of the earlier chart are gone";
}

// A row's description comes back as typed in every script.
TEST_F(FpcEntryFiles, NamesOfEveryScriptComeBackAsTyped)
{
    openTool();
    for (const NameInFile &name : namesInDataFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        open(flowProcessFixture("two_rows.fpz"));
        type("txtDesc", 0, name.text);
        type("txtDesc", 1, name.text);
        fakeFiles().names << path("names.fpz");
        ui::choose(Input, "mnuSave");
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        expectFileHolds(path("names.fpz"), name);

        // Opening the fixture first resets both descriptions, so the text read next can only have
        // come from names.fpz.
        open(flowProcessFixture("two_rows.fpz"));
        open(path("names.fpz"));
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        EXPECT_EQ(shown("txtDesc", 0), name.text);
        EXPECT_EQ(shown("txtDesc", 1), name.text);
        EXPECT_EQ(shown("txtDist", 0), " 12.5");
        EXPECT_EQ(chart().rowCount, 2);
    }
}

TEST_F(FpcEntryFiles, AUnitLineOtherThanOneOpensInEnglish)
{
    openTool();
    for (const char *unit : {" 1 ", " 2 ", " 0 "}) {
        // Only a unit line of " 1 " selects metric; " 2 " and " 0 " both open in English. The same
        // zero-row bytes open here without a message, while the summary's proposed reader refuses
        // them as foreign.
        open(withBytes(QByteArray("Kestrovania ver 3.0\r\n") + unit +
                       "\r\n 0 \r\n0,0,0,\"The End of File....\"\r\n"));
        EXPECT_EQ(ui::text(Input, "Label2"),
                  QString::fromLatin1(unit) == " 1 " ? "Dist. in Meter" : "Dist. in Feet");
        EXPECT_EQ(flowProcess::unit(), QString::fromLatin1(unit) == " 1 " ? 1 : 0);
        EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(FpcEntryFiles, AnOlderFileKeepsTheUnitInForce)
{
    openTool();
    ui::choose(Input, "mnuMetric");
    open(flowProcessFixture("older.fpz"));
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Meter");
    EXPECT_EQ(shown("txtDesc", 0), "Wait, then go");
    // Index 4 means the first row holds the fifth list item, Inspection.
    EXPECT_EQ(list(1)->currentIndex(), 4);
}

TEST_F(FpcEntryFiles, SixteenRowsOpenOnPageOneOfTwo)
{
    QByteArray bytes = "Kestrovania ver 3.0\r\n 0 \r\n 16 \r\n";
    // Row r has distance r and code 3, so the one row on page 2 is row 16, and its first slot
    // shows " 16".
    for (int r = 1; r <= 16; ++r) bytes += " " + QByteArray::number(r) + " , 1 , 3 ,\"row\"\r\n";
    openTool();
    open(withBytes(bytes + "0,0,0,\"The End of File....\"\r\n"));
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/2");
    ui::click(Input, "cmdMore");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 2/2");
    EXPECT_EQ(shown("txtDist", 0), " 16");
    // Slot 1 of page 2 has no row, so its list shows no choice.
    EXPECT_EQ(list(1)->currentIndex(), -1);
}

TEST_F(FpcEntryFiles, RefusedFilesLeaveTheChartAsItWas)
{
    struct Case {
        QString file;
        QString message;
    };
    openTool();
    // Position 2 is Storage. The checks below prove that neither row 1's symbol nor its
    // description changes after any refused open.
    choose(0, 2);
    type("txtDesc", 0, "kept");
    // The cases are a file for another tool, an empty file, a missing file, and one declaring 91
    // rows, one more than the chart's 90. Each gives its own message with no title.
    const Case cases[] = {
        {flowProcessFixture("gantt_header.fpz"), "Error: This is not a Data file for this package!!"},
        {withBytes(""), "Error:62 Input past end of file"},
        {path("missing.fpz"), "Error:53 File not found"},
        {withBytes("Kestrovania ver 3.0\r\n 1 \r\n 91 \r\n"), "Error:9 Subscript out of range"},
    };
    for (const Case &c : cases) {
        fakeMessages().shown.clear();
        open(c.file);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_TRUE(fakeMessages().shown[0].title.isEmpty());
        EXPECT_EQ(chart().row(1).symbol, flowProcess::Storage);
        EXPECT_EQ(shown("txtDesc", 0), "kept");
        EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Feet");
        EXPECT_EQ(flowProcess::unit(), flowProcess::English);
    }
}

// A read that fails part-way loses nothing typed: the rows, the page shown,
// its number, the unit and its heading stay as they were before the open.
TEST_F(FpcEntryFiles, AFailurePartWayLeavesTheChartAsItWas)
{
    openTool();
    fillRows(15);
    ui::click(Input, "cmdMore");
    choose(0, 2);
    type("txtDesc", 0, "typed");
    // The file declares metric and three rows, but it stops inside the second row after the first
    // has been read in full.
    open(withBytes("Kestrovania ver 3.0\r\n 1 \r\n 3 \r\n 7 , 1 , 4 ,\"first\"\r\n 8 , 2"));
    EXPECT_EQ(messages(), QStringList{"Error:62 Input past end of file"});
    EXPECT_EQ(shown("txtDesc", 0), "typed");
    EXPECT_EQ(list(0)->currentIndex(), 2);
    // A picture other than 0 means slot 0 still shows a drawing for its Storage symbol.
    EXPECT_NE(picture(0), 0);
    // Rows 1 to 15 plus the typed row 16 on page 2 make 16. Row 1 keeps its own description rather
    // than the "first" that the file held.
    EXPECT_EQ(chart().rowCount, 16);
    EXPECT_EQ(chart().row(16).symbol, flowProcess::Storage);
    EXPECT_EQ(chart().row(16).description, "typed");
    EXPECT_TRUE(chart().row(1).hasSymbol());
    EXPECT_NE(chart().row(1).description, "first");
    EXPECT_EQ(flowProcess::unit(), flowProcess::English);
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Feet");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 2/2");
    EXPECT_EQ(chart().curPage, 2);
    EXPECT_TRUE(ui::control<QWidget>(Input, "cmdPrevi")->isVisible());
}

TEST_F(FpcEntryFiles, AFileEndingAfterItsUnitLineLeavesTheChartAndTheUnit)
{
    openTool();
    choose(0, 2);
    // The file ends right after declaring metric, so a metric unit line alone does not change the
    // unit in force or the heading.
    open(withBytes("Kestrovania ver 3.0\r\n 1 \r\n"));
    EXPECT_EQ(messages(), QStringList{"Error:62 Input past end of file"});
    EXPECT_EQ(list(0)->currentIndex(), 2);
    EXPECT_EQ(chart().row(1).symbol, flowProcess::Storage);
    EXPECT_EQ(flowProcess::unit(), flowProcess::English);
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Feet");
}

TEST_F(FpcEntryFiles, ACancelledOpenChangesNothing)
{
    openTool();
    choose(0, 1);
    // Nothing is queued, so the dialog returns no name; no message shows, and row 1 keeps list
    // position 1.
    ui::choose(Input, "mnuOpen");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(list(0)->currentIndex(), 1);
    EXPECT_EQ(chart().rowCount, 1);
}
