// The Westinghouse rating window: classes chosen from its lists, the factor,
// OK storing the rating and reopening with the stored choices.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "study_files.h"
#include "time_study_window.h"

namespace {

// Tests the Westinghouse rating window, which opens when the time-study window's second rating
// option is chosen. Each of the four lists picks a class whose value shows in its LblRate label,
// and LblRate(4) shows 1 plus their sum. OK writes that factor times 100 to the record as
// OverallRating, together with the four positions and WestinghouseDone, while Cancel or the close
// box writes none of them. Reopening selects the stored positions again and leaves any position
// outside its list unselected.
const QString Westing = QStringLiteral("frmWesting");
const QStringList Lists = {"cmbSkill", "cmbEffrt", "cmbConsist", "cmbCondit"};

class WestinghouseWindow : public TimeStudyWindow {
protected:
    void SetUp() override
    {
        TimeStudyWindow::SetUp();
        open();
    }

    // Chooses Westinghouse in the time-study window, which opens the rating.
    static void openRating()
    {
        // Clicking an option that is already checked does not change it, so option 1 is chosen
        // first and the click on option 2 is always a change.
        if (isChecked("optRating(2)")) ui::click("frmTimeStudy", "optRating(1)");
        ui::click("frmTimeStudy", "optRating(2)");
        ASSERT_TRUE(ui::isShown(Westing));
    }

    static QComboBox *list(int row) { return ui::control<QComboBox>(Westing, Lists[row]); }

    // Picks a class with the keyboard as a user would: first entry, then down.
    static void chooseClass(int row, int position)
    {
        QComboBox *box = list(row);
        ui::focus(box);
        // Home and then Down move the selection one step at a time as a user would, so the list's
        // change handling runs. The final index is asserted in case the list is shorter than
        // position.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < position; ++i) QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), position);
    }

    static QStringList rateLabels()
    {
        QStringList labels;
        for (int i = 0; i <= 4; ++i) labels << ui::text(Westing, QStringLiteral("LblRate(%1)").arg(i));
        return labels;
    }
    static QList<int> positions()
    {
        QList<int> chosen;
        for (int row = 0; row < 4; ++row) chosen << list(row)->currentIndex();
        return chosen;
    }
};

TEST_F(WestinghouseWindow, ChosenClassesShowTheirValuesAndTheFactor)
{
    struct Case {
        std::array<int, 4> positions;
        QStringList labels;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {"0.15", "0.13", "0.04", "0.06", "1.38"}},       // A1, A1, A, A
        {{10, 10, 5, 5}, {"-0.22", "-0.17", "-0.04", "-0.07", "0.5"}},  // F2, F2, F, F
        {{6, 6, 3, 3}, {"0", "0", "0", "0", "1"}},                      // D, D, D, D
    };
    openRating();
    EXPECT_EQ(ui::window(Westing)->windowTitle(), "Time Study Rating [Westinghouse System]");
    EXPECT_EQ(rateLabels(), QStringList({"", "", "", "", ""}));
    for (const Case &c : cases) {
        for (int row = 0; row < 4; ++row) chooseClass(row, c.positions[row]);
        EXPECT_EQ(rateLabels(), c.labels);
    }
    EXPECT_EQ(list(0)->itemText(4), "C1   Good");
    EXPECT_EQ(ui::text(Westing, "Label1(3)"), "Operator's Consistency");
    EXPECT_EQ(ui::text(Westing, "Label1(2)"), "Working Conditions");
}

