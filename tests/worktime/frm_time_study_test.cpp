// The time-study window: its sample study, box handlers, refusals and New.
#include <gtest/gtest.h>

#include <QLabel>

#include "common/core/program_state.h"
#include "support/desktop_look.h"
#include "support/fit_check.h"
#include "support/text_colour.h"
#include "support/ui.h"
#include "support/whole_texts.h"
#include "time_study_window.h"

namespace {

// The load fills the window with a sample study whose date comes from the clock.
TEST_F(TimeStudyWindow, LoadShowsTheSampleStudy)
{
    // A fixed date makes the shown date known; it appears month first, with dashes.
    fakeClock().date = QDate(2026, 3, 7);
    open();
    EXPECT_EQ(study()->windowTitle(), "Time Study");
    const Box boxes[] = {
        {"Text1", "Study 1"}, {"Text2", "Die Casting"}, {"Text3", "03-07-2026"}, {"Text4", ""},
        {"Text5", ""},        {"Text6", "100"},         {"Text7", ""},           {"Text15", ""},
        {"txtAllow(0)", "5"}, {"txtAllow(1)", "4"},     {"txtAllow(2)", "1"},    {"txtAllow(3)", "0"},
        {"Label22", "10"},    {"txtST(0)", ""},         {"txtTE(1)", ""},        {"LblElap(0)", ""},
    };
    for (const auto &[name, shown] : boxes) EXPECT_EQ(text(name), shown) << name.toStdString();
    // No element count is set at load, so all six description boxes show their letters and stay
    // disabled.
    for (int k = 0; k < 6; ++k) {
        const QString box = QStringLiteral("Text8(%1)").arg(k);
        // u'A' plus k gives A for box 0 through F for box 5.
        EXPECT_EQ(text(box), QString(QChar(u'A' + k)));
        EXPECT_FALSE(isBoxEnabled(box));
    }
    EXPECT_TRUE(isChecked("optRating(0)"));
    EXPECT_EQ(text("optRating(0)"), "Speed (Overall)");
    EXPECT_TRUE(isChecked("optTime(0)"));
    EXPECT_EQ(text("optTime(0)"), "SNAPBACK");

    // Underneath the letters the record holds the default descriptions.
    EXPECT_EQ(rec().StudyNo, "Study 1");
    EXPECT_EQ(rec().StudyDate, "03-07-2026");
    EXPECT_EQ(rec().ElementDesc[1], "Element 1");
    EXPECT_EQ(rec().OverallRating, 100);
    // Allowance[5] is the total 5 + 4 + 1 + 0 = 10 shown in Label22; txtAllow(k) is stored at
    // Allowance[k + 1].
    EXPECT_EQ(rec().Allowance[5], 10);
    EXPECT_EQ(rec().NumCycles, 0);
    // The cycle count is kept in the program state as well as in the record.
    EXPECT_EQ(programState().NumCycles, 0);
    EXPECT_FALSE(rec().DataLoaded);
}

TEST_F(TimeStudyWindow, StudyDateComesFromTheClock)
{
    fakeClock().date = QDate(2025, 12, 24);
    open();
    EXPECT_EQ(text("Text3"), "12-24-2025");
}

TEST_F(TimeStudyWindow, TimeBoxesDropWhatAClockCannotShow)
{
    open();
    // Hours 25 and 24 lose their last digit, so an hour of 24 or more is not kept. The minute box
    // drops the 0 of 150 yet keeps 75, so minutes are not held under 60.
    const std::tuple<QString, QString, QString> cases[] = {{"txtST(0)", "25", "2"},
                                                           {"txtST(2)", "24", "2"},
                                                           {"txtST(1)", "150", "15"},
                                                           {"txtST(3)", "75", "75"}};
    for (const auto &[box, typed, kept] : cases) {
        type(box, typed);
        EXPECT_EQ(text(box), kept) << box.toStdString() << " " << typed.toStdString();
    }
    EXPECT_EQ(rec().StartTime, 135);   // 2:15
    EXPECT_EQ(rec().FinishTime, 195);  // 2:75
    // The study time is FinishTime minus StartTime: 195 - 135 = 60 minutes.
    EXPECT_EQ(text("LblElap(0)"), "Study 60 Min.");
}

// Minutes typed with decimals give the study time a person works out:
// 8:10.1 to 9:40.3 is 90.2 minutes, not 90.19.
TEST_F(TimeStudyWindow, StudyTimeOfMinutesWithDecimalsIsThePaperDifference)
{
    open();
    for (const auto &[box, typed] :
         {std::pair{"txtST(0)", "8"}, {"txtST(1)", "10.1"}, {"txtST(2)", "9"}, {"txtST(3)", "40.3"}})
        type(box, typed);
    // Start is 8 × 60 + 10.1 = 490.1 minutes and finish is 9 × 60 + 40.3 = 580.3; the record must
    // hold exactly the float nearest 90.2.
    EXPECT_EQ(rec().StudyTime, 90.2f);
    EXPECT_EQ(text("LblElap(0)"), "Study 90.2 Min.");
}

TEST_F(TimeStudyWindow, ElapsedTimeAndAllowanceTotalFollowEveryChange)
{
    open();
    type("txtTE(0)", "2");
    type("txtTE(1)", "3.5");
    // The elapsed time is the sum of the two boxes: 2 + 3.5 = 5.5.
    EXPECT_EQ(rec().ElapsedTime, 5.5f);
    EXPECT_EQ(text("LblElap(1)"), "Elapsed 5.5 Min.");

    type("txtAllow(0)", "7");
    EXPECT_EQ(text("Label22"), "12");
    EXPECT_EQ(rec().Allowance[1], 7);
    EXPECT_EQ(rec().Allowance[5], 12);
    // The label adds the typed texts, 7 + 4 + 1 + 2.5 = 14.5. The record keeps whole numbers: 2.5
    // goes to 2, an exact half to even, so the stored total is 14.
    type("txtAllow(3)", "2.5");
    EXPECT_EQ(text("Label22"), "14.5");
    EXPECT_EQ(rec().Allowance[4], 2);
    EXPECT_EQ(rec().Allowance[5], 14);
}

// The longest times the boxes take, and their sum in the caption beside
// them, show whole: the boxes and the caption share the row's free room.
TEST_F(TimeStudyWindow, LongTimesAndAllowancesShowWhole)
{
    open();
    struct Case {
        QString typed;
        QString elapsed;
    };
    // Each reading goes into both boxes, so the caption shows twice its value. 12345.67 gives
    // 24691.34, and 12345678 gives 24691356, which the caption writes with seven significant
    // digits as 2.469136E+07.
    const Case cases[] = {
        {"12345.67", "Elapsed 24691.34 Min."},
        {"1.142857", "Elapsed 2.285714 Min."},
        {"12345678", "Elapsed 2.469136E+07 Min."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        type("txtTE(0)", c.typed);
        type("txtTE(1)", c.typed);
        // 12345678 is past the 16-bit range the allowance takes and would bring a refusal, so it
        // goes into the time boxes only.
        if (c.typed != QLatin1String("12345678")) type("txtAllow(0)", c.typed);
        auto *caption = ui::control<QLabel>(QStringLiteral("frmTimeStudy"), QStringLiteral("LblElap(1)"));
        EXPECT_EQ(caption->text(), c.elapsed);
        // With no tooltip, the caption's whole text has to be seen on the window itself.
        EXPECT_EQ(caption->toolTip(), "");
        for (const char *box : {"txtTE(0)", "txtTE(1)"}) {
            auto *b = ui::control<QLineEdit>(QStringLiteral("frmTimeStudy"), QString::fromLatin1(box));
            // Both time boxes must end left of the caption, so a longer caption never runs over
            // them.
            EXPECT_LT(b->geometry().right(), caption->geometry().left()) << box;
        }
        EXPECT_EQ(boxesNotWhole(study(), BoxTexts::Numbers), QStringList());
        expectFits(study());
    }
}

TEST_F(TimeStudyWindow, ElementCountEnablesItsDescriptionBoxes)
{
    open();
    // Each case gives the text typed, the element count the record keeps and how many boxes are
    // then enabled.
    const std::tuple<QString, int, int> cases[] = {
        {"3", 3, 3},
        {"7", 3, 3},    // out of range: nothing changes
        {"2.5", 2, 2},  // rounded, an exact half to even
        {"6", 6, 6},
    };
    for (const auto &[typed, count, enabled] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // Each case types over the one before, so the refused "7" leaves the 3 already there.
        type("Text7", typed);
        EXPECT_EQ(rec().NumElements, count);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(isBoxEnabled(QStringLiteral("Text8(%1)").arg(k)), k < enabled) << k;
    }
    // The boxes still show their letters while the record names the elements.
    EXPECT_EQ(text("Text8(0)"), "A");
    EXPECT_EQ(rec().ElementDesc[1], "Element 1");
    // Typing in a box names the element in the record, while the other boxes keep their letters.
    type("Text8(0)", "Cut, trim");
    EXPECT_EQ(rec().ElementDesc[1], "Cut, trim");
}

// The description boxes past the element count cannot be typed in, and look
// it: their letters are greyed on their inactive grey, on a light and a dark
// desktop alike; a box in use writes in the desktop's text on its text-box
// colour.
TEST_F(TimeStudyWindow, UnusedDescriptionBoxesAreGreyed)
{
    // Each scheme pairs its name and palette with the colour a box in use must show.
    const struct {
        const char *scheme;
        QPalette (*palette)();
        const char *inUse;
    } schemes[] = {{"light", lightDesktopPalette, "#000000"}, {"dark", darkDesktopPalette, "#ffffff"}};
    for (const auto &s : schemes) {
        SCOPED_TRACE(s.scheme);
        const DesktopPalette desktop(s.palette());
        open();
        // Settling lets the palette and the enabling reach the widgets before their colours are
        // read.
        ui::settle();
        const auto letter = [](int k) {
            return shownTextColour(ui::control("frmTimeStudy", QStringLiteral("Text8(%1)").arg(k)))
                .name()
                .toStdString();
        };
        // At load no element is in use, so all six letters show the inactive grey.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(letter(k), "#6d6d6d") << k;
        type("Text7", "3");
        ui::settle();
        // With three elements, only the first three boxes change to the desktop's text colour.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(letter(k), k < 3 ? s.inUse : "#6d6d6d") << k;
        // The window is dropped so the next scheme opens a fresh one under its own palette.
        forms::discardAll();
        ui::settle();
    }
}

TEST_F(TimeStudyWindow, CycleCountTakesOneToEighteen)
{
    open();
    // Each case types over the last. 0 and -2 are refused, so the 18 from the case before stays,
    // and 12 shows that the count still takes changes after a refusal.
    const std::pair<QString, int> cases[] = {{"4", 4}, {"18", 18}, {"0", 18}, {"-2", 18}, {"12", 12}};
    for (const auto &[typed, cycles] : cases) {
        type("Text15", typed);
        EXPECT_EQ(programState().NumCycles, cycles) << typed.toStdString();
    }
}

TEST_F(TimeStudyWindow, StudyDateIsTakenWhenItsBoxIsLeft)
{
    open();
    // Typing alone does not store the date: the record holds the load's date until focus leaves
    // the box.
    type("Text3", "1/15/99");
    EXPECT_EQ(rec().StudyDate, "03-07-2026");
    ui::focus("frmTimeStudy", "Text4");
    EXPECT_EQ(rec().StudyDate, "1/15/99");

    // A date that cannot be read keeps the one before, without a word.
    const std::pair<QString, QString> cases[] = {
        {"01/15/99", "01/15/99"}, {"13/15/99", "01/15/99"}, {"soon", "01/15/99"}, {"12/3/99", "12/3/99"}};
    // The record keeps the text as typed, as "12/3/99" shows, and a month of 13 counts as
    // unreadable.
    for (const auto &[typed, date] : cases) {
        type("Text3", typed);
        ui::focus("frmTimeStudy", "Text4");
        EXPECT_EQ(rec().StudyDate, date) << typed.toStdString();
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(TimeStudyWindow, ValuesBeyondTheirFieldsAreRefusedAndTheBoxPutBack)
{
    open();
    struct Case {
        QString box, typed, message, kept;
    };
    // Each refused box goes back to its text without the last character, as 40000 becomes 4000.
    // 32767 fits 16 bits alone, but beside 4000 and the third box's 1 the total 36768 is past
    // 32767, so 3276 is kept. 1e39 and -1e40 lie beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"Text6", "40000", "Error: Overall Rating is out of range!!", "4000"},
        {"Text6", "-40000", "Error: Overall Rating is out of range!!", "-4000"},
        {"txtAllow(0)", "40000", "Error: Allowance is out of range!!", "4000"},
        {"txtAllow(1)", "32767", "Error: Allowance is out of range!!", "3276"},  // the total would not fit
        {"txtTE(0)", "1e39", "Error: Time Data Error!!", "1e3"},
        {"txtST(0)", "-1e40", "Error: Time Data Error!!", "-1e4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        fakeMessages().shown.clear();
        type(c.box, c.typed);
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown[0].text, c.message);
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(text(c.box), c.kept);
    }
    // The record holds the last texts kept: rating -4000, allowances 4000 and 3276, and the total
    // 4000 + 3276 + 1 + 0 = 7277.
    EXPECT_EQ(rec().OverallRating, -4000);
    EXPECT_EQ(rec().Allowance[1], 4000);
    EXPECT_EQ(rec().Allowance[2], 3276);
    EXPECT_EQ(rec().Allowance[5], 4000 + 3276 + 1);
    EXPECT_EQ(text("Label22"), "7277");
    // "1e3" is kept as 1000 minutes before, and the start hour -1e4 is stored in minutes, times
    // 60.
    EXPECT_EQ(rec().BeforeTime, 1000);
    EXPECT_EQ(rec().StartTime, -1e4f * 60);
}

TEST_F(TimeStudyWindow, RatingOptionsSetTheMethodAndWarnOrOpenWestinghouse)
{
    open();
    // A rating of 0 is what makes the later switch back to overall rating warn.
    type("Text6", "0");
    ui::click("frmTimeStudy", "optRating(1)");
    EXPECT_EQ(rec().RatingMethod, 1);
    // Back on overall rating, the 0 brings a warning titled Warning with no icon.
    ui::click("frmTimeStudy", "optRating(0)");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "You SHOULD type OVERALL Rating!!!");
    EXPECT_EQ(fakeMessages().shown[0].title, "Warning");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::None);

    ui::click("frmTimeStudy", "optTime(1)");
    EXPECT_EQ(rec().TimingMethod, 1);

    // The third option stores method 2 and opens the Westinghouse window, which disables the study
    // window as the grid does.
    ui::click("frmTimeStudy", "optRating(2)");
    EXPECT_EQ(rec().RatingMethod, 2);
    EXPECT_TRUE(ui::isShown("frmWesting"));
    EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));
}

