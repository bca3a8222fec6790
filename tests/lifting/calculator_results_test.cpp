// The single-task and job results screens with their verdicts, the advice
// window, and the multiplier report window with its print and save.
#include "lifting/calculator_fixture.h"

#include "common/core/run_time_error.h"
#include "lifting/frm_niosh_res.h"
#include "lifting/frm_recs.h"
#include "support/file_size_limit.h"
#include "support/temp_files.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// The multiplier report block of the ideal task below, 20 of 51 pounds.
const QString BoxBlock = "Task Name: Box        Weight: 20 pounds\r\n\r\n"
                         "ORIGIN \r\n\r\n"
                         "Horizontal Distance :   10          HM: 1.00\r\n\r\n"
                         "    Vertical Height :   30          VM: 1.00\r\n\r\n"
                         "Vertical Travel Dist:     N/A\r\n\r\n"
                         " Angle of Asymmetry :    0          AM: 1.00\r\n\r\n"
                         "          Frequency :  0.2          FM: 0.85\r\n\r\n"
                         "           Coupling : Good          CM: 1.00\r\n\r\n"
                         " STRWL :   43.35 pounds             STLI : 0.46\r\n\r\n"
                         " NO DESTINATION !!";

// The verdict labels must carry exactly these colours; colourOf compares whole QColor values, so
// even a slightly different shade on a label fails the checks.
const QColor Red(250, 0, 0);
const QColor Green(0, 150, 0);

// Each test starts from the fixture's freshly shown calculator; these helpers build a task whose
// limits are known, read a label's text colour and look up the report window.
class CalculatorResults : public CalculatorTest {
protected:
    // H 10, V 30, no twist, Good coupling, 0.2 lifts/min for "2 - 8 hours":
    // every multiplier but FM (0.85) is 1, so the limits are 43.35 and 51.
    void setIdealTask(int averageTenths, int maxTenths, int frequencyTenths = 2)
    {
        // Only vertical height, coupling, weights and frequency are set here; horizontal distance
        // and twist keep the values the data screen already shows, which the comment above takes
        // as H 10 and no twist.
        moveBar(calc->vsbvert[0], 30);
        // optCoup[0] is the Good coupling that gives CM 1.00; the defaults test below checks that
        // optCoup[1] is the Fair one.
        click(calc->optCoup[0]);
        // The weight bars count tenths of a pound: 200 is 20 pounds and 510 is 51. For example, 20
        // / 43.35 gives LI 0.46 and 100 / 43.35 gives 2.31.
        moveBar(calc->vsbload, averageTenths);
        moveBar(calc->vsbmaxload, maxTenths);
        // The frequency bar counts tenths of a lift per minute, so 2 is 0.2 lifts/min and 150 is
        // 15.
        moveBar(calc->vsbfreq, frequencyTenths);
    }
    // The colour is read from the palette's WindowText role, so the screen must set the verdict
    // colour on that role to pass.
    static QColor colourOf(QLabel *label) { return label->palette().color(QPalette::WindowText); }
    // The window is looked up again on every call, so after the report is closed and reopened this
    // returns the new window, not a stale pointer.
    frmNioshRes *report() const { return forms::find<frmNioshRes>(); }
    static QString crlf(QString text) { return text.replace("\n", "\r\n"); }
};

