// The lifting data screen's bars, options and boxes writing into the
// current task, and the unit switch.
#include "lifting/calculator_fixture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using Field = float (lifting::TaskItems::*)() const;

// Adds editFirstTask, which names one task and opens it for editing so that the bars write into
// task 0.
class CalculatorEntry : public CalculatorTest {
protected:
    void editFirstTask()
    {
        addTask("Lift");
        editTask(0);
    }
};

// The metric option rescales the weight bars to tenths of a kilogram: the top becomes 455, and
// both bars start at 227, shown and stored as 22.7. Switching back sets the load bar to 500, shown
// as 50.0 pounds.
TEST_F(CalculatorEntry, MetricPresetsTheWeightBarsAndRewritesTheRangeLabels)
{
    click(calc->optUnit[1]);
    EXPECT_EQ(calc->vsbload->maximum(), 455);
    for (QScrollBar *weight : {calc->vsbload, calc->vsbmaxload}) EXPECT_EQ(weight->value(), 227);
    // Every range label and both weight unit labels are rewritten in kgs and mm.
    for (const auto &[label, expected] :
         {std::pair{"lblload", "22.7 kgs"}, {"lblmaxload", "22.7 kgs"}, {"lbllmax", "50 kgs"}, {"lbllmin", "0 kgs"},
          {"lblmlmax", "50 kgs"}, {"lblmlmin", "0 kgs"}, {"lblhmax", "635 mm"}, {"lblhmin", "254 mm"},
          {"lblvmax", "1778 mm"}, {"lblvmin", "0 mm"}, {"lblweight(0)", "kgs"}, {"lblweight(1)", "kgs"}})
        EXPECT_EQ(text(label), expected) << label;
    EXPECT_EQ(calc->vsbhoriz[0]->minimum(), 254);
    EXPECT_EQ(calc->vsbhoriz[1]->maximum(), 635);
    EXPECT_EQ(calc->vsbvert[0]->maximum(), 1778);
    EXPECT_FLOAT_EQ(task(0).Loads(), 22.7f);
    EXPECT_FLOAT_EQ(task(0).MaxLoads(), 22.7f);
    EXPECT_EQ(analysis().UnitIndex, 1);

    click(calc->optUnit[0]);
    EXPECT_EQ(calc->vsbload->value(), 500);
    EXPECT_EQ(text("lblload"), "50.0 pounds");
    EXPECT_FLOAT_EQ(task(0).Loads(), 50.0f);
    EXPECT_EQ(text("lblhmax"), "25 inches");
}

// Checking the destination box first enables the destination bars, which are otherwise disabled.
TEST_F(CalculatorEntry, EachBarWritesItsLabelAndTheCurrentTasksField)
{
    editFirstTask();
    click(calc->chkDest);
    struct Case {
        const char *bar;
        int value;
        const char *label;
        const char *shown;
        Field field;
        float stored;
    };
    // The load, maximum load and frequency bars count tenths, so 1000 shows "100.0 pounds" and 2
    // shows "0.2 lifts/min". The distance and angle bars store their value as is, shown after a
    // leading space.
    const Case cases[] = {
        {"vsbload", 1000, "lblload", "100.0 pounds", &lifting::TaskItems::Loads, 100.0f},
        {"vsbload", 0, "lblload", "0.0 pounds", &lifting::TaskItems::Loads, 0.0f},
        {"vsbmaxload", 455, "lblmaxload", "45.5 pounds", &lifting::TaskItems::MaxLoads, 45.5f},
        {"vsbfreq", 150, "lblfreq", "15.0 lifts/min", &lifting::TaskItems::Frequency, 15.0f},
        {"vsbfreq", 2, "lblfreq", "0.2 lifts/min", &lifting::TaskItems::Frequency, 0.2f},
        {"vsbhoriz(0)", 25, "lblhoriz(0)", " 25 inches", &lifting::TaskItems::HorizDistOri, 25.0f},
        {"vsbhoriz(1)", 17, "lblhoriz(1)", " 17 inches", &lifting::TaskItems::HorizDistDest, 17.0f},
        {"vsbvert(0)", 70, "lblvert(0)", " 70 inches", &lifting::TaskItems::VertDistOri, 70.0f},
        {"vsbvert(1)", 33, "lblvert(1)", " 33 inches", &lifting::TaskItems::VertDistDest, 33.0f},
        {"vsbassy(0)", 135, "lblassy(0)", " 135", &lifting::TaskItems::AngleOri, 135.0f},
        {"vsbassy(1)", 45, "lblassy(1)", " 45", &lifting::TaskItems::AngleDest, 45.0f},
    };
    for (const Case &c : cases) {
        // Each row moves one bar, then reads its label and, through the member pointer in field,
        // the task's getter.
        moveBar(control<QScrollBar>(c.bar), c.value);
        EXPECT_EQ(text(c.label), c.shown) << c.bar;
        EXPECT_FLOAT_EQ((task(0).*c.field)(), c.stored) << c.bar;
    }
}

