// MainMenus: every menu of the main window (menu bar, context, drop-down, tray, previous year).
#pragma once

#include "record_databases/item_name_targets.h"
#include "shell/commands.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace zlatkor {

struct MenuEntry;

// Builds the menus into the window and reports every entry as a Command; opens nothing
// itself. Shortcuts belong to the menu-bar and context-menu entries only, so each key
// sequence has one owner in the window.
class MainMenus : public QObject, public ItemNameTargets {
    Q_OBJECT
public:
    // `iniFile` is the settings file whose section `Nastaveni` decides the tray submenus.
    MainMenus(QMainWindow* window, const QString& iniFile);
    ~MainMenus() override;

    // By object name; nullptr when there is none.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;

    QMenu* contextMenu() const;              // `PopupMenu1`
    QMenu* monthDropDown() const;            // large button "Databáze  " and the start menu
    QMenu* monthChartDropDown() const;       // month charts
    QMenu* groupDropDown(int group) const;   // large buttons 4 and 9 and the start menu
    QMenu* groupChartDropDown(int group) const;
    QMenu* trayMenu() const;
    QMenu* previousYearMenu() const;         // "&Databáze předešlého roku"

    // Creation steps and the settings dialog.
    void setMonthMenuVisible(bool visible);              // "D&atabáze" (`DatabazeMesic`)
    void setGroupMenuVisible(int group, bool visible);   // `DatabazeUzv`, `DatabazeUzv2`
    void setConsumptionMenuVisible(bool visible);        // "Evidence &spotřeby" (`Esp`)
    void setWaterEntryVisible(bool visible);             // `Voda`
    void setElectricityEntryVisible(bool visible);       // `Elekt`
    void setGasEntryVisible(bool visible);               // `Plyn`
    void setExitMenuVisible(bool visible);               // "X" (`X`)
    void setPreviousYearMenuVisible(bool visible);
    void setRestoreEntryVisible(bool visible);           // tray "Zobrazení"
    void setMoveModeChecked(bool checked);               // "Manipulace s pozicí tlačítkek"

    // Names of last year's record databases (`NastavJmenaStareDatabaze`).
    void setPreviousYearGroupTitle(int group, const QString& text);
    void setPreviousYearEntry(int group, int n, const QString& text);
    QString previousYearEntry(int group, int n) const;

    // ItemNameTargets
    void setGroupTitle(int group, const QString& text) override;
    void setGroupButtonCaption(int group, const QString& text) override;
    void setDatabaseEntry(int group, int n, const QString& text) override;
    QString databaseEntry(int group, int n) const override;
    void setChartAndPrintEntries(int group, int n, const QString& text) override;

signals:
    void commandTriggered(const zlatkor::Command& command);
    // The large group buttons belong to the main window.
    void groupButtonCaptionChanged(int group, const QString& text);

private:
    class Builder;
    friend class Builder;

    QAction* addEntry(QMenu* menu, const MenuEntry& entry);
    QMenu* addSubmenu(QMenu* parent, const QString& name, const QString& title,
                      const QString& hint = QString());
    void registerMenu(QMenu* menu, const QString& name);
    Command commandFor(const QString& actionName) const;
    void refreshGroupDropDown(int group);
    void refreshGroupChartDropDown(int group);
    void refreshTrayMenu();

    QMainWindow* m_window;
    QString m_iniFile;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QAction*, std::function<Command()>> m_commands;
};

} // namespace zlatkor
