#include "shell/menu_table.h"

#include "record_databases/module/item_names_placeholders.h"
#include "storage/data_folders.h"

namespace zlatkor {

namespace {

// "Obsahuje záznamy měsíce …" takes the month in the genitive.
const char* const monthGenitives[12] = {"Ledna",  "Února",  "Března",    "Dubna",
                                        "Května", "Června", "Července",  "Srpna",
                                        "Září",   "Října",  "Listopadu", "Prosince"};

bool validMonth(int month) {
    return month >= 1 && month <= 12;
}

bool validGroup(int group) {
    return group == 1 || group == 2;
}

MenuEntry entry(const char* name, const char* caption, const char* shortcut, const char* hint,
                MenuPicture picture, const Command& command) {
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            QString::fromLatin1(shortcut),
            QString::fromUtf8(hint),
            picture,
            command};
}

MenuEntry separator() {
    return {};
}

} // namespace

MenuPicture stripPicture(PictureStrip strip, int tag) {
    static const std::vector<MenuPicture> pic = {MenuPicture::Calculator, MenuPicture::Exit,
                                                 MenuPicture::MoveButtons,
                                                 MenuPicture::CentreButtons};
    static const std::vector<MenuPicture> ico = {MenuPicture::Month, MenuPicture::RecordDatabase,
                                                 MenuPicture::Folder, MenuPicture::ShowWindow,
                                                 MenuPicture::Exit};
    static const std::vector<MenuPicture> glGraf = {
        MenuPicture::LineChart, MenuPicture::ColumnChart, MenuPicture::Column3DChart,
        MenuPicture::PieChart, MenuPicture::YearChart};
    const std::vector<MenuPicture>& pictures = strip == PictureStrip::Pic   ? pic
                                               : strip == PictureStrip::Ico ? ico
                                                                            : glGraf;
    if (tag < 1 || tag > 16 || tag > int(pictures.size()))
        return MenuPicture::None;
    return pictures[tag - 1];
}

QString monthEntryCaption(int month) {
    return monthName(month);
}

QString monthDropDownCaption(int month) {
    return validMonth(month) ? QStringLiteral("%1. %2").arg(month).arg(monthName(month))
                             : QString();
}

QString monthHint(int month) {
    return validMonth(month) ? QStringLiteral("Obsahuje záznamy měsíce ") +
                                   QString::fromUtf8(monthGenitives[month - 1])
                             : QString();
}

QString previousYearMonthHint(int month) {
    return validMonth(month) ? QStringLiteral("Loňská databáze ") + monthName(month) : QString();
}

QString monthShortcut(int month) {
    return validMonth(month) ? QStringLiteral("F%1").arg(month) : QString();
}

QString monthStem(int month) {
    return monthFileName(month).chopped(3); // without ".db"
}

QString recordShortcut(int group, int n) {
    if (recordFileName(group, n).isEmpty())
        return {};
    return (group == 1 ? QStringLiteral("Ctrl+F") : QStringLiteral("Shift+F")) + QString::number(n);
}

QString designRecordCaption(int n) {
    return QStringLiteral("%1. ").arg(n) + QString(19, QLatin1Char('-'));
}

QString recordHint(int n) {
    return QStringLiteral("Uživatelská databáze č.%1").arg(n);
}

QString previousYearRecordHint(int n) {
    return QStringLiteral("Loňská databáze č.%1").arg(n);
}

QString recordStem(int group, int n) {
    return (group == 1 ? QStringLiteral("VlDt") : QStringLiteral("VlD")) + QString::number(n);
}

QString groupTitle(int group) {
    return groupTitlePlaceholder(group);
}

QString groupButtonCaption(int group) {
    return groupButtonPlaceholder(group);
}

QString trayGroupTitle(int group) {
    return validGroup(group) ? QStringLiteral("Uživatelská dat. %1").arg(group) : QString();
}

const std::vector<ChartKind>& chartKinds() {
    static const std::vector<ChartKind> kinds = {
        {"Krivka", "Křivkové grafy", "Krivkovy", "RKrivkovy", "Křivkový graf databáze",
         MenuPicture::LineChart},
        {"Sloupec", "Sloupcové grafy", "", "RSloupcovy", "Sloupcový graf databáze",
         MenuPicture::ColumnChart},
        {"Sloupec3D", "Sloupcové 3D grafy", "Sl3D", "RSloupcovy3D", "Sloupcový 3D graf databáze",
         MenuPicture::Column3DChart},
        {"Kolac", "Koláčové grafy", "KOLAC", "RKOLAC", "Koláčový graf databáze",
         MenuPicture::PieChart},
    };
    return kinds;
}

