// The Gantt chart window: the hand-off with the main menu, its three faces
// and their checks, the chart drawn with its controls, and printing.
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/controls.h"
#include "frm_gantt_test.h"
#include "support/desktop_look.h"
#include "support/painted_text.h"
#include "support/whole_texts.h"

namespace {

// While the Gantt window is open, the main menu is both hidden and disabled. "&Back" unloads the
// Gantt window and restores both.
TEST_F(GanttWindow, OpensOverAHiddenDisabledMainMenuAndGoesBack)
{
    EXPECT_TRUE(ui::isShown(Gantt));
    EXPECT_EQ(gantt()->windowTitle(), "GANTT Chart");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));

    choose("mnuBack");
    // Pending events are processed before the unload and the main menu's return are checked.
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Gantt));
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));
}

TEST_F(GanttWindow, CloseBoxAlsoHandsBack)
{
    type("Text1(3)", "Kept only while open");
    gantt()->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Gantt));
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));

    // Reopening after the close box gives a fresh load, so the title typed before the close is
    // gone.
    handOff::openTool(Gantt, handOff::Order::DisableHideShow);
    EXPECT_EQ(text("Text1(3)"), "");
}

TEST_F(GanttWindow, LoadShowsTheProjectInformationInWeeks)
{
    EXPECT_EQ(face(), "fraDatIn");
    EXPECT_TRUE(checked("optTime(1)"));
    // Load checks the week option and sets GanttUnit to 1, but all three labels read the singular
    // "week". Clicking the week option gives "weeks", "week" and "WEEK" instead.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(QStringLiteral("LblUnit(%1)").arg(i)), "week");
    EXPECT_EQ(project().GanttUnit, 1);
    // Print starts disabled on the project face, while "Show &Results" is enabled although nothing
    // has been typed.
    EXPECT_FALSE(itemEnabled("mnuPrint"));
    EXPECT_TRUE(itemEnabled("mnuRes"));
    for (const char *item : {"mnuNew", "mnuOpen", "mnuSave", "mnuBack", "mnuPInfo", "mnuAct"})
        EXPECT_TRUE(itemEnabled(item)) << item;
    EXPECT_TRUE(visible("cmdPrint"));
    EXPECT_EQ(text("cmdPrint"), "Print ");
}

TEST_F(GanttWindow, UnitOptionSetsTheThreeLabels)
{
    const struct {
        const char *option;
        int unit;
        const char *plural, *singular, *heading;
    } cases[] = {{"optTime(0)", 0, "days", "day", "DAY"},
                 {"optTime(2)", 2, "months", "month", "MONTH"},
                 {"optTime(1)", 1, "weeks", "week", "WEEK"}};
    for (const auto &c : cases) {
        ui::click(Gantt, c.option);
        // Each option sets GanttUnit and three forms of the unit's name: plural, singular, and the
        // capital heading.
        EXPECT_EQ(project().GanttUnit, c.unit);
        EXPECT_EQ(text("LblUnit(0)"), c.plural);
        EXPECT_EQ(text("LblUnit(1)"), c.singular);
        EXPECT_EQ(text("LblUnit(2)"), c.heading);
    }
}

TEST_F(GanttWindow, BoxesFeedTheProjectAndTheMenus)
{
    enterProject("3", "12", "5", "Site survey");
    // Typing alone feeds the project, with no menu chosen. A period of 0 then disables "Activity
    // &Entry" until a positive period is typed back.
    EXPECT_EQ(project().GanttActCount, 3);
    EXPECT_EQ(project().GanttPeriod, 12);
    EXPECT_EQ(project().GanttCheck, 5);
    EXPECT_EQ(project().GanttTitle, "Site survey");
    EXPECT_TRUE(itemEnabled("mnuAct"));
    type("Text1(1)", "0");
    EXPECT_FALSE(itemEnabled("mnuAct"));
    type("Text1(1)", "12");

    enterActivity(0, {"Survey", "3", "4", "50"});
    // A typed start of 3 is stored as 2, the start less one.
    EXPECT_EQ(project().GanttStart[0], 2);
    EXPECT_EQ(project().GanttDuration[0], 4.0f);
    EXPECT_EQ(project().GanttPercent[0], 50);
    type("txtPeriod(0)", "0");
    EXPECT_FALSE(itemEnabled("mnuRes"));
    type("txtPeriod(1)", "2");  // only the first activity's period counts
    EXPECT_FALSE(itemEnabled("mnuRes"));
    type("txtPeriod(0)", "4");
    EXPECT_TRUE(itemEnabled("mnuRes"));
}

