// The shared results window as an experiment instance uses it: the window
// enables its own text box, names its clear item, and spaces the saved file
// and the print.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "common/result_text_window.h"
#include "support/desktop_look.h"
#include "common/core/text_file.h"
#include "support/fake_platform.h"
#include "support/names_in_files.h"
#include "support/temp_files.h"
#include "support/ui.h"

namespace {

const QString Owner = QStringLiteral("frmStroop");
const QString Results = QStringLiteral("frmStroopRes");

// The design every test builds the window from. Experiment spacing gives the banner layout the
// print test expects, and LoadEnables is the setting under which the text box is expected enabled.
ResultTextDesign experimentDesign()
{
    ResultTextDesign design;
    design.name = Results;
    design.caption = QStringLiteral("Stroop Test Results");
    design.filter = QStringLiteral("Stroop Test Result Files (*.txt)|*.txt");
    design.clearItemName = QStringLiteral("mnuClear");
    design.clearItemCaption = QStringLiteral("&Clear Results");
    design.savedTitle = QStringLiteral("Stroop Test Results");
    design.printTitle = QStringLiteral("STROOP TEST RESULT");
    design.spacing = BannerStyle::Experiment;
    design.owner = Owner;
    design.enabler = ResultTextDesign::LoadEnables;
    design.twips = QRect(285, 855, 8730, 5910);
    return design;
}

class ResultTextWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The owner is registered as a plain window so Go Back has a form to show. The results
        // form gets a factory so each load builds a new window from the design.
        ui::registerPlainWindow(Owner);
        forms::registerForm(Results, [] { return new ResultTextWindow(experimentDesign()); });
    }
    // The text is set after loading and before showing.
    static ResultTextWindow *open(const QString &text)
    {
        auto *w = forms::load<ResultTextWindow>(Results);
        w->setText(text);
        forms::show(Results);
        return w;
    }
    WindowsCleanup cleanup;
};

TEST_F(ResultTextWindowTest, MenuAndTextBoxFollowTheDesign)
{
    ResultTextWindow *w = open("Trial 1\r\nTrial 2\r\n");
    EXPECT_EQ(w->windowTitle(), "Stroop Test Results");
    EXPECT_TRUE(w->txtLBRes->isEnabled());
    // The CRLF line ends show as "\n" in the text box.
    EXPECT_EQ(w->txtLBRes->toPlainText(), "Trial 1\nTrial 2\n");
    QStringList items;
    for (QAction *a : w->mnuFile->actions())
        items << (a->isSeparator() ? "-" : a->objectName() + " " + a->text());
    // The design's clear item comes first, under its own name and caption, followed by the fixed
    // items; "-" stands for a separator.
    EXPECT_EQ(items, QStringList({"mnuClear &Clear Results", "mnuSave &Save", "-", "mnuPrint &Print", "-",
                                  "mnuBack Go &Back"}));
    ui::choose(Results, "mnuClear");
    // Clearing empties the stored text as well as the box.
    EXPECT_EQ(w->text(), "");
    EXPECT_EQ(w->txtLBRes->toPlainText(), "");
}

TEST_F(ResultTextWindowTest, SavedFileHasEmptyLinesAroundTheText)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("stroop.txt");
    open("12 correct\r\n");
    // Queues the path the fake file dialog returns for the save.
    fakeFiles().names << path;
    ui::choose(Results, "mnuSave");
    // The dialog gets the design's filter in its raw "|" form.
    EXPECT_EQ(fakeFiles().filters, QStringList{"Stroop Test Result Files (*.txt)|*.txt"});
    // Expected file: the saved title, an empty line, the text with its own CRLF, two empty lines,
    // then an end line naming the path, compared as Latin-1 bytes.
    EXPECT_EQ(fileBytes(path), "Stroop Test Results\r\n\r\n12 correct\r\n\r\n\r\n-------- The End of File " +
                                   path.toLatin1() + " -----\r\n");
}

// A saved result keeps every character of its text, as the one reader of
// the toolkit's files gives it back.
TEST_F(ResultTextWindowTest, SavedTextKeepsNamesOfEveryScript)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("names.txt");
    // Every pass saves to the same path, so each pass's checks read the file just written.
    for (const NameInFile &name : namesInFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        open(name.text + "\r\n");
        fakeFiles().names << path;
        ui::choose(Results, "mnuSave");
        expectFileHolds(path, name);
        TextFileReader saved(path);
        saved.open();
        EXPECT_EQ(saved.readLine(), "Stroop Test Results");
        EXPECT_EQ(saved.readLine(), "");
        // The third line is the name, with its CRLF removed by readLine.
        EXPECT_EQ(saved.readLine(), name.text);
    }
}

TEST_F(ResultTextWindowTest, PrintIsSpaced)
{
    // With no trailing line end in the text, one empty line comes before the end rule. The
    // "a\r\nb\r\n" banner text gave two.
    open("12 correct");
    ui::choose(Results, "mnuPrint");
    QStringList printed;
    for (const PrintedLine &line : fakePrinter().lines) printed << line.text;
    EXPECT_EQ(printed, QStringList({"STROOP TEST RESULT", "", "---- KESTROVANIA ----", "", "12 correct", "",
                                    "---- End of Result ------"}));
}

TEST_F(ResultTextWindowTest, GoBackShowsTheOwnerLoadingItIfNeeded)
{
    open("x");
    // The owner is not loaded beforehand, so the test shows that Go Back loads it.
    ASSERT_FALSE(forms::isLoaded(Owner));
    ui::choose(Results, "mnuBack");
    // Lets queued events run so the unload and the show have finished before the checks.
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Results));
    EXPECT_TRUE(ui::isShown(Owner));
}

// The etched rule under the menu bar: a grey line of the window's own over
// a line in the desktop's light shade, which follows the desktop's scheme
// as it switches while the window is up.
TEST_F(ResultTextWindowTest, RuleUnderTheMenuBarTakesTheDesktopsLightShadeAsTheSchemeSwitches)
{
    ResultTextWindow *w = open("Trial 1\r\n");
    ui::settle();
    const struct {
        const char *scheme;
        QPalette palette;
        QRgb light;
    } cases[] = {{"dark", darkDesktopPalette(), 0x979797}, {"light", lightDesktopPalette(), 0xffffff}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scheme);
        DesktopPalette look(c.palette);
        ui::settle();
        const QImage painted = w->grab().toImage();
        // The rule is the first two pixel rows of the central widget, located in window
        // coordinates.
        const QPoint top = w->centralWidget()->mapTo(w, QPoint(0, 0));
        for (int x = 0; x < w->centralWidget()->width(); x += 10) {
            // Masking drops the alpha byte; sampling every 10 pixels covers the rule's width.
            ASSERT_EQ(painted.pixel(top + QPoint(x, 0)) & 0xffffff, 0x808080u) << x;
            ASSERT_EQ(painted.pixel(top + QPoint(x, 1)) & 0xffffff, c.light) << x;
        }
    }
}

}  // namespace