TEST_F(TimeStudyWindow, NewResetsTheRecordAndEveryBoxOfIt)
{
    open();
    // Every kind of box gets a value unlike the sample's, including a negative allowance and the
    // 16-bit limit 32767.
    const Box typed[] = {{"Text1", "S9"},          {"Text2", "Milling"}, {"Text6", "90"},
                         {"Text7", "3"},           {"Text15", "4"},      {"txtST(0)", "8"},
                         {"txtST(3)", "30"},       {"txtTE(0)", "2"},    {"txtAllow(0)", "-5"},
                         {"txtAllow(1)", "32767"}, {"Text8(0)", "Cut"}};
    for (const auto &[box, value] : typed) type(box, value);
    ui::click("frmTimeStudy", "optRating(1)");
    ui::click("frmTimeStudy", "optTime(1)");

    choose("mnuFileItem(1)");
    // 5 beside a 32767 not yet reset is no total the reset has to refuse.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    const Box shown[] = {{"Text1", "Study 1"}, {"Text2", "Die Casting"}, {"Text6", "100"},
                         {"Text7", ""},        {"Text15", ""},           {"txtST(0)", ""},
                         {"txtST(3)", ""},     {"txtTE(0)", ""},         {"txtAllow(1)", "4"},
                         {"Label22", "10"},    {"LblElap(0)", ""},       {"LblElap(1)", ""},
                         {"Text8(0)", "A"}};
    for (const auto &[box, value] : shown) EXPECT_EQ(text(box), value) << box.toStdString();
    EXPECT_TRUE(isChecked("optRating(0)"));
    EXPECT_TRUE(isChecked("optTime(0)"));
    EXPECT_FALSE(isBoxEnabled("Text8(0)"));

    EXPECT_EQ(rec().StartTime, 0);
    EXPECT_EQ(rec().ElapsedTime, 0);
    // The four allowances go back to 5, 4, 1 and 0, with their total 10 at index 5.
    EXPECT_EQ(rec().Allowance, (std::array<qint16, 6>{0, 5, 4, 1, 0, 10}));
    EXPECT_EQ(rec().NumElements, 0);
    EXPECT_EQ(rec().NumCycles, 0);
    EXPECT_EQ(rec().RatingMethod, 0);
    EXPECT_EQ(rec().TimingMethod, 0);
    // Box 0 changed back to its letter, the others never left theirs.
    EXPECT_EQ(rec().ElementDesc[1], "A");
    EXPECT_EQ(rec().ElementDesc[2], "Element 2");
}