TEST_F(GanttWindow, NumbersTheirFieldsCannotHoldAreRefused)
{
    type("Text1(0)", "4");
    // The fifth 9 brings the count message. The box keeps "9999", the last text it accepted, and
    // the project follows it although 9999 is far beyond 12 rows.
    type("Text1(0)", "99999");
    EXPECT_EQ(messages(), QStringList{"Number of Activity should be greater than Zero and less than 13"});
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(text("Text1(0)"), "9999");  // the last text it took
    EXPECT_EQ(project().GanttActCount, 9999);

    fakeMessages().shown.clear();
    type("txtPeriod(3)", "2");
    // The box rejects "1e39" at its last character and keeps "1e3", which the project reads as
    // 1000.
    type("txtPeriod(3)", "1e39");
    EXPECT_EQ(messages(), QStringList{"Activity Time is out of BOUND!!"});
    EXPECT_EQ(text("txtPeriod(3)"), "1e3");
    EXPECT_EQ(project().GanttDuration[3], 1000.0f);
}

TEST_F(GanttWindow, ActivityEntryChecksTheProjectFirst)
{
    const struct {
        const char *count, *period, *check, *message;
    } cases[] = {
        {"0", "12", "5", "Number of Activity should be greater than Zero and less than 13"},
        {"13", "12", "5", "Number of Activity should be greater than Zero and less than 13"},
        {"3", "54", "5", "Amount of Project Period should be greater than Zero and less than 54"},
        {"3", "12", "0", "Checking Time is out of Project Period"},
        {"3", "12", "13.5", "Checking Time is out of Project Period"},
    };
    // The cases cover a count of 0 or 13 outside 1 to 12, a period of 54, and checking times of 0
    // and 13.5 against a 12-week period. After each refusal the face stays on the project
    // information and the typed values remain.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        fakeMessages().shown.clear();
        enterProject(c.count, c.period, c.check);
        gantt()->mnuAct->trigger();
        ASSERT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(face(), "fraDatIn");
        EXPECT_FALSE(itemEnabled("mnuPrint"));
        EXPECT_EQ(text("Text1(1)"), c.period);  // the values stay as typed
    }
}

// A count of 3 enables only rows 0 to 2 of the twelve. Going back to the project information
// disables Print again.
TEST_F(GanttWindow, ActivityEntryOpensTheRowsOfTheCount)
{
    enterProject("3", "12", "5");
    choose("mnuAct");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(face(), "Frame1");
    EXPECT_TRUE(itemEnabled("mnuPrint"));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(boxEnabled(QStringLiteral("txtActName(%1)").arg(i)), i < 3) << i;
        EXPECT_EQ(boxEnabled(QStringLiteral("txtPerc(%1)").arg(i)), i < 3) << i;
    }
    choose("mnuPInfo");
    EXPECT_EQ(face(), "fraDatIn");
    EXPECT_FALSE(itemEnabled("mnuPrint"));
}

