// The time-study window's "&Open" and "Save &As": boxes filled in file
// order, refusals and failures with what they keep, cancelled dialogs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "study_files.h"
#include "support/desktop_look.h"
#include "support/file_size_limit.h"
#include "support/names_in_files.h"
#include "support/text_colour.h"
#include "time_study_window.h"

namespace {

// Adds a temporary folder for saved files to TimeStudyWindow's setup and opens the window. The
// folder must be valid before anything is written.
class TimeStudyFiles : public TimeStudyWindow {
protected:
    void SetUp() override
    {
        TimeStudyWindow::SetUp();
        ASSERT_TRUE(dir.isValid());
        open();
    }

    // Queues the name the fake file dialog will return, then chooses the menu item. With nothing
    // queued the dialog counts as cancelled, as the cancelled-open test relies on.
    void openFile(const QString &path)
    {
        fakeFiles().names.enqueue(path);
        choose("mnuFileItem(2)");
    }
    void saveFile(const QString &path)
    {
        fakeFiles().names.enqueue(path);
        choose("mnuFileItem(3)");
    }
    // Places every saved file in the temporary folder, so the files go away with it.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    void expectOneMessage(const QString &message, const QString &title, MsgIcon icon)
    {
        // Asserts that exactly one message was shown before reading its fields. Tests that care
        // about the buttons check them separately.
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown[0].text, message);
        EXPECT_EQ(fakeMessages().shown[0].title, title);
        EXPECT_EQ(fakeMessages().shown[0].icon, icon);
    }

    QTemporaryDir dir;
};