// All ten bars are vertical and inverted. The frequency bar's range of 2 to 150 is shown as 0.2 to
// 15 lifts/minute. The duration bar's three positions end at "1 hour" and "8 hours".
TEST_F(CalculatorEntry, EveryBarStandsUprightWithItsRangeStepsAndEndTexts)
{
    struct Case {
        const char *bar;
        int bottom, top, largeStep;
        const char *bottomLabel, *bottomText, *topLabel, *topText;
    };
    const Case cases[] = {
        {"vsbload", 0, 1000, 50, "lbllmin", "0 pounds", "lbllmax", "100 pounds"},
        {"vsbmaxload", 0, 1000, 50, "lblmlmin", "0 pounds", "lblmlmax", "100 pounds"},
        {"vsbhoriz(0)", 10, 25, 5, "lblhmin", "10 inches", "lblhmax", "25 inches"},
        {"vsbhoriz(1)", 10, 25, 5, "lblhmin", "10 inches", "lblhmax", "25 inches"},
        {"vsbvert(0)", 0, 70, 5, "lblvmin", "0 inches", "lblvmax", "70 inches"},
        {"vsbvert(1)", 0, 70, 5, "lblvmin", "0 inches", "lblvmax", "70 inches"},
        {"vsbassy(0)", 0, 135, 5, "lblassymin", "0 degrees (No Twist)", "lblassymax", "135 degrees"},
        {"vsbassy(1)", 0, 135, 5, "lblassymin", "0 degrees (No Twist)", "lblassymax", "135 degrees"},
        {"vsbfreq", 2, 150, 10, "lblfreqmin", "0.2 lifts/minute", "lblfreqmax", "15 lifts/minute"},
        {"vsbdura", 0, 2, 1, "lbl1hour", "1 hour", "lbl8hours", "8 hours"},
    };
    for (const Case &c : cases) {
        auto *bar = control<QScrollBar>(c.bar);
        ASSERT_NE(bar, nullptr) << c.bar;
        EXPECT_EQ(bar->orientation(), Qt::Vertical) << c.bar;
        // The larger value at the top.
        EXPECT_TRUE(bar->invertedAppearance()) << c.bar;
        EXPECT_EQ(bar->minimum(), c.bottom) << c.bar;
        EXPECT_EQ(bar->maximum(), c.top) << c.bar;
        EXPECT_EQ(bar->singleStep(), 1) << c.bar;
        EXPECT_EQ(bar->pageStep(), c.largeStep) << c.bar;
        EXPECT_EQ(text(c.bottomLabel), c.bottomText) << c.bar;
        EXPECT_EQ(text(c.topLabel), c.topText) << c.bar;
    }
}

// Positions 0, 1 and 2 give duration codes 1, 2 and 8, not the position itself.
TEST_F(CalculatorEntry, DurationBarGivesTheJobsCodeAndLabel)
{
    struct Case {
        int position, code;
        const char *label;
    };
    for (const Case &c : {Case{0, 1, "< 1 hour"}, Case{1, 2, "1 - 2 hours"}, Case{2, 8, "2 - 8 hours"}}) {
        moveBar(calc->vsbdura, c.position);
        EXPECT_EQ(text("lbldura"), c.label);
        EXPECT_EQ(analysis().DurationCode, c.code);
    }
}

// The bar first goes to 0 so that the drag is a real move. While the slider is held at the top,
// the label carries a leading "> " but the code is already 8; releasing the slider only drops the
// mark.
TEST_F(CalculatorEntry, DraggingTheDurationToTheTopShowsTheOpenEndUntilReleased)
{
    moveBar(calc->vsbdura, 0);
    calc->vsbdura->setSliderDown(true);
    calc->vsbdura->setSliderPosition(2);
    EXPECT_EQ(text("lbldura"), "> 2 - 8 hours");
    EXPECT_EQ(analysis().DurationCode, 8);
    calc->vsbdura->setSliderDown(false);
    EXPECT_EQ(text("lbldura"), "2 - 8 hours");
    EXPECT_EQ(analysis().DurationCode, 8);
}

