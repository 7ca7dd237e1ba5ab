// TForm3: bars and toggles, activation walks, total, delete, colours, closing questions.
#include "ledger_window/database_window.h"
#include "ledger_window/hidden_data_lamp.h"
#include "ledger_window/ledger_grid.h"
#include "ledger_window/ledger_menus.h"
#include "ledger_window/ledger_status_bar.h"
#include "ledger_window/settings_menu.h"
#include "ledger_window/text_bar.h"
#include "ledger_window/window_placement.h"
#include "platform/linux/application.h"
#include "settings/registry.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/support/modal_closer.h"
#include "tests/support/user_home.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

using namespace zlatkor;
using namespace zlatkor::test;
using Group = LedgerToolBar::Group;
using Button = LedgerToolBar::Button;

Q_DECLARE_METATYPE(QList<LedgerToolBar::Group>)
Q_DECLARE_METATYPE(zlatkor::Command)
Q_DECLARE_METATYPE(std::optional<zlatkor::WindowPlacement>)

namespace {

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

void writeFlags(const LedgerFixture& f, const QString& section, const QStringList& keys,
                const QList<bool>& values) {
    IniEntry entry = f.ini(section);
    for (int i = 0; i < keys.size(); ++i)
        entry.writeBool(keys[i], values[i]);
}

QList<Row> threeRows() {
    return {{"Nájem", QDate(2009, 1, 2), -8000, "leden", 1},
            {"Výplata", QDate(2009, 1, 10), 25000, "", 2},
            {"Nákup", QDate(2009, 1, 12), -1234, "", 3}};
}

QToolButton* buttonWithHint(TForm3& window, const QString& hint) {
    for (QToolButton* b : window.findChildren<QToolButton*>()) {
        if (b->toolTip() == hint)
            return b;
    }
    return nullptr;
}

// The shown buttons from left to right, with at most a rule between two of them.
bool sideBySide(LedgerToolBar* bar) {
    int right = -1;
    for (int i = 0; i < LedgerToolBar::ButtonCount; ++i) {
        QToolButton* b = bar->button(Button(i));
        if (!b->isVisible())
            continue;
        const int left = b->mapTo(bar, QPoint(0, 0)).x();
        if (left < right || (right >= 0 && left - right > 14))
            return false;
        right = left + b->width();
    }
    return true;
}

} // namespace

