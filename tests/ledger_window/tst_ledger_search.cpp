// Search, the marked-rows filter and the replacement of supplements.
#include "ledger_window/module/ledger_search.h"
#include "ledger_window/module/supplement_replace.h"
#include "tests/ledger_window/ledger_rows.h"

#include <QtTest>

using namespace zlatkor;
using zlatkor::test::ToolLedger;
using zlatkor::test::ToolRow;

// Runs search, filter and supplement replacement on a small ToolLedger built afresh in each test,
// with no window involved. A LedgerSearch keeps its position from press to press, and its effect
// is read from the table's current row: recNo() counts from 1, while bookmarkAt() and
// storedRowOfVisible() count from 0. A press that finds nothing returns false and leaves the table
// on row 1. Replacement is checked in the table, in the reopened file and through undo.
class TestLedgerSearch : public QObject {
    Q_OBJECT
private slots:
    void pressesMoveOnAndWrap();
    void matching_data();
    void matching();
    void searchOnEmptyTableCannotOpen();
    void emptySearchedTextRunsToTheEndAndBack();
    void progressNeverPassesItsMaximum();
    void filterShowsMarkedRowsWithTheirTotal();
    void searchSeesOnlyMarkedRowsWhileFiltered();
    void replace_data();
    void replace();
    void replacementIsOneUndoStep();
};

// plyn over Plyn, Plynárna, Elektřina: rows 1, 2, back to 1, then 2 again.
void TestLedgerSearch::pressesMoveOnAndWrap() {
    ToolLedger ledger({{"Plyn"}, {"Plynárna"}, {"Elektřina"}});
    LedgerSearch search(ledger.table());
    // The third press starts behind row 2, finds nothing in Elektřina and returns to row 1 as a
    // miss. The fourth continues behind row 1, so it lands on 2 although row 1 also holds the
    // text.
    const QList<std::pair<bool, int>> presses{{true, 1}, {true, 2}, {false, 1}, {true, 2}};
    for (const auto& [found, row] : presses) {
        QCOMPARE(search.start(SearchField::Text, QStringLiteral("plyn")), found);
        QCOMPARE(ledger.table().recNo(), row);
    }
}

void TestLedgerSearch::matching_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("found");
    const int text = int(SearchField::Text);
    QTest::newRow("dub in DUBEN") << text << "DUBEN"
                                  << "dub" << true;
    QTest::newRow("dub in Duben") << text << "Duben"
                                  << "dub" << true;
    // Ř has to fold to ř as well, so folding ASCII letters alone would miss this one.
    QTest::newRow("Czech letters without case") << text << "ELEKTŘINA"
                                                << "třina" << true;
    QTest::newRow("percent is literal") << text << "sleva 10 %"
                                        << "10 %" << true;
    QTest::newRow("percent matches no other text") << text << "sleva 10 Kč"
                                                   << "10%" << false;
    // The filler row Jiný in matching() makes this case strict: a wildcard underscore would stop
    // there, on row 1, while row 2 is expected.
    QTest::newRow("underscore is literal") << text << "a_b"
                                           << "_" << true;
    QTest::newRow("underscore stands for nothing else") << text << "ab"
                                                        << "a_b" << false;
    QTest::newRow("quotes are literal") << text << "\"Já\" a 'ty'"
                                        << "'ty'" << true;
    QTest::newRow("double quote") << text << "bez uvozovek"
                                  << "\"" << false;
    QTest::newRow("not found") << text << "Plyn"
                               << "voda" << false;
}

void TestLedgerSearch::matching() {
    QFETCH(int, field);
    QFETCH(QString, shown);
    QFETCH(QString, searched);
    QFETCH(bool, found);
    // The text under test sits in row 2 behind a filler that contains none of the searched texts.
    // A hit therefore shows as row 2 and a miss as row 1.
    ToolLedger ledger({{"Jiný"}, {shown}});
    LedgerSearch search(ledger.table());
    QCOMPARE(search.start(SearchField(field), searched), found);
    QCOMPARE(ledger.table().recNo(), found ? 2 : 1);
}

void TestLedgerSearch::searchOnEmptyTableCannotOpen() {
    // Builds no LedgerSearch: it pins the precondition, an empty table, and the exact wording of
    // the message.
    ToolLedger ledger({});
    QVERIFY(ledger.table().isEmpty());
    QCOMPARE(tooFewRowsMessage(), QStringLiteral("Příliž málo položek k prohledání databáze !"));
}

void TestLedgerSearch::emptySearchedTextRunsToTheEndAndBack() {
    ToolLedger ledger({{"a"}, {"b"}, {"c"}});
    LedgerSearch search(ledger.table());
    // An empty text counts as found nowhere, although QString::contains would report it in every
    // string. The run over three rows ends as a miss with progress full at 2.
    QVERIFY(!search.start(SearchField::Text, QString()));
    QCOMPARE(ledger.table().recNo(), 1);
    QCOMPARE(search.progress(), search.progressMaximum());
}

void TestLedgerSearch::progressNeverPassesItsMaximum() {
    ToolLedger ledger({{"x"}, {"y"}, {"x"}});
    LedgerSearch search(ledger.table());
    QCOMPARE(search.progressMaximum(), 2);
    // Six misses in a row would add up past 2 if progress carried over from one press to the next.
    for (int press = 0; press < 6; ++press) {
        search.start(SearchField::Text, QStringLiteral("z"));
        QVERIFY(search.progress() <= search.progressMaximum());
    }
    QCOMPARE(search.progress(), 2);
}