TEST_F(CalculatorResults, SingleTaskScreenShowsLimitsIndicesAndVerdict)
{
    // The expected strings are the labels as displayed: limits with one decimal (43.35 shows as
    // "43.4") and indices with two.
    struct Case {
        const char *label;
        int average, maximum, frequency;
        const char *rwl, *firwl, *li, *fili;
        bool acceptable;
    };
    const Case cases[] = {
        {"acceptable", 200, 510, 2, "43.4", "51.0", "0.46", "1.00", true},
        {"too heavy", 1000, 510, 2, "43.4", "51.0", "2.31", "1.00", false},
        // No frequency multiplier at 15 lifts a minute with the hands at the floor.
        {"undefined", 200, 510, 150, "0.0", "39.5", "***", "1.29", false},
    };
    // All three cases reuse this one task; each pass reopens it with Edit Task and overwrites its
    // inputs.
    addTask("Box");
    for (const Case &c : cases) {
        editTask(0);
        setIdealTask(c.average, c.maximum, c.frequency);
        // Only the undefined case lowers the hands to V 0 after setIdealTask. VM there is 0.775,
        // so FIRWL is 51 x 0.775 = 39.5 and FILI is 51 / 39.5 = 1.29, while RWL shows 0.0 and LI
        // shows "***".
        if (QString(c.label) == "undefined") moveBar(calc->vsbvert[0], 0);
        click(calc->cmdCalTask);

        // Computing a single task replaces the data frame with the single-result frame; it does
        // not open another window.
        EXPECT_TRUE(calc->frameSRes->isVisible()) << c.label;
        EXPECT_FALSE(calc->framedata->isVisible()) << c.label;
        EXPECT_EQ(text("lblSTaskN"), "Box");
        EXPECT_EQ(text("lblSRWL"), c.rwl) << c.label;
        EXPECT_EQ(text("lblSFIRWL"), c.firwl) << c.label;
        EXPECT_EQ(text("lblSLI"), c.li) << c.label;
        EXPECT_EQ(text("lblSFILI"), c.fili) << c.label;
        // The unit labels begin with a blank, and the units are English unless changed.
        EXPECT_EQ(text("lblweight(2)"), " pounds");
        EXPECT_EQ(text("lblweight(3)"), " pounds");
        EXPECT_EQ(text("lblRecom"), c.acceptable
                                        ? "The analyzed lifting task is acceptable."
                                        : "The analyzed lifting task could cause injuries. Engineering or "
                                          "administrative controls are recommended.")
            << c.label;
        // The colour and the GO/Stop picture follow the same verdict, so an acceptable task is
        // green with GO and any other is red with Stop.
        EXPECT_EQ(colourOf(calc->lblRecom), c.acceptable ? Green : Red) << c.label;
        EXPECT_EQ(calc->pictGO1->isVisible(), c.acceptable) << c.label;
        EXPECT_EQ(calc->pictStop1->isVisible(), !c.acceptable) << c.label;
        // Only "Individual Multipliers" and "Continue" are left to press.
        for (QPushButton *gone : {calc->cmdTop, calc->cmdRec, calc->cmdNext, calc->cmdPrev, calc->cmdCalTask})
            EXPECT_FALSE(gone->isVisible()) << gone->objectName().toStdString();
        EXPECT_TRUE(calc->cmdDetRes->isVisible());
        // Continue and then Top bring the calculator back to the task list, where the next case's
        // editTask can select row 0 again.
        click(calc->cmdSTOK);
        click(calc->cmdTop);
    }
}

// Two tasks share the same limits and differ only in average weight, which separates their
// indices.
TEST_F(CalculatorResults, JobScreenShowsEachTaskTheCompositeIndexAndVerdict)
{
    addTasks({"Light", "Heavy"});
    editTask(0);
    setIdealTask(200, 510);
    // Next moves the data screen on to the second task without going back to the list; its 30
    // pounds give 30 / 43.35 = 0.69.
    click(calc->cmdNext);
    setIdealTask(300, 510);
    click(calc->cmdTop);
    click(calc->cmdCalJob);

    EXPECT_TRUE(calc->FrameResults->isVisible());
    EXPECT_FALSE(calc->frametasks->isVisible());
    const QStringList names{"Light", "Heavy"};
    // The indices are 20 / 43.35 = 0.46 and 30 / 43.35 = 0.69, while every FILI is 51 / 51 = 1.00.
    const QStringList indices{"0.46", "0.69"};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(text(QString("lblTask(%1)").arg(row)), names[row]);
        EXPECT_EQ(text(QString("lblRWL(%1)").arg(row)), "43.4");
        EXPECT_EQ(text(QString("lblLI(%1)").arg(row)), indices[row]);
        EXPECT_EQ(text(QString("lblFIRWL(%1)").arg(row)), "51.0");
        EXPECT_EQ(text(QString("lbFILI(%1)").arg(row)), "1.00");
    }
    EXPECT_EQ(text("lblweight(0)"), " pounds");
    // Heavy first: 0.692 + 1.00 x (1 / FM(0.4) - 1 / FM(0.2)) = 0.692 + 0.038.
    EXPECT_EQ(text("lblCLI"), "0.73");
    // A composite of 0.73 is below 1, so the job verdict is green with the GO picture.
    EXPECT_EQ(text("lbldecision"), "The analyzed lifting task(s) is acceptable.");
    EXPECT_EQ(colourOf(calc->lbldecision), Green);
    EXPECT_TRUE(calc->pictgo->isVisible());
    EXPECT_FALSE(calc->pictstop->isVisible());
    // On the job screen Top, Advice and Print remain, while Calculate Task is hidden.
    for (QPushButton *shown : {calc->cmdTop, calc->cmdRec, calc->cmdPrint})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_FALSE(calc->cmdCalTask->isVisible());
}