TEST_F(GanttWindow, ShowResultsRefusesAnActivityOutOfBound)
{
    const struct {
        QStringList activity;
        const char *message;
    } cases[] = {
        {{"Late", "12", "2", "0"}, "Start Time of An Activity is out of BOUND!!"},
        {{"Early", "0", "2", "0"}, "Start Time of An Activity is out of BOUND!!"},
        {{"None", "3", "0", "0"}, "Activity Time is out of BOUND!!"},
        {{"Over", "3", "1", "100.5"}, "Activity Completion Percent is out of BOUND!!"},
    };
    // Row 0 stays valid while row 1 is retyped for each case: a start of 12 or 0, a period of 0,
    // or a percent of 100.5. Each must be refused with no schedule bar shown.
    enterProject("2", "12", "5");
    choose("mnuAct");
    enterActivity(0, {"Fine", "1", "2", "10"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        fakeMessages().shown.clear();
        enterActivity(1, c.activity);
        gantt()->mnuRes->trigger();
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(face(), "Frame1");
        EXPECT_FALSE(visible("recSched(0)"));
    }
}

TEST_F(GanttWindow, ShowResultsFromTheProjectInformationChecksTheProject)
{
    // At load "Show &Results" is enabled though there is no project yet.
    choose("mnuRes");
    EXPECT_EQ(messages(), QStringList{"Number of Activity should be greater than Zero and less than 13"});
    EXPECT_EQ(face(), "fraDatIn");

    // A project period not above 0 leaves "Activity &Entry" disabled, but
    // not "Show &Results".
    fakeMessages().shown.clear();
    // A period of -2 keeps "Activity &Entry" disabled, so row 0 is typed straight into its box
    // while still on the project face.
    enterProject("1", "-2", "1");
    enterActivity(0, {"Back", "1", "1", "0"});
    EXPECT_FALSE(itemEnabled("mnuAct"));
    choose("mnuRes");
    EXPECT_EQ(messages(),
              QStringList{"Amount of Project Period should be greater than Zero and less than 54"});

    fakeMessages().shown.clear();
    // A period of 1e-9 passes the greater-than-zero check but leaves nothing to chart, so a
    // message of its own is shown.
    enterProject("1", "1e-9", "1");
    enterActivity(0, {"Tiny", "1", "1e-9", "0"});
    choose("mnuRes");
    EXPECT_EQ(messages(), QStringList{"Project Period is too short to be charted!!"});
    EXPECT_EQ(face(), "fraDatIn");
}

// Returns a control's geometry in pixels, for comparison with positions converted from twips by
// twips() and twipsRect().
QRect geometryOf(const QString &control)
{
    return ui::control(QStringLiteral("frmGantt"), control)->geometry();
}

// One week is 440 twips. The blue bar's left edge is 4363 = 3483 + 2 × 440 for the stored start 2.
// At 50% the green bar is 880 wide. The today line at 5240 = 3480 + (5 − 1) × 440 marks checking
// week 5.
TEST_F(GanttWindow, ChartOfTheTwelveWeekExample)
{
    enterProject("1", "12", "5", "Example");
    choose("mnuAct");
    enterActivity(0, {"Survey", "3", "4", "50"});
    choose("mnuRes");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(face(), "Frame2");
    EXPECT_TRUE(itemEnabled("mnuPrint"));

    EXPECT_EQ(text("LblAct(0)"), "Survey");
    EXPECT_EQ(geometryOf("recSched(0)"), twipsRect(4363, 840, 1770, 255));
    EXPECT_EQ(geometryOf("recComp(0)"), twipsRect(4363, 840, 880, 255));
    EXPECT_TRUE(visible("recSched(0)"));
    EXPECT_TRUE(visible("recComp(0)"));
    EXPECT_EQ(geometryOf("LineToday").left(), twips(5240));
    EXPECT_EQ(text("LblUnit(2)"), "week");  // as loaded, until a unit is clicked

    for (int i = 0; i < 32; ++i) {
        const QString line = QStringLiteral("Line1(%1)").arg(i);
        // A 12-week period has 11 separators, at 3483 + 440 × (i + 1), one between each pair of
        // weeks.
        EXPECT_EQ(visible(line), i < 11) << i;
        if (i < 11) {
            EXPECT_EQ(geometryOf(line).left(), twips(3483 + 440 * (i + 1))) << i;
        }
    }
    QStringList figures;
    for (int i = 0; i < 32; ++i)
        if (visible(QStringLiteral("LblFig(%1)").arg(i)))
            figures << text(QStringLiteral("LblFig(%1)").arg(i));
    // The weeks are numbered 1 to 11 by LblFig(0) to LblFig(10). The period's end " 12", with its
    // leading space, is shown by LblFig(12) while LblFig(11) stays hidden.
    EXPECT_EQ(figures, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", " 12"}));
    EXPECT_FALSE(visible("LblFig(11)"));
    EXPECT_EQ(geometryOf("LblFig(12)"), twipsRect(8390, 480, 300, 255));
    EXPECT_EQ(geometryOf("LblFig(9)"), twipsRect(7560, 480, 200, 255));
    for (int i = 1; i < 12; ++i) {
        EXPECT_FALSE(visible(QStringLiteral("recSched(%1)").arg(i))) << i;
        EXPECT_EQ(text(QStringLiteral("LblAct(%1)").arg(i)), "") << i;
    }
}

// A period of 12.5 weeks ends half-way through the last week: the end's
// " 12.5" would print over "12" and the last separator. It stands just
// above the heading instead.
TEST_F(GanttWindow, ThePeriodsEndStandsClearOfTheLastPeriodNumber)
{
    // Each pass runs under both desktop schemes. It places the end label " 12.5" at pixel rect
    // (551, 14, 33, 17), clear of the "12" beside it and inside Frame2.
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        enterProject("1", "12.5", "5");
        choose("mnuAct");
        enterActivity(0, {"Survey", "3", "4", "50"});
        choose("mnuRes");
        ASSERT_EQ(face(), "Frame2");
        EXPECT_EQ(text("LblFig(11)"), "12");
        EXPECT_EQ(text("LblFig(13)"), " 12.5");
        const QRect last = geometryOf("LblFig(11)");
        const QRect end = geometryOf("LblFig(13)");
        EXPECT_EQ(last, twipsRect(8233, 480, 200, 255));
        EXPECT_EQ(end, QRect(551, 14, 33, 17));
        EXPECT_FALSE(end.intersects(last));
        EXPECT_TRUE(ui::control(Gantt, "Frame2")->rect().contains(end));

        // Its figures are painted where it now stands.
        auto *figure = ui::control<QLabel>(Gantt, "LblFig(13)");
        const QImage frame = ui::control(Gantt, "Frame2")->grab().toImage();
        const QColor ink = figure->palette().color(QPalette::WindowText);
        // Counts the pixels in a grab of Frame2, within the end label's rectangle, that are
        // exactly the label's text colour. More than ten shows digits painted where the label now
        // stands.
        int inked = 0;
        for (int y = end.top(); y <= end.bottom(); ++y)
            for (int x = end.left(); x <= end.right(); ++x) inked += frame.pixelColor(x, y) == ink;
        EXPECT_GT(inked, 10);
        // Returning to the project face lets the next scheme's pass type its project again.
        choose("mnuPInfo");
    }
}

TEST_F(GanttWindow, NothingOfAnEarlierChartStays)
{
    // The first chart has five activities, all at 100%, so the green bars match the blue ones. The
    // second chart, with 3 activities and 12 weeks, must hide rows 3 and 4, separator 11 and
    // figure 20 left from the first.
    enterProject("5", "21", "1");
    choose("mnuAct");
    for (int i = 0; i < 5; ++i) enterActivity(i, {QStringLiteral("A%1").arg(i), "1", "2", "100"});
    choose("mnuRes");
    ASSERT_TRUE(visible("recSched(4)"));
    EXPECT_EQ(geometryOf("recComp(4)"), geometryOf("recSched(4)"));
    EXPECT_TRUE(visible("Line1(9)"));

    choose("mnuPInfo");
    type("Text1(0)", "3");
    type("Text1(1)", "12");
    choose("mnuRes");
    EXPECT_EQ(face(), "Frame2");
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(visible(QStringLiteral("recSched(%1)").arg(i)), i < 3) << i;
        EXPECT_EQ(visible(QStringLiteral("recComp(%1)").arg(i)), i < 3) << i;
        EXPECT_EQ(text(QStringLiteral("LblAct(%1)").arg(i)),
                  i < 3 ? QStringLiteral("A%1").arg(i) : QString());
    }
    EXPECT_FALSE(visible("Line1(11)"));
    EXPECT_FALSE(visible("LblFig(20)"));
}

