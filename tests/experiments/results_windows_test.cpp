// The seven experiment results windows: captions, filters, saved and
// printed reports, their borders and going back to their experiment.
#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "experiments/results_windows.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/temp_files.h"
#include "support/ui.h"

namespace {

// Each row holds one results window's expectations: the experiment, the window and owner names,
// the caption, the save-dialog filter, the printed title and the title at the top of a saved file.
struct ResultsCase {
    Experiment which;
    const char *window;
    const char *owner;
    const char *caption;
    const char *filter;
    const char *printTitle;
    const char *savedTitle;
};

// The strings are compared exactly. The Psychophysics caption ends in a space, and the Fitts
// printed title is plural where the others are singular.
const ResultsCase Cases[] = {
    {Experiment::SimpleReaction, "frmSRRes", "frmSRTExp", "Simple Reaction Time Results",
     "Simple Reaction Time Result Files (*.txt)|*.txt", "Simple Reaction Time Result", "Simple Reaction Time Results"},
    {Experiment::ChoiceReaction, "frmCRRes", "frmCRTExp", "Choice Reaction Time Results",
     "Choice Reaction Time Result Files (*.txt)|*.txt", "Choice Reaction Time Result", "Choice Reaction Time Results"},
    {Experiment::Psychophysics, "frmPPRes", "frmPsychoExp", "Psychophysics ",
     "Psychophysics Result Files (*.txt)|*.txt", "Psychophysics Experiment Result",
     "Psychophysics Experiment Results"},
    {Experiment::Fitts, "frmFittsRes", "frmFittsTest", "Fitts Tapping Task Results",
     "Fitts Tapping Task Result Files (*.txt)|*.txt", "Fitts Tapping Task Results", "Fitts Tapping Task Results"},
    {Experiment::MemorySpan, "frmSTMRes", "frmMemorySpan", "Short Term Memory Span Results",
     "Short Term Memory Span Result Files (*.txt)|*.txt", "Short Term Memory Span Result",
     "Short Term Memory Span Results"},
    {Experiment::Stroop, "frmSTRes", "frmStroop", "Stroop Test Results", "Stroop Test Result Files (*.txt)|*.txt",
     "Stroop Test Result", "Stroop Test Results"},
    {Experiment::VisualInspection, "frmVisualRes", "frmVisualInsp", "Visual Inspection - Results",
     "Visual Inspection Result Files (*.txt)|*.txt", "Visual Inspection Result", "Visual Inspection Results"},
};

// The report has CR LF line ends. The window shows them as LF (301), and a saved file holds them
// as CR LF again (323).
const QString Report = QStringLiteral("Heading\r\n\r\n      1       0.2500\r\n\r\n\r\n");

class ResultsWindowsTest : public ::testing::Test {
protected:
    // Each owner experiment is registered as a plain window, so closing a results window has a
    // window to show under the owner's name.
    void SetUp() override
    {
        registerResultsWindows();
        for (const ResultsCase &c : Cases) ui::registerPlainWindow(c.owner);
    }
    WindowsCleanup cleanup;
};

TEST_F(ResultsWindowsTest, EachShowsItsReportUnderItsCaption)
{
    for (const ResultsCase &c : Cases) {
        EXPECT_EQ(resultsWindowName(c.which), c.window);
        EXPECT_EQ(experimentWindowName(c.which), c.owner);
        ResultTextWindow *w = showResults(c.which, Report);
        // ASSERT ends the test on a null window before w is dereferenced below.
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_TRUE(ui::isShown(c.window));
        EXPECT_EQ(w->windowTitle(), c.caption);
        // No parent and not modal: the results window is a separate top-level window.
        EXPECT_EQ(w->parentWidget(), nullptr);
        EXPECT_FALSE(w->isModal());
        EXPECT_TRUE(w->txtLBRes->isEnabled());
        EXPECT_TRUE(w->txtLBRes->isReadOnly());
        EXPECT_EQ(w->txtLBRes->toPlainText(), "Heading\n\n      1       0.2500\n\n\n");
        EXPECT_EQ(w->clearItem->objectName(), "mnuClear");
        EXPECT_EQ(w->clearItem->text(), "&Clear Results");
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint) << c.window;
        // Only the Stroop results window has a fixed size, with equal minimum and maximum and no
        // minimize button. No window has a maximize button.
        const bool fixed = c.which == Experiment::Stroop;
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), !fixed) << c.window;
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), fixed) << c.window;
        expectFits(w);
        expectLegibleOnLightAndDark(w);
    }
}

TEST_F(ResultsWindowsTest, SavesTitleEmptyLineTextEmptyLineTrailer)
{
    QTemporaryDir dir;
    for (const ResultsCase &c : Cases) {
        const QString path = QDir(dir.path()).filePath(QString(c.window) + ".txt");
        showResults(c.which, Report);
        fakeFiles().filters.clear();
        fakeFiles().names << path;
        ui::choose(c.window, "mnuSave");
        EXPECT_EQ(fakeFiles().filters, QStringList{c.filter});
        // The saved layout is the saved title, a blank line, the report as Latin-1 bytes, a blank
        // line, and then a trailer that names the path the file was saved to.
        EXPECT_EQ(fileBytes(path), QByteArray(c.savedTitle) + "\r\n\r\n" + Report.toLatin1() + "\r\n\r\n" +
                                       "-------- The End of File " + path.toLatin1() + " -----\r\n")
            << c.window;
    }
}

TEST_F(ResultsWindowsTest, PrintsWithTheExperimentsBanner)
{
    for (const ResultsCase &c : Cases) {
        // The printed lines are cleared for each window, so the comparison sees only that window's
        // printout.
        fakePrinter().lines.clear();
        showResults(c.which, "      1       0.2500\r\n");
        ui::choose(c.window, "mnuPrint");
        QStringList printed;
        for (const PrintedLine &line : fakePrinter().lines) {
            printed << line.text;
            // Each recorded line is in Courier New, while the printer's font, read after printing,
            // is Arial (343).
            EXPECT_EQ(line.font, "Courier New");
        }
        // The report's CR LF ends are gone from the printed lines. Each "" is a blank print line.
        // The banner follows the title and a blank line, and two blank lines come before the
        // closing line.
        EXPECT_EQ(printed, QStringList({c.printTitle, "", "---- KESTROVANIA ----", "", "      1       0.2500", "",
                                        "", "---- End of Result ------"}))
            << c.window;
        EXPECT_EQ(fakePrinter().fontName(), "Arial");
    }
}

TEST_F(ResultsWindowsTest, ANewReportReplacesTheOldOneAndClosingShowsTheExperiment)
{
    for (const ResultsCase &c : Cases) {
        showResults(c.which, "first\r\n");
        ResultTextWindow *w = showResults(c.which, "second\r\n");
        // The second report replaces the first rather than being appended to it.
        EXPECT_EQ(w->text(), "second\r\n");
        // The owner experiment is not loaded while its results window is up.
        ASSERT_FALSE(forms::isLoaded(c.owner));
        w->close();
        // settle lets the close take effect before the unload and the owner are checked.
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(c.window));
        EXPECT_TRUE(ui::isShown(c.owner)) << c.owner;
        // Opened again, it starts empty until the experiment writes.
        EXPECT_EQ(forms::load<ResultTextWindow>(c.window)->text(), "");
    }
}

}  // namespace
