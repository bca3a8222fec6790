// Every work-measurement window whole and readable, shown with a study and
// figures of the kind the user types: no control outside its window, no
// caption cut, every text readable on a light and on a dark desktop.
#include "support/tool_window_test.h"
#include "support/whole_texts.h"

#include "common/core/program_info.h"
#include "common/core/program_random.h"
#include "worktime/frm_drill.h"
#include "worktime/frm_lathe.h"
#include "worktime/frm_mill.h"
#include "worktime/frm_time_study.h"
#include "worktime/frm_ts_fore.h"
#include "worktime/frm_ts_obs_in.h"
#include "worktime/frm_ts_summary.h"
#include "worktime/frm_westing.h"
#include "worktime/frm_ws_main.h"
#include "worktime/frm_ws_res.h"
#include "worktime/frm_ws_rnd.h"
#include "worktime/worktime_forms.h"

namespace {

class WorktimeWindowsFit : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        programRandom::reset();
        registerWorktimeForms();
    }
    void TearDown() override { programRandom::reset(); }

    void openStudy(const char *fixture)
    {
        setWindow(frmTimeStudy::name());
        openTool(handOff::Order::ShowDisableHide);
        fakeFiles().names.enqueue(QStringLiteral(KV_TEST_DATA "/timestudy/") + QLatin1String(fixture));
        choose("mnuFileItem(2)");
        ASSERT_TRUE(timeStudy().DataLoaded);
    }
    static void expectWindowFits(const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ui::isShown(name));
        expectFits(ui::window(name));
        expectLegibleOnLightAndDark(ui::window(name));
    }

    // The grid's summary, opened from its menu. Its caption-less Command1
    // lies below the visible area on purpose: only the keyboard reaches it.
    // Nothing else may lie outside or be cut.
    static void expectSummaryFits()
    {
        ui::choose(frmTSObsIn::name(), "mnuSum");
        ASSERT_TRUE(ui::isShown(frmTSSummary::name()));
        for (const QString &problem : fitProblems(ui::window(frmTSSummary::name())))
            EXPECT_TRUE(problem.startsWith("Command1 lies outside")) << problem.toStdString();
    }
};