class TestDatabaseWindow : public QObject {
    Q_OBJECT
public:
    explicit TestDatabaseWindow(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textBarLayouts_data();
    void textBarLayouts();
    void totalComesBackAcrossTheBar();
    void toolBarGroups_data();
    void toolBarGroups();
    void firstAndLastButtons();
    void totalLabel_data();
    void totalLabel();
    void totalFollowsEdits();
    void renumberingOnEveryActivation();
    void automaticSupplement();
    void missingDatesOnClose_data();
    void missingDatesOnClose();
    void kinds_data();
    void kinds();
    void previousYearTableIsShownReadOnly();
    void colourOnEmptyTableCreatesRow();
    void backgroundColour();
    void deleteDialog_data();
    void deleteDialog();
    void deleteOnEmptyTable();
    void invalidCellEntryKeepsValue_data();
    void invalidCellEntryKeepsValue();
    void displayTogglesWriteTheirKeys_data();
    void displayTogglesWriteTheirKeys();
    void statusPanelsAndFlags();
    void activationOnlyAfterTheProgramsOwnWindows_data();
    void activationOnlyAfterTheProgramsOwnWindows();
    void activationLeavesARowBeingInsertedAlone();
    void keysAndMenuEntries_data();
    void keysAndMenuEntries();
    void buttonHints_data();
    void buttonHints();
    void placementComesBack_data();
    void placementComesBack();
    void fixedMaximisedWithoutPlacementOption();
    void columnWidthsAreRemembered();

private:
    Application& m_app;
    QTemporaryDir m_home;
    std::unique_ptr<LedgerFixture> f;
};

void TestDatabaseWindow::initTestCase() {
    QVERIFY(m_home.isValid());
    test::redirectUserHome(m_home);
    QVERIFY(Registry::fileName().startsWith(m_home.path()));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestDatabaseWindow::init() {
    f = std::make_unique<LedgerFixture>();
    m_app.setMessageService(&f->fakes.messages);
}

void TestDatabaseWindow::cleanup() {
    if (f && f->window) {
        f->window->hide();
        f->window.reset();
    }
    m_app.setMessageService(nullptr);
    f.reset();
}

void TestDatabaseWindow::textBarLayouts_data() {
    QTest::addColumn<bool>("doplnek");
    QTest::addColumn<bool>("celkem");
    QTest::newRow("both") << true << true;
    QTest::newRow("supplement only") << true << false;
    QTest::newRow("total only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestDatabaseWindow::textBarLayouts() {
    QFETCH(bool, doplnek);
    QFETCH(bool, celkem);
    writeFlags(*f, "SetMesice", {"Doplnek", "Celkem"}, {doplnek, celkem});
    f->addRows(threeRows());
    QVERIFY(f->open());
    TextBar* bar = f->window->textBar();
    QCOMPARE(bar->isVisible(), doplnek || celkem);
    QCOMPARE(bar->supplementLabel()->isVisible(), doplnek);
    QCOMPARE(bar->totalLabel()->isVisible(), celkem);
    if (doplnek && celkem) {
        QTRY_VERIFY(qAbs(bar->supplementLabel()->width() - bar->totalLabel()->width()) <= 2);
        QVERIFY(bar->supplementLabel()->width() > bar->width() / 3);
    } else if (doplnek || celkem) {
        QLabel* shown = doplnek ? bar->supplementLabel() : bar->totalLabel();
        QTRY_VERIFY(shown->width() > bar->width() * 9 / 10);
    } else {
        // The tool bar moves up into the text bar's place.
        QTRY_VERIFY(f->window->toolBar()->y() < 10);
    }
    if (doplnek)
        QCOMPARE(bar->supplementLabel()->text(), QString("leden"));
    QCOMPARE(f->window->settingsMenu()->toggle(DisplayOption::Doplnek)->isChecked(), doplnek);
    QCOMPARE(f->window->settingsMenu()->toggle(DisplayOption::Celkem)->isChecked(), celkem);
}

void TestDatabaseWindow::totalComesBackAcrossTheBar() {
    writeFlags(*f, "SetMesice", {"Doplnek", "Celkem"}, {false, false});
    f->addRows(threeRows());
    QVERIFY(f->open());
    QVERIFY(!f->window->textBar()->isVisible());
    f->window->settingsMenu()->toggle(DisplayOption::Celkem)->trigger();
    TextBar* bar = f->window->textBar();
    QVERIFY(bar->isVisible());
    QVERIFY(!bar->supplementLabel()->isVisible());
    QTRY_VERIFY(bar->totalLabel()->width() > bar->width() * 9 / 10);
    QVERIFY(f->ini("SetMesice").readBool("Celkem"));
    QVERIFY(f->window->toolBar()->y() > bar->y());
}

void TestDatabaseWindow::toolBarGroups_data() {
    QTest::addColumn<QList<bool>>("keys"); // BtnHledani BtnSipky BtnEditace MenuGrafu TlKal Cas1
    QTest::addColumn<QList<Group>>("shown");
    const QList<Group> always{Group::Settings, Group::Close, Group::Lamp};
    QTest::newRow("all") << QList<bool>{true, true, true, true, true, true}
                         << QList<Group>{Group::Search, Group::Arrows, Group::Edit, Group::Settings,
                                         Group::Close,  Group::Clock,  Group::Lamp};
    QTest::newRow("none") << QList<bool>{false, false, false, false, false, false} << always;
    QTest::newRow("arrows and clock")
        << QList<bool>{false, true, false, false, false, true}
        << QList<Group>{Group::Arrows, Group::Settings, Group::Close, Group::Clock, Group::Lamp};
    QTest::newRow("search and editing")
        << QList<bool>{true, false, true, true, false, false}
        << QList<Group>{Group::Search, Group::Edit, Group::Settings, Group::Close, Group::Lamp};
}

void TestDatabaseWindow::toolBarGroups() {
    QFETCH(QList<bool>, keys);
    QFETCH(QList<Group>, shown);
    writeFlags(*f, "SetMesice",
               {"BtnHledani", "BtnSipky", "BtnEditace", "MenuGrafu", "TlKal", "Cas1"}, keys);
    QVERIFY(f->open());
    LedgerToolBar* bar = f->window->toolBar();
    QCOMPARE(bar->shownGroups(), shown);
    // Settings, row colour and "Zavřít" always show; the chart and calculator by their keys.
    QVERIFY(bar->button(Button::Settings)->isVisible());
    QVERIFY(bar->button(Button::RowColour)->isVisible());
    QVERIFY(bar->button(Button::Close)->isVisible());
    QCOMPARE(bar->button(Button::Chart)->isVisible(), keys[3]);
    QCOMPARE(bar->button(Button::Calculator)->isVisible(), keys[4]);
    // Rules only between shown groups, and shown groups sit side by side without gaps.
    QVERIFY(!bar->isRuleShown(shown.first()));
    for (Group g : shown) {
        if (g != shown.first())
            QVERIFY(bar->isRuleShown(g));
    }
    QTRY_VERIFY(sideBySide(bar));
}

void TestDatabaseWindow::firstAndLastButtons() {
    f->addRows(threeRows());
    QVERIFY(f->open());
    Table& t = f->ledger.table();
    t.setRecNo(2);
    QToolButton* toTop = buttonWithHint(*f->window, "Na poslední položku");
    QToolButton* toBottom = buttonWithHint(*f->window, "Na první položku");
    QVERIFY(toTop && toBottom);
    toTop->click();
    QCOMPARE(t.recNo(), 1);
    QCOMPARE(f->window->grid()->currentIndex().row(), 0);
    toBottom->click();
    QCOMPARE(t.recNo(), 3);
    QCOMPARE(f->window->grid()->currentIndex().row(), 2);
    buttonWithHint(*f->window, "Nahoru")->click();
    QCOMPARE(t.recNo(), 2);
    buttonWithHint(*f->window, "Dolů")->click();
    QCOMPARE(t.recNo(), 3);
}

void TestDatabaseWindow::totalLabel_data() {
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("empty") << QList<Row>{} << "0,00 Kč" << Red;
    QTest::newRow("hidden cent") << QList<Row>{{"a", QDate(2009, 1, 1), 100},
                                               {"b", QDate(2009, 1, 2), -100, "", 2, 1}}
                                 << "0,01 Kč" << Green;
    QTest::newRow("negative") << QList<Row>{{"a", QDate(2009, 1, 1), -1234}} << "-1\u00a0234,00 Kč"
                              << Red;
}

void TestDatabaseWindow::totalLabel() {
    QFETCH(QList<Row>, rows);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    f->addRows(rows);
    QVERIFY(f->open());
    QLabel* total = f->window->textBar()->totalLabel();
    QTRY_COMPARE(total->text(), text);
    QCOMPARE(total->palette().color(QPalette::WindowText), colour);
}

void TestDatabaseWindow::totalFollowsEdits() {
    f->addRows({{"a", QDate(2009, 1, 1), 100}});
    QVERIFY(f->open());
    QLabel* total = f->window->textBar()->totalLabel();
    QTRY_COMPARE(total->text(), QString("100,00 Kč"));
    QAbstractItemModel* model = f->window->grid()->model();
    QVERIFY(model->setData(model->index(0, LedgerGrid::AmountColumn),
                           QVariant::fromValue(Money::fromKoruny(-100).units())));
    QCOMPARE(f->ledger.table().asMoney(ledgerField::Amount), Money::fromKoruny(-100));
    QCOMPARE(total->text(), QString("-100,00 Kč"));
    QCOMPARE(total->palette().color(QPalette::WindowText), Red);
}

void TestDatabaseWindow::renumberingOnEveryActivation() {
    f->addRows({{"a", QDate(2009, 1, 1), 1, "", 7},
                {"b", QDate(2009, 1, 2), 2, "", 7},
                {"c", QDate(2009, 1, 3), 3, "", 2}});
    QVERIFY(f->open());
    QCOMPARE(f->column(ledgerField::Number), QStringList({"1", "2", "3"}));
    // Spoil the numbers, then let a dialog of the window come and go.
    Table& t = f->ledger.table();
    for (int recNo : {1, 2, 3}) {
        t.setRecNo(recNo);
        t.edit();
        t.setInteger(ledgerField::Number, recNo == 3 ? 2 : 7);
        t.post();
    }
    QCOMPARE(f->column(ledgerField::Number), QStringList({"7", "7", "2"}));
    const int before = f->window->activationCount();
    ModalCloser closer;
    closer.pressButton("Ne");
    f->window->confirmDelete();
    QCOMPARE(closer.seenTitles(), QStringList({"Otázka"}));
    f->window->activateWindow(); // what the window manager does once the dialog is gone
    QTRY_VERIFY(f->window->activationCount() > before);
    QCOMPARE(f->column(ledgerField::Number), QStringList({"1", "2", "3"}));
}

void TestDatabaseWindow::automaticSupplement() {
    f->ini("SetMesice").writeString("TextDop", "Domácnost");
    f->addRows({{"a", QDate(2009, 1, 1), 1, ""},
                {"b", QDate(2009, 1, 2), 2, "vlastní"},
                {"c", QDate(2009, 1, 3), 3, "ERROR"}});
    QVERIFY(f->open());
    QCOMPARE(f->column(ledgerField::Supplement), QStringList({"Domácnost", "vlastní", ""}));
    QCOMPARE(f->window->textBar()->supplementLabel()->text(), QString("Domácnost"));
}

void TestDatabaseWindow::missingDatesOnClose_data() {
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("askedAbout");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("datesWritten");
    QTest::newRow("no, yes: second walk asks about the first row")
        << QList<bool>{false, true, false} << QStringList{"první", "druhý", "první"} << 2 << 1;
    QTest::newRow("yes, no: one walk")
        << QList<bool>{true, false} << QStringList{"první", "druhý"} << 1 << 1;
}

void TestDatabaseWindow::missingDatesOnClose() {
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, askedAbout);
    QFETCH(int, warnings);
    QFETCH(int, datesWritten);
    f->addRows({{"první", QDate()}, {"s datem", QDate(2009, 1, 5)}, {"druhý", QDate()}});
    QVERIFY(f->open());
    QVERIFY(f->host.dtVis());
    for (bool a : answers)
        f->fakes.messages.queueAnswers({a});
    f->window->close();
    const auto questions = f->fakes.messages.questions();
    QCOMPARE(questions.size(), askedAbout.size());
    for (int i = 0; i < questions.size(); ++i) {
        QCOMPARE(questions[i].title, QString("Chybí datum"));
        QCOMPARE(questions[i].iconKind, 2);
        QCOMPARE(
            questions[i].message,
            QString("V položce \"%1\" chybí datum ! Vložit dnešní datum ?").arg(askedAbout[i]));
    }
    QCOMPARE(f->fakes.messages.messageTexts().count(
                 "Chybějící datum způsobí chybné zobrazení v grafu !"),
             warnings);
    QCOMPARE(f->column(ledgerField::Date).count(QDate(2009, 1, 15).toString(Qt::ISODate)),
             datesWritten);
    QVERIFY(!f->host.dtVis());
    QCOMPARE(f->fakes.messages.unexpectedQuestions(), 0);
}

void TestDatabaseWindow::kinds_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("chart");
    QTest::addColumn<bool>("settings");
    QTest::addColumn<int>("payments");
    QTest::addColumn<QString>("gridMenu");
    QTest::newRow("month") << 0 << true << true << 1 << "MesicMenu";
    QTest::newRow("group 1") << 1 << true << true << 0 << "ZaznamMenu";
    QTest::newRow("group 2") << 2 << true << true << 0 << "ZaznamMenu";
    QTest::newRow("previous year") << 4 << false << false << 0 << "ZaznamMenu";
}

void TestDatabaseWindow::kinds() {
    QFETCH(int, kind);
    QFETCH(bool, chart);
    QFETCH(bool, settings);
    QFETCH(int, payments);
    QFETCH(QString, gridMenu);
    writeFlags(*f, "SetUziv1", {"MenuGrafu"}, {true});
    f->window = std::make_unique<TForm3>(kind, f->ledger, &f->quickTexts, f->host.context());
    QList<int> paid;
    f->window->setPaymentsHook([&paid](int month) { paid << month; });
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    LedgerToolBar* bar = f->window->toolBar();
    QCOMPARE(bar->button(Button::Chart)->isVisible(), chart);
    QCOMPARE(bar->button(Button::Settings)->isVisible(), settings);
    QCOMPARE(paid.size(), payments);
    if (payments)
        QCOMPARE(paid.first(), 1); // "Leden.db" is table 1
    QCOMPARE(f->window->grid()->gridMenu()->objectName(), gridMenu);
    if (chart)
        QCOMPARE(bar->button(Button::Chart)->menu(), f->host.chartMenu(kind));
    QCOMPARE(f->window->displaySection().section(), QString(kind == 0 ? "SetMesice" : "SetUziv1"));
}

// Last year's books are shown as they are: no numbering walk, no editing, no date questions.
void TestDatabaseWindow::previousYearTableIsShownReadOnly() {
    f->addRows({{"Bez data", QDate(), 5}, {"S datem", QDate(2025, 3, 1), 7}});
    f->ledger.table().close();
    const QString lastYear = QDir::current().filePath("Data/Data01/Leden.db");
    QVERIFY(QDir().mkpath(QFileInfo(lastYear).absolutePath()));
    QVERIFY(QFile::copy(QDir::current().filePath("Data/Leden.db"), lastYear));
    const auto bytes = [&lastYear] {
        QFile file(lastYear);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    f->ledger.Soubor("Data01\\Leden.db");
    writeFlags(*f, "SetUziv1", {"BtnEditace"}, {true});
    QVERIFY(f->open(4));
    LedgerToolBar* bar = f->window->toolBar();
    for (Button hidden : {Button::Add, Button::Delete, Button::Write, Button::RowColour})
        QVERIFY(!bar->button(hidden)->isVisible());
    const QAbstractItemModel* model = f->window->grid()->model();
    for (int column = 0; column < model->columnCount(); ++column)
        QVERIFY(!(model->flags(model->index(0, column)) & Qt::ItemIsEditable));
    QCOMPARE(f->column(ledgerField::Number), QStringList({"0", "0"}));
    f->window->close();
    QCOMPARE(f->fakes.messages.questions().size(), 0);
    QCOMPARE(bytes(), before);
}

void TestDatabaseWindow::colourOnEmptyTableCreatesRow() {
    QVERIFY(f->open());
    QCOMPARE(f->ledger.table().recordCount(), 0);
    f->window->setColourChooser([](const QColor&, QWidget*) { return QColor(255, 0, 0); });
    f->window->toolBar()->button(Button::RowColour)->click();
    QCOMPARE(f->ledger.table().recordCount(), 1);
    QCOMPARE(f->column(ledgerField::Colour), QStringList({"255"}));
    QCOMPARE(f->column(ledgerField::Text), QStringList({""}));
}

void TestDatabaseWindow::backgroundColour() {
    f->ini("SetMesice").writeString("BckgDatabaze", "");
    QVERIFY(f->open());
    QCOMPARE(f->window->grid()->backgroundColour(), QColor(255, 255, 204));
    f->window->setColourChooser([](const QColor& initial, QWidget*) {
        return initial == QColor(255, 255, 204) ? QColor(0x10, 0x20, 0x30) : QColor();
    });
    f->window->settingsMenu()->backgroundColour()->trigger();
    QCOMPARE(f->window->grid()->backgroundColour(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(f->ini("SetMesice").readInteger("BckgDatabaze"), 0x302010);
}

void TestDatabaseWindow::deleteDialog_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("textsAfter");
    QTest::newRow("Ano") << "Ano" << QStringList{"Nájem", "Nákup"};
    QTest::newRow("Ne") << "Ne" << QStringList{"Nájem", "Výplata", "Nákup"};
}

void TestDatabaseWindow::deleteDialog() {
    QFETCH(QString, press);
    QFETCH(QStringList, textsAfter);
    f->addRows(threeRows());
    QVERIFY(f->open());
    f->ledger.table().setRecNo(2);
    QString dateShown;
    ModalCloser closer;
    closer.enqueue([&dateShown, press](QWidget* modal) {
        dateShown = modal->findChild<QLabel*>("SDatumem")->text();
        for (QPushButton* b : modal->findChildren<QPushButton*>()) {
            if (b->text() == press)
                b->click();
        }
    });
    f->window->toolBar()->button(Button::Delete)->click();
    QCOMPARE(closer.seenTitles(), QStringList({"Otázka"}));
    QCOMPARE(dateShown, QString("10.1.2009"));
    QCOMPARE(f->column(ledgerField::Text), textsAfter);
    QCOMPARE(f->window->textBar()->totalLabel()->text(),
             press == "Ano" ? QString("-9\u00a0234,00 Kč") : QString("15\u00a0766,00 Kč"));
    QVERIFY(f->fakes.messages.messages().isEmpty());
}

void TestDatabaseWindow::deleteOnEmptyTable() {
    QVERIFY(f->open());
    ModalCloser closer;
    f->window->confirmDelete();
    QVERIFY(closer.seenTitles().isEmpty());
    QCOMPARE(f->fakes.messages.messageTexts(),
             QStringList({"Pravděpodobně je prázdná databáze, nelze mazat"}));
}

void TestDatabaseWindow::invalidCellEntryKeepsValue_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("date") << int(LedgerGrid::DateColumn) << "32.13.2009"
                          << "Neplatné datum";
    QTest::newRow("amount") << int(LedgerGrid::AmountColumn) << "12x"
                            << "Neplatná částka";
}

void TestDatabaseWindow::invalidCellEntryKeepsValue() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    f->addRows(threeRows());
    QVERIFY(f->open());
    LedgerGrid* grid = f->window->grid();
    const QModelIndex cell = grid->model()->index(0, column);
    const QString before = cell.data().toString();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    if (auto* line = editor->findChild<QLineEdit*>())
        editor = line;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!f->fakes.messages.messages().isEmpty());
    const QString shown = f->fakes.messages.messageTexts().first();
    QVERIFY2(shown.contains(message) && shown.contains(typed), qPrintable(shown));
    grid->cancelPendingEdit();
    QCOMPARE(grid->model()->index(0, column).data().toString(), before);
    QCOMPARE(f->column(ledgerField::Text).first(), QString("Nájem"));
}

