// `NastavJmenaStareDatabaze` and the previous-year menu's commands: last year's names with
// their defaults, the tables the entries open, a missing item-name table, nothing written.
#include "platform/error.h"
#include "settings/program_settings.h"
#include "shell/main_menus.h"
#include "shell/previous_year_names.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

// Runs last year's menus against real table files in a temporary program folder. Before each test,
// init builds the folder with one item-name table per group, then a window and its MainMenus.
// NastavJmenaStareDatabaze reads those tables and puts the names into the menus, so it has to run
// before entries or their captions are checked. Commands are observed by triggering an action and
// catching the commandTriggered signal; Command is registered as a meta type because the spy
// stores signal arguments in a QVariant.
Q_DECLARE_METATYPE(zlatkor::Command)

namespace {

// Follows the number of an entry without a name, as in "3. " and then 19 dashes.
const QString Dashes(19, QLatin1Char('-'));

// An item-name table with one row: the group name and the names of the databases given.
void itemNames(const QString& path, const QString& group, const QMap<int, QString>& names) {
    createTableFile(path, itemNameLayout());
    // "St 0" takes the group name and "String n" the name of record n. Columns for numbers missing
    // from the map are left out of the INSERT.
    QString columns = "\"St 0\", _order";
    QString values = sqlLiteral(group) + ", 1024";
    for (auto it = names.begin(); it != names.end(); ++it) {
        // Columns and values grow in the same pass, which keeps them paired: {10, "Chata"} adds
        // "String 10" to one list and its quoted text to the other.
        columns += QStringLiteral(", \"String %1\"").arg(it.key());
        values += ", " + sqlLiteral(it.value());
    }
    RawTableFile(path).exec("INSERT INTO data (" + columns + ") VALUES (" + values + ")");
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPreviousYear : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesWithTheirDefaults();
    void entriesOpenLastYearsTables_data();
    void entriesOpenLastYearsTables();
    void missingItemNameTableIsAnError();

private:
    QString lastYear() const { return m_folder->filePath("Data/Data01"); }
    Command triggered(const QString& action);

    // Members are destroyed in reverse order, so the menus go before the window they were given,
    // and the folder goes last.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<MainMenus> m_menus;
};

void TestPreviousYear::init() {
    m_folder = std::make_unique<TempProgramFolder>(true);
    QVERIFY(QDir().mkpath(lastYear()));
    QMap<int, QString> names;
    for (int n = 1; n <= 12; ++n)
        names[n] = QStringLiteral("Loni %1").arg(n);
    // Record 3 keeps its column but has no name, so group 1 covers the default between named
    // neighbours.
    names[3] = QString();
    itemNames(lastYear() + "/Položky1.db", "Auto", names);
    // Group 2 has no group name and a single record name, so both its title and its other entries
    // must fall back to defaults.
    itemNames(lastYear() + "/Položky2.db", QString(), {{10, "Chata"}});
    m_window = std::make_unique<QMainWindow>();
    m_menus = std::make_unique<MainMenus>(m_window.get(), ProgramSettings(m_folder->path()));
}

void TestPreviousYear::cleanup() {
    // The reverse of the order in init: the menus were built on the window and on settings for the
    // folder.
    m_menus.reset();
    m_window.reset();
    m_folder.reset();
}

Command TestPreviousYear::triggered(const QString& action) {
    // The spy has to be connected before the trigger, or the signal would be missed.
    QSignalSpy spy(m_menus.get(), &MainMenus::commandTriggered);
    m_menus->action(action)->trigger();
    // Exactly one emission counts. With none or several, a default Command is returned and the
    // caller's comparisons report the mismatch.
    return spy.size() == 1 ? spy.first().first().value<Command>() : Command();
}

void TestPreviousYear::namesWithTheirDefaults() {
    // Taken before the names are read, for the comparison at the end.
    const QByteArray before = bytesOf(lastYear() + "/Položky1.db");
    NastavJmenaStareDatabaze(*m_menus, lastYear());
    QCOMPARE(m_menus->menu("MenuStaraSkupina1")->title(), QString("Auto"));
    QCOMPARE(m_menus->menu("MenuStaraSkupina2")->title(), QString("Skupina databáze 2"));
    QCOMPARE(m_menus->previousYearEntry(1, 1), QString("Loni 1"));
    QCOMPARE(m_menus->previousYearEntry(1, 3), "3. " + Dashes);
    QCOMPARE(m_menus->previousYearEntry(1, 12), QString("Loni 12"));
    QCOMPARE(m_menus->previousYearEntry(2, 1), "1. " + Dashes);
    QCOMPARE(m_menus->previousYearEntry(2, 10), QString("Chata"));
    // Naming only reads: the file is as it was and no journal was made.
    QCOMPARE(bytesOf(lastYear() + "/Položky1.db"), before);
    QCOMPARE(QDir(lastYear()).entryList(QDir::Files, QDir::Name),
             QStringList({"Položky1.db", "Položky2.db"}));
}

void TestPreviousYear::entriesOpenLastYearsTables_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    // Two-digit entries show that the whole number is used: entry 10 opens Zaznam10.db, not
    // Zaznam1.db.
    QTest::newRow("group 1 entry 10") << "StaryVlDt10"
                                      << "Data01\\Zaznam10.db"
                                      << "Loni 10 - 2001";
    QTest::newRow("group 1 entry 11") << "StaryVlDt11"
                                      << "Data01\\Zaznam11.db"
                                      << "Loni 11 - 2001";
    // An entry without a name still opens its table, and its placeholder text becomes the caption,
    // with the year added.
    QTest::newRow("group 1 unnamed") << "StaryVlDt3"
                                     << "Data01\\Zaznam3.db"
                                     << "3. " + Dashes + " - 2001";
    // The same number in group 2 gives Zaznam010.db, with the extra 0 of that group.
    QTest::newRow("group 2 entry 10") << "StaryVlD10"
                                      << "Data01\\Zaznam010.db"
                                      << "Chata - 2001";
    // Month captions are fixed texts and do not depend on the item-name tables.
    QTest::newRow("January") << "StaryLeden"
                             << "Data01\\Leden.db"
                             << "Měsíc leden - 2001";
}

void TestPreviousYear::entriesOpenLastYearsTables() {
    QFETCH(QString, action);
    QFETCH(QString, table);
    QFETCH(QString, caption);
    // The expected captions contain names from the tables, so these must be loaded before the
    // action is triggered.
    NastavJmenaStareDatabaze(*m_menus, lastYear());
    const Command command = triggered(action);
    QCOMPARE(command.kind, CommandKind::OpenTable);
    QCOMPARE(command.databaseKind, DatabaseKind::PreviousYear);
    QCOMPARE(command.table, table);
    QCOMPARE(command.caption, caption);
}

void TestPreviousYear::missingItemNameTableIsAnError() {
    // Group 1's table stays in place, so the error has to come from the missing second table.
    QVERIFY(QFile::remove(lastYear() + "/Položky2.db"));
    QVERIFY_THROWS_EXCEPTION(StorageError, NastavJmenaStareDatabaze(*m_menus, lastYear()));
    QVERIFY(!QFile::exists(lastYear() + "/Položky2.db")); // nothing made in its place
}

// The window and menus are widgets and need a QApplication, which the guiless variant does not
// create.
QTEST_MAIN(TestPreviousYear)
#include "tst_previous_year.moc"