// Unchecking the box disables the destination bars again, but neither the bar nor the task loses
// the 90 set while they were enabled.
TEST_F(CalculatorEntry, DestinationBoxEnablesItsBarsAndKeepsTheirValues)
{
    editFirstTask();
    for (QScrollBar *bar : {calc->vsbhoriz[1], calc->vsbvert[1], calc->vsbassy[1]}) EXPECT_FALSE(bar->isEnabled());
    click(calc->chkDest);
    EXPECT_EQ(task(0).CheckDest(), 1);
    for (QScrollBar *bar : {calc->vsbhoriz[1], calc->vsbvert[1], calc->vsbassy[1]}) EXPECT_TRUE(bar->isEnabled());
    moveBar(calc->vsbassy[1], 90);

    click(calc->chkDest);
    EXPECT_EQ(task(0).CheckDest(), 0);
    for (QScrollBar *bar : {calc->vsbhoriz[1], calc->vsbvert[1], calc->vsbassy[1]}) EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(calc->vsbassy[1]->value(), 90);
    EXPECT_FLOAT_EQ(task(0).AngleDest(), 90.0f);
}

TEST_F(CalculatorEntry, CouplingOptionsWriteTheirIndex)
{
    editFirstTask();
    // The order 0, 2, 1 makes every click change the index, so a value left over from the click
    // before cannot pass.
    for (int i : {0, 2, 1}) {
        click(calc->optCoup[i]);
        EXPECT_EQ(task(0).Coupling(), i);
    }
}

// An inch mark is an ordinary thing to type: both boxes take the '"' key
// like any other, and the task box still takes twelve letters.
TEST_F(CalculatorEntry, NamesTakeADoubleQuoteAndKeepTheirCommas)
{
    // Each row holds what is typed, what the analysts' box and the analysis keep, and what the
    // task box keeps. The task box cuts at twelve characters, so Ann & Bob, 6" pipe becomes Ann &
    // Bob, 6.
    const struct {
        const char *typed;
        const char *analysts;
        const char *task;
    } cases[] = {
        {"Kim \"K\", Lee", "Kim \"K\", Lee", "Kim \"K\", Lee"},
        {"Ann & Bob, 6\" pipe", "Ann & Bob, 6\" pipe", "Ann & Bob, 6"},
        {"a\"b", "a\"b", "a\"b"},
        {"\"\"", "\"\"", "\"\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::typeInto(calc->txtNames, c.typed);
        EXPECT_EQ(calc->txtNames->text(), c.analysts);
        EXPECT_EQ(analysis().AnalystNames, c.analysts);
        ui::typeInto(calc->txttasks, c.typed);
        EXPECT_EQ(calc->txttasks->text(), c.task);
    }
    // Sixteen characters are typed and the first twelve kept.
    ui::typeInto(calc->txttasks, "0123456789abcdef");
    EXPECT_EQ(calc->txttasks->text(), "0123456789ab");
}

// Moving to the next task and back reloads task 0 from storage. The checked box, the three bar
// values and the rebuilt labels must then show what was stored, with 227 back as "22.7 pounds".
TEST_F(CalculatorEntry, AStoredTaskIsShownWithItsValuesRaisedToTheBarsFloors)
{
    addTasks({"One", "Two"});
    editTask(0);
    click(calc->chkDest);
    moveBar(calc->vsbhoriz[1], 20);
    moveBar(calc->vsbvert[1], 50);
    moveBar(calc->vsbload, 227);
    click(calc->cmdNext);
    click(calc->cmdPrev);
    EXPECT_TRUE(calc->chkDest->isChecked());
    EXPECT_EQ(calc->vsbhoriz[1]->value(), 20);
    EXPECT_EQ(calc->vsbvert[1]->value(), 50);
    EXPECT_EQ(calc->vsbload->value(), 227);
    EXPECT_EQ(text("lblload"), "22.7 pounds");
    EXPECT_EQ(text("lblhoriz(1)"), "20 inches");
}

}  // namespace