QString yearChartCaption(int chartIndex, bool dropDown) {
    // One menu spells it with a small "g": the pie submenu of the month chart drop-down.
    const bool small = dropDown && chartIndex == 3;
    return small ? QStringLiteral("Roční graf") : QStringLiteral("Roční Graf");
}

const std::vector<MenuEntry>& exitMenuEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Konec1", "&Konec", "Alt+X", "Konec|Zavře tento program", MenuPicture::Exit,
              plainCommand(CommandKind::CloseProgram)),
    };
    return entries;
}

const std::vector<MenuEntry>& consumptionEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Voda1", "Teplá, studená &voda", "Ctrl+V",
              "Voda|Klikněte a otevře se databáze spotřeby vody", MenuPicture::Water,
              toolCommand(ToolWindowKind::Water)),
        entry("Elektrina1", "&Elektřina", "Ctrl+E",
              "Elektřina|Klikněte a otevře se databáze spotřeby Elektřiny",
              MenuPicture::Electricity, toolCommand(ToolWindowKind::Electricity)),
        entry("Plyn1", "P&lyn", "Ctrl+L", "Plyn|Klikněte a otevře se databáze spotřeby Plynu",
              MenuPicture::Gas, toolCommand(ToolWindowKind::Gas)),
    };
    return entries;
}

const std::vector<MenuEntry>& phoneMenuEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("TelSeznam1", "Telefonní s&eznam", "Ctrl+T",
              "Telefonní seznam|Otevře telefonní seznam", MenuPicture::PhoneList,
              toolCommand(ToolWindowKind::PhoneList)),
        entry("Predvolby1", "&Předvolby v ČR", "Ctrl+P",
              "Předvolby|Předvolby telefonních čísel v České Republice", MenuPicture::AreaCodes,
              outsideProgramCommand(QStringLiteral("prec.exe"))),
    };
    return entries;
}

const std::vector<MenuEntry>& addressMenuEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Adresy1", "Ad&resy", "Ctrl+A", "Seznam adres|Otevře seznam adres",
              MenuPicture::Addresses, toolCommand(ToolWindowKind::Addresses)),
    };
    return entries;
}

const std::vector<MenuEntry>& calendarMenuEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Kalendar1", "K&alendář", "Ctrl+K", "Kalendář|Aktivuj Kalendář",
              MenuPicture::Calendar, toolCommand(ToolWindowKind::Calendar)),
    };
    return entries;
}

const std::vector<MenuEntry>& settingsEntriesBefore() {
    const char* itemNamesHint = "Názvy položek|Nastavení názvů položek v uživatelské databázi";
    static const std::vector<MenuEntry> entries = {
        entry("Vlastnosti1", "&Vlastnosti", "", "Vlastnosti|Nastavení vlastností programu",
              MenuPicture::Settings, toolCommand(ToolWindowKind::Settings)),
        separator(),
        entry("NazvyPolozek1", "Názvy &položek 1. skupiny", "", itemNamesHint,
              MenuPicture::ItemNames, toolCommand(ToolWindowKind::ItemNames1)),
        entry("NazvyPolozek2", "Ná&zvy položek 2. skupiny", "", itemNamesHint,
              MenuPicture::ItemNames, toolCommand(ToolWindowKind::ItemNames2)),
        entry("InfoText1", "Uživatelský InfoT&ext", "",
              "InfoText|Nastavení uživatelského informačního textu", MenuPicture::InfoText,
              toolCommand(ToolWindowKind::InfoText)),
        entry("PravPlatby1", "P&ravidelné platby", "",
              "Pravidelné platby|Nastaví pravidelné měsíční platby", MenuPicture::Payments,
              toolCommand(ToolWindowKind::RegularPayments)),
        entry("Budik1", "Aktivovat &budík", "", "Budík|Nastavení času budíku", MenuPicture::Alarm,
              plainCommand(CommandKind::Alarm)),
        separator(),
    };
    return entries;
}