void TestDatabaseWindow::displayTogglesWriteTheirKeys_data() {
    QTest::addColumn<int>("option");
    for (int i = 0; i < DisplayOptionCount; ++i)
        QTest::newRow(qPrintable(displayKey(displayOption(i)))) << i;
}

void TestDatabaseWindow::displayTogglesWriteTheirKeys() {
    QFETCH(int, option);
    const DisplayOption o = displayOption(option);
    QVERIFY(f->open());
    LedgerSettingsMenu* menu = f->window->settingsMenu();
    auto shownNow = [&]() -> bool {
        LedgerToolBar* bar = f->window->toolBar();
        switch (o) {
        case DisplayOption::Doplnek:
            return f->window->textBar()->supplementLabel()->isVisible();
        case DisplayOption::Celkem:
            return f->window->textBar()->totalLabel()->isVisible();
        case DisplayOption::BtnHledani:
            return bar->button(Button::Search)->isVisible();
        case DisplayOption::BtnSipky:
            return bar->button(Button::First)->isVisible();
        case DisplayOption::BtnEditace:
            return bar->button(Button::Add)->isVisible();
        case DisplayOption::MenuGrafu:
            return bar->button(Button::Chart)->isVisible();
        case DisplayOption::TlKal:
            return bar->button(Button::Calculator)->isVisible();
        case DisplayOption::Cas1:
            return bar->isGroupShown(Group::Clock);
        }
        return false;
    };
    QVERIFY(menu->toggle(o)->isChecked()); // the delivered settings show everything
    QVERIFY(shownNow());
    for (bool expected : {false, true}) {
        menu->toggle(o)->trigger();
        QCOMPARE(menu->toggle(o)->isChecked(), expected);
        QCOMPARE(f->ini("SetMesice").readBool(displayKey(o)), expected);
        QCOMPARE(shownNow(), expected);
    }
    QVERIFY(f->ini("SetUziv1").readBool(displayKey(o))); // the other section is left alone
}