// A task named but never put on the data screen is computed from the
// defaults its Edit Task would show at that moment: 20 pounds, H 10, V 0,
// no twist, Fair coupling, 0.2 lifts/min, or the first task's weights from
// the third task on. Its row is the row of the same task shown first.
TEST_F(CalculatorResults, ATaskNeverShownIsComputedFromTheDefaultsItsEditWouldShow)
{
    struct Case {
        const char *what;
        QStringList names;
        QList<int> shown;  // rows opened with Edit Task, in order
        QStringList rows;  // the job screen's rows
        const char *cli;
    };
    // Default H 10, V 0, A 0, Fair, 0.2/min: RWL 51 x .775 x .85 x .95 =
    // 31.9 and FIRWL 51 x .775 x .95 = 37.5; two such tasks add 0.53 x
    // (1 / FM(0.4) - 1 / FM(0.2)) to the first's 0.63.
    const Case cases[] = {
        {"only the second shown", {"Alpha", "Beta"}, {1},
         {"Alpha|31.9|0.63|37.5|0.53", "Beta|31.9|0.63|37.5|0.53"}, "0.65"},
        {"both shown", {"Alpha", "Beta"}, {0, 1},
         {"Alpha|31.9|0.63|37.5|0.53", "Beta|31.9|0.63|37.5|0.53"}, "0.65"},
        {"none shown", {"Alpha", "Beta"}, {},
         {"Alpha|31.9|0.63|37.5|0.53", "Beta|31.9|0.63|37.5|0.53"}, "0.65"},
        {"the third takes the first's weights", {"First", "Second", "Third"}, {0},
         {"First|31.9|0.94|37.5|1.07", "Second|31.9|0.63|37.5|0.53", "Third|31.9|0.94|37.5|1.07"}, "1.00"},
    };
    // Each case begins with New, so no task or input from an earlier case carries over into the
    // next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        choose("mnuNew");
        addTasks(c.names);
        for (int row : c.shown) {
            editTask(row);
            // In the three-task case the first task gets 30 and 40 pounds: LI is 30 / 31.9 = 0.94
            // and FILI is 40 / 37.5 = 1.07. The third task inherits these weights, while the
            // second keeps 20 pounds (0.63 and 0.53).
            if (row == 0 && c.names.size() == 3) {
                moveBar(calc->vsbload, 300);
                moveBar(calc->vsbmaxload, 400);
            }
            click(calc->cmdTop);
        }
        click(calc->cmdCalJob);
        // The rows are joined with "|" and " / " so that one comparison shows the whole table when
        // any cell differs.
        QStringList rows;
        for (int i = 0; i < c.names.size(); ++i)
            rows << QStringList{text(QString("lblTask(%1)").arg(i)), text(QString("lblRWL(%1)").arg(i)),
                                text(QString("lblLI(%1)").arg(i)), text(QString("lblFIRWL(%1)").arg(i)),
                                text(QString("lbFILI(%1)").arg(i))}
                        .join('|');
        EXPECT_EQ(rows.join(" / ").toStdString(), c.rows.join(" / ").toStdString());
        EXPECT_EQ(text("lblCLI").toStdString(), c.cli);
        // Computing tasks that were never shown must not raise a message box.
        EXPECT_TRUE(fakeMessages().shown.isEmpty());

        // Shown afterwards, the last task keeps the inputs it was computed from.
        click(calc->cmdTop);
        // The last task is reopened to prove that the defaults used for the computation are the
        // ones now shown; only the three-task case shows the first task's 30 and 40.
        editTask(c.names.size() - 1);
        const bool firstsWeights = c.names.size() == 3;
        EXPECT_EQ(text("lblload"), firstsWeights ? "30.0 pounds" : "20.0 pounds");
        EXPECT_EQ(text("lblmaxload"), firstsWeights ? "40.0 pounds" : "20.0 pounds");
        EXPECT_EQ(text("lblhoriz(0)"), "10 inches");
        EXPECT_EQ(text("lblvert(0)"), "0 inches");
        EXPECT_EQ(text("lblfreq"), "0.2 lifts/min");
        // optCoup[1] is Fair, the default coupling, and no destination is checked.
        EXPECT_TRUE(calc->optCoup[1]->isChecked());
        EXPECT_FALSE(calc->chkDest->isChecked());
        click(calc->cmdTop);
    }
}

