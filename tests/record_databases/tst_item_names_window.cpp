#include "record_databases/item_names_window.h"
#include "record_databases/module/item_names_module.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "tests/record_databases/fake_item_name_targets.h"
#include "tests/record_databases/item_name_rows.h"
#include "tests/support/temp_program_folder.h"

#include "platform/error.h"
#include "platform/linux/application.h"
#include "tests/support/fake_message_service.h"
#include "widgets/gradient_caption.h"
#include "widgets/setting_color.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

const QString Hyphens20 = QStringLiteral("--------------------");

int key(int group, int n) {
    return FakeItemNameTargets::key(group, n);
}

// A program folder with the module switched to one item-name table and the window on it.
// Names written to the table afterwards need another Soubor before open().
struct Fixture {
    explicit Fixture(const QString& fileName, int emptiedGroup = 0) {
        if (emptiedGroup)
            removeItemNameRows(emptiedGroup);
        module.Soubor(fileName);
    }
    void open() {
        window =
            std::make_unique<TForm13>(module, targets, ProgramSettings(folder.path()), nullptr);
        window->show();
    }

    TempProgramFolder folder;
    TDataModule12 module;
    FakeItemNameTargets targets;
    std::unique_ptr<TForm13> window;
};

} // namespace

class TestItemNamesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void openingShowsStoredNamesInTheCaptions();
    void typingANameChangesAllSixPlacesAtOnce();
    void deletingTheLastCharacterRestoresThePlaceholder();
    void groupAndButtonNamesFollowTheEdits();
    void everyWayOfClosingStores_data();
    void everyWayOfClosingStores();
    void longNamesAreKeptWhole_data();
    void longNamesAreKeptWhole();
    void firstChangeInAnEmptyTableCreatesTheRow();
    void otherSpellingOfTheFileLeavesCaptionsAlone();
    void failedStoreKeepsTheWindowOpen();
    void captionFollowsSettings_data();
    void captionFollowsSettings();
};

void TestItemNamesWindow::openingShowsStoredNamesInTheCaptions() {
    Fixture f(QStringLiteral("Položky2.db"));
    writeItemNames(2, {{"St 0", "Chalupa"}, {"String 3", "Auto"}});
    f.module.Soubor(QStringLiteral("Položky2.db"));
    f.open();

    QCOMPARE(f.window->groupNameEdit()->text(), QStringLiteral("Chalupa"));
    QCOMPARE(f.window->databaseNameEdit(3)->text(), QStringLiteral("Auto"));
    QCOMPARE(f.targets.title.value(2), QStringLiteral("Chalupa"));
    QCOMPARE(f.targets.button.value(2), QStringLiteral("Skupina dat. 2"));
    QCOMPARE(f.targets.entry.value(key(2, 3)), QStringLiteral("Auto"));
    QCOMPARE(f.targets.chart.value(key(2, 3)), QStringLiteral("Auto"));
    QCOMPARE(f.targets.entry.value(key(2, 4)), "4. " + Hyphens20);
    QCOMPARE(f.targets.chart.value(key(2, 4)), "4. " + Hyphens20);
    QVERIFY(f.targets.title.value(1).isNull());               // the other group is left alone
    QCOMPARE(f.module.table().state(), Table::State::Browse); // displaying is no edit
}

void TestItemNamesWindow::typingANameChangesAllSixPlacesAtOnce() {
    Fixture f(QStringLiteral("Položky2.db"));
    f.open();
    QTest::keyClicks(f.window->databaseNameEdit(3), QStringLiteral("Aut"));
    f.targets.calls.clear();
    QTest::keyClick(f.window->databaseNameEdit(3), Qt::Key_O);

    QCOMPARE(f.targets.calls,
             QStringList({QStringLiteral("chart 2 3 Auto"), QStringLiteral("entry 2 3 Auto")}));
    QCOMPARE(f.targets.entry.value(key(2, 3)), QStringLiteral("Auto"));
    QCOMPARE(f.targets.chart.value(key(2, 3)), QStringLiteral("Auto"));
}

