// The import dialog and the CSV mapping dialog: a GPC statement previewed with new, duplicate and
// bad rows, ticks and their sum, the import written; an unknown file told; a CSV heading asked
// for once and then remembered; and the import from the open month taken back as one step.
#include "bank_import/bank_import_openers.h"
#include "bank_import/csv_mapping_dialog.h"
#include "bank_import/import_dialog.h"
#include "bank_import/preview_model.h"
#include "command/window_context.h"
#include "storage/cp1250.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "tests/bank_import/statement_fixtures.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

constexpr int Year = 2026;

// January: the rent (already in the month), the salary (new) and a line with a bad date.
QByteArray januaryStatement() {
    GpcItem rent;
    GpcItem salary;
    salary.code = '2';
    salary.halere = 3000000;
    salary.id = "0000000000002";
    salary.name = QStringLiteral("Výplata");
    GpcItem bad;
    bad.booked = "310226";
    return gpcFile({gpcHeader(), gpcLine(rent), gpcLine(salary), gpcLine(bad)});
}

QStringList statuses(const PreviewModel& model) {
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, PreviewModel::Status).data().toString();
    return texts;
}

QPushButton* button(QWidget& window, const QString& caption) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text().remove(QLatin1Char('&')) == caption)
            return b;
    }
    return nullptr;
}

} // namespace

class TestBankImportWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewOfAGpcStatement();
    void unknownFileIsToldAndShowsNothing();
    void csvHeadingAskedOnceThenRemembered();
    void mappingDialogRefusesWithoutDateAndAmount();
    void importFromTheOpenMonthIsOneUndoStep();

private:
    ImportTarget target(int onlyMonth = 0, Table* open = nullptr) const {
        return {m_program->filePath(dataFolder()), Year, onlyMonth, open};
    }

    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<TempProgramFolder> m_program;
    std::unique_ptr<FakeServices> m_fakes;
};

