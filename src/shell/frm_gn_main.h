#pragma once
// The main menu window: the only way into the tools. Its menus open every
// tool of the main program through the hand-off table, start the
// ergonomics program, show the about box and the help windows, and end
// the program.

#include "common/controls.h"
#include "common/form.h"

class QAction;
class QMenu;

class frmGNMain : public Form {
    Q_OBJECT
public:
    frmGNMain();
    static QString name();

    // Folder of the program file and "Vostrik" in it, fixed by the load.
    QString ErgonomicsProgramPath() const { return m_ergonomicsProgramPath; }

    // Writes the request word into "temp.ott" and starts the ergonomics
    // program; failures show the error box and change nothing else.
    void StartErgonomicsProgram(const QString &requestWord);

    QMenu *mnuGen;
    QAction *mnuAbout;
    QAction *mnuQuit;
    QMenu *mnuErgo;
    QAction *mnuNiosh;
    QAction *mnuAnthro;
    QMenu *mnuQM;
    QMenu *mnuWM;
    QMenu *mnuCognitive;
    QMenu *munApp;
    QMenu *mnuHelp;
    ControlArray<QAction> mnuETItem{QStringLiteral("mnuETItem")};
    ControlArray<QAction> mnuWMItem{QStringLiteral("mnuWMItem")};
    ControlArray<QAction> mnuAppItem{QStringLiteral("mnuAppItem")};

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildMenus();
    QMenu *addMenu(const QString &caption, const QString &name);
    QMenu *addSubmenu(QMenu *menu, const QString &caption, const QString &name);
    QAction *addArrayItem(QMenu *menu, ControlArray<QAction> &array, int index, const QString &caption);
    // A tool item of the hand-off table.
    QAction *addToolItem(QMenu *menu, const QString &caption, const QString &name);
    void addHelpItem(const QString &caption, const QString &name, const QString &helpWindow);

    // The shared click handlers of the item arrays.
    void mnuETItemClick(int index);
    void mnuWMItemClick(int index);
    void mnuAppItemClick(int index);
    void openToolOfItem(const QString &itemName);

    QString m_ergonomicsProgramPath;
    QString m_programFolder;
};