TEST_F(GanttWindow, ZeroPercentDrawsNoGreenBar)
{
    // With 0% the green bar stays hidden. A checking week of 13 in a 12-week project puts the
    // today line at 3480 + 12 × 440, the chart's right end.
    enterProject("1", "12", "13");
    choose("mnuAct");
    enterActivity(0, {"Idle", "12", "1", "0"});
    choose("mnuRes");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(visible("recSched(0)"));
    EXPECT_FALSE(visible("recComp(0)"));
    EXPECT_EQ(geometryOf("LineToday").left(), twips(3480 + 12 * 440));
}

TEST_F(GanttWindow, DayUnitNamesTheChart)
{
    ui::click(Gantt, "optTime(0)");
    enterProject("1", "12", "5");
    choose("mnuAct");
    enterActivity(0, {"A", "1", "1", "0"});
    choose("mnuRes");
    EXPECT_EQ(text("LblUnit(0)"), "days");
    EXPECT_EQ(text("LblUnit(1)"), "day");
    EXPECT_EQ(text("LblUnit(2)"), "DAY");
}

TEST_F(GanttWindow, NewClearsTheProjectButKeepsTheUnit)
{
    ui::click(Gantt, "optTime(2)");
    enterProject("2", "12", "5", "Old");
    choose("mnuAct");
    enterActivity(0, {"A", "1", "2", "50"});
    // "&New" empties all boxes and project values but keeps the unit option and its labels. With
    // the period empty, "Activity &Entry" is disabled.
    choose("mnuNew");
    EXPECT_EQ(face(), "fraDatIn");
    for (int i = 0; i < 12; ++i)
        for (const char *b : {"txtActName", "txtStTime", "txtPeriod", "txtPerc"})
            EXPECT_EQ(text(QStringLiteral("%1(%2)").arg(b).arg(i)), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(QStringLiteral("Text1(%1)").arg(i)), "");
    EXPECT_EQ(project().GanttPeriod, 0);
    EXPECT_EQ(project().GanttDuration[0], 0);
    EXPECT_EQ(project().GanttPercent[0], 0);
    EXPECT_TRUE(checked("optTime(2)"));
    EXPECT_EQ(text("LblUnit(0)"), "months");
    EXPECT_FALSE(itemEnabled("mnuAct"));
}

