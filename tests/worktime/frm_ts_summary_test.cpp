// The summary window: what it shows of an opened study, the ways back to
// the grid and to the time-study window, printing, and studies it cannot
// summarise.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/core/run_time_error.h"
#include "time_study_window.h"

namespace {

// Tests the summary window of a time study, opened by mnuSumm from the time-study window, which
// stays disabled while the summary is up. The summary fills one column per element, plus the
// totals, from the study record as it stands at that moment, so tests either load a fixture file
// or write the record directly first. Leaving by mnuOEF or closing returns to the grid, while
// mnuGNMain or the keyboard-only Command1 also brings back the time-study window. Printing and a
// study time that overflows are checked too.
const QString Summary = QStringLiteral("frmTSSummary");
const QString Grid = QStringLiteral("frmTSObsIn");
const QString Study = QStringLiteral("frmTimeStudy");

class SummaryWindow : public TimeStudyWindow {
protected:
    void SetUp() override
    {
        TimeStudyWindow::SetUp();
        open();
    }

    // Opens the fixture study in the time-study window, then its summary.
    void openSummaryOfFixture()
    {
        // The fake file dialog hands out this queued name when the open command asks for one, and
        // the empty message list shows the file loaded without an error. A failed ASSERT here
        // leaves only this helper, so the calling test goes on.
        fakeFiles().names.enqueue(QStringLiteral(KV_TEST_DATA "/summary/two_by_three.tsd"));
        choose("mnuFileItem(2)");
        ASSERT_TRUE(fakeMessages().shown.isEmpty());
        choose("mnuSumm");
        ASSERT_TRUE(ui::isShown(Summary));
    }

    static QString shown(const QString &control) { return ui::text(Summary, control); }
    static bool isWhite(const QString &label)
    {
        auto *l = ui::control<QLabel>(Summary, label);
        // A label paints its palette's Window colour only when autoFillBackground is on, so a
        // label counts as white only when both hold.
        return l && l->autoFillBackground() && l->palette().color(QPalette::Window) == Qt::white;
    }
    static QStringList column(int k)
    {
        QStringList texts;
        // The seven rows are read in this order for column k, and the tests' expected lists follow
        // it: element number, total observed, average rating, total normal, observations, average
        // normal, standard time.
        for (const char *row :
             {"LblEleNo", "LblTotOT", "LblAvgR", "LblTotNT", "LblNoObs", "LblAvgNT", "LblStdTime"})
            texts << shown(QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(k));
        return texts;
    }
};

TEST_F(SummaryWindow, ShowsTheOpenedStudy)
{
    openSummaryOfFixture();
    EXPECT_FALSE(ui::isEnabled(Study));
    EXPECT_EQ(ui::window(Summary)->windowTitle(), "Time Study [Summary Table]");
    // The expected figures are linked: 0.98 at rating 110 gives 1.078, and that over 2
    // observations gives 0.539. The grand total 0.961 is 0.592 + 0.369, and the recorded time 7.23
    // is 1.59 + 0.64 + 5. The unaccounted -52.77 and the -87.95 % both come from a study time of
    // 60.
    EXPECT_EQ(column(0), QStringList({"1", "0.98", "110", "1.078", "2", "0.539", "0.592"}));
    EXPECT_EQ(column(1), QStringList({"2", "0.61", "110", "0.671", "2", "0.336", "0.369"}));
    for (int k = 2; k < 6; ++k) {
        EXPECT_EQ(column(k), QStringList({"", "", "", "", "", "", ""})) << k;
        EXPECT_FALSE(isWhite(QStringLiteral("LblTotOT(%1)").arg(k))) << k;
    }
    EXPECT_TRUE(isWhite("LblStdTime(1)"));
    EXPECT_TRUE(isWhite("LblGTot"));
    EXPECT_EQ(shown("LblGTot"), "0.961");
    const std::pair<const char *, const char *> values[] = {
        {"LblAllow(0)", "5"},  {"LblAllow(1)", "4"}, {"LblAllow(2)", "1"},    {"LblAllow(3)", "0"},
        {"LblAllow(4)", "10"}, {"txtTotct", "5"},    {"txtEfft", "1.59"},     {"txtInefft", "0.64"},
        {"txtTrt", "7.23"},    {"txtUnt", "-52.77"}, {"txtRerr", "-87.95 %"},
    };
    for (const auto &[name, value] : values) EXPECT_EQ(shown(name), value) << name;
    EXPECT_EQ(ui::control<QLabel>(Summary, "LblEleNo(0)")->alignment(), Qt::AlignCenter);
}

TEST_F(SummaryWindow, EmptyColumnsAndNoStudyTimeShowNothingForThem)
{
    // Marking element 2's only entered cell as an outlier leaves that element with no
    // observations, so its average and standard time stay blank. Its 25 appears instead as
    // ineffective time 0.25, and a study time of 0 leaves the recording error blank.
    rec().NumElements = 2;
    rec().NumCycles = 2;
    rec().CellOT[1][1] = 40;
    rec().CellOT[2][1] = 25;
    rec().CellOutlier[2][1] = true;
    rec().StudyTime = 0;
    rec().ObsEntered = true;
    choose("mnuSumm");
    ASSERT_TRUE(ui::isShown(Summary));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(column(0), QStringList({"1", "0.4", "100", "0.4", "1", "0.4", "0.44"}));
    EXPECT_EQ(column(1), QStringList({"2", "0", "100", "0", "0", "", ""}));
    EXPECT_EQ(shown("LblGTot"), "0.44");
    EXPECT_EQ(shown("txtInefft"), "0.25");
    EXPECT_EQ(shown("txtRerr"), "");
}

TEST_F(SummaryWindow, ClosingShowsTheGridAgain)
{
    // Both ways unload the summary and bring back the enabled grid. The time-study window becomes
    // enabled only once the grid is unloaded.
    const std::function<void()> ways[] = {
        [] { ui::choose(Summary, "mnuOEF"); },
        [] { ui::window(Summary)->close(); },
    };
    for (const auto &leave : ways) {
        openSummaryOfFixture();
        leave();
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Summary));
        EXPECT_TRUE(ui::isShown(Grid));
        EXPECT_TRUE(ui::isEnabled(Grid));
        forms::unload(Grid);
        EXPECT_TRUE(ui::isEnabled(Study));
    }
}