void TestDatabaseWindow::statusPanelsAndFlags() {
    f->addRows({{"a", QDate(2009, 1, 1), 1, "", 1, 5}, {"b", QDate(2009, 1, 2), 2}});
    f->ini("Nastaveni").writeBool("StatusBar1", true);
    QVERIFY(f->open());
    LedgerStatusBar* status = f->window->statusBar();
    QCOMPARE(status->panelText(LedgerStatusBar::CaptionPanel), QString("Měsíc Leden"));
    QCOMPARE(f->window->windowTitle(), QString("Měsíc Leden"));
    QCOMPARE(status->panelText(LedgerStatusBar::HiddenPanel), QString("1 skrytých"));
    QCOMPARE(status->panelText(LedgerStatusBar::DatePanel), QString("15.1.2009"));
    QCOMPARE(f->host.mainStatus, QString("Otevřená databáze"));
    QVERIFY(status->isVisible());
    QVERIFY(f->window->toolBar()->lamp()->isLit()); // the first row has a hidden amount
    f->ledger.table().next();
    QVERIFY(!f->window->toolBar()->lamp()->isLit());
    // Hints reach panel 1 through the host while the window shows.
    QVERIFY(f->host.state.databaseHintPanel);
    f->host.state.databaseHintPanel("Smaže aktuální položku");
    QCOMPARE(status->panelText(LedgerStatusBar::HintPanel), QString("Smaže aktuální položku"));
    QVERIFY(Registry("RunFrm").readBool("RunFrm"));
    QCOMPARE(f->ini("SetMesice").readString("Directory"),
             QDir::toNativeSeparators(QDir::current().filePath("Zlatkor.ini")));
    f->window->close();
    QVERIFY(!f->host.state.databaseHintPanel);
    f->window.reset();
    QVERIFY(!Registry("RunFrm").readBool("RunFrm"));
    QVERIFY(!f->ledger.table().isOpen());
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestDatabaseWindow test(app);
    return QTest::qExec(&test, argc, argv);
}

