// Due regular payments offered to a month: which are due, the question, the row and its flag
// written together, a refused write leaving both as they were.
#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/due_payments.h"
#include "storage/layouts.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/payment_rows.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

const QDate Today(2026, 5, 20);

struct Asked {
    QString title;
    QString message;
    int icon;
};

// Answers from a list (no answers left: "Ne") and remembers every question.
class Answers {
public:
    explicit Answers(QList<bool> answers = {}) : m_answers(std::move(answers)) {}
    AskQuestion asker() {
        return [this](const QString& title, const QString& message, int icon) {
            asked << Asked{title, message, icon};
            return m_answers.isEmpty() ? false : m_answers.takeFirst();
        };
    }
    QStringList names() const {
        QStringList result;
        for (const Asked& a : asked)
            result << a.message.section('"', 1, 1);
        return result;
    }
    QList<Asked> asked;

private:
    QList<bool> m_answers;
};

} // namespace

class TestDuePayments : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void due_data();
    void due();
    void questionAndInsertedRow();
    void onlyDuePaymentsAskedInRowOrder();
    void noAskedAgainUntilYes();
    void flagOfOneMonthLeavesTheOthers();
    void otherListsAndTablesNeverOffered_data();
    void otherListsAndTablesNeverOffered();
    void refusedFlagLeavesBothAsTheyWere();

private:
    QString dataPath(const QString& name) const { return m_folder->filePath("Data/" + name); }
    int offer(int tableNumber, Answers& answers, const QDate& today = Today);
    QStringList ledgerTexts() const;

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TDataModule2> m_ledger;
    std::unique_ptr<Table> m_payments;
};

void TestDuePayments::init() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_ledger = std::make_unique<TDataModule2>();
    m_payments = std::make_unique<Table>();
}

void TestDuePayments::cleanup() {
    m_payments.reset();
    m_ledger.reset();
    m_folder.reset();
}

int TestDuePayments::offer(int tableNumber, Answers& answers, const QDate& today) {
    m_ledger->Soubor(tableNumber >= 1 ? monthFileName(tableNumber) : QString("Zaznam1.db"));
    return offerDuePayments(*m_ledger, *m_payments, tableNumber, today, answers.asker());
}

QStringList TestDuePayments::ledgerTexts() const {
    QStringList texts;
    const Table& t = m_ledger->table();
    for (int row = 0; row < t.storedRowCount(); ++row)
        texts << t.valueAt(row, ledgerField::Text).toString();
    return texts;
}

void TestDuePayments::due_data() {
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("due");
    QTest::newRow("end date tomorrow") << Today.addDays(1) << false << true;
    QTest::newRow("end date today") << Today << false << false;
    QTest::newRow("end date yesterday") << Today.addDays(-1) << false << false;
    QTest::newRow("no end date") << QDate() << false << false;
    QTest::newRow("far end, month written") << Today.addYears(1) << true << false;
}

void TestDuePayments::due() {
    QFETCH(QDate, end);
    QFETCH(bool, flag);
    QFETCH(bool, due);
    QCOMPARE(isPaymentDue(end, flag, Today), due);
}

// March opened in May: the row is dated the first of May of this year, and `D3` is set.
void TestDuePayments::questionAndInsertedRow() {
    addPayments(dataPath("PravPl1.db"),
                {{"Nájem", QDate(2026, 12, 31), QDate(2026, 1, 1), -850050}});
    m_ledger->Soubor("Brezen.db");
    Table& shown = m_ledger->table();
    shown.append();
    shown.setText(ledgerField::Text, "Výplata");
    shown.post();
    QSignalSpy totals(m_ledger.get(), &TDataModule2::totalChanged);
    Answers answers({true});
    QCOMPARE(offer(3, answers), 1);

    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked[0].title, QString("Pravidelné platby"));
    QCOMPARE(answers.asked[0].message, QString("Vložit pravidelnou platbu s názvem \"Nájem\""));
    QCOMPARE(answers.asked[0].icon, 1);
    QCOMPARE(ledgerTexts(), QStringList({"Nájem", "Výplata"}));
    QCOMPARE(shown.recNo(), 1);
    QCOMPARE(shown.asDate(ledgerField::Date), QDate(2026, 5, 1));
    QCOMPARE(shown.asMoney(ledgerField::Amount), Money::fromUnits(-85005000));
    QCOMPARE(shown.asString(ledgerField::Supplement), QString("Pravidelná platba"));
    QCOMPARE(paymentFlags(dataPath("PravPl1.db")), QStringList({"3"}));
    QVERIFY(!totals.isEmpty());
    QCOMPARE(m_ledger->total(), MoneySum(Money::fromUnits(-85005000)));
    QCOMPARE(m_payments->recNo(), 1);

    shown.close(); // what the file holds
    m_ledger->Soubor("Brezen.db");
    QCOMPARE(ledgerTexts(), QStringList({"Nájem", "Výplata"}));
}