TEST_F(SummaryWindow, TimeStudyMainShowsBothWindowsEnabled)
{
    // Only the keyboard reaches the button below the window's area.
    const auto pressCommand1 = [](Qt::Key key) {
        auto *button = ui::control<QPushButton>(Summary, "Command1");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_GE(button->y(), ui::window(Summary)->centralWidget()->height());
        ui::focus(button);
        QTest::keyClick(button, key);
    };
    // Every way unloads the summary and leaves both the grid and the time-study window shown and
    // enabled. The grid is unloaded after each pass so the next opening starts as the first did.
    const std::function<void()> ways[] = {
        [] { ui::choose(Summary, "mnuGNMain"); },
        [&] { pressCommand1(Qt::Key_Space); },
        [&] { pressCommand1(Qt::Key_Return); },
    };
    for (const auto &leave : ways) {
        openSummaryOfFixture();
        leave();
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Summary));
        EXPECT_TRUE(ui::isShown(Grid));
        EXPECT_TRUE(ui::isEnabled(Grid));
        EXPECT_TRUE(ui::isShown(Study));
        EXPECT_TRUE(ui::isEnabled(Study));
        forms::unload(Grid);
    }
}

TEST_F(SummaryWindow, EachOpeningComputesAfresh)
{
    openSummaryOfFixture();
    ui::choose(Summary, "mnuOEF");
    forms::unload(Grid);
    // Clearing the outlier flag on element 1's second cell moves its 0.52 out of ineffective time
    // and into that element. That gives 0.98 + 0.52 = 1.5 over 3 observations, 1.5 × 1.1 = 1.65,
    // 1.65 / 3 = 0.55 and 0.55 × 1.1 = 0.605, while ineffective time falls from 0.64 to 0.12.
    rec().CellOutlier[1][2] = false;
    choose("mnuSumm");
    EXPECT_EQ(column(0), QStringList({"1", "1.5", "110", "1.65", "3", "0.55", "0.605"}));
    EXPECT_EQ(shown("txtInefft"), "0.12");
}

TEST_F(SummaryWindow, PrintsTheWindowOrReportsThePrinterError)
{
    openSummaryOfFixture();
    ui::choose(Summary, "mnuPrint");
    EXPECT_EQ(fakePrinter().images.size(), 1);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // With the fake printer set to fail, one message box reports the error and the summary stays
    // open.
    fakePrinter().failWith = err::PrinterError;
    ui::choose(Summary, "mnuPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:482 Printer error");
    EXPECT_EQ(fakeMessages().shown[0].title, "Olvenmark..");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    EXPECT_TRUE(ui::isShown(Summary));
}

TEST_F(SummaryWindow, AStudyBeyondTheSingleRangeIsRefused)
{
    rec().NumElements = 1;
    rec().NumCycles = 1;
    rec().CellOT[1][1] = 40;
    // An infinite study time cannot be summarised: the overflow is reported, the summary is not
    // left loaded, and the grid stays usable.
    rec().StudyTime = std::numeric_limits<float>::infinity();
    rec().ObsEntered = true;
    choose("mnuSumm");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:6 Overflow");
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Summary));
    EXPECT_TRUE(ui::isShown(Grid));
    EXPECT_TRUE(ui::isEnabled(Grid));
}

TEST_F(SummaryWindow, MenuItemsAndCaptions)
{
    openSummaryOfFixture();
    const std::pair<const char *, const char *> items[] = {
        {"mnuGNMain", "Time Study Main"}, {"mnuOEF", "Obervation Entry Form"}, {"mnuPrint", "&Print"}};
    for (const auto &[name, caption] : items) EXPECT_EQ(ui::menuItem(Summary, name)->text(), caption) << name;
    QStringList captions;
    for (QLabel *label : ui::window(Summary)->findChildren<QLabel *>())
        if (label->objectName().isEmpty()) captions << label->text();
    // Unnamed labels are matched by their exact text, trailing spaces included.
    for (const char *caption : {"Element Number :", "Raiting", "Number of Observations",
                                "Total Standard Time ", "(sum standard time for all elements) :",
                                "Contingency           ", "Total Allowance (%)", "Recording Error (%)"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

}  // namespace
