// Task names that look like markup show as typed: in the task's data screen,
// its single-task result, the job's result table and its printed image.
#include "lifting/calculator_fixture.h"

#include "support/shown_text.h"
#include "support/whole_texts.h"

#include <gtest/gtest.h>

namespace {

using CalculatorPlainNames = CalculatorTest;

// The name box takes twelve characters.
const char *const TypedNames[] = {"<b>bold</b>", "a < b > c", "R&D <b>x</b>", "R&D & test"};

TEST_F(CalculatorPlainNames, ShowOnEveryScreenAndOnPaperAsTyped)
{
    for (const char *typed : TypedNames) addTask(QString::fromUtf8(typed));
    ASSERT_EQ(listNames(), QStringList({"<b>bold</b>", "a < b > c", "R&D <b>x</b>", "R&D & test"}));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(TypedNames[i]);
        editTask(i);
        expectWholeOrElided(calc->lbltaskname, TypedNames[i]);
        expectPaintsPlain(calc->lbltaskname);
        click(calc->cmdCalTask);
        expectWholeOrElided(calc->lblSTaskN, TypedNames[i]);
        expectPaintsPlain(calc->lblSTaskN);
        click(calc->cmdSTOK);
        click(calc->cmdTop);
    }
    click(calc->cmdCalJob);
    click(calc->cmdPrint);
    ASSERT_EQ(fakePrinter().images.size(), 1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(TypedNames[i]);
        QLabel *name = calc->lblTask[i];
        expectWholeOrElided(name, TypedNames[i]);
        expectPaintsPlain(name);
        expectPrintedPlain(fakePrinter().images[0], calc, name);
    }
}

}  // namespace
