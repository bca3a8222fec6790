// The check-box, scroll-bar and refusing-box events the windows rely on.
#include "common/form_events.h"
#include "support/ui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(FormEvents, CheckBoxChangeRunsForUserAndProgramAlike)
{
    QCheckBox check;
    int changes = 0;
    formEvents::onCheckedChange(&check, [&] { ++changes; });
    // Unchecked to checked counts as the first change. The repeated setChecked(true) changes
    // nothing and adds no count. The click then unchecks the box for the second count, so program
    // and user changes are counted alike.
    check.setChecked(true);
    check.setChecked(true);  // the same state: no change
    check.click();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(check.isChecked());
}

TEST(FormEvents, ScrollBarChangeRunsOnlyForANewValue)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    QList<int> seen;
    formEvents::onScrollChange(&bar, [&] { seen << bar.value(); });
    bar.setValue(40);
    bar.setValue(40);
    // Traced: 40 is seen once though it is set twice, and the single step gives 41. The value 500
    // is clamped to the maximum of 100, which is still a new value and is seen.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.setValue(500);  // clamped to the range
    EXPECT_EQ(seen, (QList<int>{40, 41, 100}));
}

TEST(FormEvents, RefusedTextGivesTheBoxItsLastTakenTextBack)
{
    QLineEdit box;
    box.setText(QStringLiteral("12"));
    QStringList taken;
    int refusals = 0;
    // Typed key by key, "1", "12" and "123" pass the three-character test and are taken. The
    // fourth key fails it, so the box must show "123" again by the time the refusal callback runs.
    formEvents::onChangeTaking(
        &box, [&] { return box.text().size() <= 3; }, [&] { taken << box.text(); },
        [&] {
            ++refusals;
            EXPECT_EQ(box.text(), "123");  // restored before the refusal shows
        });
    ui::typeInto(&box, QStringLiteral("1234"));
    EXPECT_EQ(taken, (QStringList{"1", "12", "123"}));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(box.text(), "123");
}

}  // namespace