TEST_F(WestinghouseWindow, OkStoresTheRatingAndReopeningShowsIt)
{
    openRating();
    for (int row = 0; row < 4; ++row) chooseClass(row, 0);
    ui::click(Westing, "cmdDone");
    EXPECT_FALSE(forms::isLoaded(Westing));
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    // The factor 1.38 is stored as the whole number 138, in Text6 and in the record alike, with
    // position 0 kept for each list.
    EXPECT_EQ(text("Text6"), "138");
    EXPECT_EQ(rec().OverallRating, 138);
    EXPECT_EQ(rec().WestinghouseIndex, (std::array<qint16, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(rec().WestinghouseDone);

    ui::settle();
    openRating();
    EXPECT_EQ(positions(), QList<int>({0, 0, 0, 0}));
    EXPECT_EQ(rateLabels(), QStringList({"0.15", "0.13", "0.04", "0.06", "1.38"}));
}

TEST_F(WestinghouseWindow, ListsLeftWithoutAChoiceCountZeroAndStoreMinusOne)
{
    const std::tuple<std::vector<int>, QString, std::array<qint16, 4>> cases[] = {
        {{4}, "106", {4, -1, -1, -1}},  // C1 skill only
        {{}, "0", {-1, -1, -1, -1}},    // OK at once
    };
    for (const auto &[chosen, rating, stored] : cases) {
        SCOPED_TRACE(rating.toStdString());
        // Only the skill list's C1 value of 0.06 gives 106. OK with nothing chosen stores 0 and −1
        // for every list.
        choose("mnuFileItem(1)");  // a fresh study has no stored rating
        openRating();
        for (size_t row = 0; row < chosen.size(); ++row) chooseClass(int(row), chosen[row]);
        ui::click(Westing, "cmdDone");
        EXPECT_EQ(text("Text6"), rating);
        EXPECT_EQ(rec().WestinghouseIndex, stored);
        EXPECT_TRUE(rec().WestinghouseDone);
        ui::settle();
    }

    // Reopened, the stored choices come back and the empty lists stay empty.
    choose("mnuFileItem(1)");
    openRating();
    chooseClass(0, 4);
    ui::click(Westing, "cmdDone");
    ui::settle();
    openRating();
    // The unchosen lists come back unselected, and the factor 1.06 still shows.
    EXPECT_EQ(positions(), QList<int>({4, -1, -1, -1}));
    EXPECT_EQ(rateLabels(), QStringList({"0.06", "", "", "", "1.06"}));
}

TEST_F(WestinghouseWindow, CancelStoresNothing)
{
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        openRating();
        chooseClass(0, 0);
        if (byCloseBox)
            ui::window(Westing)->close();
        else
            ui::click(Westing, "cmdCancel");
        EXPECT_FALSE(forms::isLoaded(Westing));
        EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
        // The record keeps its default rating of 100 and stays not done, but RatingMethod is
        // already 2 from choosing the option.
        EXPECT_EQ(rec().OverallRating, 100);
        EXPECT_FALSE(rec().WestinghouseDone);
        EXPECT_EQ(rec().RatingMethod, 2);
        ui::settle();
    }
    // Nothing is selected on reopening, since no positions were stored.
    openRating();
    EXPECT_EQ(positions(), QList<int>({-1, -1, -1, -1}));
}

TEST_F(WestinghouseWindow, RatingReadFromAFileIsShownWhenOpened)
{
    fakeFiles().names.enqueue(studyFiles::fixture("westinghouse.tsd"));
    choose("mnuFileItem(2)");
    openRating();
    // The positions and factor come from the fixture file, read when it was opened.
    EXPECT_EQ(positions(), QList<int>({0, 2, 3, 5}));
    EXPECT_EQ(ui::text(Westing, "LblRate(4)"), "1.18");
}

TEST_F(WestinghouseWindow, StoredPositionOutsideItsListLeavesThatListEmpty)
{
    rec().WestinghouseDone = true;
    // Position 11 is past the end of the effort list and −7 is negative, so both of those lists
    // are left unselected. The other two positions are used as stored.
    rec().WestinghouseIndex = {2, 11, -7, 1};
    ui::click("frmTimeStudy", "optRating(1)");
    ui::click("frmTimeStudy", "optRating(2)");
    EXPECT_EQ(positions(), QList<int>({2, -1, -1, 1}));
    // A choice made now counts the lists without one as 0.
    chooseClass(1, 6);
    // 1.15 is 1 plus the values at skill position 2, effort position 6 and conditions position 1,
    // with the unselected consistency list adding 0.
    EXPECT_EQ(ui::text(Westing, "LblRate(4)"), "1.15");
}

TEST_F(WestinghouseWindow, ReopenedWithAListWithoutChoiceShowsTheStoredRating)
{
    struct Case {
        std::array<qint16, 4> stored;
        qint16 rating;
        QList<int> positions;
        QString factor;
    };
    // While any list is unselected, LblRate(4) shows the stored rating divided by 100 rather than
    // a sum. For example, 120 gives 1.2 although positions 2 and 1 would sum to 1.15.
    const Case cases[] = {
        {{2, 11, -7, 1}, 120, {2, -1, -1, 1}, "1.2"},  // a damaged file
        {{4, -1, -1, -1}, 106, {4, -1, -1, -1}, "1.06"},
        {{-1, -1, -1, -1}, 0, {-1, -1, -1, -1}, "0"},  // OK was pressed at once
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.factor.toStdString());
        rec().WestinghouseDone = true;
        rec().WestinghouseIndex = c.stored;
        rec().OverallRating = c.rating;
        openRating();
        EXPECT_EQ(positions(), c.positions);
        EXPECT_EQ(ui::text(Westing, "LblRate(4)"), c.factor);

        // OK without a new choice keeps the rating as it was.
        ui::click(Westing, "cmdDone");
        EXPECT_EQ(rec().OverallRating, c.rating);
        EXPECT_EQ(text("Text6"), QString::number(c.rating));
        ui::settle();
    }
}

}  // namespace