void TestDatabaseWindow::activationOnlyAfterTheProgramsOwnWindows_data() {
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("activates");
    QTest::newRow("another application") << "application" << false;
    QTest::newRow("a dialog of the program") << "dialog" << true;
    QTest::newRow("a pop-up menu") << "menu" << false;
}

void TestDatabaseWindow::activationOnlyAfterTheProgramsOwnWindows() {
    QFETCH(QString, away);
    QFETCH(bool, activates);
    f->addRows(threeRows());
    QVERIFY(f->open());
    QCOMPARE(f->window->activationCount(), 1);
    if (away == "application") {
        // What the platform reports while another program has the focus.
        emit qGuiApp->focusWindowChanged(nullptr);
    } else if (away == "dialog") {
        ModalCloser closer; // the delete question, answered no
        closer.pressButton("Ne");
        f->window->confirmDelete();
    } else {
        QMenu* menu = f->window->menus()->windowMenu();
        menu->popup(f->window->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->close();
    }
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    QEvent activate(QEvent::WindowActivate); // coming back, whatever the platform sent
    QCoreApplication::sendEvent(f->window.get(), &activate);
    QCOMPARE(f->window->activationCount(), activates ? 2 : 1);
}

// A message box about a typed value re-activates the window while a new row waits for its
// values: the walks neither write that row nor fill its supplement, and Esc takes it away.
void TestDatabaseWindow::activationLeavesARowBeingInsertedAlone() {
    f->ini("SetMesice").writeString("TextDop", "Domácnost");
    f->addRows(threeRows());
    QVERIFY(f->open());
    LedgerGrid* grid = f->window->grid();
    grid->setCurrentIndex(grid->model()->index(1, LedgerGrid::TextColumn));
    QTest::keyClick(grid, Qt::Key_Insert);
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(f->fakes.messages.messageTexts(), QStringList({"Neplatné datum: abc"}));
    f->window->FormActivate(); // as when the message box has gone
    Table& t = f->ledger.table();
    QCOMPARE(t.state(), Table::State::Insert);
    QCOMPARE(t.recordCount(), 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(t.state(), Table::State::Browse);
    t.refresh();
    QCOMPARE(f->column(ledgerField::Text), QStringList({"Nájem", "Výplata", "Nákup"}));
}

void TestDatabaseWindow::keysAndMenuEntries_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Command>("command"); // none: the key closes the window
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << toolCommand(ToolWindowKind::Calculator);
    QTest::newRow("Ctrl+K") << "Ctrl+K" << toolCommand(ToolWindowKind::Calendar);
    QTest::newRow("Ctrl+A") << "Ctrl+A" << toolCommand(ToolWindowKind::Addresses);
    QTest::newRow("Ctrl+T") << "Ctrl+T" << toolCommand(ToolWindowKind::PhoneList);
    QTest::newRow("Ctrl+M") << "Ctrl+M" << toolCommand(ToolWindowKind::AreaCodes);
    QTest::newRow("Ctrl+F") << "Ctrl+F" << toolCommand(ToolWindowKind::Search);
    QTest::newRow("Ctrl+S") << "Ctrl+S" << toolCommand(ToolWindowKind::HiddenAmount);
    QTest::newRow("Ctrl+P") << "Ctrl+P" << toolCommand(ToolWindowKind::AddWizard);
    QTest::newRow("Alt+X") << "Alt+X" << Command();
}

void TestDatabaseWindow::keysAndMenuEntries() {
    QFETCH(QString, keys);
    QFETCH(Command, command);
    f->addRows(threeRows());
    QVERIFY(f->open());
    QList<Command> requested;
    connect(f->window.get(), &TForm3::commandRequested, f->window.get(),
            [&](const Command& c) { requested << c; });
    QTest::keySequence(f->window.get(), QKeySequence(keys));
    if (keys == "Alt+X") {
        QVERIFY(requested.isEmpty());
        QTRY_VERIFY(!f->window->isVisible());
        return;
    }
    QCOMPARE(requested.size(), 1);
    QVERIFY(requested.first() == command);
    QVERIFY(f->window->isVisible());

    // The same command from the window's pop-up menu, where the key is shown.
    QAction* entry = nullptr;
    for (QAction* a : f->window->menus()->windowMenu()->actions())
        if (a->shortcut() == QKeySequence(keys))
            entry = a;
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(requested.size(), 2);
    QVERIFY(requested.last() == command);

    const auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };
    QCOMPARE(texts(f->window->menus()->windowMenu()),
             QStringList({"Zpět", "Znovu", "-", "Kalkulačka", "Kalendář", "Adresy", "Tel. seznam",
                          "Tel. předvolby", "-", "Hledat", "Průvodce přidáním",
                          "Skrytá částka k položce", "Zavřít okno"}));
    QStringList month{"Skrytá částka k položce",
                      "Průvodce přidáním",
                      "Exportovat do TXT souboru",
                      "Exportovat do HTML souboru",
                      "Exportovat do CSV souboru",
                      "Importovat výpis z banky...",
                      "-"};
    for (const char* name : {"LEDEN", "ÚNOR", "BŘEZEN", "DUBEN", "KVĚTEN", "ČERVEN", "ČERVENEC",
                             "SRPEN", "ZÁŘÍ", "ŘÍJEN", "LISTOPAD"})
        month << QStringLiteral("Vlož výsledek z měsíce ") + QString::fromUtf8(name);
    month << "-"
          << "Zavřít databázi";
    QCOMPARE(texts(f->window->menus()->monthGridMenu()), month);
    QCOMPARE(f->window->menus()->monthGridMenu()->defaultAction()->text(),
             QStringLiteral("Zavřít databázi"));
    QCOMPARE(texts(f->window->menus()->recordGridMenu()),
             QStringList({"Skrytá částka k položce", "Průvodce přidáním",
                          "Uložit obsah do TXT souboru", "Exportovat do HTML souboru",
                          "Exportovat do CSV souboru", "-", "Zavřít okno"}));
    QCOMPARE(texts(f->window->menus()->addMenu()),
             QStringList({"Přidat nad položku", "Průvodce přidáním", "Zpět do databáze"}));
}

