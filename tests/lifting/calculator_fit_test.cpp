// Nothing of the calculator, its advice window or its report window is cut
// off, on any screen, with the widest values the screens can show, and
// every text reads on a light and on a dark desktop.
#include "lifting/calculator_fixture.h"

#include "lifting/frm_niosh_res.h"
#include "lifting/frm_recs.h"
#include "support/fit_check.h"
#include "support/free_room.h"
#include "support/legibility.h"
#include "support/whole_texts.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

// The side buttons break their large captions between words; the shared
// check measures a button's caption on one line, so those are measured
// here with their line breaks.
bool fitsWrapped(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect needed = QFontMetrics(button->font()).boundingRect(
        room, Qt::AlignCenter | Qt::TextWordWrap, QString(button->text()).remove('&'));
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QStringList problemsOf(QWidget *window)
{
    QStringList problems;
    for (const QString &problem : fitProblems(window)) {
        const QString name = problem.section(':', 0, 0);
        auto *button = window->findChild<QPushButton *>(name);
        const bool wraps = button && button->property("wordWrap").toBool();
        if (wraps && problem.contains(": caption") && fitsWrapped(button)) continue;
        problems << problem;
    }
    return problems;
}

// Ten task names: as users name tasks, and twelve of the widest letters
// the name box takes.
struct TaskNames {
    const char *name;
    QStringList (*names)();
};
QStringList numberedNames()
{
    QStringList names;
    for (int i = 0; i < 10; ++i) names << QString("WWWWWWWWWW%1").arg(i, 2, 10, QChar('0'));
    return names;
}
QStringList widestNames()
{
    QStringList names;
    for (int i = 0; i < 10; ++i) names << QString(12, QChar(i % 2 ? '@' : 'W'));
    return names;
}

class CalculatorFit : public CalculatorTest, public ::testing::WithParamInterface<TaskNames> {
protected:
    void expectWhole(QWidget *window, const char *screen)
    {
        ASSERT_NE(window, nullptr) << screen;
        ui::settle();
        EXPECT_EQ(problemsOf(window).join('\n').toStdString(), "") << screen;
        EXPECT_EQ(boxesNotWhole(window).join('\n').toStdString(), "") << screen;
        EXPECT_EQ(crowdedCaptions(window).join('\n').toStdString(), "") << screen;
        SCOPED_TRACE(screen);
        expectLegibleOnLightAndDark(window);
    }
};

TEST_P(CalculatorFit, EveryScreenIsWholeAndReadableWithItsWidestValues)
{
    expectWhole(calc, "task entry");
    for (QPushButton *side : {calc->cmdTop, calc->cmdPrev, calc->cmdRec, calc->cmdNext, calc->cmdPrint,
                              calc->cmdCalTask})
        EXPECT_TRUE(fitsWrapped(side)) << side->objectName().toStdString();

    click(calc->optUnit[1]);
    for (const QString &name : GetParam().names()) addTask(name);
    expectWhole(calc, "ten tasks");

    editTask(5);
    click(calc->chkDest);
    for (QScrollBar *bar : {calc->vsbload, calc->vsbmaxload, calc->vsbfreq, calc->vsbhoriz[0], calc->vsbhoriz[1],
                            calc->vsbvert[0], calc->vsbvert[1], calc->vsbassy[0], calc->vsbassy[1]})
        moveBar(bar, bar->maximum());
    expectWhole(calc, "lifting data, metric tops");
    click(calc->cmdfigure);
    expectWhole(calc, "lifting data with the figure");

    click(calc->cmdCalTask);
    expectWhole(calc, "single task results");
    click(calc->cmdDetRes);
    expectWhole(forms::find<frmNioshRes>(), "report window");

    click(calc->cmdSTOK);
    click(calc->cmdTop);
    click(calc->cmdCalJob);
    expectWhole(calc, "job results");

    click(calc->cmdRec);
    auto *advice = forms::find<frmrecs>();
    for (QRadioButton *option : {advice->opthoriz, advice->optvert, advice->optdisp, advice->optassy,
                                 advice->optcoup, advice->optfreq}) {
        option->setChecked(true);
        expectWhole(advice, option->objectName().toUtf8().constData());
    }
}

INSTANTIATE_TEST_SUITE_P(TaskNames, CalculatorFit,
                         ::testing::Values(TaskNames{"Numbered", numberedNames},
                                           TaskNames{"Widest", widestNames}),
                         [](const ::testing::TestParamInfo<TaskNames> &info) { return info.param.name; });

}  // namespace