TEST_F(CalculatorResults, AnUndefinedTaskMakesTheJobRedAndASmallerJobClearsTheOldRows)
{
    addTasks({"Ok", "Fast"});
    editTask(0);
    setIdealTask(200, 510);
    click(calc->cmdNext);
    // At 15 lifts a minute with V 0 the second task has no frequency multiplier, as in the
    // single-task undefined case.
    setIdealTask(200, 510, 150);
    moveBar(calc->vsbvert[0], 0);
    click(calc->cmdTop);
    click(calc->cmdCalJob);
    EXPECT_EQ(text("lblLI(1)"), "***");
    // One undefined task makes the composite index "***" as well, and the job verdict turns red.
    EXPECT_EQ(text("lblCLI"), "***");
    EXPECT_EQ(text("lbldecision"), "The analyzed lifting task(s) could cause injuries. Engineering or "
                                   "administrative controls are recommended.");
    EXPECT_EQ(colourOf(calc->lbldecision), Red);
    EXPECT_TRUE(calc->pictstop->isVisible());
    EXPECT_FALSE(calc->pictgo->isVisible());

    click(calc->cmdTop);
    // selectOnly clears the selection first because a click toggles a row; otherwise row 0 could
    // stay selected and be deleted too.
    selectOnly({1});
    click(calc->cmdDel);
    click(calc->cmdCalJob);
    // With one task left, row 1's labels must be blank rather than keep the deleted task's values,
    // and the composite index falls to Ok's own 0.46.
    EXPECT_EQ(text("lblTask(1)"), "");
    EXPECT_EQ(text("lblLI(1)"), "");
    EXPECT_EQ(text("lblCLI"), "0.46");
    EXPECT_TRUE(calc->pictgo->isVisible());
}

TEST_F(CalculatorResults, PrintResultPrintsTheWindowOrShowsThePrintersError)
{
    addTask("Box");
    click(calc->cmdCalJob);
    click(calc->cmdPrint);
    EXPECT_EQ(fakePrinter().images.size(), 1);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // failWith makes the next print fail with the printer error.
    fakePrinter().failWith = err::PrinterError;
    click(calc->cmdPrint);
    // The calculator writes "Error:482" with no blank, while the report window in the last test
    // writes "Error: 482"; both forms are pinned.
    EXPECT_EQ(lastMessage(), "Error:482 Printer error");
    EXPECT_TRUE(fakeMessages().shown.last().title.isEmpty());
    // After a failed print the job results stay on screen.
    EXPECT_TRUE(calc->FrameResults->isVisible());
}