TEST_F(GanttWindow, PrintsTheChartWithoutItsButton)
{
    bool buttonShownWhilePrinting = true;
    auto *button = ui::control<QPushButton>(Gantt, "cmdPrint");
    // Records whether the button was visible at the moment a message appears during printing. It
    // starts true, so the check below also fails if no message is ever shown.
    fakeMessages().onShow = [&](const MessageRequest &) { buttonShownWhilePrinting = button->isVisible(); };

    // Not on the chart: nothing happens.
    enterProject("1", "12", "5");
    choose("mnuAct");
    // On the activity face, neither the button nor the menu item prints anything.
    ui::click(Gantt, "cmdPrint");
    choose("mnuPrint");
    EXPECT_TRUE(fakePrinter().images.isEmpty());

    enterActivity(0, {"A", "1", "2", "50"});
    choose("mnuRes");
    ui::click(Gantt, "cmdPrint");
    choose("mnuPrint");
    // Two images: one from the button and one from the menu item. The button is shown again
    // afterwards.
    EXPECT_EQ(fakePrinter().images.size(), 2);
    EXPECT_TRUE(button->isVisible());

    // The next print fails with 482. Its message has a space after "Error:", unlike the file
    // errors.
    fakePrinter().failWith = 482;
    choose("mnuPrint");
    EXPECT_EQ(messages(), QStringList{"Error: 482 Printer error"});
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_FALSE(buttonShownWhilePrinting);
    EXPECT_TRUE(button->isVisible());
}

}  // namespace