void TestBankImportWindows::initTestCase() {
    QVERIFY(m_home.isValid());
    QVERIFY(m_files.isValid());
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestBankImportWindows::init() {
    m_program = std::make_unique<TempProgramFolder>();
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->clock.setToday(QDate(Year, 3, 1));
}

void TestBankImportWindows::cleanup() {
    m_fakes.reset();
    m_program.reset();
}

void TestBankImportWindows::previewOfAGpcStatement() {
    const QString path =
        writeStatementFile(m_files, QStringLiteral("leden.gpc"), januaryStatement());
    GpcItem rent;
    const QString once = writeStatementFile(m_files, QStringLiteral("najem.gpc"),
                                            gpcFile({gpcHeader(), gpcLine(rent)}));
    {
        TFrmImportVypisu first(target(), m_fakes->messages);
        QVERIFY(first.load(once));
        QVERIFY(button(first, QStringLiteral("Importovat"))->isEnabled());
        button(first, QStringLiteral("Importovat"))->click();
        QCOMPARE(first.result(), int(QDialog::Accepted));
    }
    TFrmImportVypisu dialog(target(), m_fakes->messages);
    QAbstractItemModelTester tester(&dialog.preview(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(dialog.load(path));
    PreviewModel& model = dialog.preview();
    QCOMPARE(statuses(model), QStringList({"už v databázi", "nový", "chybný řádek"}));
    QCOMPARE(model.index(1, PreviewModel::Month).data().toString(), QStringLiteral("Leden"));
    QCOMPARE(model.index(1, PreviewModel::Date).data().toString(), QStringLiteral("15.1.2026"));
    QCOMPARE(model.index(1, PreviewModel::Amount).data().toString(),
             QStringLiteral("30\u00a0000,00 Kč"));
    QCOMPARE(model.index(2, PreviewModel::Text).data().toString(),
             QStringLiteral("řádek 4: Neplatné datum 310226"));
    const auto* source = dialog.findChild<QLabel*>(QStringLiteral("Zdroj"));
    QCOMPARE(source->text(), QStringLiteral("Formát: GPC (ABO)     Účet: 1234567"));
    const auto* sum = dialog.findChild<QLabel*>(QStringLiteral("Soucet"));
    QCOMPARE(sum->text(),
             QStringLiteral("Označeno řádků: 1     Součet označených: 30\u00a0000,00 Kč"));

    // A duplicate may be ticked on purpose, a bad row never.
    QVERIFY(model.setData(model.index(0, PreviewModel::Month), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!model.setData(model.index(2, PreviewModel::Month), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!(model.flags(model.index(2, PreviewModel::Month)) & Qt::ItemIsUserCheckable));
    QCOMPARE(sum->text(),
             QStringLiteral("Označeno řádků: 2     Součet označených: 29\u00a0876,55 Kč"));
    model.setAllTicked(false);
    QVERIFY(!button(dialog, QStringLiteral("Importovat"))->isEnabled());
    QVERIFY(model.setData(model.index(1, PreviewModel::Month), Qt::Checked, Qt::CheckStateRole));
    button(dialog, QStringLiteral("Importovat"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QVector<LedgerRow> rows = monthRows(m_program->filePath(dataFolder()), 1);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).text, QStringLiteral("Výplata"));
    QCOMPARE(rows.at(1).units, qint64(300000000));
    QVERIFY(m_fakes->messages.messages().isEmpty());
}

void TestBankImportWindows::unknownFileIsToldAndShowsNothing() {
    TFrmImportVypisu dialog(target(), m_fakes->messages);
    QVERIFY(
        dialog.load(writeStatementFile(m_files, QStringLiteral("vypis.gpc"), januaryStatement())));
    QVERIFY(
        !dialog.load(writeStatementFile(m_files, QStringLiteral("obrazek.xml"), "\x89PNG\r\n")));
    QCOMPARE(m_fakes->messages.messageTexts(),
             QStringList({QStringLiteral("Soubor není výpis z banky v žádném známém formátu.")}));
    QCOMPARE(dialog.preview().rowCount(), 0);
    QVERIFY(!button(dialog, QStringLiteral("Importovat"))->isEnabled());
}

void TestBankImportWindows::csvHeadingAskedOnceThenRemembered() {
    const QByteArray csv = toCp1250(QStringLiteral("Den;Kolik;Kdo\n2.2.2026;-99,90;Lékárna\n"));
    const QString path = writeStatementFile(m_files, QStringLiteral("vypis.csv"), csv);
    int asked = 0;
    CsvMapping given;
    given.encoding = CsvEncoding::Windows1250;
    given.dateColumn = 0;
    given.amountColumn = 1;
    given.textColumn = 2;
    const CsvMappingAsker asker = [&](const QByteArray&, const CsvMapping& start, QWidget*) {
        ++asked;
        [&] { QCOMPARE(start.encoding, CsvEncoding::Windows1250); }();
        return std::optional<CsvMapping>(given);
    };
    for (int round = 0; round < 2; ++round) {
        TFrmImportVypisu dialog(target(), m_fakes->messages, chooseStatementWithDialog, asker);
        QVERIFY(dialog.load(path));
        QCOMPARE(dialog.preview().rowCount(), 1);
        QCOMPARE(dialog.preview().index(0, PreviewModel::Text).data().toString(),
                 QStringLiteral("Lékárna"));
        QCOMPARE(dialog.preview().plan().tickedSum(), MoneySum(Money::fromUnits(-999000)));
    }
    QCOMPARE(asked, 1);
    const CsvMappingAsker cancel = [](const QByteArray&, const CsvMapping&, QWidget*) {
        return std::optional<CsvMapping>();
    };
    TFrmImportVypisu other(target(), m_fakes->messages, chooseStatementWithDialog, cancel);
    QVERIFY(!other.load(writeStatementFile(m_files, QStringLiteral("jiny.csv"), "A;B\n1;2\n")));
    QCOMPARE(other.preview().rowCount(), 0);
}

void TestBankImportWindows::mappingDialogRefusesWithoutDateAndAmount() {
    const QByteArray csv = "Datum,Popis,Debet,Kredit\n1.3.2026,Obchod,10,\n";
    CsvMapping start = guessCsvMapping(csv);
    QCOMPARE(start.separator, QLatin1Char(','));
    start.dateColumn = -1;
    TFrmMapovaniCsv dialog(csv, start);
    dialog.show();
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("Problem"));
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(problem->text(),
             QStringLiteral("Zvolte sloupec data a sloupec částky (nebo výdaje a příjmu)."));
    QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
    QComboBox* date = boxes.at(4); // after separator, encoding, decimal and date format
    QCOMPARE(date->count(), 5);    // "(žádný)" and the four headings
    QCOMPARE(date->itemText(1), QStringLiteral("1: Datum"));
    date->setCurrentIndex(1);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.mapping().dateColumn, 0);
    QCOMPARE(dialog.mapping().debitColumn, 2);
    QCOMPARE(dialog.mapping().creditColumn, 3);
    boxes.at(0)->setCurrentIndex(0); // ';' splits nothing: one heading
    QCOMPARE(date->count(), 2);
}

// From the open month the rows appear at once, the total follows, and one undo takes them back.
void TestBankImportWindows::importFromTheOpenMonthIsOneUndoStep() {
    const QString path =
        writeStatementFile(m_files, QStringLiteral("vypis.gpc"), januaryStatement());
    TDataModule2 ledger;
    ledger.Soubor(monthFileName(1));
    Table& table = ledger.table();
    table.setHistoryEnabled(true);
    table.append();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Hotovost"));
    table.setMoney(QStringLiteral("Castka"), Money::fromKoruny(-100));
    table.post();
    ledger.ReCalc();
    const MoneySum before = ledger.total();

    FakeDispatcher dispatcher;
    WindowContext context;
    context.services = m_fakes->services();
    bank_import::registerOpeners(dispatcher, context, ledger, [path](QWidget*) { return path; });
    QVERIFY(dispatcher.hasOpener(CommandKind::ImportStatement));
    dispatcher.onModal = [](QDialog& dialog) {
        button(dialog, QStringLiteral("Vybrat soubor..."))->click();
        button(dialog, QStringLiteral("Importovat"))->click();
    };
    dispatcher.run(plainCommand(CommandKind::ImportStatementIntoTable));
    QCOMPARE(dispatcher.modalCount, 1);
    QCOMPARE(table.storedRowCount(), 3);
    QCOMPARE(ledger.total(),
             MoneySum(Money::fromKoruny(-100 - 123 + 30000) - Money::fromUnits(4500)));
    QVERIFY(ledger.undo());
    QCOMPARE(table.storedRowCount(), 1);
    QCOMPARE(ledger.total(), before);
    QCOMPARE(monthRows(m_program->filePath(dataFolder()), 1).size(), 1);

    // A record database takes no statement.
    ledger.Soubor(QStringLiteral("Zaznam1.db"));
    dispatcher.run(plainCommand(CommandKind::ImportStatementIntoTable));
    QCOMPARE(dispatcher.modalCount, 1);
}

QTEST_MAIN(TestBankImportWindows)
#include "tst_bank_import_windows.moc"