void TestDatabaseWindow::buttonHints_data() {
    QTest::addColumn<Button>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    QTest::newRow("first") << Button::First << "Na poslední položku"
                           << "Na poslední položku";
    QTest::newRow("previous") << Button::Prior << "Nahoru"
                              << "Nahoru";
    QTest::newRow("next") << Button::Next << "Dolů"
                          << "Dolů";
    QTest::newRow("last") << Button::Last << "Na první položku"
                          << "Na první položku";
    QTest::newRow("add") << Button::Add << "Přidat"
                         << "Přídat do databáze položku";
    QTest::newRow("delete") << Button::Delete << "Smazat"
                            << "Smaže aktuální položku";
    QTest::newRow("write") << Button::Write << "Zapsat provedené změny"
                           << "Zapsat provedené změny";
    QTest::newRow("cancel") << Button::Cancel << "Stornuje editaci"
                            << "Stornuje editaci";
    QTest::newRow("row colour") << Button::RowColour << "Barva textu tohoto řádku"
                                << "Barva textu tohoto řádku";
    QTest::newRow("settings") << Button::Settings << "Nastavení"
                              << "Nastavení";
}

void TestDatabaseWindow::buttonHints() {
    QFETCH(Button, button);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    writeFlags(*f, "SetMesice", {"BtnSipky", "BtnEditace", "Celkem"}, {true, true, true});
    QVERIFY(f->open());
    QToolButton* b = f->window->toolBar()->button(button);
    QCOMPARE(b->toolTip(), tooltip);
    QCOMPARE(b->statusTip(), status);
    QLabel* total = f->window->textBar()->totalLabel();
    QCOMPARE(total->toolTip(), QStringLiteral("Celkem"));
    QCOMPARE(total->statusTip(), QStringLiteral("Částka celková"));
}