// Whole, clear and readable on its three faces with what users type. The
// worked example: a 12-week project checked in week 5, one activity from
// week 3 for 4 weeks, half done. Then periods that are not a whole number
// of numbered groups, whose end's number once stood on the last separator,
// and activity names up to the longest a box takes, in capitals too, which
// the chart ends in "…" with the whole name as the box's tool tip.
TEST_F(GanttWindow, IsWholeClearAndReadableWithWhatUsersType)
{
    struct Case {
        const char *what;
        const char *period;
        QList<QStringList> activities;  // {name, start, period, percent}
    };
    const QString longest = QStringLiteral("FOUNDATION EXCAVATION AND POURING OF THE SLAB");
    const Case cases[] = {
        {"the worked example", "12", {{"Survey", "3", "4", "50"}}},
        {"21 weeks, numbered every 2", "21", {{"FOUNDATION EXCAVATION AND POURING", "1", "20", "100"}}},
        {"41 weeks, numbered every 3",
         "41",
         {{longest, "1.14", "39.5", "33.3"}, {"Structural steel erection and bolting", "20", "21", "5"}}},
        {"43 weeks: the end a week after the last separator",
         "43",
         {{longest.toLower(), "12.75", "30", "99.99"}, {"W", "42", "1", "0"}}},
        {"20.5 weeks: the end half a week after it",
         "20.5",
         {{"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", "1", "19.5", "1"}}},
        {"53 weeks, the longest period taken",
         "53",
         {{"ROOF SHEETING, GUTTERS AND DOWNPIPES FIT", "52", "1", "100"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        choose("mnuNew");
        // A checking time of 5 lies inside every case's period. The window is checked on each of
        // its three faces in turn.
        enterProject(QString::number(c.activities.size()), c.period, "5", "Plant layout");
        expectWholeAndReadable();
        choose("mnuAct");
        for (int i = 0; i < c.activities.size(); ++i) enterActivity(i, c.activities[i]);
        expectWholeAndReadable();
        choose("mnuRes");
        ASSERT_EQ(face(), "Frame2") << messages().join(" | ").toStdString();
        expectWholeAndReadable();
        EXPECT_EQ(boxesNotWhole(ui::window(Gantt)), QStringList());
        for (int i = 0; i < c.activities.size(); ++i)
            expectWholeOrElided(ui::control<QLabel>(Gantt, QStringLiteral("LblAct(%1)").arg(i)),
                                c.activities[i][0]);
    }
}

// The activity boxes show the numbers users type whole, start and end, in
// their own font: the start of 1+1/7 the window's note suggests, and
// periods and percentages of eight characters. Each is read from the box
// as painted, after typing (the cursor at its end) and after Home.
TEST_F(GanttWindow, ActivityNumbersOfEightCharactersShowWhole)
{
    struct Case {
        const char *box;
        const char *typed;
    };
    const Case cases[] = {
        {"txtStTime(0)", "1.142857"}, {"txtStTime(1)", "9.857143"}, {"txtPeriod(0)", "12.28571"},
        {"txtPeriod(1)", "13.71429"}, {"txtPerc(0)", "33.33333"},   {"txtPerc(1)", "99.99999"},
    };
    choose("mnuNew");
    // A period of 53, the longest accepted, keeps every start and period in the table within
    // bounds.
    enterProject("2", "53", "5");
    choose("mnuAct");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        type(c.box, c.typed);
        QLineEdit *box = ui::control<QLineEdit>(Gantt, c.box);
        ASSERT_EQ(box->text(), c.typed);
        EXPECT_EQ(QFontInfo(box->font()).pixelSize(), 11);
        // The painted text width is compared with the letters' width, allowing 2 pixels. This is
        // done once with the cursor at the end after typing, and once after Home moves it to the
        // start.
        EXPECT_GE(paintedTextWidth(box), letterWidth(box) - 2) << "typed";
        QTest::keyClick(box, Qt::Key_Home);
        EXPECT_GE(paintedTextWidth(box), letterWidth(box) - 2) << "after Home";
    }
    EXPECT_EQ(boxesNotWhole(ui::window(Gantt)), QStringList());
    expectWholeAndReadable();
}
