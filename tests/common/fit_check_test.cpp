// The fit check finds what a user would see cut off, and nothing else.
#include "common/controls.h"
#include "common/form.h"
#include "support/fit_check.h"
#include "support/ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtMath>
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

// A line is as tall as its tallest character in the font that draws it.
// In a table's 9-pixel face drawn in whole pixels, a label 11 pixels high
// holds "Rate", the ring of "Å" and a Chinese name from its fallback font,
// but the accents of "Ä" and "É", standing a pixel higher, need 12.
TEST_F(FitCheck, ALabelTooLowForItsTallestCharacterIsFound)
{
    QFont table = namedFont(QStringLiteral("MS Sans Serif"), 6.75);
    table.setStyleStrategy(QFont::NoAntialias);
    const struct {
        const char *text;
        int height;  // pixels
        bool cut;
    } cases[] = {
        {"Rate", 11, false},     {"Åland", 11, false},     {"組立工程 検査", 11, false},
        {"ÅÄÖÜ ÉÈ Œ", 11, true}, {"ÅÄÖÜ ÉÈ Œ", 12, false}, {"ÉÈ Œ", 11, true},
    };
    window->lblShort->setFont(table);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.height);
        window->lblShort->setText(QString::fromUtf8(c.text));
        window->lblShort->setGeometry(8, 8, 120, c.height);
        const QStringList problems = fitProblems(window);
        if (!c.cut) {
            EXPECT_EQ(problems, QStringList()) << problems.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith("lblShort: caption")) << problems[0].toStdString();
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

// A number keeps its label's inner margin on both sides: closer, a digit at
// a frame reads as a stroke of it. A framed label's inner margin is half an
// "x" of its font (3 px here); one without a frame keeps its margin and
// indent. Each label is as wide as its number's letters, its frame and the
// room given beside the letters; a number wider than its label is a caption
// that does not fit, and cut.
TEST_F(FitCheck, ANumberCloserToItsLabelsSideThanItsInnerMarginIsNamed)
{
    const QStringList none;
    const QStringList close{"label lblTotal: \""};
    const QStringList cut{"lblTotal: caption", "label lblTotal: \"10000.999\" is cut"};
    const struct {
        const char *text;
        bool framed;
        Qt::Alignment alignment;
        int indent;
        int margin;
        int room;              // pixels beside the letters in the frame, both sides together
        QStringList problems;  // the start of each problem
    } cases[] = {
        {"-1254.105", true, Qt::AlignCenter, -1, 0, 6, none},
        {"-1254.105", true, Qt::AlignCenter, -1, 0, 3, close},
        // Written at its inner margin from one side, with no room beside it on the other.
        {"-2240141.734", true, Qt::AlignLeft | Qt::AlignVCenter, -1, 0, 3, close},
        {"-18804.26", true, Qt::AlignRight | Qt::AlignVCenter, -1, 0, 3, close},
        {"-18804.26", true, Qt::AlignRight | Qt::AlignVCenter, -1, 0, 6, none},
        {"10000.999", false, Qt::AlignCenter, -1, 0, 0, none},
        {"10000.999", false, Qt::AlignCenter, -1, 0, -4, cut},
        {"212.6071", false, Qt::AlignLeft | Qt::AlignVCenter, 5, 0, 10, none},
        {"212.6071", false, Qt::AlignLeft | Qt::AlignVCenter, 5, 0, 6, close},
        {"212.6071", false, Qt::AlignCenter, -1, 4, 8, none},
        // A name may stand closer; only a number reads as another.
        {"Rate", true, Qt::AlignCenter, -1, 0, 0, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " framed " << c.framed << " room " << c.room);
        auto *label = makeControl<QLabel>(window->centralWidget(), QStringLiteral("lblTotal"));
        label->setFrameStyle(c.framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        label->setAlignment(c.alignment);
        label->setIndent(c.indent);
        label->setMargin(c.margin);
        label->setText(QString::fromLatin1(c.text));
        const int letters = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
        label->setGeometry(20, 60, letters + 2 * label->frameWidth() + c.room, 24);
        label->show();
        ui::settle();
        const QStringList problems = fitProblems(window);
        ASSERT_EQ(problems.size(), c.problems.size()) << problems.join('\n').toStdString();
        for (int i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].startsWith(c.problems[i])) << problems[i].toStdString();
        delete label;
    }
}

TEST_F(FitCheck, HiddenControlsDoNotCount)
{
    placeTwips(window->cmdGo, 3000, 1800, 1200, 375);
    window->cmdGo->hide();
    EXPECT_EQ(fitProblems(window), QStringList());
}

}  // namespace