TEST_F(CalculatorResults, AdviceWindowOpensOnTheHorizontalAdviceAndFollowsTheOptions)
{
    addTask("Box");
    click(calc->cmdCalJob);
    click(calc->cmdRec);
    auto *advice = forms::find<frmrecs>();
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->windowTitle(), "How to Lower the CLI");
    EXPECT_EQ(advice->lblfactor->text(), "Horizontal Location (H)");
    EXPECT_EQ(advice->adviceLines(),
              (QStringList{"Reduce the horizontal distance", "required to reach the objects being",
                           "lifted; the optimal reach length", "is 10 inches (254 millimeters)."}));
    // The advice window is placed 200 twips from the corner of its area.
    EXPECT_EQ(advice->parentWidget()->pos(), QPoint(twips(200), twips(200)));

    struct Case {
        QRadioButton *option;
        const char *heading;
        int height, top, lines;
    };
    // The frequency heading has the tallest box, 495 twips starting at 120; every other heading is
    // 375 tall starting at 240.
    for (const Case &c : {Case{advice->optfreq, "Lifting Frequency and Task Duration", 495, 120, 3},
                          Case{advice->optcoup, "Hand to Object Coupling", 375, 240, 2},
                          Case{advice->optassy, "Angle of Assymmetry (A)", 375, 240, 3},
                          Case{advice->optdisp, "Vertical Travel Distance (Vf - Vo)", 375, 240, 4},
                          Case{advice->optvert, "Vertical Location (Vo)", 375, 240, 3}}) {
        ui::click(c.option);
        EXPECT_EQ(advice->lblfactor->text(), c.heading);
        EXPECT_EQ(advice->lblfactor->geometry(), twipsRect(3510, c.top, 3390, c.height)) << c.heading;
        EXPECT_EQ(advice->adviceLines().size(), c.lines) << c.heading;
        // The picture label holds the same advice lines joined by newlines.
        EXPECT_EQ(advice->PICTRECS->text(), advice->adviceLines().join("\n"));
    }

    // OK unloads the advice window, so opening it again starts on the horizontal advice, not on
    // the last option chosen.
    ui::click(advice->cmdok);
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(frmrecs::name()));
    click(calc->cmdRec);
    EXPECT_EQ(forms::find<frmrecs>()->lblfactor->text(), "Horizontal Location (H)");
}

TEST_F(CalculatorResults, AdviceWindowClosesWhenTheCalculatorIsActivated)
{
    addTask("Box");
    click(calc->cmdCalJob);
    click(calc->cmdRec);
    auto *place = qobject_cast<QMdiSubWindow *>(forms::find<frmrecs>()->parentWidget());
    ASSERT_NE(place, nullptr);
    // The advice window is activated first, so that activating the calculator afterwards is a real
    // switch between sub-windows and not a no-op.
    place->mdiArea()->setActiveSubWindow(place);
    place->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(calc->parentWidget()));
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(frmrecs::name()));
    EXPECT_TRUE(calc->FrameResults->isVisible());
}