const std::vector<MenuEntry>& backgroundEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("PozadiZadne", "Žá&dné", "", "Žádné|Pozadí nebude žádné", MenuPicture::NoBackground,
              plainCommand(CommandKind::BackgroundNone)),
        entry("PozadiOtevrit", "&Otevřít...", "", "Otevřít|Otevře nové pozadí z vašeho zdroje",
              MenuPicture::OpenBackground, plainCommand(CommandKind::BackgroundOpen)),
    };
    return entries;
}

const std::vector<MenuEntry>& backupEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Zalohovat1", "Zálohovat d&atabáze", "", "Vytvořit zálohu všech databází",
              MenuPicture::SaveBackup, toolCommand(ToolWindowKind::Backup)),
        entry("OtevritZalohu1", "O&tevření zálohy", "", "Otevřít zálohu uloženou ve zvolené složce",
              MenuPicture::OpenBackup, toolCommand(ToolWindowKind::Restore)),
    };
    return entries;
}

const std::vector<MenuEntry>& infoMenuEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Napoveda1", "&Nápověda", "", "Nápověda|Obsah nápovědy k programu", MenuPicture::Help,
              plainCommand(CommandKind::HelpContents)),
        entry("OProgramu1", "&O programu", "", "O programu|Informace o programu",
              MenuPicture::About, toolCommand(ToolWindowKind::About)),
        entry("Tipy1", "&Pracovní Tipy...", "", "Tipy Dne", MenuPicture::Tips,
              plainCommand(CommandKind::Tips)),
    };
    return entries;
}

const std::vector<MenuEntry>& contextMenuEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("Kalkulacka1", "Kalkulačka", "Ctrl+Q", "Kalkulačka|Spustí kalkulačku",
              stripPicture(PictureStrip::Pic, PicCalculator),
              toolCommand(ToolWindowKind::Calculator)),
        entry("KonecProgramu1", "Konec programu", "Alt+X", "Konec|Zavře tento program",
              stripPicture(PictureStrip::Pic, PicExit), plainCommand(CommandKind::CloseProgram)),
        separator(),
        entry("Manipulace1", "Manipulace s pozicí tlačítkek", "", "Ativovat přesunutí tlačítek",
              stripPicture(PictureStrip::Pic, PicMoveButtons), plainCommand(CommandKind::MoveMode)),
        entry("NaStred1", "Přesunout na střed okna", "", "Přesunout tlačítka na střed okna",
              stripPicture(PictureStrip::Pic, PicCentreButtons),
              plainCommand(CommandKind::CentreButtons)),
    };
    return entries;
}

const std::vector<MenuEntry>& previousYearConsumptionEntries() {
    static const std::vector<MenuEntry> entries = {
        entry("StaraVoda", "Teplá, studená &voda", "", "Voda|Loňská spotřeba teplé a studené vody",
              MenuPicture::Water, previousYearConsumptionCommand(QStringLiteral("Voda"))),
        entry("StaraElektrina", "&Elektřina", "", "Elektřina|Loňská spotřeba elektřiny",
              MenuPicture::Electricity, previousYearConsumptionCommand(QStringLiteral("Elekt"))),
        entry("StaryPlyn", "P&lyn", "", "Plyn|Loňská spotřeba plynu", MenuPicture::Gas,
              previousYearConsumptionCommand(QStringLiteral("Plyn"))),
    };
    return entries;
}

const std::vector<TopMenu>& topMenus() {
    static const std::vector<TopMenu> menus = {
        {"MenuX", "X", "Zavření programu"},
        {"MenuDatabaze", "D&atabáze", "Měsíční databáze"},
        {"MenuSkupina1", "Skupina databáze 1", "Uživatelská databáze"},
        {"MenuSkupina2", "Skupina databáze 2", "Uživatelská databáze"},
        {"MenuSpotreba", "Evidence &spotřeby", "Evidence spotřeby energií"},
        {"MenuTelefon", "T&elefonní seznam", "Telefonní seznam a předvolby"},
        {"MenuAdresy", "Adres&y", "Seznam adres"},
        {"MenuKalendar", "&Kalendář", "Kalendář"},
        {"MenuTisk", "&Tisk", "Tisk databází"},
        {"MenuStaraDatabaze", "&Databáze předešlého roku", "Loňská databáze"},
        {"MenuNastaveni", "&Nastavení", "Nastavení programu"},
        {"MenuInformace", "&Informace", "Informace o programu"},
    };
    return menus;
}

} // namespace zlatkor
