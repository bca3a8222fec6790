// The Fitts tapping window driven with real mouse clicks: the settings move
// the targets, a trial of 100 taps with misses beside the targets, clicks
// during the wait, and the report.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "experiments/frm_fitts_test.h"
#include "experiments/results_windows.h"
#include "stroop_span_fitts_fixture.h"

namespace {

class FittsWindow : public TimedExperimentTest {
protected:
    void SetUp() override
    {
        TimedExperimentTest::SetUp();
        setWindow(frmFittsTest::name());
    }

    frmFittsTest *open()
    {
        forms::show(frmFittsTest::name());
        auto *window = forms::find<frmFittsTest>();
        ui::activate(window);
        return window;
    }

    void setBar(const QString &name, int value) { control<QScrollBar>(name)->setValue(value); }
    QWidget *target(int i) const { return control(QStringLiteral("Target(%1)").arg(i)); }
    QColor colourOf(int i) const { return target(i)->palette().color(QPalette::Window); }

    // A click on the task area's top left corner, away from both targets.
    void clickBeside() const { QTest::mouseClick(control("fraTaskArea"), Qt::LeftButton, {}, QPoint(3, 3)); }
    // Clicks the green target.
    void tapGreen() const { ui::click(target(colourOf(0) == QColor(0, 255, 0) ? 0 : 1)); }

    QString report() const
    {
        auto *window = forms::find<ResultTextWindow>(resultsWindowName(Experiment::Fitts));
        return window ? window->text() : QString();
    }
};

const QColor Green(0, 255, 0), Red(255, 0, 0), Yellow(255, 255, 0), LightYellow(255, 255, 128);

}  // namespace

TEST_F(FittsWindow, OpensWholeWithTheDefaultTargetsInPlace)
{
    frmFittsTest *window = open();
    expectWholeAndReadable();
    EXPECT_EQ(window->windowTitle(), "Fitts Tapping Task");
    EXPECT_EQ(text("Label4"), "Number of Trials Done: 0");
    EXPECT_EQ(text("Label10"), "Number of Clicks");
    EXPECT_FALSE(control("cmdResults")->isEnabled());
    EXPECT_FALSE(control("Label11")->isVisible());
    EXPECT_EQ(target(0)->geometry(), twipsRect(1330, 1703, 1290, 1290));
    EXPECT_EQ(target(1)->geometry(), twipsRect(5200, 1703, 1290, 1290));
    EXPECT_EQ(colourOf(0), LightYellow);
    EXPECT_EQ(colourOf(1), LightYellow);
}

TEST_F(FittsWindow, TheBarsShowTheirValuesAndMoveTheTargetsAtOnce)
{
    frmFittsTest *window = open();
    setBar("HSBTSize", 1);
    EXPECT_EQ(text("lblAreaSize"), " .25");
    setBar("HSBTSize", 5);
    EXPECT_EQ(text("lblAreaSize"), " 1.25");
    setBar("HSBTDist", 5);
    EXPECT_EQ(text("Label9"), " 5");
    EXPECT_FLOAT_EQ(window->layout().left[0], -121.25f);
    EXPECT_EQ(target(0)->width(), twips(1613));
    // Wider than the area: the left target begins left of it and is cut at its edge.
    EXPECT_LT(target(0)->x(), 0);
    setBar("HSBNTrials", 20);
    EXPECT_EQ(text("lblNTrials"), "20");
    EXPECT_EQ(text("Label4"), "Number of Trials Left: 20");
}

TEST_F(FittsWindow, ATrialIsOneHundredTapsTimedFromTheGreenTargetWithItsMisses)
{
    open();
    setBar("HSBNTrials", 2);
    clickBeside();  // before Start: never reaches the run
    click("cmdStart");
    for (const char *name : {"HSBNTrials", "HSBTDist", "HSBTSize", "cmdStart", "cmdResults"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_EQ(text("Label10"), "Number of Taps Done: 0");

    for (int trial = 1; trial <= 2; ++trial) {
        // A click on the left target during the wait is held and becomes the first tap.
        ui::click(target(0));
        EXPECT_EQ(colourOf(0), trial == 1 ? LightYellow : Yellow);
        ASSERT_TRUE(passSeconds(2.0));
        EXPECT_EQ(colourOf(0), Red);
        EXPECT_EQ(colourOf(1), Green);
        EXPECT_EQ(text("Label10"), "Number of Taps Done:  1");
        ui::click(target(0));  // the red one: nothing
        EXPECT_EQ(text("Label10"), "Number of Taps Done:  1");
        for (int tap = 2; tap <= 99; ++tap) {
            if (tap % 10 == 0 && trial == 1)
                clickBeside();  // a miss also taps the green target
            else
                tapGreen();
        }
        EXPECT_EQ(text("Label10"), "Number of Taps Done:  99");
        fakeClock().nanoseconds += trial == 1 ? 45'500'000'000 : 30'000'000'000;
        tapGreen();
        EXPECT_EQ(text("Label10"), "Number of Taps Done:  100");
        EXPECT_EQ(text("Label4"), trial == 1 ? "Number of Trials Done:  1" : "Number of Trials Done:  2");
        EXPECT_EQ(colourOf(0), Yellow);
        EXPECT_EQ(colourOf(1), Yellow);
    }
    EXPECT_TRUE(control("Label11")->isVisible());
    for (const char *name : {"HSBNTrials", "HSBTDist", "HSBTSize", "cmdStart", "cmdResults"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    EXPECT_FALSE(fakeTimers().fireNext());

    // After the run: clicks count nothing.
    tapGreen();
    clickBeside();
    ui::click(target(1));
    EXPECT_EQ(text("Label10"), "Number of Taps Done:  100");

    click("cmdResults");
    EXPECT_FALSE(control("Label11")->isVisible());
    EXPECT_TRUE(ui::isShown(resultsWindowName(Experiment::Fitts)));
    const QStringList lines = report().split("\r\n");
    ASSERT_EQ(lines.size(), 10) << report().toStdString();
    EXPECT_EQ(lines[3], "    1       0.4550           9");
    EXPECT_EQ(lines[4], "    2       0.3000           0");
    EXPECT_EQ(lines[7], "     Average Tapping Time:    0.3775");
    EXPECT_EQ(lines[8], "     Standard Deviation:       0.1096");
}

TEST_F(FittsWindow, ClosingDuringTheWaitShowsTheHubAndNothingFiresAfter)
{
    open();
    click("cmdStart");
    click("cmdEndPP");
    EXPECT_FALSE(forms::isLoaded(frmFittsTest::name()));
    EXPECT_TRUE(ui::isShown(handOff::ExperimentHub));
    EXPECT_FALSE(fakeTimers().fireNext());
}
