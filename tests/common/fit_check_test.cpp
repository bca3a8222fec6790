// The fit check finds what a user would see cut off, and nothing else.
#include "common/controls.h"
#include "common/form.h"
#include "support/fit_check.h"
#include "support/ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

class Sample : public Form {
public:
    Sample() : Form(QStringLiteral("frmFitSample"), FormBorder::Fixed)
    {
        auto *central = new QWidget(this);
        central->setObjectName(QStringLiteral("central"));
        setCentralWidget(central);
        lblShort = makeTextControl<QLabel>(central, QStringLiteral("lblShort"), QStringLiteral("Rate"), 120,
                                           120, 1200, 255);
        cmdGo = makeTextControl<QPushButton>(central, QStringLiteral("cmdGo"), QStringLiteral("&Go"), 120,
                                             480, 1200, 375);
        setFixedSize(twips(4000), twips(2000));
    }
    QLabel *lblShort;
    QPushButton *cmdGo;
};

class FitCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new Sample;
        window->show();
        ui::settle();
    }
    void TearDown() override { delete window; }
    Sample *window = nullptr;
};

TEST_F(FitCheck, WholeWindowHasNoProblems)
{
    EXPECT_EQ(fitProblems(window), QStringList());
}

TEST_F(FitCheck, CutCaptionsAreNamed)
{
    window->lblShort->setText(QStringLiteral("Calculate Break-Even Point Now"));
    window->cmdGo->setText(QStringLiteral("Calculate Break-Even Point Now"));
    const QStringList problems = fitProblems(window);
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("lblShort: caption")) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith("cmdGo: caption")) << problems[1].toStdString();
}

TEST_F(FitCheck, WrappedLabelFitsWhenItsLinesHaveRoom)
{
    window->lblShort->setWordWrap(true);
    window->lblShort->setText(QStringLiteral("Total Expected Cost"));
    placeTwips(window->lblShort, 120, 120, 1200, 600);
    EXPECT_EQ(fitProblems(window), QStringList());
}

// Two lines of the caption in a label one line high: both lose their top or
// bottom. Captions without a name of their own are read as well.
TEST_F(FitCheck, WrappedLabelTooShortForItsLinesIsFound)
{
    auto *unnamed = new QLabel(window->centralWidget());
    unnamed->show();
    const std::pair<QLabel *, QString> cases[] = {
        {window->lblShort, "lblShort: caption"},
        {unnamed, "QLabel in central: caption"},
    };
    for (const auto &[label, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        label->setWordWrap(true);
        label->setText(QStringLiteral("Total Expected Cost per unit ($)"));
        placeTwips(label, 120, 960, 1680, 255);
        const QStringList problems = fitProblems(window);
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith(expected)) << problems[0].toStdString();
        placeTwips(label, 120, 960, 1680, 480);
        EXPECT_EQ(fitProblems(window), QStringList());
    }
}

TEST_F(FitCheck, ControlOutsideTheClientAreaIsNamed)
{
    placeTwips(window->cmdGo, 3000, 1800, 1200, 375);
    const QStringList problems = fitProblems(window);
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_TRUE(problems[0].startsWith("cmdGo lies outside")) << problems[0].toStdString();
}

// A box narrower than its number scrolls it, and the cut end makes it read
// as another number; a name the user types may scroll in its box. Typed
// key by key, as a user would, so the box scrolls to the caret.
TEST_F(FitCheck, ANumberThatScrollsInItsBoxIsNamed)
{
    auto *box = makeControl<QLineEdit>(window->centralWidget(), QStringLiteral("txtRate"));
    placeTwips(box, 1500, 120, 600, 285);
    box->show();
    const struct {
        const char *typed;
        const char *problem;  // the start of the one problem, or none
    } cases[] = {
        {"12.5", nullptr},
        {"1234567.89", "box txtRate: \"1234567.89\" needs "},
        {"-98765432", "box txtRate: \"-98765432\" needs "},
        {"Drill four holes 12mm", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::typeInto(box, QString::fromLatin1(c.typed));
        const QStringList problems = fitProblems(window);
        if (!c.problem) {
            EXPECT_EQ(problems, QStringList());
            continue;
        }
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith(QString::fromLatin1(c.problem))) << problems[0].toStdString();
    }
    // Wide enough, the same number shows whole.
    placeTwips(box, 1500, 120, 1800, 285);
    ui::typeInto(box, QStringLiteral("1234567.89"));
    EXPECT_EQ(fitProblems(window), QStringList());
}

// A control that a scroll area's content holds is reached by scrolling:
// out of view it is whole; outside the content it is not.
TEST_F(FitCheck, ControlsScrolledOutOfViewAreReachedWithinTheirContent)
{
    auto *area = new QScrollArea(window->centralWidget());
    area->setGeometry(twipsRect(120, 900, 1800, 900));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    content->resize(twips(6000), twips(600));
    auto *far = makeTextControl<QLabel>(content, QStringLiteral("lblFar"), QStringLiteral("Far"), 4500, 120,
                                        900, 255);
    area->setWidget(content);
    area->show();
    ui::settle();
    EXPECT_EQ(fitProblems(window), QStringList());

    placeTwips(far, 5500, 120, 900, 255);
    const QStringList problems = fitProblems(window);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("lblFar lies outside content")) << problems[0].toStdString();
}

TEST_F(FitCheck, HiddenControlsDoNotCount)
{
    placeTwips(window->cmdGo, 3000, 1800, 1200, 375);
    window->cmdGo->hide();
    EXPECT_EQ(fitProblems(window), QStringList());
}

}  // namespace