void TestDuePayments::onlyDuePaymentsAskedInRowOrder() {
    addPayments(dataPath("PravPl1.db"), {{"Nájem", Today.addDays(30)},
                                         {"Skončená", Today},
                                         {"Bez konce", QDate()},
                                         {"Už zapsaná", Today.addDays(30), {}, 100, {5}},
                                         {"Pojistka", Today.addDays(1)}});
    Answers answers({true, true});
    QCOMPARE(offer(5, answers), 2);
    QCOMPARE(answers.names(), QStringList({"Nájem", "Pojistka"}));
    // Each goes above the first row, so the later one ends on top.
    QCOMPARE(ledgerTexts(), QStringList({"Pojistka", "Nájem"}));
    QCOMPARE(paymentFlags(dataPath("PravPl1.db")), QStringList({"5", "", "", "5", "5"}));
}

// "Ne" is asked again on the next activation; "Ano" is not asked again in that month.
void TestDuePayments::noAskedAgainUntilYes() {
    addPayments(dataPath("PravPl1.db"), {{"Nájem", Today.addDays(30)}});
    QList<bool> answersInTurn = {false, true, false};
    QList<int> askedInTurn = {1, 1, 0};
    for (int turn = 0; turn < answersInTurn.size(); ++turn) {
        Answers answers({answersInTurn[turn]});
        offer(1, answers);
        QCOMPARE(answers.asked.size(), askedInTurn[turn]);
    }
    QCOMPARE(ledgerTexts(), QStringList({"Nájem"}));
}

// Accepted in January: not again in January, offered when February is opened.
void TestDuePayments::flagOfOneMonthLeavesTheOthers() {
    addPayments(dataPath("PravPl1.db"), {{"Nájem", Today.addDays(30)}});
    Answers january({true});
    QCOMPARE(offer(1, january), 1);
    Answers againInJanuary;
    QCOMPARE(offer(1, againInJanuary), 0);
    QVERIFY(againInJanuary.asked.isEmpty());
    Answers february({true});
    QCOMPARE(offer(2, february), 1);
    QCOMPARE(paymentFlags(dataPath("PravPl1.db")), QStringList({"1 2"}));
}

void TestDuePayments::otherListsAndTablesNeverOffered_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("tableNumber");
    QTest::newRow("group lists, month table") << "PravPl2.db PravPl3.db" << 1;
    QTest::newRow("month list, no table number") << "PravPl1.db" << 0;
    QTest::newRow("month list, number past December") << "PravPl1.db" << 13;
}

void TestDuePayments::otherListsAndTablesNeverOffered() {
    QFETCH(QString, list);
    QFETCH(int, tableNumber);
    for (const QString& file : list.split(' '))
        addPayments(dataPath(file), {{"Nájem", Today.addDays(30)}});
    Answers answers({true});
    if (tableNumber > 12) {
        m_ledger->Soubor("Leden.db");
        QCOMPARE(offerDuePayments(*m_ledger, *m_payments, tableNumber, Today, answers.asker()), 0);
    } else {
        QCOMPARE(offer(tableNumber, answers), 0);
    }
    QVERIFY(answers.asked.isEmpty());
    QVERIFY(ledgerTexts().isEmpty());
}

// The flag cannot be written: the row does not stay either, and the failure is announced.
void TestDuePayments::refusedFlagLeavesBothAsTheyWere() {
    addPayments(dataPath("PravPl1.db"),
                {{"Nájem", Today.addDays(30)}, {"Půjčka", Today.addDays(30)}});
    refuseWrites(dataPath("PravPl1.db"), "UPDATE");
    m_ledger->Soubor("Leden.db");
    QSignalSpy announced(m_ledger.get(), &TDataModule2::errorAnnounced);
    Answers answers({true, true});
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             offerDuePayments(*m_ledger, *m_payments, 1, Today, answers.asker()));
    QCOMPARE(answers.asked.size(), 1); // the offer stops at the failure
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).toString(), QString("Chyba v potvrzování"));
    QVERIFY(ledgerTexts().isEmpty());
    QCOMPARE(m_ledger->table().state(), Table::State::Browse);
    QCOMPARE(RawTableFile(dataPath("Leden.db")).scalar("SELECT COUNT(*) FROM data").toInt(), 0);
    QCOMPARE(paymentFlags(dataPath("PravPl1.db")), QStringList({"", ""}));
}

QTEST_GUILESS_MAIN(TestDuePayments)
#include "tst_due_payments.moc"