void TestDatabaseWindow::placementComesBack_data() {
    QTest::addColumn<bool>("storedMaximized");
    QTest::addColumn<bool>("maximiseWhileOpen");
    QTest::addColumn<bool>("savedMaximized");
    QTest::newRow("normal stays normal") << false << false << false;
    QTest::newRow("maximised stays maximised") << true << false << true;
    QTest::newRow("maximised by the user") << false << true << true;
}

// The normal size and place come back exactly, and a maximised session never overwrites them.
void TestDatabaseWindow::placementComesBack() {
    QFETCH(bool, storedMaximized);
    QFETCH(bool, maximiseWhileOpen);
    QFETCH(bool, savedMaximized);
    const QRect normal(40, 30, 640, 400);
    writePlacement(f->host.settings, {normal, storedMaximized});
    QVERIFY(f->open());
    QCOMPARE(f->window->isMaximized(), storedMaximized);
    if (!storedMaximized)
        QCOMPARE(f->window->geometry(), normal);
    if (maximiseWhileOpen) {
        f->window->showMaximized();
        QTRY_VERIFY(f->window->isMaximized());
        QTRY_VERIFY(f->window->width() > normal.width());
    }
    f->window->close();
    const std::optional<WindowPlacement> saved = readPlacement(f->host.settings);
    QVERIFY(saved);
    QCOMPARE(saved->normal, normal);
    QCOMPARE(saved->maximized, savedMaximized);
}

