// Opening the database window from the main window's commands: the single-window rule, F1,
// failures.
#include "command/app_state.h"
#include "command/command.h"
#include "contacts/area_codes_window.h"
#include "contacts/module/contact_modules.h"
#include "ledger_window/database_window.h"
#include "ledger_window/ledger_grid.h"
#include "platform/linux/application.h"
#include "record_databases/item_names_window.h"
#include "record_databases/module/item_names_module.h"
#include "settings/program_settings.h"
#include "settings/registry.h"
#include "shell/dispatch.h"
#include "shell/main_menus.h"
#include "shell/main_window.h"
#include "shell/window_openers.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/quick_texts_module.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

QAction* actionWithKey(QWidget* window, const QKeySequence& keys) {
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->shortcut() == keys)
            return a;
    }
    return nullptr;
}

QStringList textsOnDisk(const QString& file) {
    Table second;
    second.open(dataFolder(), file);
    QStringList texts;
    for (second.first(); !second.eof(); second.next())
        texts << second.asString(ledgerField::Text);
    return texts;
}

} // namespace

class TestDispatch : public QObject {
    Q_OBJECT
public:
    explicit TestDispatch(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void singleWindowRuleFromTray();
    void f1OpensJanuaryAndKeepsRows();
    void tableThatCannotOpen();
    void itemNamesWindowFromSettingsMenu();
    void consumptionWindowsFromTheirShortcuts_data();
    void consumptionWindowsFromTheirShortcuts();
    void areaCodesFromTheMainMenuWithoutTheOutsideProgram();
    void outsideProgramWithoutItsOwnOpenerIsStarted();

private:
    // Runs `work` once the window opened by `trigger` is active, then closes it.
    int openAndWork(const std::function<void()>& trigger, const std::function<void(TForm3&)>& work);

    struct Setup {
        TempProgramFolder folder;
        FakeServices fakes;
        ProgramSettings settings{QDir::currentPath()};
        AppState state;
        std::unique_ptr<THlavni_Formular> main;
        TDataModule2 ledger;
        TDataModule6 quickTexts;
        TDataModule12 itemNames;
        TDataModule14 phones;
        TDataModule19 areaCodes;
        std::unique_ptr<Dispatch> dispatch;
    };

    Application& m_app;
    QTemporaryDir m_home;
    std::unique_ptr<Setup> s;
};

void TestDispatch::initTestCase() {
    QVERIFY(m_home.isValid());
    test::redirectUserHome(m_home);
    QVERIFY(Registry::fileName().startsWith(m_home.path()));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestDispatch::init() {
    s = std::make_unique<Setup>();
    m_app.setMessageService(&s->fakes.messages);
    MainWindowContext context;
    context.services = s->fakes.services();
    context.settings = &s->settings;
    context.state = &s->state;
    s->main = std::make_unique<THlavni_Formular>(context);
    const WindowContext windows =
        windowContextOf(*s->main, s->fakes.services(), s->settings, s->state);
    s->dispatch = std::make_unique<Dispatch>(*s->main, windows);
    registerOpeners(*s->dispatch, windows, *s->main,
                    OpenerModules{&s->ledger, &s->quickTexts, nullptr, &s->itemNames, &s->phones,
                                  &s->areaCodes});
}

void TestDispatch::cleanup() {
    m_app.setMessageService(nullptr);
    s.reset();
}

int TestDispatch::openAndWork(const std::function<void()>& trigger,
                              const std::function<void(TForm3&)>& work) {
    int shown = 0;
    s->dispatch->setBeforeShow([&](QDialog& dialog) {
        auto* found = qobject_cast<TForm3*>(&dialog);
        QVERIFY(found);
        TForm3& window = *found;
        ++shown;
        QTimer::singleShot(0, &window, [&window, &work] {
            if (QTest::qWaitForWindowActive(&window))
                work(window);
            else
                qWarning("the database window never became active");
            window.close();
        });
    });
    trigger();
    return shown;
}

void TestDispatch::singleWindowRuleFromTray() {
    Registry("RunFrm").writeBool("RunFrm", true);
    QMenu* months = s->main->menus()->trayMenu()->findChild<QMenu*>("TrayDatabaze");
    QVERIFY(months);
    const int shown = openAndWork([&] { months->actions().first()->trigger(); }, [](TForm3&) {});
    QCOMPARE(shown, 0);
    QCOMPARE(s->fakes.messages.messageTexts(), QStringList({"Databáze je již aktivní !"}));
    QVERIFY(!s->ledger.table().isOpen());
    QVERIFY(s->state.JmenoDatabaze.isEmpty());
}

void TestDispatch::f1OpensJanuaryAndKeepsRows() {
    QAction* f1 = actionWithKey(s->main.get(), QKeySequence(Qt::Key_F1));
    QVERIFY(f1);
    QStringList onDiskWhileOpen;
    bool flagWhileOpen = false;
    int shown =
        openAndWork([f1] { f1->trigger(); },
                    [&](TForm3& window) {
                        QCOMPARE(window.windowTitle(), QString("Měsíc Leden"));
                        QCOMPARE(window.kind(), 0);
                        QCOMPARE(s->ledger.tableName(), QString("Leden.db"));
                        QVERIFY(s->state.databaseWindowShows());
                        flagWhileOpen = Registry("RunFrm").readBool("RunFrm");
                        Table& t = s->ledger.table();
                        const QStringList texts{"Nájem", "Elektřina", "Výplata"};
                        for (int i = 0; i < texts.size(); ++i) {
                            t.append();
                            t.setText(ledgerField::Text, texts[i]);
                            t.setDate(ledgerField::Date, QDate(2009, 1, i + 1));
                            t.post();
                        }
                        // One more typed into the grid's amount cell of the first row.
                        QAbstractItemModel* model = window.grid()->model();
                        model->setData(model->index(0, LedgerGrid::AmountColumn),
                                       QVariant::fromValue(Money::fromKoruny(-8000).units()));
                        onDiskWhileOpen = textsOnDisk("Leden.db");
                    });
    QCOMPARE(shown, 1);
    QVERIFY(flagWhileOpen);
    QCOMPARE(onDiskWhileOpen, QStringList({"Nájem", "Elektřina", "Výplata"}));
    QVERIFY(!s->state.databaseWindowShows());
    QVERIFY(!Registry("RunFrm").readBool("RunFrm"));
    QVERIFY(!s->ledger.table().isOpen());

    QStringList reopened;
    QString amount;
    shown = openAndWork([f1] { f1->trigger(); },
                        [&](TForm3&) {
                            Table& t = s->ledger.table();
                            for (t.first(); !t.eof(); t.next())
                                reopened << t.asString(ledgerField::Text);
                            t.first();
                            amount = t.asString(ledgerField::Amount);
                        });
    QCOMPARE(shown, 1);
    QCOMPARE(reopened, QStringList({"Nájem", "Elektřina", "Výplata"}));
    QCOMPARE(s->ledger.table().isOpen(), false);
    QCOMPARE(s->fakes.messages.questions().size(), 0);
    QVERIFY(s->fakes.messages.messages().isEmpty());
    QVERIFY(!amount.isEmpty());
}

void TestDispatch::tableThatCannotOpen() {
    Command broken = monthCommand(1);
    broken.table = QStringLiteral("Chybi.db");
    const int shown = openAndWork([&] { s->dispatch->run(broken); }, [](TForm3&) {});
    QCOMPARE(shown, 0);
    QCOMPARE(s->fakes.messages.messages().size(), 1);
    QCOMPARE(s->fakes.messages.messages().first().kind, MessageKind::Error);
    QVERIFY(s->fakes.messages.messages().first().text.contains("Chybi.db", Qt::CaseInsensitive));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(!Registry("RunFrm").readBool("RunFrm"));
}

// "Ná&zvy položek 2. skupiny" opens the item names of group 2; a typed name reaches the
// main menu at once and is in the table after the window closes.
void TestDispatch::itemNamesWindowFromSettingsMenu() {
    QAction* entry = s->main->menus()->action(QStringLiteral("NazvyPolozek2"));
    QVERIFY(entry);
    QString entryWhileOpen;
    int shown = 0;
    s->dispatch->setBeforeShow([&](QDialog& dialog) {
        ++shown;
        auto* window = qobject_cast<TForm13*>(&dialog);
        QVERIFY(window);
        QTimer::singleShot(0, window, [&, window] {
            window->databaseNameEdit(3)->setFocus();
            QTest::keyClicks(window->databaseNameEdit(3), QStringLiteral("Auto"));
            entryWhileOpen = s->main->menus()->databaseEntry(2, 3);
            window->close();
        });
    });
    entry->trigger();
    QCOMPARE(shown, 1);
    QCOMPARE(entryWhileOpen, QString("Auto"));
    QCOMPARE(s->main->menus()->action(QStringLiteral("VlD3"))->text(), QString("Auto"));

    Table stored;
    stored.open(dataFolder(), itemNameFileName(2));
    stored.first();
    QCOMPARE(stored.asString(QStringLiteral("String 3")), QString("Auto"));
}

void TestDispatch::consumptionWindowsFromTheirShortcuts_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("nightRate");
    QTest::addColumn<QString>("window");
    QTest::newRow("water") << "Ctrl+V" << false << "TSpotrebaVody";
    QTest::newRow("electricity") << "Ctrl+E" << false << "TSpotrebaElektriny";
    QTest::newRow("electricity with SNoc") << "Ctrl+E" << true << "TSpotrebaElNoc";
    QTest::newRow("gas") << "Ctrl+L" << true << "TSpotrebaPlynu";
}

// Each entry of "Evidence spotřeby" opens its window modally, after the transition picture
// `Spt` when `Scr` is on.
void TestDispatch::consumptionWindowsFromTheirShortcuts() {
    QFETCH(QString, keys);
    QFETCH(bool, nightRate);
    QFETCH(QString, window);
    s->settings.section().writeBool(QStringLiteral("SNoc"), nightRate);
    s->settings.section().writeBool(QStringLiteral("Scr"), true);
    QStringList pictures;
    s->dispatch->setTransitionPicture([&](const QString& picture) { pictures << picture; });
    QStringList shown;
    s->dispatch->setBeforeShow([&](QDialog& dialog) {
        shown << dialog.objectName();
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    });
    QAction* entry = actionWithKey(s->main.get(), QKeySequence(keys));
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(shown, QStringList{window});
    QCOMPARE(pictures, QStringList{"Spt"});
}

// "&Předvolby v ČR" (Ctrl+P) opens the program's own area codes when "prec" is not in the
// program folder: no transition picture, no message, nothing started.
void TestDispatch::areaCodesFromTheMainMenuWithoutTheOutsideProgram() {
    QAction* entry = actionWithKey(s->main.get(), QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(entry);
    QStringList shown;
    int towns = 0;
    s->dispatch->setBeforeShow([&](QDialog& dialog) {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        if (auto* codes = qobject_cast<TForm18*>(&dialog))
            towns = codes->table().recordCount();
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    });
    entry->trigger();
    QCOMPARE(shown, QStringList{"zlatkor::TForm18"});
    QVERIFY(towns > 50); // the delivered towns
    QVERIFY(s->fakes.programs.starts().isEmpty());
    QVERIFY(s->fakes.messages.messages().isEmpty());
    QVERIFY(!s->areaCodes.table().isOpen());
}

void TestDispatch::outsideProgramWithoutItsOwnOpenerIsStarted() {
    s->fakes.programs.setResult(StartFailure::NotFound);
    s->dispatch->run(outsideProgramCommand(QStringLiteral("Jiny.exe")));
    QCOMPARE(s->fakes.programs.starts().size(), 1);
    QCOMPARE(s->fakes.programs.starts().first().program, QStringLiteral("Jiny.exe"));
    QCOMPARE(s->fakes.messages.messageTexts(), QStringList{"Program nebyl nalezen"});
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestDispatch test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dispatch.moc"
