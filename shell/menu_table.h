// Menu table: captions, hints, shortcuts and pictures of the main window's menu entries.
#pragma once

#include "command/command.h"

#include <QString>

#include <vector>

namespace zlatkor {

// Small pictures of the menu entries (menu_icons.h draws or loads them).
enum class MenuPicture {
    None,
    Month,
    RecordDatabase,
    Folder,
    Charts,
    LineChart,
    ColumnChart,
    Column3DChart,
    PieChart,
    YearChart,
    Print,
    Calculator,
    Calendar,
    Addresses,
    PhoneList,
    AreaCodes,
    Consumption,
    Water,
    Electricity,
    Gas,
    Settings,
    ItemNames,
    InfoText,
    Payments,
    Alarm,
    Background,
    NoBackground,
    OpenBackground,
    Backup,
    SaveBackup,
    OpenBackup,
    Help,
    Tips,
    About,
    Exit,
    ShowWindow,
    MoveButtons,
    CentreButtons,
};

// The picture strips of the pop-up menus; an entry's tag t (1..16) shows picture t - 1.
enum class PictureStrip {
    Pic,    // context menu
    Ico,    // tray menu, month and group drop-down menus
    GlGraf, // chart drop-down menus
};
// Picture of `tag` in `strip`; None for tag 0 and for tags past the strip's end.
MenuPicture stripPicture(PictureStrip strip, int tag);

// Tags used in the strips.
inline constexpr int IcoMonth = 1;
inline constexpr int IcoRecordDatabase = 2;
inline constexpr int IcoFolder = 3;
inline constexpr int IcoShowWindow = 4;
inline constexpr int IcoExit = 5;
inline constexpr int PicCalculator = 1;
inline constexpr int PicExit = 2;
inline constexpr int PicMoveButtons = 3;
inline constexpr int PicCentreButtons = 4;
inline constexpr int GlGrafLine = 1; // line, column, 3D column, pie, year follow in order

// Months 1..12.
QString monthEntryCaption(int month);     // main menu: "Leden"
QString monthDropDownCaption(int month);  // drop-down menus: "1. Leden"
QString monthHint(int month);             // "Obsahuje záznamy měsíce Ledna"
QString previousYearMonthHint(int month); // "Loňská databáze Leden"
QString monthShortcut(int month);         // "F1"
QString monthStem(int month);             // object-name stem: "Leden", "Unor"

// Record database n (1..12) of group 1 or 2.
QString recordShortcut(int group, int n); // "Ctrl+F1", "Shift+F1"
// Design caption of an unnamed entry, also last year's default: "1. " and 19 hyphens.
QString designRecordCaption(int n);
QString recordHint(int n);             // "Uživatelská databáze č.1"
QString previousYearRecordHint(int n); // "Loňská databáze č.1"
QString recordStem(int group, int n);  // object-name stem: "VlDt1", "VlD1"
QString groupTitle(int group);         // "Skupina databáze 1"
QString groupButtonCaption(int group); // "Skupina dat. 1"
QString trayGroupTitle(int group);     // "Uživatelská dat. 1"

// The four chart submenus, in menu order.
struct ChartKind {
    QString stem;     // object names: "Krivka"
    QString submenu;  // "Křivkové grafy"
    QString kind;     // `TForm4.Graf` of a table chart; "" for the column chart
    QString yearKind; // `TForm4.Graf` of the year chart: "RKrivkovy"
    QString hint;     // hint of its entries
    MenuPicture picture;
};
const std::vector<ChartKind>& chartKinds();
QString yearChartCaption(int chartIndex, bool dropDown); // "Roční Graf" / "Roční graf"

// One fixed entry (tools, settings, program).
struct MenuEntry {
    QString name; // object name
    QString caption;
    QString shortcut; // portable key text, empty for none
    QString hint;     // "short|long" or one text for both
    MenuPicture picture = MenuPicture::None;
    Command command;
};

// Fixed entries by menu, in menu order; an empty name is a separator.
const std::vector<MenuEntry>& exitMenuEntries();       // "X"
const std::vector<MenuEntry>& consumptionEntries();    // "Evidence &spotřeby"
const std::vector<MenuEntry>& phoneMenuEntries();      // "T&elefonní seznam"
const std::vector<MenuEntry>& addressMenuEntries();    // "Adres&y"
const std::vector<MenuEntry>& calendarMenuEntries();   // "&Kalendář"
const std::vector<MenuEntry>& settingsEntriesBefore(); // "&Nastavení" before its submenus
const std::vector<MenuEntry>& backgroundEntries();     // "Nastav obrázk&ové pozadí"
const std::vector<MenuEntry>& backupEntries();         // "Zálohová&ní"
const std::vector<MenuEntry>& infoMenuEntries();       // "&Informace"
const std::vector<MenuEntry>& contextMenuEntries();    // `PopupMenu1`
const std::vector<MenuEntry>& previousYearConsumptionEntries();

// Top-level menus of the menu bar, in order.
struct TopMenu {
    QString name;
    QString title;
    QString hint;
};
const std::vector<TopMenu>& topMenus();

} // namespace zlatkor