TEST_F(WorktimeWindowsFit, TimeStudyGridForeignElementsAndSummary)
{
    openStudy("three_by_four.tsd");
    expectWindowFits(frmTimeStudy::name());
    choose("mnuObs");
    // The file holds a normal time of 1E+07 hundredths, beyond any a study
    // computes from times and ratings typed: its nine digits widen their
    // column, and everything shows whole.
    expectWindowFits(frmTSObsIn::name());
    EXPECT_EQ(ui::text(frmTSObsIn::name(), "txtNT(304)"), "100000000");
    ui::choose(frmTSObsIn::name(), "mnuForEle");
    expectWindowFits(frmTSFore::name());
    ui::click(frmTSFore::name(), "cmdCancel");
    expectSummaryFits();
    expectLegibleOnLightAndDark(ui::window(frmTSSummary::name()));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

// The names a study carries, typed at the length users type them: the
// windows that show them again show them whole, or ended in "…" with the
// whole name as the tool tip; every number stays whole.
TEST_F(WorktimeWindowsFit, TimeStudyWindowsWithFortyCharacterNames)
{
    const QString names[] = {"INSPECT BORE DIAMETER WITH PLUG GAUGE XY",
                             "Pick up casting and place in fixture 1", "Drill four holes 12mm"};
    const QString study = "DIE CASTING STUDY 2024 NUMBER 17 LINE 4B";
    openStudy("three_by_four.tsd");
    ui::typeInto(frmTimeStudy::name(), "Text1", study);
    ui::typeInto(frmTimeStudy::name(), "Text2", "ASSEMBLE HOUSING TO BRACKET AND INSPECT");
    for (int k = 0; k < 3; ++k) ui::typeInto(frmTimeStudy::name(), QString("Text8(%1)").arg(k), names[k]);
    expectWindowFits(frmTimeStudy::name());

    choose("mnuObs");
    expectWindowFits(frmTSObsIn::name());
    auto *grid = static_cast<frmTSObsIn *>(ui::window(frmTSObsIn::name()));
    for (int k = 0; k < 3; ++k) expectWholeOrElided(grid->LblEleDes[k], names[k]);
    expectWholeOrElided(grid->LblStNo, study);

    ui::choose(frmTSObsIn::name(), "mnuForEle");
    ui::typeInto(frmTSFore::name(), "Text4(0)", "TALK WITH THE SUPERVISOR ABOUT THE DRAWIN");
    expectWindowFits(frmTSFore::name());
    ui::click(frmTSFore::name(), "cmdCancel");
    expectSummaryFits();
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(WorktimeWindowsFit, WestinghouseRating)
{
    openStudy("westinghouse.tsd");
    click("optRating(1)");
    click("optRating(2)");
    expectWindowFits(frmWesting::name());
}

TEST_F(WorktimeWindowsFit, StandardDataWindows)
{
    const struct {
        QString window;
        QList<std::pair<QString, QString>> typed;
    } cases[] = {
        {frmDrill::name(),
         {{"txtDrill(0)", "1"}, {"txtDrill(1)", ".01"}, {"txtDrill(2)", "100"}, {"txtDrill(4)", "2"},
          {"txtDrill(6)", "15"}}},
        {frmLathe::name(),
         {{"txtLathe(0)", "1"}, {"txtLathe(1)", ".01"}, {"txtLathe(2)", "100"}, {"txtLathe(4)", "2"},
          {"txtLathe(6)", "15"}}},
        {frmMill::name(),
         {{"txtMilling(0)", "4"}, {"txtMilling(1)", "100"}, {"txtMilling(3)", ".005"}, {"txtMilling(4)", "6"},
          {"txtMilling(5)", "3"}, {"txtMilling(8)", "10"}}},
    };
    for (const auto &c : cases) {
        setWindow(c.window);
        openTool(handOff::Order::ShowHide);
        for (const auto &[box, value] : c.typed) {
            type(box, value);
            ui::focus(ui::window(c.window)->centralWidget());  // leaving the box computes
        }
        expectWindowFits(c.window);
        forms::unload(c.window);
    }
}

// Every box of a standard-data window filled with figures of one to eight
// characters, whole numbers and money alike: the standard time keeps every
// digit in its box, its font stepping down where the box is too narrow.
TEST_F(WorktimeWindowsFit, StandardDataWithTheFiguresUsersType)
{
    const char *whole[] = {"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678"};
    const char *money[] = {"7.25", "15.75", "43.21", "87.65", "123.45", "999.99", "1234.56", "12345.67"};
    const struct {
        QString window;
        QString box;
        QList<int> typed;
    } windows[] = {{frmDrill::name(), "txtDrill(%1)", {0, 1, 2, 4, 6}},
                   {frmLathe::name(), "txtLathe(%1)", {0, 1, 2, 4, 6}},
                   {frmMill::name(), "txtMilling(%1)", {0, 1, 3, 4, 5, 8}}};
    for (const auto &w : windows)
        for (int size = 0; size < 8; ++size) {
            SCOPED_TRACE(
                QStringLiteral("%1 with %2 and %3").arg(w.window, whole[size], money[size]).toStdString());
            setWindow(w.window);
            openTool(handOff::Order::ShowHide);
            for (int k : w.typed) {
                type(w.box.arg(k), QString::fromLatin1(k % 2 ? money[size] : whole[size]));
                ui::focus(ui::window(w.window)->centralWidget());
            }
            expectWindowFits(w.window);
            forms::unload(w.window);
        }
}

TEST_F(WorktimeWindowsFit, WorkSamplingWindows)
{
    setWindow(frmWSMain::name());
    openTool(handOff::Order::ShowDisableHide);
    type("txtMCP(0)", "0.2");
    type("Text1(0)", "0.05");
    click("cmdAns(0)");
    type("txtMCP(1)", "0.2");
    type("Text1(1)", "246");
    click("cmdAns(1)");
    type("Text3", "20");
    expectWindowFits(frmWSMain::name());
    click("Command2");
    expectWindowFits(frmWSRnd::name());
    const QString rnd = frmWSRnd::name();
    ui::click(rnd, "cmdDaySel(0)");
    ui::click(rnd, "cmdDaySel(2)");
    const QList<std::pair<QString, QString>> period = {
        {"txtSHr(0)", "08"}, {"txtSMi(0)", "00"}, {"txtSHr(1)", "12"}, {"txtSMi(1)", "00"}};
    for (const auto &[box, value] : period) ui::typeInto(rnd, box, value);
    ui::click(rnd, "Command2");
    expectWindowFits(frmWSRes::name());
}

}  // namespace
