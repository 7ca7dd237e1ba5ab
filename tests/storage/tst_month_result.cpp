// Month results: the total of a month (amounts only, to two decimals) inserted on top of the
// shown ledger with its texts and the month's last day of 2009.
#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/month_result.h"
#include "storage/second_ledger_module.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Rows of amounts and hidden amounts, in ten-thousandths.
void fillMonth(const QString& path, const QList<qint64>& amounts, const QList<qint64>& hidden) {
    RawTableFile raw(path);
    for (int i = 0; i < amounts.size(); ++i)
        raw.exec(QString("INSERT INTO data (\"Text 80\", \"Castka\", \"Cena\", _order) "
                         "VALUES ('Řádek', %1, %2, %3)")
                     .arg(amounts[i])
                     .arg(hidden.value(i))
                     .arg((i + 1) * 1024));
}

} // namespace

class TestMonthResult : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dates_data();
    void dates();
    void insertedRow_data();
    void insertedRow();
    void ownMonthInsertsItsOwnSum();
    void failuresInsertNothing_data();
    void failuresInsertNothing();

private:
    QString dataPath(const QString& name) const { return m_folder->filePath("Data/" + name); }
    QStringList texts() const;
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TDataModule2> m_ledger;
    std::unique_ptr<TDataModule23> m_source;
};

void TestMonthResult::init() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_ledger = std::make_unique<TDataModule2>();
    m_source = std::make_unique<TDataModule23>();
}

void TestMonthResult::cleanup() {
    m_source.reset();
    m_ledger.reset();
    m_folder.reset();
}

QStringList TestMonthResult::texts() const {
    QStringList result;
    const Table& t = m_ledger->table();
    for (int row = 0; row < t.storedRowCount(); ++row)
        result << t.valueAt(row, ledgerField::Text).toString();
    return result;
}

void TestMonthResult::dates_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QDate>("date");
    const QList<int> lastDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        QTest::newRow(qPrintable(monthFileName(month)))
            << monthFileName(month) << QDate(2009, month, lastDays[month - 1]);
    QTest::newRow("letter case") << "PROSINEC.DB" << QDate(2009, 12, 31);
    QTest::newRow("record database") << "Zaznam1.db" << QDate();
}

void TestMonthResult::dates() {
    QFETCH(QString, file);
    QFETCH(QDate, date);
    QCOMPARE(monthResultDate(file), date);
}

void TestMonthResult::insertedRow_data() {
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<QList<qint64>>("hidden");
    QTest::addColumn<qint64>("sum");
    QTest::newRow("hidden amount left out")
        << QList<qint64>{1005000, -200000} << QList<qint64>{0, 10000000} << qint64(805000);
    QTest::newRow("empty month") << QList<qint64>{} << QList<qint64>{} << qint64(0);
    QTest::newRow("half a haléř rounds away from zero")
        << QList<qint64>{40, 10} << QList<qint64>{} << qint64(100);
    QTest::newRow("negative half") << QList<qint64>{-50} << QList<qint64>{} << qint64(-100);
}

void TestMonthResult::insertedRow() {
    QFETCH(QList<qint64>, amounts);
    QFETCH(QList<qint64>, hidden);
    QFETCH(qint64, sum);
    fillMonth(dataPath("Brezen.db"), amounts, hidden);
    fillMonth(dataPath("Duben.db"), {10000}, {});
    m_ledger->Soubor("Duben.db");
    m_ledger->table().last();
    QSignalSpy totals(m_ledger.get(), &TDataModule2::totalChanged);

    VlozitMesic(*m_ledger, *m_source, "Březen", "Brezen.db");

    Table& t = m_ledger->table();
    QCOMPARE(texts(), QStringList({"Celková čátka z měsíce Březen", "Řádek"}));
    QCOMPARE(t.recNo(), 1);
    QCOMPARE(t.asMoney(ledgerField::Amount), Money::fromUnits(sum));
    QCOMPARE(t.asString(ledgerField::Supplement), QString("Za Březen"));
    QCOMPARE(t.asDate(ledgerField::Date), QDate(2009, 3, 31));
    QVERIFY(t.isNull(ledgerField::HiddenAmount));
    QCOMPARE(totals.count(), 1);
    QCOMPARE(m_source->tableName(), QString("Brezen.db")); // left open there
    QCOMPARE(RawTableFile(dataPath("Duben.db")).scalar("SELECT COUNT(*) FROM data").toInt(), 2);
}

void TestMonthResult::ownMonthInsertsItsOwnSum() {
    fillMonth(dataPath("Leden.db"), {10000, 25000}, {});
    m_ledger->Soubor("Leden.db");
    VlozitMesic(*m_ledger, *m_source, "Leden", "Leden.db");
    QCOMPARE(m_ledger->table().asMoney(ledgerField::Amount), Money::fromUnits(35000));
    QCOMPARE(m_ledger->table().asDate(ledgerField::Date), QDate(2009, 1, 31));
}

void TestMonthResult::failuresInsertNothing_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("announced");
    QTest::newRow("source month missing") << "missing" << 0;
    QTest::newRow("row refused") << "refused" << 1;
}

void TestMonthResult::failuresInsertNothing() {
    QFETCH(QString, failure);
    QFETCH(int, announced);
    fillMonth(dataPath("Duben.db"), {10000}, {});
    if (failure == "missing")
        QVERIFY(QFile::remove(dataPath("Brezen.db")));
    else
        refuseWrites(dataPath("Duben.db"), "INSERT");
    m_ledger->Soubor("Duben.db");
    QSignalSpy announcements(m_ledger.get(), &TDataModule2::errorAnnounced);
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             VlozitMesic(*m_ledger, *m_source, "Březen", "Brezen.db"));
    QCOMPARE(announcements.count(), announced);
    QCOMPARE(texts(), QStringList({"Řádek"}));
    QCOMPARE(m_ledger->table().state(), Table::State::Browse);
}

QTEST_GUILESS_MAIN(TestMonthResult)
#include "tst_month_result.moc"
