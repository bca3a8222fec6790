// The Pareto window's "&Save As" and "&Open": what reaches the file, what
// comes back from it, and what cancelled dialogs and bad files leave.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/file_lines.h"
#include "frm_pareto_window.h"
#include "support/file_size_limit.h"
#include "support/names_in_files.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

// The filter both Save As and Open must pass to the file dialog.
const QString Filter = QStringLiteral("Pareto Chart Data Files(*.pcd)|*.pcd");

class ParetoWindowFile : public ParetoWindowTest {
protected:
    void SetUp() override
    {
        ParetoWindowTest::SetUp();
        // A temporary directory that could not be made would send every saved path astray, so the
        // test stops here.
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Each name is queued before the menu choice so the fake dialog returns it; an empty name acts
    // as a cancelled dialog and leads to error 52.
    static void save(const QString &name)
    {
        fakeFiles().names.enqueue(name);
        ui::choose(Pareto, "mnuSave");
    }
    static void open(const QString &name)
    {
        fakeFiles().names.enqueue(name);
        ui::choose(Pareto, "mnuOpen");
    }
    // Every call writes to the same written.pcd, replacing what an earlier call put there.
    QString written(const QByteArray &bytes)
    {
        const QString file = path("written.pcd");
        EXPECT_TRUE(writeFileBytes(file, bytes));
        return file;
    }

    QTemporaryDir dir;
};

// Save As writes what the entry page shows, whether or not Next or Draw
// stored it before; a chart shown is saved as it was drawn.
TEST_F(ParetoWindowFile, SaveAsWritesWhatTheWindowShows)
{
    struct Case {
        const char *what;
        std::function<void()> typeAndMove;
        QByteArray items;  // the lines between the count and the end mark
        const char *count;       // the file's count line
        const char *shownCount;  // the count box after Open
    };
    // Eight empty rows: two typed items plus these make the ten lines the count " 10 " calls for.
    const QByteArray zeros = QByteArray(" 0 ,\"\"\r\n").repeated(8);
    const Case cases[] = {
        {"typed on the first page, before Next or Draw",
         [] { typeRows({{"30", "Mxller X"}, {"20", "Other"}}); },
         " 30 ,\"Mxller X\"\r\n 20 ,\"Other\"\r\n" + zeros, " 10 ", " 10"},
        {"typed after Draw and Data Input, not stored yet",
         [] {
             // Draw stores the rows ranked by value, 5 before 3, which is the order the file then
             // keeps; the row typed after Data Input lands third.
             typeRows({{"3", "b"}, {"5", "a"}});
             click("cmdDrawChart");
             click("cmdInput");
             type("Text2(2)", "9");
             type("Text3(2)", "typed, now stored");
         },
         " 5 ,\"a\"\r\n 3 ,\"b\"\r\n 9 ,\"typed, now stored\"\r\n" + QByteArray(" 0 ,\"\"\r\n").repeated(7),
         " 10 ", " 10"},
        {"drawn and shown as a chart",
         [] {
             typeRows({{"3", "b"}, {"5", "a"}});
             click("cmdDrawChart");
         },
         " 5 ,\"a\"\r\n 3 ,\"b\"\r\n" + zeros, " 10 ", " 10"},
        {"typed on the second page, before Next or Draw",
         [] {
             type("txtNoItem", "11");
             QList<std::pair<QString, QString>> first;
             // Ten items fill the first page so Next moves to the second, where the eleventh is
             // typed; with nine empty rows the file holds the twenty the count names.
             for (int i = 1; i <= 10; ++i) first << std::pair{QStringLiteral("1"), QStringLiteral("P%1").arg(i)};
             typeRows(first);
             click("cmdNext");
             typeRows({{"7", "Eleventh"}});
         },
         " 1 ,\"P1\"\r\n 1 ,\"P2\"\r\n 1 ,\"P3\"\r\n 1 ,\"P4\"\r\n 1 ,\"P5\"\r\n 1 ,\"P6\"\r\n 1 ,\"P7\"\r\n"
         " 1 ,\"P8\"\r\n 1 ,\"P9\"\r\n 1 ,\"P10\"\r\n 7 ,\"Eleventh\"\r\n" +
             QByteArray(" 0 ,\"\"\r\n").repeated(9),
         " 20 ", " 20"},
    };
    // Each case opens the window fresh and unloads it at the end, so no typed value carries into
    // the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openTool();
        type("Text1", "Shop");
        c.typeAndMove();
        const QString file = path("shop.pcd");
        save(file);
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(fakeFiles().filters.last(), Filter);
        // A file is the header line, the quoted title, the count line, one line per item, the end
        // mark and the trailer built for this path.
        const QByteArray expected = "GARNOST ver 1.0\r\n\"Shop\"\r\n" + QByteArray(c.count) + "\r\n" + c.items +
                                    "0,0,0,The End of File....\r\n" + fileLines::fileTrailerLine(file).toLatin1() +
                                    "\r\n";
        EXPECT_EQ(fileBytes(file), expected);

        // New before Open makes sure the title and count seen afterwards come from the file.
        ui::choose(Pareto, "mnuNew");
        open(file);
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(text("Text1"), "Shop");
        // The count box shows the number with a leading space and without the file's trailing one.
        EXPECT_EQ(text("txtNoItem"), c.shownCount);
        forms::unload(Pareto);
    }
}