TEST_F(CalculatorResults, MultiplierReportsFillTheReportWindowWhichPrintsAndSavesThem)
{
    addTasks({"Box", "Bag"});
    editTask(0);
    setIdealTask(200, 510);
    click(calc->cmdCalTask);
    click(calc->cmdDetRes);
    ASSERT_NE(report(), nullptr);
    EXPECT_TRUE(report()->isVisible());
    EXPECT_EQ(report()->windowTitle(), "NIOSH Lifting Guidelines Results");
    // The report has no parent widget: it is a top-level window rather than a sub-window in the
    // calculator's area.
    EXPECT_EQ(report()->parentWidget(), nullptr);
    EXPECT_EQ(report()->txtDetRes->font().family(), "Courier New");
    EXPECT_EQ(report()->reportText(), "NIOSH LIFTING GUIDELINES Results - unit: English\r\n\r\n" + BoxBlock);
    // The calculator stays enabled while the report is open.
    EXPECT_TRUE(calc->isEnabled());

    // A job report replaces the text of the open window.
    click(calc->cmdSTOK);
    click(calc->cmdTop);
    // The analyst names appear as an "Analyst(s)" line in the job report only; the single-task
    // report above has no such line.
    ui::typeInto(calc->txtNames, "Kim");
    click(calc->cmdCalJob);
    click(calc->cmdSeeMul);
    // The second task was never shown: it is computed from the defaults its
    // Edit Task would show, 20 pounds with Fair coupling at 0.2 lifts/min.
    const QString job = report()->reportText();
    // The Bag block shows the defaults: V 0 gives VM 0.78 and Fair gives CM 0.95, so STRWL is 51 x
    // 0.775 x 0.85 x 0.95 = 31.92.
    EXPECT_EQ(job, "NIOSH LIFTING GUIDELINES Results - unit: English\r\n\r\n"
                   "Analyst(s): Kim\r\n\r\n" +
                       BoxBlock + "\r\n\r\n" +
                       "Task Name: Bag        Weight: 20 pounds\r\n\r\n"
                       "ORIGIN \r\n\r\n"
                       "Horizontal Distance :   10          HM: 1.00\r\n\r\n"
                       "    Vertical Height :    0          VM: 0.78\r\n\r\n"
                       "Vertical Travel Dist:     N/A\r\n\r\n"
                       " Angle of Asymmetry :    0          AM: 1.00\r\n\r\n"
                       "          Frequency :  0.2          FM: 0.85\r\n\r\n"
                       "           Coupling : Fair          CM: 0.95\r\n\r\n"
                       " STRWL :   31.92 pounds             STLI : 0.63\r\n\r\n"
                       " NO DESTINATION !!\r\n\r\n"
                       "CLI = 0.66\r\n\r\n"
                       "The analyzed lifting task(s) is acceptable.");
    // The composite index on screen matches the one the report prints.
    EXPECT_EQ(text("lblCLI"), "0.66");
    EXPECT_EQ(text("lbldecision"), "The analyzed lifting task(s) is acceptable.");

    // Print and save take the text as the user left it.
    report()->txtDetRes->appendPlainText("checked");
    const QString edited = report()->reportText();
    ui::click(report()->cmdPrint);
    QStringList printed;
    for (const PrintedLine &line : fakePrinter().lines) printed << line.text;
    // The printout opens with five blank lines, the banner and one blank line, and it ends with
    // the edited line followed by the end banner.
    EXPECT_EQ(printed.mid(0, 7), (QStringList{"", "", "", "", "", "----------- Vostrik ------------", ""}));
    EXPECT_EQ(printed.last(), "--------- End of Result --------");
    EXPECT_EQ(printed.at(printed.size() - 2), "checked");
    EXPECT_EQ(fakePrinter().documentsEnded, 1);

    const QString path = folder.filePath("report.txt");
    // This queues the file name that the save dialog returns.
    fakeFiles().names << path;
    ui::click(report()->cmdSaveRes);
    EXPECT_EQ(fakeFiles().filters.last(), "NIOSH Results (*.txt)|*.txt");
    // The saved file is the banner, the edited text and an end line that names the file's own
    // path, all with CRLF endings and written as Latin-1.
    const QByteArray expected = ("\r\n----------- Vostrik ------------\r\n\r\n" + edited + "\r\n------- The End of File " +
                                 path + " -------\r\n")
                                    .toLatin1();
    EXPECT_EQ(fileBytes(path), std::optional<QByteArray>(expected));

    // Closed, the next report opens a fresh window.
    report()->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(frmNioshRes::name()));
    click(calc->cmdSeeMul);
    // After a close the report is rebuilt from the job, so the appended "checked" line is gone.
    EXPECT_EQ(report()->reportText(), job);
}

TEST_F(CalculatorResults, ReportWindowShowsPrinterAndFileErrorsWithABlankAfterTheColon)
{
    addTask("Box");
    click(calc->cmdCalJob);
    click(calc->cmdSeeMul);
    ASSERT_NE(report(), nullptr);

    // With no name queued, the save dialog returns an empty name; the result is error 52 and no
    // .txt file.
    ui::click(report()->cmdSaveRes);  // cancelled dialog: an empty name
    EXPECT_EQ(lastMessage(), "Error: 52 Bad file name or number");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).filter(".txt").isEmpty());

    const QString earlier = folder.filePath("report.txt");
    ASSERT_TRUE(writeFileBytes(earlier, "earlier\r\n"));
    fakeFiles().names << earlier;
    // When the disk is full, the earlier file's bytes stay as they were.
    onFullDisk([&] { ui::click(report()->cmdSaveRes); });
    EXPECT_EQ(lastMessage(), "Error: 61 Disk full");
    EXPECT_EQ(fileBytes(earlier), "earlier\r\n");

    fakePrinter().failWith = err::PrinterError;
    ui::click(report()->cmdPrint);
    EXPECT_EQ(lastMessage(), "Error: 482 Printer error");
    // A failed print ends no document.
    EXPECT_EQ(fakePrinter().documentsEnded, 0);
}

}  // namespace
