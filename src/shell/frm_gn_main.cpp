// The main menu window: layout, menu tree and item handlers.
#include "common/controls.h"
#include "shell/frm_about.h"
#include "shell/frm_gn_main.h"

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "shell/artwork.h"
#include "shell/hand_off_table.h"
#include "shell/help_topics.h"
#include "common/program_life.h"
#include "common/core/tool_request_file.h"

#include <QDir>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The engraved rule under the menu bar: a grey line over a white one.
QWidget *engravedRule(QWidget *parent)
{
    // The two one-pixel frames stack with no margin or spacing, so the rule is two pixels tall; it
    // carries the name "Line1".
    auto *rule = new QWidget(parent);
    rule->setObjectName(QStringLiteral("Line1"));
    auto *layout = new QVBoxLayout(rule);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const QColor &colour : {QColor(128, 128, 128), QColor(255, 255, 255)}) {
        auto *line = new QFrame(rule);
        line->setFixedHeight(1);
        setFaceColour(line, colour);
        layout->addWidget(line);
    }
    return rule;
}

}  // namespace

QString frmGNMain::name()
{
    return handOff::MainMenu;
}

frmGNMain::frmGNMain() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("Olvenmark"));
    setWindowIcon(shell::programIcon());
    setFixedSize(twips(10335), twips(5460));
    move(twips(1365), twips(1635));

    auto *central = new QWidget(this);
    // The blue central widget holds the rule at the top; the stretch below it keeps the rule
    // pressed against the menu bar.
    setFaceColour(central, QColor(0, 0, 255));
    setCentralWidget(central);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(engravedRule(central));
    layout->addStretch();

    buildMenus();
}