void TestLedgerSearch::filterShowsMarkedRowsWithTheirTotal() {
    // The amounts are powers of two, so a total tells exactly which rows were added: marks on
    // positions 1 and 3 give 2 + 8 = 10, and the whole table gives 31.
    ToolLedger ledger({{"a", {}, 1}, {"b", {}, 2}, {"c", {}, 4}, {"d", {}, 8}, {"e", {}, 16}});
    Table& table = ledger.table();
    ledger.module.setMarks({table.bookmarkAt(1), table.bookmarkAt(3)});
    ledger.module.setFilterOn(true);
    ledger.module.ReCalc();
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromKoruny(10)));
    ledger.module.setFilterOn(false);
    ledger.module.ReCalc();
    QCOMPARE(table.recordCount(), 5);
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromKoruny(31)));
}

// Dates and amounts as the Czech locale shows them; with the filter on, only marked rows.
void TestLedgerSearch::searchSeesOnlyMarkedRowsWhileFiltered() {
    ToolLedger ledger({{"Nájem", QDate(2009, 1, 31), 1234},
                       {"Nájem", QDate(2009, 12, 1), -50},
                       {"Nájem", QDate(2009, 2, 1), 7},
                       {"Nájem", QDate(2009, 1, 5), 1234}});
    Table& table = ledger.table();
    {
        // Shown as 31.1.2009, 1.12.2009, 1.2.2009 and 5.1.2009.
        LedgerSearch search(table);
        QVERIFY(search.start(SearchField::Date, QStringLiteral("1.2009")));
        QCOMPARE(table.recNo(), 1);
        QVERIFY(search.start(SearchField::Date, QStringLiteral("1.2009")));
        QCOMPARE(table.recNo(), 4);
        // Row 4 was the last match, so this press misses; 1.12.2009 and 1.2.2009 do not contain
        // 1.2009 as a run of characters.
        QVERIFY(!search.start(SearchField::Date, QStringLiteral("1.2009")));
        QCOMPARE(table.recNo(), 1);
        QVERIFY(search.start(SearchField::Date, QStringLiteral("12.2009")));
        QCOMPARE(table.recNo(), 2);
    }
    {
        LedgerSearch search(table);
        QVERIFY(search.start(SearchField::Amount, QStringLiteral("1234,5")) == false);
        QVERIFY(search.start(SearchField::Amount, QStringLiteral("-50,00 kč")));
        QCOMPARE(table.recNo(), 2);
    }
    ledger.module.setMarks({table.bookmarkAt(0), table.bookmarkAt(3)});
    ledger.module.setFilterOn(true);
    LedgerSearch search(table);
    QCOMPARE(search.progressMaximum(), 1);
    QVERIFY(search.start(SearchField::Amount, QStringLiteral("1 234")));
    // With or without the thousands space, the text matches 1234. The two presses take the two
    // visible rows in turn, and the second visible row is stored position 3.
    QVERIFY(search.start(SearchField::Amount, QStringLiteral("1234")));
    QCOMPARE(table.storedRowOfVisible(table.recNo() - 1), 3);
}

void TestLedgerSearch::replace_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("count");
    // Supplements: "Byt", "byt", "Byt a garáž", empty, "Byt".
    QTest::newRow("whole text, same case")
        << "Byt"
        << "Dům" << QStringList{"Dům", "byt", "Byt a garáž", "", "Dům"} << 2;
    // Unlike in the search, an empty text is a value to look for here: it matches the one
    // supplement that is empty.
    QTest::newRow("empty first field fills empty supplements")
        << ""
        << "Nic" << QStringList{"Byt", "byt", "Byt a garáž", "Nic", "Byt"} << 1;
    QTest::newRow("empty second field clears")
        << "byt"
        << "" << QStringList{"Byt", "", "Byt a garáž", "", "Byt"} << 1;
    QTest::newRow("part of a text is not replaced")
        << "garáž"
        << "X" << QStringList{"Byt", "byt", "Byt a garáž", "", "Byt"} << 0;
}

void TestLedgerSearch::replace() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    QFETCH(int, count);
    ToolLedger ledger({{"1", {}, 0, "Byt"},
                       {"2", {}, 0, "byt"},
                       {"3", {}, 0, "Byt a garáž"},
                       {"4"},
                       {"5", {}, 0, "Byt"}});
    // Starting on row 4 makes the move to row 1 visible, which is expected even when the count is
    // 0.
    ledger.table().setRecNo(4);
    QCOMPARE(replaceSupplements(ledger.table(), from, to), count);
    QCOMPARE(ledger.column(ledgerField::Supplement), expected);
    QCOMPARE(ledger.table().recNo(), 1);
    ledger.table().close(); // and so in the file
    ledger.table().open();
    QCOMPARE(ledger.column(ledgerField::Supplement), expected);
}

void TestLedgerSearch::replacementIsOneUndoStep() {
    ToolLedger ledger({{"1", {}, 0, "Byt"}, {"2"}, {"3", {}, 0, "Byt"}});
    const QStringList before = ledger.column(ledgerField::Supplement);
    // Two rows change, so a separate step for each would leave canUndo() true after one undo().
    replaceSupplements(ledger.table(), QStringLiteral("Byt"), QStringLiteral("Dům"));
    QVERIFY(ledger.module.undo());
    QVERIFY(!ledger.table().canUndo());
    QCOMPARE(ledger.column(ledgerField::Supplement), before);
    QVERIFY(ledger.module.redo());
    QCOMPARE(ledger.column(ledgerField::Supplement), QStringList({"Dům", "", "Dům"}));
}

// A core application is enough because these tests create no widgets. The .moc include is needed
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLedgerSearch)
#include "tst_ledger_search.moc"
