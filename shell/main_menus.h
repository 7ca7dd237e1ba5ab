// MainMenus: every menu of the main window (menu bar, context, drop-down, tray, previous year).
#pragma once

#include "command/command.h"
#include "record_databases/module/item_name_targets.h"
#include "settings/program_settings.h"
#include "shell/menu_table.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace zlatkor {

// Builds the menus into the window and reports every entry as a Command; opens nothing
// itself. Shortcuts belong to the menu-bar and context-menu entries only, so each key
// sequence has one owner in the window.
class MainMenus : public QObject, public ItemNameTargets {
    Q_OBJECT
public:
    // `iniFile` is the settings file whose section `Nastaveni` decides the tray submenus.
    MainMenus(QMainWindow* window, const ProgramSettings& settings);
    ~MainMenus() override;

    // By object name; nullptr when there is none.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;

    QMenu* contextMenu() const;            // `PopupMenu1`
    QMenu* monthDropDown() const;          // large button "Databáze  " and the start menu
    QMenu* monthChartDropDown() const;     // month charts
    QMenu* groupDropDown(int group) const; // large buttons 4 and 9 and the start menu
    QMenu* groupChartDropDown(int group) const;
    // The chart drop-down of a database kind (0 months, 1 and 2 the groups); null otherwise.
    QMenu* chartDropDown(int databaseKind) const;
    QMenu* trayMenu() const;
    QMenu* previousYearMenu() const; // "&Databáze předešlého roku"

    // Creation steps and the settings dialog.
    void setMonthMenuVisible(bool visible);            // "D&atabáze" (`DatabazeMesic`)
    void setGroupMenuVisible(int group, bool visible); // `DatabazeUzv`, `DatabazeUzv2`
    void setConsumptionMenuVisible(bool visible);      // "Evidence &spotřeby" (`Esp`)
    void setWaterEntryVisible(bool visible);           // `Voda`
    void setElectricityEntryVisible(bool visible);     // `Elekt`
    void setGasEntryVisible(bool visible);             // `Plyn`
    void setExitMenuVisible(bool visible);             // "X" (`X`)
    void setPreviousYearMenuVisible(bool visible);
    void setRestoreEntryVisible(bool visible); // tray "Zobrazení"
    void setMoveModeChecked(bool checked);     // "Manipulace s pozicí tlačítkek"

    // Names of last year's record databases (`NastavJmenaStareDatabaze`).
    void setPreviousYearGroupTitle(int group, const QString& text);
    void setPreviousYearEntry(int group, int n, const QString& text);
    QString previousYearEntry(int group, int n) const;

    // The title the group's database menu shows now: its name or the placeholder.
    QString currentGroupTitle(int group) const;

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
    using CommandMaker = std::function<Command()>;

    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                      MenuPicture picture, CommandMaker make);
    QAction* addFixedEntry(QMenu* menu, const MenuEntry& entry);
    void addFixedEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
    QMenu* addSubmenu(QMenu* parent, const QString& name, const QString& title,
                      const QString& hint = QString(), MenuPicture picture = MenuPicture::None);
    QMenu* newPopup(const QString& name);
    void giveShortcut(QAction* action, const QString& keys);

    void buildMenuBar();
    void buildMonthMenu(QMenu* menu);
    void buildGroupMenu(QMenu* menu, int group);
    void buildPrintMenu(QMenu* menu);
    void buildPreviousYearMenu(QMenu* menu);
    void buildSettingsMenu(QMenu* menu);
    void buildContextMenu();
    void buildDropDowns();
    void buildTrayMenu();
    void addMonthEntries(QMenu* menu, const QString& suffix, MenuPicture picture);
    void addRecordEntries(QMenu* menu, int group, const QString& suffix, MenuPicture picture);
    void addMonthCharts(QMenu* menu, const QString& name, const QString& suffix, bool dropDown);
    void addRecordCharts(QMenu* menu, int group, const QString& name, const QString& suffix);

    void refreshGroupDropDown(int group);
    void refreshGroupChartDropDown(int group);
    void refreshTrayMenu();
    void setActionText(const QString& name, const QString& text);
    void setMenuVisible(const QString& name, bool visible);
    void setActionVisible(const QString& name, bool visible);
    QString actionText(const QString& name) const;

    QMainWindow* m_window;
    ProgramSettings m_settings;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
};

} // namespace zlatkor