TEST_F(TimeStudyFiles, OpenFillsTheBoxesFromTheFile)
{
    openFile(studyFiles::fixture("three_by_four.tsd"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    // The open dialog is offered only the time-study filter.
    EXPECT_EQ(fakeFiles().filters, QStringList{"Time Study Data Files (*.tsd)|*.tsd"});
    const Box boxes[] = {
        {"Text1", "Study 7"},
        {"Text3", "1/15/99"},
        {"txtST(0)", "8"},
        {"txtST(1)", "0"},
        {"txtST(2)", "9"},
        {"txtST(3)", "0"},
        {"txtTE(0)", "2.5"},
        {"txtTE(1)", "3"},
        {"Text2", "Drill, ream"},
        {"Text4", "Ann Operator"},
        {"Text5", "Bob Observer"},
        {"Text7", "3"},
        {"Text6", "95"},
        {"Text8(0)", "Load part"},
        {"Text8(1)", "Drill, 6 mm"},
        {"Text8(2)", "Unload"},
        {"Text8(3)", "D"},
        {"Text15", "4"},
        {"txtAllow(0)", "5"},
        {"Label22", "10"},
        // The captions show the study's times, as typing them shows them.
        {"LblElap(0)", "Study 60.5 Min."},
        {"LblElap(1)", "Elapsed 5.5 Min."},
    };
    for (const auto &[name, shown] : boxes) EXPECT_EQ(text(name), shown) << name.toStdString();
    // The file has three elements, so only the first three of the six description boxes are
    // enabled.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(isBoxEnabled(QStringLiteral("Text8(%1)").arg(k)), k < 3) << k;
    EXPECT_TRUE(isChecked("optRating(1)"));
    EXPECT_TRUE(isChecked("optTime(1)"));
    EXPECT_TRUE(rec().DataLoaded);
    EXPECT_EQ(rec().ElementDesc[1], "Load part");
    // ElementDesc is 1-based, and slot 4 lies past the file's three elements, so it stays empty.
    EXPECT_EQ(rec().ElementDesc[4], "");

    // The handlers are live again once the file is read.
    type("Text6", "90");
    EXPECT_EQ(rec().OverallRating, 90);
}

TEST_F(TimeStudyFiles, StudyOpenedAndSavedAgainIsByteIdentical)
{
    // Opening each fixture and saving it again must reproduce it byte for byte.
    for (const QString name : {"three_by_four.tsd", "westinghouse.tsd"}) {
        SCOPED_TRACE(name.toStdString());
        openFile(studyFiles::fixture(name));
        saveFile(path(name));
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        EXPECT_EQ(studyFiles::bytesOf(path(name)), studyFiles::bytesOf(studyFiles::fixture(name)));
    }
}

TEST_F(TimeStudyFiles, TypedStudyIsSavedAsShown)
{
    const Box typed[] = {{"Text1", "Say \"when\""}, {"Text7", "1"},      {"Text15", "1"},
                         {"Text8(0)", "Cut"},       {"txtST(0)", "8"},   {"txtST(2)", "9"},
                         {"txtTE(0)", "2"},         {"txtAllow(3)", "3"}};
    for (const auto &[box, value] : typed) type(box, value);
    saveFile(path("typed.tsd"));
    const QList<QByteArray> lines = studyFiles::linesOf(studyFiles::bytesOf(path("typed.tsd")));
    // The line count is asserted before the lines are indexed, so a short file fails here instead
    // of indexing past the list.
    ASSERT_EQ(lines.size(), 22 + 1 + 6);
    // Quotes inside the text are doubled within the quoted string.
    EXPECT_EQ(lines[1], "\"Say \"\"when\"\"\"");
    EXPECT_EQ(lines[4], " 540 ");
    EXPECT_EQ(lines[5], " 2 ");
    EXPECT_EQ(lines[14], "\"Cut\"");
    EXPECT_EQ(lines[25], " 3 ");
    EXPECT_EQ(lines[26], " 13 ");  // the total follows the typed allowance
}

// Every character typed comes back: a name beyond the single-byte code
// page makes the file UTF-8 behind its mark, accented capitals stay one
// byte each.
TEST_F(TimeStudyFiles, NamesOfEveryScriptComeBackAsTyped)
{
    const QStringList boxes = {"Text1", "Text2", "Text4", "Text5", "Text8(0)", "Text8(2)"};
    // For each name: type it into six boxes, save, and check the bytes. Then open another study
    // first, so that reopening the saved file must fill every box from the file. The untouched
    // Text8(1) and Text6 show that the rest of the file came through.
    for (const NameInFile &name : namesInDataFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        openFile(studyFiles::fixture("three_by_four.tsd"));
        for (const QString &box : boxes) type(box, name.text);
        saveFile(path("names.tsd"));
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        expectFileHolds(path("names.tsd"), name);

        openFile(studyFiles::fixture("westinghouse.tsd"));
        openFile(path("names.tsd"));
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        for (const QString &box : boxes) EXPECT_EQ(text(box), name.text) << box.toStdString();
        EXPECT_EQ(text("Text8(1)"), "Drill, 6 mm");
        EXPECT_EQ(text("Text6"), "95");
    }
}

TEST_F(TimeStudyFiles, WestinghouseStudyKeepsTheFilesRating)
{
    openFile(studyFiles::fixture("westinghouse.tsd"));
    // Option 2 is checked and the file's 118 is kept without frmWesting being loaded, and the
    // window stays enabled.
    EXPECT_TRUE(isChecked("optRating(2)"));
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmWesting")));
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    EXPECT_EQ(text("Text6"), "118");
    EXPECT_EQ(rec().OverallRating, 118);
    EXPECT_TRUE(rec().WestinghouseDone);
}

TEST_F(TimeStudyFiles, CancelledOpenLeavesTheStudyAsItWas)
{
    type("Text2", "Milling");
    type("Text7", "2");
    // With no name queued, one dialog is shown and the typed boxes and the record stay as typed.
    choose("mnuFileItem(2)");  // no name queued: the dialog is cancelled
    EXPECT_EQ(fakeFiles().dialogsShown, 1);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(text("Text2"), "Milling");
    EXPECT_EQ(rec().OperationName, "Milling");
    EXPECT_EQ(rec().NumElements, 2);
}

TEST_F(TimeStudyFiles, ForeignFileIsRefusedAfterTheStudyWasReset)
{
    type("Text1", "Mine");
    openFile(studyFiles::withLines(dir.path(), "three_by_four.tsd", {{1, "\"GARNOST ver 1.0\""}}));
    // The refusal comes after the reset: Text1 shows the reset's "Study 1", not the typed "Mine".
    expectOneMessage("Error: This is not a Time Study Data File", "Error", MsgIcon::Question);
    EXPECT_EQ(text("Text1"), "Study 1");
    EXPECT_FALSE(rec().DataLoaded);
}

TEST_F(TimeStudyFiles, CorruptedFileIsRefusedKeepingWhatWasRead)
{
    struct Case {
        const char *what;
        std::map<int, QByteArray> lines;
        std::vector<Box> boxes;
    };
    // Each case changes some lines of the fixture. Boxes read before the bad field show the file's
    // values, and later boxes show what the reset left, as Text5 against Text7 in the
    // seven-elements case.
    const Case cases[] = {
        {"elapsed equals study time",
         {{6, " 30 "}, {7, " 30.5 "}},
         {{"Text1", "Study 7"}, {"txtTE(0)", "30"}, {"txtTE(1)", "30.5"}, {"Text2", "Die Casting"}}},
        {"seven elements", {{11, " 7 "}}, {{"Text5", "Bob Observer"}, {"Text7", ""}, {"Text8(0)", "A"}}},
        {"rating method 3", {{12, " 3 "}}, {{"Text7", "3"}, {"Text6", "100"}}},
        {"no cycles", {{18, " 0 "}}, {{"Text8(2)", "Unload"}, {"Text6", "95"}, {"Text15", ""}}},
        {"eight foreign elements", {{97, " 8 "}}, {{"Text15", "4"}, {"txtAllow(1)", "4"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fakeMessages().shown.clear();
        openFile(studyFiles::withLines(dir.path(), "three_by_four.tsd", c.lines));
        expectOneMessage("Data File seems to be CORRUPTED !!", "FILE OPEN ERROR", MsgIcon::Question);
        for (const auto &[box, shown] : c.boxes) EXPECT_EQ(text(box), shown) << box.toStdString();
        EXPECT_FALSE(rec().DataLoaded);
        EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    }
    // The handlers are live again after a refusal.
    type("Text15", "5");
    // Typing 5 cycles reaches the record, which shows the handlers work again after a refusal.
    EXPECT_EQ(rec().NumCycles, 5);
}

TEST_F(TimeStudyFiles, FailureWhileReadingIsReportedKeepingWhatWasRead)
{
    struct Case {
        const char *what;
        QString file;
        QString message;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {"file ends early",
         studyFiles::cutAfter(dir.path(), "three_by_four.tsd", 20),
         "Error:62 Input past end of file",
         {{"Text15", "4"}, {"Text8(0)", "Load part"}, {"txtST(2)", "9"}}},
        // 40000 minutes fit a single but not the whole-number minutes count.
        {"start beyond a clock",
         studyFiles::withLines(dir.path(), "three_by_four.tsd", {{4, " 40000 "}}),
         "Error:6 Overflow",
         {{"Text3", "1/15/99"}, {"txtST(0)", ""}, {"txtST(2)", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fakeMessages().shown.clear();
        openFile(c.file);
        // Read failures show the run-time error text with no title or icon and only an OK button.
        expectOneMessage(c.message, "", MsgIcon::None);
        EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
        for (const auto &[box, shown] : c.boxes) EXPECT_EQ(text(box), shown) << box.toStdString();
        EXPECT_FALSE(rec().DataLoaded);
    }
}

TEST_F(TimeStudyFiles, FileEndingEarlyLeavesEachBoxAsFarAsItsFieldWasRead)
{
    // Allowances that differ from the sample's, so each box shows when it was read.
    QList<QByteArray> lines =
        studyFiles::linesOf(studyFiles::bytesOf(studyFiles::fixture("three_by_four.tsd")));
    const QByteArray allowances[] = {" 6 ", " 7 ", " 2 ", " 1 ", " 16 "};
    // Indices 90 to 94 are overwritten. With 93 lines kept, three allowances arrive and
    // txtAllow(3) shows 0. With 95 lines kept, all five arrive and Label22 shows the 16.
    for (int i = 0; i < 5; ++i) lines[90 + i] = allowances[i];

    struct Case {
        int lines;  // kept from the start of the file
        std::vector<Box> boxes;
        bool unusedGreyed;  // the description boxes past the count given the button colour
    };
    const Case cases[] = {
        // Only the first description read: the others still show their letters.
        {15, {{"Text8(0)", "Load part"}, {"Text8(1)", "B"}, {"Text8(2)", "C"}, {"Text8(3)", "D"}}, false},
        {17, {{"Text8(1)", "Drill, 6 mm"}, {"Text8(2)", "Unload"}, {"Text8(3)", "D"}, {"Text15", ""}}, true},
        {93,
         {{"txtAllow(0)", "6"},
          {"txtAllow(1)", "7"},
          {"txtAllow(2)", "2"},
          {"txtAllow(3)", "0"},
          {"Label22", "10"}},
         true},
        {95, {{"txtAllow(3)", "1"}, {"Label22", "16"}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines);
        fakeMessages().shown.clear();
        openFile(studyFiles::write(dir.path(), QStringLiteral("cut.tsd"), lines.mid(0, c.lines)));
        expectOneMessage("Error:62 Input past end of file", "", MsgIcon::None);
        for (const auto &[box, shown] : c.boxes) EXPECT_EQ(text(box), shown) << box.toStdString();
        for (int k = 0; k < 6; ++k) EXPECT_EQ(isBoxEnabled(QStringLiteral("Text8(%1)").arg(k)), k < 3) << k;
        // The Base colour of Text8(3), a box past the three elements. Each case's flag says
        // whether it had been greyed by the time the file was cut.
        const QColor unused =
            ui::control<QLineEdit>("frmTimeStudy", "Text8(3)")->palette().color(QPalette::Base);
        // The desktop's button face (of the light scheme the test runs in),
        // or the classic inactive-border grey.
        EXPECT_EQ(unused, c.unusedGreyed ? QColor(239, 239, 239) : QColor(212, 208, 200));
    }
}

// An opened study greys the description boxes past its element count on the
// desktop's button face: their letters take the desktop's disabled text, on
// a light and a dark desktop, following it as it switches.
TEST_F(TimeStudyFiles, UnusedDescriptionBoxesOfAnOpenedStudyTakeTheDesktopsDisabledText)
{
    openFile(studyFiles::fixture("three_by_four.tsd"));
    // Events are settled before colours are read, so the window has applied its palette.
    ui::settle();
    const auto letter = [](int k) {
        return shownTextColour(ui::control("frmTimeStudy", QStringLiteral("Text8(%1)").arg(k))).name().toStdString();
    };
    // On the light desktop the unused boxes show #bebebe and a used box black. Under the dark
    // palette they show #808080 and white.
    for (int k = 3; k < 6; ++k) EXPECT_EQ(letter(k), "#bebebe") << k;
    EXPECT_EQ(letter(0), "#000000");
    {
        const DesktopPalette dark(darkDesktopPalette());
        ui::settle();
        for (int k = 3; k < 6; ++k) EXPECT_EQ(letter(k), "#808080") << k;
        EXPECT_EQ(letter(0), "#ffffff");
    }
}

TEST_F(TimeStudyFiles, NormalTimeNoTypedStudyGivesIsRefusedWithOverflow)
{
    // Near the single limit the grid could not show it; typing gives at most
    // 32768 x 32768 / 100.
    for (const QByteArray value : {" 3.4E+38 ", "-1E+38 "}) {
        SCOPED_TRACE(value.toStdString());
        fakeMessages().shown.clear();
        openFile(studyFiles::withLines(dir.path(), "three_by_four.tsd", {{24, value}}));
        expectOneMessage("Error:6 Overflow", "", MsgIcon::None);
        EXPECT_EQ(text("Text15"), "4");
        EXPECT_FALSE(rec().DataLoaded);
    }
}

TEST_F(TimeStudyFiles, HostileLineAnywhereEndsInAMessageOrAStudy)
{
    const QByteArray hostile[] = {" 32767 ", "-32768 ", "-1e39", "1E+38", "\"unclosed", "", ",,,", "True"};
    const int lines =
        int(studyFiles::linesOf(studyFiles::bytesOf(studyFiles::fixture("westinghouse.tsd"))).size());
    // Every line of the fixture is replaced in turn by each hostile value. Each open must end in
    // at most one message, with DataLoaded set exactly when no message was shown, the window
    // enabled, and frmWesting not loaded.
    for (int line = 1; line <= lines; ++line) {
        for (const QByteArray &value : hostile) {
            SCOPED_TRACE(
                QStringLiteral("line %1: %2").arg(line).arg(QString::fromLatin1(value)).toStdString());
            fakeMessages().shown.clear();
            openFile(studyFiles::withLines(dir.path(), "westinghouse.tsd", {{line, value}}));
            EXPECT_LE(fakeMessages().shown.size(), 1);
            EXPECT_EQ(rec().DataLoaded, fakeMessages().shown.isEmpty());
            EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
            EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmWesting")));
        }
    }
}

TEST_F(TimeStudyFiles, CancelledOrFailedSaveShowsTheErrorAndWritesNothing)
{
    // An empty name and a path into a missing folder each give their own error, and the temporary
    // folder stays empty.
    const std::pair<QString, QString> cases[] = {
        {"", "Error:52 Bad file name or number"},
        {path("no/such/folder.tsd"), "Error:76 Path not found"},
    };
    for (const auto &[name, message] : cases) {
        fakeMessages().shown.clear();
        saveFile(name);
        expectOneMessage(message, "", MsgIcon::None);
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(TimeStudyFiles, SaveOnAFullDiskSaysDiskFullAndKeepsTheEarlierFile)
{
    const QString name = path("kept.tsd");
    ASSERT_TRUE(writeFileBytes(name, "earlier\r\n"));
    // The save runs inside onFullDisk. The file written beforehand must keep its bytes.
    onFullDisk([&] { saveFile(name); });
    expectOneMessage("Error:61 Disk full", "", MsgIcon::None);
    EXPECT_EQ(studyFiles::bytesOf(name), "earlier\r\n");
}

}  // namespace