void TestDatabaseWindow::fixedMaximisedWithoutPlacementOption() {
    writePlacement(f->host.settings, {QRect(120, 90, 820, 560), false});
    f->window = std::make_unique<TForm3>(0, f->ledger, &f->quickTexts, f->host.context());
    f->window->setPlacementRemembered(false);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    QTRY_VERIFY(f->window->isMaximized());
    QTRY_COMPARE(f->window->minimumSize(), f->window->maximumSize());
    QVERIFY(!(f->window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f->window->isSizeGripEnabled());
    f->window->close();
    QCOMPARE(readPlacement(f->host.settings)->normal, QRect(120, 90, 820, 560));
}

void TestDatabaseWindow::columnWidthsAreRemembered() {
    f->addRows(threeRows());
    QVERIFY(f->open());
    QHeaderView* header = f->window->grid()->horizontalHeader();
    header->resizeSection(LedgerGrid::DateColumn, 140);
    header->resizeSection(LedgerGrid::AmountColumn, 210);
    f->window->close();
    f->window.reset();
    QVERIFY(f->open());
    QCOMPARE(f->window->grid()->columnWidth(LedgerGrid::DateColumn), 140);
    QCOMPARE(f->window->grid()->columnWidth(LedgerGrid::AmountColumn), 210);
}

#include "tst_database_window.moc"