// The total allowance keeps its label's inner margin inside the frame on
// both sides, so a minus sign or a last digit never stands under the frame
// (where "-1254.105" reads as 1254.105): the label widens to the right
// into the band, on every desktop the programs meet.
TEST_F(TimeStudyWindow, TheTotalAllowanceKeepsClearOfItsFrame)
{
    // Each case gives four allowances and the total the label must show: -1234.5 - 12.345 - 0.01 -
    // 7.25 = -1254.105, and 3 × 99.9999 + 0.00001 = 299.99971.
    const struct {
        QStringList allowances;
        const char *total;
    } cases[] = {
        {{"-1234.5", "-12.345", "-0.01", "-7.25"}, "-1254.105"},
        {{"99.9999", "99.9999", "99.9999", "0.00001"}, "299.99971"},
        {{"212.6071", "0", "0", "0"}, "212.6071"},
    };
    // Each desktop look is put in force in turn and the window opened under it.
    for (const DesktopLook &look : EveryDesktopLook) {
        SCOPED_TRACE(look.name);
        const DesktopLookInForce desktop(look);
        open();
        auto *total = ui::control<QLabel>(QStringLiteral("frmTimeStudy"), QStringLiteral("Label22"));
        for (const auto &c : cases) {
            SCOPED_TRACE(c.total);
            for (int k = 0; k < 4; ++k) type(QStringLiteral("txtAllow(%1)").arg(k), c.allowances[k]);
            // Settled so the label has its new text and width before its margins are checked.
            ui::settle();
            EXPECT_EQ(total->text(), c.total);
            expectClearOfItsSides(total, 3);
            expectFits(study());
        }
        // Unloaded so the next look opens a new window.
        forms::unload(QStringLiteral("frmTimeStudy"));
        ui::settle();
    }
}

}  // namespace