// The items typed on the first page and saved before Draw come back and
// draw as typed.
TEST_F(ParetoWindowFile, ItemsSavedBeforeDrawOpenAndDraw)
{
    openTool();
    typeRows({{"30", "Mxller X"}, {"20", "Other"}});
    const QString file = path("before.pcd");
    save(file);
    ui::choose(Pareto, "mnuNew");
    open(file);
    // Values come back with a leading space while names come back exactly as typed.
    EXPECT_EQ(text("Text2(0)"), " 30");
    EXPECT_EQ(text("Text3(0)"), "Mxller X");
    EXPECT_EQ(text("Text2(1)"), " 20");
    EXPECT_EQ(text("Text3(1)"), "Other");
    click("cmdDrawChart");
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(text("lblTitItem"), "TOP  2 Items ");
    EXPECT_EQ(text("lblResItem(0)"), " 1. Mxller X");
    EXPECT_EQ(text("lblResItem(1)"), " 2. Other");
}

TEST_F(ParetoWindowFile, FailedSavesShowTheErrorAndKeepTheEarlierFile)
{
    const QString file = path("kept.pcd");
    ASSERT_TRUE(writeFileBytes(file, "earlier\r\n"));
    openTool();
    typeRows({{"3", "b"}});
    save("");
    expectMessage("Error:52 Bad file name or number", MsgIcon::None, QString());

    // A count of 101 runs past the hundred-item table, so saving fails with error 9 and the
    // earlier file stays as it was.
    type("txtNoItem", "101");
    fakeMessages().shown.clear();
    save(file);
    expectMessage("Error:9 Subscript out of range", MsgIcon::None, QString());
    EXPECT_EQ(fileBytes(file), "earlier\r\n");
    // The row still reads "3" as typed, so the failed save left the entry page alone.
    EXPECT_EQ(text("Text2(0)"), "3");

    type("txtNoItem", "1");
    fakeMessages().shown.clear();
    // With a count of 1 the save gets as far as writing and meets the full disk.
    onFullDisk([&] { save(file); });
    expectMessage("Error:61 Disk full", MsgIcon::None, QString());
    EXPECT_EQ(fileBytes(file), "earlier\r\n");
}