void TestItemNamesWindow::deletingTheLastCharacterRestoresThePlaceholder() {
    Fixture f(QStringLiteral("Položky1.db"));
    writeItemNames(1, {{"String 5", "X"}});
    f.module.Soubor(QStringLiteral("Položky1.db"));
    f.open();
    QCOMPARE(f.targets.entry.value(key(1, 5)), QStringLiteral("X"));

    QLineEdit* edit = f.window->databaseNameEdit(5);
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);

    QCOMPARE(f.targets.entry.value(key(1, 5)), "5. " + Hyphens20);
    QCOMPARE(f.targets.chart.value(key(1, 5)), "5. " + Hyphens20);
    f.window->closeButton()->click();
    const StoredItemNames stored = readItemNames(1, {"String 5"});
    QCOMPARE(stored.first.value("String 5"), QString());
}

void TestItemNamesWindow::groupAndButtonNamesFollowTheEdits() {
    Fixture f(QStringLiteral("Položky1.db"));
    f.open();
    QCOMPARE(f.targets.title.value(1), QStringLiteral("Skupina databáze 1"));

    QTest::keyClicks(f.window->groupNameEdit(), QStringLiteral("Domov"));
    QTest::keyClicks(f.window->buttonNameEdit(), QStringLiteral("D"));
    QCOMPARE(f.targets.title.value(1), QStringLiteral("Domov"));
    QCOMPARE(f.targets.button.value(1), QStringLiteral("D"));

    QTest::keyClick(f.window->buttonNameEdit(), Qt::Key_Backspace);
    QCOMPARE(f.targets.button.value(1), QStringLiteral("Skupina dat. 1"));
    QVERIFY(f.targets.title.value(2).isNull());
}

void TestItemNamesWindow::everyWayOfClosingStores_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("button") << "button";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("window close") << "close";
}

void TestItemNamesWindow::everyWayOfClosingStores() {
    QFETCH(QString, way);
    Fixture f(QStringLiteral("Položky2.db"));
    f.open();
    QTest::keyClicks(f.window->groupNameEdit(), QStringLiteral("Chalupa"));
    QTest::keyClicks(f.window->databaseNameEdit(11), QStringLiteral("Zahrada"));

    if (way == "button")
        QTest::mouseClick(f.window->closeButton(), Qt::LeftButton);
    else if (way == "escape")
        QTest::keyClick(f.window->databaseNameEdit(11), Qt::Key_Escape);
    else
        QVERIFY(f.window->close());

    QVERIFY(!f.window->isVisible());
    QVERIFY(f.module.table().isOpen()); // the module keeps its table
    const StoredItemNames stored = readItemNames(2, {"St 0", "String 11"});
    QCOMPARE(stored.rows, 1);
    QCOMPARE(stored.first.value("St 0"), QStringLiteral("Chalupa"));
    QCOMPARE(stored.first.value("String 11"), QStringLiteral("Zahrada"));
}

void TestItemNamesWindow::longNamesAreKeptWhole_data() {
    QTest::addColumn<int>("edit"); // 0 group name, 101 button name, else database
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("size");
    QTest::newRow("group name") << 0 << "St 0" << 100;
    QTest::newRow("database 12") << 12 << "String 12" << 100;
    QTest::newRow("button name") << 101 << "String 80" << 80;
}

void TestItemNamesWindow::longNamesAreKeptWhole() {
    QFETCH(int, edit);
    QFETCH(QString, field);
    QFETCH(int, size);
    Fixture f(QStringLiteral("Položky1.db"));
    f.open();
    QLineEdit* line = edit == 0     ? f.window->groupNameEdit()
                      : edit == 101 ? f.window->buttonNameEdit()
                                    : f.window->databaseNameEdit(edit);
    QString name;
    for (int i = 0; i < size; ++i)
        name += QChar(u'a' + i % 26);
    QTest::keyClicks(line, name + QStringLiteral("xyz")); // typing past the limit is refused

    QCOMPARE(line->text(), name);
    f.window->closeButton()->click();
    QCOMPARE(readItemNames(1, {field}).first.value(field), name);
    const QString shown = edit == 0     ? f.targets.title.value(1)
                          : edit == 101 ? f.targets.button.value(1)
                                        : f.targets.entry.value(key(1, edit));
    QCOMPARE(shown, name);
}

