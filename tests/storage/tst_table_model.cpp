// TableModel: the grid's view of a Table stays in step with it through every change.
#include "storage/layouts.h"
#include "storage/table.h"
#include "storage/table_model.h"
#include "tests/support/raw_table_file.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;

class TestTableModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsEveryChange();
    void displayAndEditRoles();
    void setDataWritesThrough_data();
    void setDataWritesThrough();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Table> m_table;
    std::unique_ptr<TableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestTableModel::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QVERIFY(m_dir.isValid());
}

void TestTableModel::init() {
    const QString path = m_dir.filePath(QStringLiteral("Leden.db"));
    QFile::remove(path);
    test::createLedgerFile(path, 5);
    m_table = std::make_unique<Table>();
    m_model = std::make_unique<TableModel>(
        *m_table, QVector<TableModel::Column>{{"Text 80", "Informační text"},
                                              {"Datum", "Datum"},
                                              {"Castka", "Částka"},
                                              {"Kratky - Short", "Číslo", false}});
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_table->open(m_dir.path(), QStringLiteral("Leden.db"), &ledgerLayout());
}

void TestTableModel::cleanup() {
    m_tester.reset();
    m_model.reset();
    m_table.reset();
}

void TestTableModel::followsEveryChange() {
    Table& table = *m_table;
    auto textAt = [this](int row) { return m_model->index(row, 0).data().toString(); };
    auto matchesTable = [&] {
        if (m_model->rowCount() != table.recordCount())
            return false;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (textAt(row) != table.valueAt(table.storedRowOfVisible(row), 0).toString())
                return false;
        }
        return true;
    };
    QCOMPARE(m_model->rowCount(), 5);
    QSignalSpy current(m_model.get(), &TableModel::currentRowChanged);

    table.setRecNo(3);
    QCOMPARE(m_model->currentRow(), 2);
    QCOMPARE(current.last().first().toInt(), 2);
    table.insert();
    QCOMPARE(m_model->rowCount(), 6);
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Nový"));
    QCOMPARE(textAt(2), QStringLiteral("Nový")); // the pending value shows at once
    table.post();
    QVERIFY(matchesTable());

    table.append();
    table.cancel();
    QVERIFY(matchesTable());
    table.first();
    table.remove();
    QVERIFY(matchesTable());

    table.setFilter([](const Table& t, int row) { return t.valueAt(row, 6).toInt() % 2 == 1; });
    table.setFiltered(true);
    QVERIFY(matchesTable());
    table.setFiltered(false);

    {
        BulkWalk walk(table);
        for (table.first(); !table.eof(); table.next()) {
            table.edit();
            table.setText(QStringLiteral("Text 80"), QStringLiteral("hromadně"));
        }
        table.last();
        table.insert();
        table.post();
        walk.commit();
    }
    QVERIFY(matchesTable());
    QCOMPARE(textAt(0), QStringLiteral("hromadně"));

    table.close();
    QCOMPARE(m_model->rowCount(), 0);
    table.open(m_dir.path(), QStringLiteral("Leden.db"));
    QVERIFY(matchesTable());
    QCOMPARE(m_model->rowCount(), 6);
}

void TestTableModel::displayAndEditRoles() {
    QCOMPARE(m_model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Částka"));
    const QModelIndex date = m_model->index(0, 1);
    QCOMPARE(date.data().toString(), QStringLiteral("2.1.2009"));
    QCOMPARE(date.data(Qt::EditRole), QVariant(QDate(2009, 1, 2)));
    const QModelIndex amount = m_model->index(1, 2);
    QCOMPARE(amount.data(Qt::EditRole), QVariant(qint64(20000)));
    QCOMPARE(amount.data().toString(), QLocale().toCurrencyString(2.0, QStringLiteral("Kč"), 2));
    m_model->setMoneyFormatter([](Money money) { return QString::number(money.units()); });
    QCOMPARE(amount.data().toString(), QStringLiteral("20000"));
    QVERIFY(!(m_model->flags(m_model->index(0, 3)) & Qt::ItemIsEditable));
    QVERIFY(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable);
}

void TestTableModel::setDataWritesThrough_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << 0 << QVariant(QStringLiteral("Nájem")) << true << "Nájem";
    QTest::newRow("typed date") << 1 << QVariant(QStringLiteral("5.3.2009")) << true << "5.3.2009";
    QTest::newRow("typed amount") << 2 << QVariant(QStringLiteral("-12,5")) << true << "-125000";
    QTest::newRow("amount that is no number")
        << 2 << QVariant(QStringLiteral("x")) << false << "40000";
    QTest::newRow("read-only column") << 3 << QVariant(7) << false << "4";
}

void TestTableModel::setDataWritesThrough() {
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    m_model->setMoneyFormatter([](Money money) { return QString::number(money.units()); });
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex index = m_model->index(3, column);
    QCOMPARE(m_model->setData(index, value), accepted);
    QCOMPARE(m_table->state(), Table::State::Browse);
    QCOMPARE(index.data().toString(), shown);
    QCOMPARE(m_model->currentRow(), accepted ? 3 : m_model->currentRow());
    if (accepted)
        QVERIFY(!changed.isEmpty());

    m_table->close();
    m_table->open(m_dir.path(), QStringLiteral("Leden.db"));
    QCOMPARE(m_model->index(3, column).data().toString(), shown);
}

QTEST_GUILESS_MAIN(TestTableModel)
#include "tst_table_model.moc"