TEST_F(ParetoWindowFile, SaveWithoutItemsEndsQuietly)
{
    openTool();
    type("txtNoItem", "0");
    fakeMessages().shown.clear();
    ui::choose(Pareto, "mnuSave");
    // With no items the save returns before any dialog is shown.
    EXPECT_EQ(fakeFiles().dialogsShown, 0);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(ParetoWindowFile, OpenFillsTheTitleTheCountAndTheFirstPage)
{
    openTool();
    typeRows({{"3", "b"}, {"5", "a"}});
    click("cmdDrawChart");
    open(paretoFixture("defects.pcd"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(fakeFiles().filters, QStringList({Filter}));
    EXPECT_EQ(text("Text1"), "Line A, B");
    EXPECT_EQ(text("txtNoItem"), " 5");
    // Opening over a drawn chart returns to the entry page with Data Input disabled.
    EXPECT_TRUE(visible("fraInData"));
    EXPECT_FALSE(visible("Frame1"));
    EXPECT_FALSE(enabled("cmdInput"));
    const std::pair<QString, QString> rows[] = {
        {" 25", "Defects"}, {" 2.5", "Scratches"}, {"", ""}, {"", ""}, {" 7", ""}, {"", ""},
    };
    // Six rows are checked, one past the file's count of five, so the row after the last item is
    // seen to be empty.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text(row("Text2", i)), rows[i].first) << i;
        EXPECT_EQ(text(row("Text3", i)), rows[i].second) << i;
    }
    click("cmdDrawChart");
    EXPECT_EQ(text("Label5"), "Line A, B");
    EXPECT_EQ(text("lblTitItem"), "TOP  2 Items ");
    EXPECT_EQ(text("lblResItem(0)"), " 1. Defects");
    EXPECT_EQ(text("lblResItem(1)"), " 2. ");  // 7 without a name outranks the scratches
}

TEST_F(ParetoWindowFile, WhatIsSavedOpensAgainPageByPage)
{
    openTool();
    type("Text1", "Twenty");
    type("txtNoItem", "20");
    QList<std::pair<QString, QString>> first;
    // Values run 2, 4, ... 20, so the tenth row reading " 20" proves the last item of the page
    // came back.
    for (int i = 1; i <= 10; ++i)
        first << std::pair{QString::number(i * 2), QStringLiteral("Item %1").arg(i)};
    typeRows(first);
    click("cmdNext");
    const QString file = path("twenty.pcd");
    save(file);
    ui::choose(Pareto, "mnuNew");
    open(file);
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(text("Text1"), "Twenty");
    EXPECT_EQ(text("txtNoItem"), " 20");
    EXPECT_EQ(text("Text2(9)"), " 20");
    EXPECT_EQ(text("Text3(9)"), "Item 10");
    click("cmdNext");
    // Only the first page was typed, so the second page's ten rows come back empty.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(text(row("Text2", i)), "") << i;
}

// The title and an item name come back as typed in every script.
TEST_F(ParetoWindowFile, NamesOfEveryScriptComeBackAsTyped)
{
    // Every name from the shared list serves as both the title and the first item name, saved and
    // reopened.
    for (const NameInFile &name : namesInDataFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        openTool();
        type("Text1", name.text);
        typeRows({{"5", name.text}, {"3", "b"}});
        click("cmdDrawChart");
        const QString file = path("names.pcd");
        save(file);
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        // The bytes on disk are checked on their own before reopening, not only the round trip.
        expectFileHolds(file, name);
        ui::choose(Pareto, "mnuNew");
        open(file);
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(text("Text1"), name.text);
        EXPECT_EQ(text("Text3(0)"), name.text);
        EXPECT_EQ(text("Text3(1)"), "b");
        forms::unload(Pareto);
    }
}

TEST_F(ParetoWindowFile, OpeningAShorterFileLeavesOnlyItsItems)
{
    openTool();
    QList<std::pair<QString, QString>> many;
    for (int i = 1; i <= 8; ++i) many << std::pair{QStringLiteral("1"), QStringLiteral("Old %1").arg(i)};
    typeRows(many);
    click("cmdDrawChart");
    // Eight old items were drawn; the file holds two, so the chart's top list must show two, y
    // ranked first with 6 over 4.
    open(written(
        "GARNOST ver 1.0\r\n\"Two\"\r\n 2 \r\n 4 ,\"x\"\r\n 6 ,\"y\"\r\n0,0,0,The End of File....\r\n"));
    click("cmdDrawChart");
    EXPECT_EQ(text("lblTitItem"), "TOP  2 Items ");
    EXPECT_EQ(text("lblResItem(0)"), " 1. y");
    EXPECT_EQ(text("txtNoItem"), "10");
}

TEST_F(ParetoWindowFile, ACancelledOpenKeepsWhatWasTyped)
{
    openTool();
    type("Text1", "Mine");
    typeRows({{"3", "b"}, {"5", "a"}});
    // Both an empty name and a missing file report their error and leave the typed title and rows
    // in place.
    open("");
    expectMessage("Error:52 Bad file name or number", MsgIcon::None, QString());
    EXPECT_EQ(text("Text1"), "Mine");
    EXPECT_EQ(text("Text2(1)"), "5");
    EXPECT_EQ(text("Text3(0)"), "b");
    fakeMessages().shown.clear();
    open(path("absent.pcd"));
    expectMessage("Error:53 File not found", MsgIcon::None, QString());
    EXPECT_EQ(text("Text3(1)"), "a");
}

TEST_F(ParetoWindowFile, AFileWithoutItemsWarnsTwice)
{
    openTool();
    // A count of zero yields both warnings, yet the title and count are still filled from the
    // file.
    open(written("GARNOST ver 1.0\r\n\"Empty\"\r\n 0 \r\n0,0,0,The End of File....\r\n"));
    EXPECT_EQ(messages(),
              QStringList({"Input Number of Items FIRST!!", "Please Input the Total number CORRECTLY!!!"}));
    EXPECT_EQ(text("Text1"), "Empty");
    EXPECT_EQ(text("txtNoItem"), " 0");
    EXPECT_EQ(text("Text2(0)"), "");
}

TEST_F(ParetoWindowFile, AFileFailingPartWayKeepsWhatWasReadAndStaysOnTheChart)
{
    openTool();
    typeRows({{"3", "b"}});
    click("cmdDrawChart");
    // The second item's value is not a number, so reading stops with error 13 after the title,
    // count and first item are in.
    open(written("GARNOST ver 1.0\r\n\"Broken\"\r\n 3 \r\n 4 ,\"x\"\r\n lots,\"y\"\r\n"));
    expectMessage("Error:13 Type mismatch", MsgIcon::None, QString());
    EXPECT_EQ(text("Text1"), "Broken");
    EXPECT_EQ(text("txtNoItem"), " 3");
    // The window stays on the chart it showed before the open.
    EXPECT_TRUE(visible("Frame1"));
    EXPECT_TRUE(visible("cmdPrint"));
    fakeMessages().shown.clear();
    click("cmdInput");
    EXPECT_EQ(text("Text2(0)"), " 4");
    EXPECT_EQ(text("Text3(0)"), "x");
    // Only the item read before the failure reached the entry page.
    EXPECT_EQ(text("Text2(1)"), "");
}

TEST_F(ParetoWindowFile, PagingStopsAtTheHundredthItemWhateverTheCount)
{
    QByteArray bytes = "GARNOST ver 1.0\r\n\"Full\"\r\n 150 \r\n";
    // The file ends after item 100: an end mark in place of item 101 would
    // already be past the table.
    for (int k = 1; k <= 100; ++k) bytes += " 1 ,\"Item " + QByteArray::number(k) + "\"\r\n";
    openTool();
    open(written(bytes));
    ASSERT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    // Nine clicks move from page 1 to page 10, whose tenth row is item 100.
    for (int page = 2; page <= 10; ++page) click("cmdNext");
    EXPECT_EQ(text("Label10(9)"), " 100");
    EXPECT_EQ(text("Text3(9)"), "Item 100");
    // The button is enabled by hand so the click reaches the handler's own check for the end of
    // the table.
    ui::control<QPushButton>(Pareto, "cmdNext")->setEnabled(true);
    click("cmdNext");
    expectMessage("Change the Number of Items !!", MsgIcon::Exclamation);
    EXPECT_EQ(text("Label10(9)"), " 100");

    fakeMessages().shown.clear();
    click("cmdDrawChart");
    // Drawing a count of 150 with only a hundred items is refused and the entry page stays.
    expectMessage("Please Input the Total number CORRECTLY!!!", MsgIcon::Question);
    EXPECT_TRUE(visible("fraInData"));

    // Saving such a count fails as the item table ends.
    fakeMessages().shown.clear();
    save(path("full.pcd"));
    expectMessage("Error:9 Subscript out of range", MsgIcon::None, QString());
    // The failed save leaves no file behind at all.
    EXPECT_FALSE(QFile::exists(path("full.pcd")));
}

}  // namespace