QMenu *frmGNMain::addMenu(const QString &caption, const QString &name)
{
    QMenu *menu = addNamedMenu(menuBar(), name, caption);
    // The menu bar entry's action gets the name as well, so the top menu can be found by name both
    // as a menu and as an action.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu *frmGNMain::addSubmenu(QMenu *parent, const QString &caption, const QString &name)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(name);
    // Both the submenu and the action that opens it carry the name; for Standard Data that name is
    // "mnuWMItem(1)", even though the heading is not an element of mnuWMItem.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *frmGNMain::addArrayItem(QMenu *menu, ControlArray<QAction> &array, int index, const QString &caption)
{
    // Click handlers for array elements are connected at the end of buildMenus, over
    // array.indexes(), so an element added after buildMenus runs would get no handler.
    QAction *item = array.add(this, index);
    item->setText(caption);
    menu->addAction(item);
    return item;
}

QAction *frmGNMain::addToolItem(QMenu *menu, const QString &caption, const QString &name)
{
    QAction *item = addMenuItem(menu, name, caption);
    // The item's own name is the key that openToolOfItem looks up in the hand-off table, so
    // renaming an item without updating the table leaves it doing nothing.
    formEvents::onClick(item, [this, name] { openToolOfItem(name); });
    return item;
}

void frmGNMain::addHelpItem(const QString &caption, const QString &name, const QString &helpWindow)
{
    QAction *item = addMenuItem(mnuHelp, name, caption);
    // Help items show their window by name directly, with no table lookup.
    formEvents::onClick(item, [helpWindow] { forms::show(helpWindow); });
}

void frmGNMain::buildMenus()
{
    // Menus appear on the bar in the order they are added here.
    mnuGen = addMenu(QStringLiteral("&General"), QStringLiteral("mnuGen"));
    mnuAbout = addMenuItem(mnuGen, QStringLiteral("mnuAbout"), QStringLiteral("&About Kestrovania"));
    mnuGen->addSeparator()->setObjectName(QStringLiteral("mnuBar"));
    mnuQuit = addMenuItem(mnuGen, QStringLiteral("mnuQuit"), QStringLiteral("e&Xit"));
    formEvents::onClick(mnuAbout, [] { forms::show(frmAbout::name()); });
    formEvents::onClick(mnuQuit, [] { programLife::endProgram(); });

    mnuErgo = addMenu(QStringLiteral("&Ergonomics"), QStringLiteral("mnuErgo"));
    mnuNiosh = addMenuItem(mnuErgo, QStringLiteral("mnuNiosh"), QStringLiteral("&NIOSH Lifting Guide"));
    mnuAnthro = addMenuItem(mnuErgo, QStringLiteral("mnuAnthro"), QStringLiteral("&Anthropometry"));
    formEvents::onClick(mnuNiosh, [this] { StartErgonomicsProgram(toolRequest::Niosh); });
    formEvents::onClick(mnuAnthro, [this] { StartErgonomicsProgram(toolRequest::Anthro); });
    addToolItem(mnuErgo, QStringLiteral("&CTD Checklist"), QStringLiteral("mnuCTD"));
    QMenu *mnuEnvDes =
        addSubmenu(mnuErgo, QStringLiteral("Environmental &Design"), QStringLiteral("mnuEnvDes"));
    addToolItem(mnuEnvDes, QStringLiteral("Noise"), QStringLiteral("mnuNoise"));
    addToolItem(mnuEnvDes, QStringLiteral("Illumination"), QStringLiteral("mnuIllum"));
    addToolItem(mnuEnvDes, QStringLiteral("Heat Stress"), QStringLiteral("mnuHeatStress"));

    mnuQM = addMenu(QStringLiteral("&Quantitative-Methods"), QStringLiteral("mnuQM"));
    QMenu *mnuExTools = addSubmenu(mnuQM, QStringLiteral("&Exploratory Tools"), QStringLiteral("mnuExTools"));
    addArrayItem(mnuExTools, mnuETItem, 0, QStringLiteral("&PARETO Charts"));
    addArrayItem(mnuExTools, mnuETItem, 1, QStringLiteral("&GANTT Chart"));
    addToolItem(mnuQM, QStringLiteral("&Flow Process Chart"), QStringLiteral("mnuFPC"));
    addToolItem(mnuQM, QStringLiteral("Worker-Machine &Relationship"), QStringLiteral("mnuManMC"));
    addToolItem(mnuQM, QStringLiteral("&Line Balancing"), QStringLiteral("mnuLB"));

    mnuWM = addMenu(QStringLiteral("&Work Measurement"), QStringLiteral("mnuWM"));
    // mnuWMItem holds only elements 0 and 2; the Standard Data heading sits between them as a
    // submenu.
    addArrayItem(mnuWM, mnuWMItem, 0, QStringLiteral("&Time Study"));
    // Element 1 is the "&Standard Data" heading: choosing it only opens its submenu.
    QMenu *standardData = addSubmenu(mnuWM, QStringLiteral("&Standard Data"), QStringLiteral("mnuWMItem(1)"));
    addToolItem(standardData, QStringLiteral("&Drilling"), QStringLiteral("mnuDrill"));
    addToolItem(standardData, QStringLiteral("&Lathe"), QStringLiteral("mnuLathe"));
    addToolItem(standardData, QStringLiteral("&Milling"), QStringLiteral("mnuMill"));
    addArrayItem(mnuWM, mnuWMItem, 2, QStringLiteral("&Work Sampling"));

    mnuCognitive = addMenu(QStringLiteral("&Cognitive Experiment"), QStringLiteral("mnuCognitive"));
    addToolItem(mnuCognitive, QStringLiteral("Simple Reaction Time"), QStringLiteral("mnuSimple"));
    addToolItem(mnuCognitive, QStringLiteral("Choice Reaction Time"), QStringLiteral("mnuChoice"));
    addToolItem(mnuCognitive, QStringLiteral("Psychophysics"), QStringLiteral("mnuPsycho"));
    addToolItem(mnuCognitive, QStringLiteral("Fitts Tapping Task"), QStringLiteral("mnuFitts"));
    addToolItem(mnuCognitive, QStringLiteral("Short-Term Memory Span"), QStringLiteral("mnuMemorySpan"));
    addToolItem(mnuCognitive, QStringLiteral("Stroop Test"), QStringLiteral("mnuStroop"));
    addToolItem(mnuCognitive, QStringLiteral("Visual Inspection"), QStringLiteral("mnuInspection"));

    munApp = addMenu(QStringLiteral("&Applications..."), QStringLiteral("munApp"));
    // mnuAppItem starts at index 1 and has no element 0.
    addArrayItem(munApp, mnuAppItem, 1, QStringLiteral("&Break-Even Analysis"));
    addArrayItem(munApp, mnuAppItem, 2, QStringLiteral("&Incentives"));
    addArrayItem(munApp, mnuAppItem, 3, QStringLiteral("&Learning Curves"));
    addArrayItem(munApp, mnuAppItem, 4, QStringLiteral("&Value Engineering"));

    mnuHelp = addMenu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    addHelpItem(QStringLiteral("Break-Even Analysis"), QStringLiteral("mnuhlpBreakEven"),
                shell::helpWindows::breakEven());
    addHelpItem(QStringLiteral("Flow Process Chart"), QStringLiteral("mnuHlpFPC"),
                shell::helpWindows::flowProcessChart());
    addHelpItem(QStringLiteral("Learning Curve"), QStringLiteral("mnuHlpLC"), shell::helpWindows::learningCurve());
    addHelpItem(QStringLiteral("Line Balancing"), QStringLiteral("mnuhlpLB"), shell::helpWindows::lineBalancing());
    addHelpItem(QStringLiteral("Standard Data"), QStringLiteral("mnuHlpSd"), shell::helpWindows::standardData());
    addHelpItem(QStringLiteral("Time Study"), QStringLiteral("mnuhlpTSDE"), shell::helpWindows::timeStudy());
    addHelpItem(QStringLiteral("Value Engineering"), QStringLiteral("mnuhlpValeEng"),
                shell::helpWindows::valueEngineering());
    addHelpItem(QStringLiteral("Work Sampling"), QStringLiteral("mnuHlpWs"), shell::helpWindows::workSampling());

    // Each handler captures its element's index, so one click function per array serves all of
    // that array's items.
    for (int index : mnuETItem.indexes())
        formEvents::onClick(mnuETItem[index], [this, index] { mnuETItemClick(index); });
    for (int index : mnuWMItem.indexes())
        formEvents::onClick(mnuWMItem[index], [this, index] { mnuWMItemClick(index); });
    for (int index : mnuAppItem.indexes())
        formEvents::onClick(mnuAppItem[index], [this, index] { mnuAppItemClick(index); });
}

void frmGNMain::formLoad()
{
    // The program's own folder becomes the current one; the ergonomics
    // program and the request file are found there and nowhere else, so a
    // folder that cannot be made current changes nothing below.
    m_programFolder = programLife::programFolder();
    // With a program folder of /opt/kv, the ergonomics program path becomes /opt/kv/Vostrik.
    QDir::setCurrent(m_programFolder);
    m_ergonomicsProgramPath = m_programFolder + QStringLiteral("/Vostrik");
}

void frmGNMain::formUnload()
{
    // Closing the main menu ends the program; nothing is asked or saved.
    programLife::endProgram();
}

void frmGNMain::mnuETItemClick(int index)
{
    // The element's array name, built from the base name and the index, is looked up exactly like
    // a tool item's own name.
    openToolOfItem(arrayName(mnuETItem.baseName(), index));
}

void frmGNMain::mnuWMItemClick(int index)
{
    if (index == 1) return;  // the "&Standard Data" heading opens no tool
    openToolOfItem(arrayName(mnuWMItem.baseName(), index));
}

void frmGNMain::mnuAppItemClick(int index)
{
    openToolOfItem(arrayName(mnuAppItem.baseName(), index));
}

void frmGNMain::openToolOfItem(const QString &itemName)
{
    // An item name with no entry in the hand-off table opens nothing and shows no message.
    if (const auto entry = shell::toolEntryForMenuItem(itemName)) shell::openToolOfRow(*entry);
}

void frmGNMain::StartErgonomicsProgram(const QString &requestWord)
{
    // The request is complete on disk before the program that reads it starts.
    int error = toolRequest::write(m_programFolder, requestWord);
    // The start is tried only after a successful write, so a failed write means the ergonomics
    // program never starts against an earlier request file.
    if (error == 0) error = services().processes->startDetached(m_ergonomicsProgramPath);
    // Both steps return 0 on success, so whichever of them failed supplies the number that
    // errorBoxText turns into the message.
    if (error != 0) showMessage(errorBoxText(error));
}
