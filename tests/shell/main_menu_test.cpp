// The main menu window: its look and its complete menu tree.
#include "shell_fixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// One node of a menu tree as the test compares it: the action's object name, its caption with any
// separator written as "-", and the node's children in their menu order.
struct Item {
    QString name;
    QString caption;  // "-" for a separator
    QList<Item> submenu;
};

// Walks the actions in their menu order and recurses into each action that carries a menu, so the
// list has the same shape as the menu bar. An action without an object name gives an empty name.
QList<Item> actualItems(const QList<QAction *> &actions)
{
    QList<Item> items;
    for (QAction *a : actions) {
        // A separator's own text is ignored, so the expected tree can write every separator as
        // "-".
        Item item{a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), {}};
        if (a->menu()) item.submenu = actualItems(a->menu()->actions());
        items << item;
    }
    return items;
}

// Flattens a tree into one line per item, the name followed by the quoted caption, each level
// indented two more spaces. For example, a "mnuQuit" child of "mnuGen" becomes the line `  mnuQuit
// "e&Xit"`. Comparing two such strings means a failure prints both whole trees, not just the first
// field that differs.
QString describe(const QList<Item> &items, const QString &indent = QString())
{
    QString out;
    for (const Item &i : items) {
        out += indent + i.name + " \"" + i.caption + "\"\n";
        out += describe(i.submenu, indent + "  ");
    }
    return out;
}

// Order matters at every level. Captions keep their ampersands because the action text keeps them.
const QList<Item> expectedTree = {
    {"mnuGen",
     "&General",
     {{"mnuAbout", "&About Kestrovania", {}}, {"mnuBar", "-", {}}, {"mnuQuit", "e&Xit", {}}}},
    {"mnuErgo",
     "&Ergonomics",
     {{"mnuNiosh", "&NIOSH Lifting Guide", {}},
      {"mnuAnthro", "&Anthropometry", {}},
      {"mnuCTD", "&CTD Checklist", {}},
      {"mnuEnvDes",
       "Environmental &Design",
       {{"mnuNoise", "Noise", {}}, {"mnuIllum", "Illumination", {}}, {"mnuHeatStress", "Heat Stress", {}}}}}},
    {"mnuQM",
     "&Quantitative-Methods",
     {{"mnuExTools",
       "&Exploratory Tools",
       {{"mnuETItem(0)", "&PARETO Charts", {}}, {"mnuETItem(1)", "&GANTT Chart", {}}}},
      {"mnuFPC", "&Flow Process Chart", {}},
      {"mnuManMC", "Worker-Machine &Relationship", {}},
      {"mnuLB", "&Line Balancing", {}}}},
    {"mnuWM",
     "&Work Measurement",
     {{"mnuWMItem(0)", "&Time Study", {}},
      {"mnuWMItem(1)",
       "&Standard Data",
       {{"mnuDrill", "&Drilling", {}}, {"mnuLathe", "&Lathe", {}}, {"mnuMill", "&Milling", {}}}},
      {"mnuWMItem(2)", "&Work Sampling", {}}}},
    {"mnuCognitive",
     "&Cognitive Experiment",
     {{"mnuSimple", "Simple Reaction Time", {}},
      {"mnuChoice", "Choice Reaction Time", {}},
      {"mnuPsycho", "Psychophysics", {}},
      {"mnuFitts", "Fitts Tapping Task", {}},
      {"mnuMemorySpan", "Short-Term Memory Span", {}},
      {"mnuStroop", "Stroop Test", {}},
      {"mnuInspection", "Visual Inspection", {}}}},
    {"munApp",
     "&Applications...",
     {{"mnuAppItem(1)", "&Break-Even Analysis", {}},
      {"mnuAppItem(2)", "&Incentives", {}},
      {"mnuAppItem(3)", "&Learning Curves", {}},
      {"mnuAppItem(4)", "&Value Engineering", {}}}},
    {"mnuHelp",
     "&Help",
     {{"mnuhlpBreakEven", "Break-Even Analysis", {}},
      {"mnuHlpFPC", "Flow Process Chart", {}},
      {"mnuHlpLC", "Learning Curve", {}},
      {"mnuhlpLB", "Line Balancing", {}},
      {"mnuHlpSd", "Standard Data", {}},
      {"mnuhlpTSDE", "Time Study", {}},
      {"mnuhlpValeEng", "Value Engineering", {}},
      {"mnuHlpWs", "Work Sampling", {}}}},
};

using MainMenu = ShellTest;

TEST_F(MainMenu, HasEveryMenuItemWithItsNameCaptionAndPlace)
{
    frmGNMain *menu = showMainMenu();
    // Both sides go through describe, so a missing, extra or moved item shows up as a difference
    // between two readable texts.
    EXPECT_EQ(describe(actualItems(menu->menuBar()->actions())), describe(expectedTree));
}

TEST_F(MainMenu, IsTheBlueOlvenmarkWindowOfFixedSizeWithoutMinimiseOrMaximise)
{
    frmGNMain *menu = showMainMenu();
    EXPECT_EQ(menu->windowTitle(), "Olvenmark");
    // The colour is read from the central widget's palette, because that widget's Window role is
    // what fills the menu's area.
    EXPECT_EQ(menu->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(menu->minimumSize(), menu->maximumSize());
    EXPECT_EQ(menu->size(), QSize(twips(10335), twips(5460)));
}

TEST_F(MainMenu, StandardDataHeadingOpensNoTool)
{
    showMainMenu();
    // mnuWMItem(1) carries the Standard Data submenu. Triggering the heading itself must not open
    // anything.
    ui::menuItem("frmGNMain", "mnuWMItem(1)")->trigger();
    EXPECT_TRUE(ui::isShown("frmGNMain"));
    EXPECT_TRUE(ui::isEnabled("frmGNMain"));
    // Only the main menu being loaded proves that no tool window was loaded, not even a hidden
    // one.
    EXPECT_EQ(forms::loadedNames(), QStringList{"frmGNMain"});
}

}  // namespace