void TestItemNamesWindow::firstChangeInAnEmptyTableCreatesTheRow() {
    Fixture f(QStringLiteral("Položky1.db"), 1);
    QCOMPARE(f.module.table().recordCount(), 0);
    f.open();
    QCOMPARE(f.targets.entry.value(key(1, 1)), "1. " + Hyphens20);

    QTest::keyClicks(f.window->databaseNameEdit(1), QStringLiteral("Byt"));
    QTest::keyClicks(f.window->databaseNameEdit(2), QStringLiteral("Auto"));
    QTest::keyClick(f.window.get(), Qt::Key_Escape);

    const StoredItemNames stored = readItemNames(1, {"String 1", "String 2", "St 0"});
    QCOMPARE(stored.rows, 1);
    QCOMPARE(stored.first.value("String 1"), QStringLiteral("Byt"));
    QCOMPARE(stored.first.value("String 2"), QStringLiteral("Auto"));
    QCOMPARE(stored.first.value("St 0"), QString());
}

void TestItemNamesWindow::otherSpellingOfTheFileLeavesCaptionsAlone() {
    Fixture f(QStringLiteral("POLOŽKY1.DB"));
    f.open();
    QTest::keyClicks(f.window->databaseNameEdit(1), QStringLiteral("Byt"));
    QVERIFY(f.targets.calls.isEmpty());
    f.window->closeButton()->click();
    QCOMPARE(readItemNames(1, {"String 1"}).first.value("String 1"), QStringLiteral("Byt"));
}

void TestItemNamesWindow::failedStoreKeepsTheWindowOpen() {
    FakeMessageService messages;
    static_cast<Application*>(qApp)->setMessageService(&messages);
    Fixture f(QStringLiteral("Položky1.db"));
    f.open();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::keyClicks(f.window->databaseNameEdit(1), QStringLiteral("Byt"));
    // The engine cannot write its journal where a folder of that name stands.
    const QString journal = f.folder.filePath(QStringLiteral("Data/Položky1.db-journal"));
    QVERIFY(QDir().mkpath(journal));

    QTest::mouseClick(f.window->closeButton(), Qt::LeftButton);
    QTest::keyClick(f.window->databaseNameEdit(1), Qt::Key_Escape);
    f.window->close();
    QVERIFY(f.window->isVisible());
    QCOMPARE(messages.messages().size(), 3);
    QVERIFY(messages.messages().first().text.contains(QStringLiteral("Položky1.db")));

    // Once the cause is gone, closing stores what was typed.
    QVERIFY(QDir().rmdir(journal));
    QVERIFY(f.window->close());
    QCOMPARE(readItemNames(1, {"String 1"}).first.value("String 1"), QStringLiteral("Byt"));
    static_cast<Application*>(qApp)->setMessageService(nullptr);
}

void TestItemNamesWindow::captionFollowsSettings_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("color");
    QTest::newRow("on, green") << true << 0x00008000;
    QTest::newRow("off") << false << 0x00FF0000;
}

void TestItemNamesWindow::captionFollowsSettings() {
    QFETCH(bool, on);
    QFETCH(int, color);
    Fixture f(QStringLiteral("Položky1.db"));
    IniEntry settings(f.folder.filePath("Zlatkor.ini"), QStringLiteral("Nastaveni"));
    settings.writeBool(QStringLiteral("GradientCaption1"), on);
    settings.writeInteger(QStringLiteral("GradientColor"), color);
    f.open();
    auto* caption = f.window->findChild<GradientCaption*>();
    QVERIFY(caption);
    QCOMPARE(caption->isCaptionOn(), on);
    QCOMPARE(caption->startColor(), colorFromSetting(color));
    QCOMPARE(caption->text(), QStringLiteral("Jména položek záznamové databáze"));
}

int main(int argc, char** argv) {
    // The application's error box catches what the window throws, as in the program.
    Application app(argc, argv);
    TestItemNamesWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_item_names_window.moc"
