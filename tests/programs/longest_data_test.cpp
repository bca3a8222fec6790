// What the walk types: every number box gets each shape of number in turn,
// a box whose window takes no negative number gets its size, and a box
// with rules of its own gets the values on each side of them.
#include "longest_data.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using longestData::valueFor;

QStringList typedInRounds(const QString &window, const QString &control, int first, int count)
{
    QStringList typed;
    for (int round = first; round < first + count; ++round) typed << valueFor(window, control, 0, round);
    return typed;
}

TEST(WalkData, ANumberBoxGetsEveryShapeInTurn)
{
    EXPECT_EQ(typedInRounds("frmLathe", "txtLathe(0)", 0, 7),
              QStringList({"12345678", "12345.67", "9999.999", "0.01234", "1.142857", "-1234.5", "-0.01"}));
}

TEST(WalkData, ABoxThatTakesNoNegativeGetsTheNegativeShapesSize)
{
    EXPECT_EQ(typedInRounds("frmIncent", "txtBWage", 5, 2), QStringList({"1234.5", "0.01"}));
}

TEST(WalkData, ABoxWithALimitGetsTheStartOfEachShape)
{
    EXPECT_EQ(valueFor("frmLathe", "txtLathe(0)", 4, 0), "1234");
    EXPECT_EQ(valueFor("frmLathe", "txtLathe(0)", 4, 5), "-123");
}

TEST(WalkData, TheRoundGroupsCoverEveryShapeOnceAndAWindowsRulesAfterThem)
{
    int next = 0;
    QStringList rules;
    for (const longestData::RoundGroup &group : longestData::roundGroupsOf("frmLCTpt")) {
        EXPECT_EQ(group.first, next) << group.name.toStdString();
        EXPECT_LE(group.count, 3) << group.name.toStdString();
        next = group.first + group.count;
        if (group.name.startsWith("WindowRules")) {
            rules << typedInRounds("frmLCTpt", "TxtNoCycles", group.first, group.count);
            // A box without rules keeps its longest value in the rule rounds.
            EXPECT_EQ(valueFor("frmLCTpt", "TxtFstTime", 0, group.first), "99.99999");
        } else {
            EXPECT_LT(group.first, 7) << group.name.toStdString();
        }
    }
    EXPECT_EQ(rules, QStringList({"9999", "10000", "9998", "10.5", "11", "10"}));
    // A window without rules has no rule rounds.
    EXPECT_EQ(longestData::roundGroupsOf("frmLathe").last().name, "Negative");
}

TEST(WalkData, ARowOfAnArrayGetsItsOwnValue)
{
    EXPECT_EQ(valueFor("frmLCReg", "Text2(0)", 0, 0), "01.23456");
    EXPECT_EQ(valueFor("frmLCReg", "Text2(9)", 0, 0), "91.23456");
    EXPECT_EQ(valueFor("frmLCReg", "Text3(0)", 0, 0), "99.99999");
    EXPECT_EQ(valueFor("frmLCReg", "Text3(9)", 0, 0), "09.99999");
}

TEST(WalkData, ANameBoxGetsEveryShapeOfNameInTheRoundsOfNumbers)
{
    EXPECT_EQ(typedInRounds("frmPareto", "Text3(0)", 0, 7),
              QStringList({"MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW",
                           "組立工程 検査 第一工場 北棟 鋳物部品の取付と穴径の測定作業及び記録と報告書類",
                           "<b>bold</b> part", "ÅÄÖÜ ÉÈ Œ INSPECT BORE WITH PLUG GAUGE X", "a < b > c",
                           "R&D & test", "Łódź €"}));
    // The box after it takes the short names of the rounds of two lengths.
    EXPECT_EQ(typedInRounds("frmPareto", "Text3(1)", 0, 2),
              QStringList({"MWMWMWMWMWMW", "組立工程 検査 第一工場"}));
    // The lifting task's box keeps 12 characters.
    EXPECT_EQ(valueFor("frmNIOSH", "txttasks", 12, 0), "MWMWMWMWMWMW");
    EXPECT_EQ(valueFor("frmNIOSH", "txttasks", 12, 1), "組立工程 検査 第一工場");
    EXPECT_EQ(valueFor("frmNIOSH", "txttasks", 12, 2), "<b>bold</b> ");
}

TEST(WalkData, TheRoundsOfShortNamesCarryASecondNameForOddPlacesEntriesAndBoxesNamedForIt)
{
    const struct {
        const char *window;
        const char *control;
        int entry;
        QStringList names;  // in rounds 1 to 7
    } cases[] = {
        // An array's boxes at even places take the first names, at odd ones
        // the short and the second names.
        {"frmPareto", "Text3(2)", 0,
         {"MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW",
          "組立工程 検査 第一工場 北棟 鋳物部品の取付と穴径の測定作業及び記録と報告書類", "<b>bold</b> part",
          "ÅÄÖÜ ÉÈ Œ INSPECT BORE WITH PLUG GAUGE X", "a < b > c", "R&D & test", "Łódź €"}},
        {"frmPareto", "Text3(3)", 0,
         {"MWMWMWMWMWMW", "組立工程 検査 第一工場", "Ligne \U00013000\U00013001", "6\" pipe, \"Main\"", "خط التجميع",
          "  press  ", "Łódź €"}},
        // A box named for it takes the second names, and the long first ones.
        {"frmPareto", "Text1", 0,
         {"MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW",
          "組立工程 検査 第一工場 北棟 鋳物部品の取付と穴径の測定作業及び記録と報告書類", "Ligne \U00013000\U00013001",
          "6\" pipe, \"Main\"", "خط التجميع", "  press  ", "Łódź €"}},
        // A box's second entry takes what an odd place takes.
        {"frmNIOSH", "txttasks", 1,
         {"MWMWMWMWMWMW", "組立工程 検査 第一工場", "Ligne \U00013000\U00013001", "6\" pipe, \"Ma", "خط التجميع",
          "  press  ", "Łódź €"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " entry " + std::to_string(c.entry));
        QStringList typed;
        for (int round = 0; round < 7; ++round)
            typed << valueFor(c.window, c.control, QString(c.control) == "txttasks" ? 12 : 0, round, c.entry);
        EXPECT_EQ(typed, c.names);
    }
    // A multi-line box takes both, a line each.
    EXPECT_EQ(longestData::longTextFor(4), "a < b > c\nخط التجميع");
    EXPECT_EQ(longestData::longTextFor(0), "MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW");
}

// A command whose caption reads as emptying the window is left out of the
// walk, unless it removes only what the user chose.
TEST(WalkData, TheWalkRunsADeleteThatRemovesOnlyTheChosen)
{
    const struct {
        const char *window;
        const char *name;
        const char *caption;
        bool runs;
    } cases[] = {
        {"frmNIOSH", "cmdDel", "Delete Task(s)", true},
        {"frmNIOSH", "cmdClear", "&Clear", false},
        {"frmPareto", "cmdDel", "Delete", false},
        {"frmPareto", "cmdDraw", "Draw Pareto Chart", true},
    };
    for (const auto &c : cases) {
        QPushButton button(QString::fromUtf8(c.caption));
        button.setObjectName(QString::fromUtf8(c.name));
        EXPECT_EQ(longestData::runs(QString::fromUtf8(c.window), &button), c.runs) << c.window << " " << c.name;
    }
}

}  // namespace
