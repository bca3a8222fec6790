// Every workplace window shown whole and readable with worked examples: no
// control outside its window, no caption cut off.
#include <QComboBox>
#include <QLineEdit>

#include "common/controls.h"
#include "support/tool_window_test.h"
#include "support/whole_texts.h"
#include "workplace/workplace_forms.h"

namespace {

// Adds the workplace forms to ToolWindowTest's setup. open sets the window under test and then
// opens it with the given hand-off order.
class WorkplaceWindowsFit : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerWorkplaceForms();
    }

    void open(const QString &tool, handOff::Order order)
    {
        setWindow(tool);
        openTool(order);
    }
    // Picks by setting the index directly rather than clicking the list.
    void pick(const QString &list, int index) { control<QComboBox>(list)->setCurrentIndex(index); }
};

TEST_F(WorkplaceWindowsFit, CtdChecklistEverySectionAndThePrintedPage)
{
    open(QStringLiteral("frmCTD"), handOff::Order::ShowDisableHide);
    // A realistic task fills the five general boxes and four of the five frequency boxes, one left
    // blank, before the sections are stepped through.
    const char *task[] = {"Assembly of door panels", "Trim", "Fits the panel and fastens clips", "J. Smith",
                          "12"};
    for (int i = 0; i < 5; ++i) type(arrayName(QStringLiteral("txtGen"), i), task[i]);
    const char *frequency[] = {"20", "8", "30", "", "10"};
    for (int i = 0; i < 5; ++i)
        control<QLineEdit>(arrayName(QStringLiteral("txtFreq"), i))->setText(frequency[i]);
    // Sections 2, 3 and 4 get choices or figures after opening, so they are checked filled in.
    // Every section must pass expectWholeAndReadable.
    for (int section = 0; section < 6; ++section) {
        SCOPED_TRACE(section);
        click(arrayName(QStringLiteral("cmdCTD"), section));
        if (section == 2)
            for (const char *choice : {"LblWP(1)", "LblHP1(1)", "LblSA(3)"}) click(choice);
        if (section == 3) {
            control<QLineEdit>(QStringLiteral("txtFor(0)"))->setText(QStringLiteral("15"));
            control<QLineEdit>(QStringLiteral("txtFor(1)"))->setText(QStringLiteral("50"));
        }
        if (section == 4)
            for (const char *choice : {"LblSE(1)", "LblGL(1)"}) click(choice);
        expectWholeAndReadable();
    }
    // The print button builds frmCTDP, which is shown before the page checks run on it.
    click(QStringLiteral("cmdPrint"));
    Form *page = ui::window(QStringLiteral("frmCTDP"));
    ASSERT_NE(page, nullptr);
    page->show();
    expectFits(page);
    expectLegibleOnLightAndDark(page);
}

// Task names from short to long, in capitals too, typed into every task box:
// the checklist shows them whole, and the printed page shows each whole or,
// where its box has no room, its start ended in "…".
class CtdTaskNames : public WorkplaceWindowsFit, public ::testing::WithParamInterface<const char *> {};

TEST_P(CtdTaskNames, ShowWholeInTheChecklistAndOnThePage)
{
    const QString name = QString::fromUtf8(GetParam());
    open(QStringLiteral("frmCTD"), handOff::Order::ShowDisableHide);
    click(QStringLiteral("cmdCTD(0)"));
    for (int i = 0; i < 5; ++i) type(arrayName(QStringLiteral("txtGen"), i), name);
    EXPECT_EQ(boxesNotWhole(ui::window(windowName())).join("; ").toStdString(), "");
    expectWholeAndReadable();

    click(QStringLiteral("cmdPrint"));
    Form *page = ui::window(QStringLiteral("frmCTDP"));
    ASSERT_NE(page, nullptr);
    page->show();
    EXPECT_EQ(boxesNotWhole(page).join("; ").toStdString(), "");
    // Each page box either holds the name whole with no tooltip, or a leading part ending in "…"
    // with the whole name as its tooltip.
    for (int i = 0; i < 5; ++i) {
        auto *box = ui::control<QLineEdit>(QStringLiteral("frmCTDP"), arrayName(QStringLiteral("txtGen"), i));
        SCOPED_TRACE(box->objectName().toStdString());
        if (box->text() == name) {
            EXPECT_EQ(box->toolTip(), QString());
        } else {
            EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << box->text().toStdString();
            EXPECT_TRUE(name.startsWith(box->text().chopped(1))) << box->text().toStdString();
            EXPECT_EQ(box->toolTip(), name);
        }
    }
    expectFits(page);
    expectLegibleOnLightAndDark(page);
}

// The names range from one word to a long phrase, one in capitals, so both narrow and wide texts
// are covered.
INSTANTIATE_TEST_SUITE_P(FromShortToLong, CtdTaskNames,
                         ::testing::Values("Trim", "12345678", "Assembly of door panels",
                                           "Assembly of door trim panels and armrests",
                                           "FINAL ASSEMBLY OF DOOR TRIM AND ARMRESTS",
                                           "Fits the door trim panel, fastens its clips"));

TEST_F(WorkplaceWindowsFit, NoiseWithADayOfExposures)
{
    open(QStringLiteral("frmNoise"), handOff::Order::ShowHide);
    // Three rows and then both calculations, so the panel is checked with each kind of result.
    const std::pair<const char *, const char *> day[] = {{"90", "4"}, {"95", "2"}, {"85", "2"}};
    for (int r = 0; r < 3; ++r) {
        type(arrayName(QStringLiteral("txtSLevel"), r), day[r].first);
        type(arrayName(QStringLiteral("txtDuration"), r), day[r].second);
    }
    click(QStringLiteral("cmdNoiseDose"));
    expectWholeAndReadable();
    click(QStringLiteral("Command1"));
    expectWholeAndReadable();
}

TEST_F(WorkplaceWindowsFit, IlluminationWithARecommendation)
{
    open(QStringLiteral("frmIllumination"), handOff::Order::ShowHide);
    // Category E, age > 55, reflectance > 70 % and an important speed against a typed 20, so the
    // verdict label is shown too.
    pick(QStringLiteral("cmbCategory"), 4);
    pick(QStringLiteral("cmbAge"), 2);
    pick(QStringLiteral("cmbReflect"), 0);
    pick(QStringLiteral("cmbSpeed"), 1);
    type(QStringLiteral("Text1"), QStringLiteral("20"));
    click(QStringLiteral("Command1"));
    expectWholeAndReadable();
}

TEST_F(WorkplaceWindowsFit, HeatStressWithAWorkRestCycle)
{
    open(QStringLiteral("frmHeatStress"), handOff::Order::ShowHide);
    // The three readings feed the outdoor WBGT. A rate of 300 in the first unit then fills the
    // panel with a full cycle text.
    type(QStringLiteral("txtNWB"), QStringLiteral("80"));
    type(QStringLiteral("txtGT"), QStringLiteral("90"));
    type(QStringLiteral("txtDB"), QStringLiteral("85"));
    click(QStringLiteral("cmdOutdoors"));
    type(QStringLiteral("txtMetabolic"), QStringLiteral("300"));
    pick(QStringLiteral("cmbUnit"), 0);
    click(QStringLiteral("cmdShowRec"));
    expectWholeAndReadable();
}

}  // namespace
