// Ledger grid editing: typed dates, amounts and texts through the real editors, pick lists, Insert
// and Enter.
#include "ledger_window/ledger_grid.h"
#include "tests/ledger_window/ledger_grid_fixture.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Key clicks for any text: QTest's own only knows ASCII characters.
void typeText(QWidget* widget, const QString& text) {
    // Iterates over UTF-16 units, which is enough for the Czech letters used here. A character
    // outside the basic plane would arrive as two separate halves.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // An editor inserts the text carried by the event, so the key code can stay unknown for
        // letters such as "á". sendEvent delivers synchronously, which is why both events can live
        // on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types `text` into the current cell as a user does: the first key starts the editor,
// the rest go to the editor, an empty text deletes what the editor shows (F2, Backspace).
void typeIntoCell(LedgerGrid& grid, const QString& text) {
    // F2 opens the editor on the current value. A single Backspace then empties it only if the
    // editor opens with its whole content selected.
    if (text.isEmpty()) {
        QTest::keyClick(&grid, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    } else {
        // The two calls must stay separate: focusWidget() is asked only after the first character
        // has opened the editor and moved the focus. Asked earlier, it would still return the
        // grid. For a one-character text the second call has nothing to send.
        typeText(&grid, text.left(1));
        typeText(QApplication::focusWidget(), text.mid(1));
    }
}

// Enter in an editor: the view writes the cell once the key has been handled.
void pressEnterInEditor() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The write and the closing of the editor are queued behind the key event. Without this turn
    // of the event loop, the checks that follow would still see the old value and an open editor.
    QCoreApplication::processEvents();
}

QComboBox* openPickList(LedgerGrid& grid) {
    QTest::keyClick(&grid, Qt::Key_F2);
    // Gives null when the focus did not land on a combo box, so callers verify the pointer before
    // using it.
    return qobject_cast<QComboBox*>(QApplication::focusWidget());
}

} // namespace

// Each private slot is run by Qt Test as a test of its own, and a slot ending in _data feeds the
// rows to its namesake. Every test builds its own fixture, so no edit carries over from one to
// another.
class TestLedgerGridEditing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the environment is set before any fixture
    // exists.
    void initTestCase() { pinTestEnvironment(); }
    void typedValues_data();
    void typedValues();
    void textIsLimitedToTheFieldSize();
    void textPickListCompletes();
    void unchangedCellIsNotWritten();
    void writingRecomputesTheTotal();
    void tabAndEnterMoveAlongRows();
    void pickListsAreRebuiltNotAppended();
    void datePickListCrossesTheYear();
    void insertKeyInsertsAboveAndEdits();
    void escapeTakesAnUnwrittenInsertAway();
    void untouchedNewRowIsDroppedWhenLeft_data();
    void untouchedNewRowIsDroppedWhenLeft();
    void typingIntoAnEmptyTableStartsARow();
    void downOnTheLastRowAddsARow();
    void ctrlDeleteAsksTheWindow();
    void pendingEditCanBeWrittenOrDropped();
};

void TestLedgerGridEditing::typedValues_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored"); // expected value; ignored when a message is expected
    QTest::addColumn<QString>("message");

    const int date = LedgerGrid::DateColumn;
    const int amount = LedgerGrid::AmountColumn;
    const int text = LedgerGrid::TextColumn;
    QTest::newRow("full date") << date << "6.1.2009" << QVariant(QDate(2009, 1, 6)) << "";
    // The typed text has no year here, with or without the closing dot, yet the stored date must
    // be a complete one in 2009.
    QTest::newRow("day and month with dot") << date << "7.1." << QVariant(QDate(2009, 1, 7)) << "";
    QTest::newRow("day and month") << date << "17.3" << QVariant(QDate(2009, 3, 17)) << "";
    QTest::newRow("padded") << date << "05.02.2009" << QVariant(QDate(2009, 2, 5)) << "";
    // Clearing a cell is valid input: it stores a null value and raises no message, unlike text
    // that cannot be read as a date.
    QTest::newRow("emptied date") << date << "" << QVariant() << "";
    QTest::newRow("no such day") << date << "31.2.2009" << QVariant()
                                 << "Neplatné datum: 31.2.2009";
    QTest::newRow("not a date") << date << "zítra" << QVariant() << "Neplatné datum: zítra";
    // Amounts are stored as whole numbers of ten-thousandths: 1 234,5 becomes 1234.5 × 10000 =
    // 12345000, and 0,0001 becomes 1. Spaces between digit groups and a trailing currency are
    // accepted.
    QTest::newRow("grouped with decimals")
        << amount << "1 234,5" << QVariant(qint64(12345000)) << "";
    QTest::newRow("negative whole") << amount << "-80" << QVariant(qint64(-800000)) << "";
    QTest::newRow("four decimals") << amount << "0,0001" << QVariant(qint64(1)) << "";
    QTest::newRow("with currency") << amount << "15 Kč" << QVariant(qint64(150000)) << "";
    QTest::newRow("emptied amount") << amount << "" << QVariant() << "";
    QTest::newRow("letters") << amount << "abc" << QVariant() << "Neplatná částka: abc";
    // One ten-thousandth is the smallest unit that can be stored, so a fifth decimal is refused
    // with its own message and not rounded away.
    QTest::newRow("five decimals")
        << amount << "1,23456" << QVariant() << "Neplatná částka: nejvýše čtyři desetinná místa";
    QTest::newRow("text") << text << "Oprava kola" << QVariant(QString("Oprava kola")) << "";
    // The expected value is a null variant, not an empty string; the comparison tells the two
    // apart.
    QTest::newRow("emptied text") << text << "" << QVariant() << "";
}

void TestLedgerGridEditing::typedValues() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, message);

    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    const QString field = LedgerGridModel::columnField(column);
    // Kept for the refused inputs, where the cell must still hold this value afterwards.
    const QVariant before = f.stored(1, field);
    f.grid->setCurrentIndex(f.cell(1, column));
    // Created after the cell is selected, so it counts only the posts caused by the typing.
    QSignalSpy posts(&f.table(), &Table::afterPost);

    typeIntoCell(*f.grid, typed);
    // Without an open editor, the Enter below would go to the grid and merely move the cursor, and
    // the test would check nothing about writing.
    QVERIFY(f.grid->isEditingCell());
    pressEnterInEditor();
    QVERIFY(!f.grid->isEditingCell());

    if (message.isEmpty()) {
        QCOMPARE(f.stored(1, field), stored);
        QCOMPARE(posts.count(), 1);
        // Shows that no message comes: the short wait lets the event loop deliver a late one
        // before the list is checked.
        QTest::qWait(10);
        QVERIFY(f.services.messages.messageTexts().isEmpty());
    } else {
        // The message may appear only after the key has been handled, so this polls for it. The
        // stored value and the post count then show that nothing was written.
        QTRY_COMPARE(f.services.messages.messageTexts(), QStringList{message});
        QCOMPARE(f.stored(1, field), before);
        QCOMPARE(posts.count(), 0);
    }
    // Enter moves on along the row in either case; the table follows the grid.
    QCOMPARE(f.grid->currentIndex(), f.cell(column == 2 ? 2 : 1, column == 2 ? 0 : column + 1));
    // Record numbers start at 1 and grid rows at 0. After an amount in row 1, Enter lands on row
    // 2, which is record 3.
    QCOMPARE(f.table().recNo(), f.grid->currentIndex().row() + 1);
}

void TestLedgerGridEditing::textIsLimitedToTheFieldSize() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(0, LedgerGrid::TextColumn));
    // Types 100 characters into a field that holds 80; the surplus is cut off and the first 80 are
    // written.
    typeIntoCell(*f.grid, QString(100, QLatin1Char('x')));
    pressEnterInEditor();
    QCOMPARE(f.stored(0, QStringLiteral("Text 80")).toString(), QString(80, QLatin1Char('x')));
}

void TestLedgerGridEditing::textPickListCompletes() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::TextColumn));
    QComboBox* combo = openPickList(*f.grid);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Nákup potravin"));
    QCOMPARE(combo->lineEdit()->maxLength(), 80);
    // Closes this editor first, since typeIntoCell expects its first key to reach the grid and
    // open a new one.
    QTest::keyClick(combo, Qt::Key_Escape);

    // Only three letters are typed. The editor completes them from the list, and Enter writes the
    // completed text.
    typeIntoCell(*f.grid, QStringLiteral("Nák"));
    pressEnterInEditor();
    QCOMPARE(f.stored(2, QStringLiteral("Text 80")).toString(), QStringLiteral("Nákup potravin"));
}

void TestLedgerGridEditing::unchangedCellIsNotWritten() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    QSignalSpy posts(&f.table(), &Table::afterPost);
    // Opens and confirms each column without typing. The shown text has to read back as the stored
    // value, or the round trip would count as a change and cause a post.
    for (int column = 0; column < LedgerGrid::ColumnCount; ++column) {
        f.grid->setCurrentIndex(f.cell(0, column));
        QTest::keyClick(f.grid.get(), Qt::Key_F2);
        pressEnterInEditor();
    }
    QCOMPARE(posts.count(), 0);
    QCOMPARE(f.stored(0, QStringLiteral("Castka")), QVariant(qint64(250000000)));
}

void TestLedgerGridEditing::writingRecomputesTheTotal() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    QSignalSpy totals(f.module.get(), &TDataModule2::totalChanged);
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::AmountColumn));
    typeIntoCell(*f.grid, QStringLiteral("-1000"));
    pressEnterInEditor();
    // Guards last(), which must not be called on an empty list. The last signal is the one
    // compared, so earlier ones do no harm.
    QVERIFY(!totals.isEmpty());
    // 25 000 - 8 000 - 1 000
    QCOMPARE(totals.last().at(0).toString(), QStringLiteral("16\u00A0000,00 Kč"));
}

void TestLedgerGridEditing::tabAndEnterMoveAlongRows() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(0, LedgerGrid::DateColumn));
    // No editor is open in this first part, so the keys only move the cursor: along the row, then
    // from the amount to the date of the next row. Backtab wraps the other way.
    QTest::keyClick(f.grid.get(), Qt::Key_Return);
    QCOMPARE(f.grid->currentIndex(), f.cell(0, 1));
    QTest::keyClick(f.grid.get(), Qt::Key_Tab);
    QCOMPARE(f.grid->currentIndex(), f.cell(0, 2));
    QTest::keyClick(f.grid.get(), Qt::Key_Return);
    QCOMPARE(f.grid->currentIndex(), f.cell(1, 0));
    QCOMPARE(f.table().recNo(), 2);
    QTest::keyClick(f.grid.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.grid->currentIndex(), f.cell(0, 2));

    // Tab in an editor writes the cell and opens the next one.
    f.grid->setCurrentIndex(f.cell(1, LedgerGrid::DateColumn));
    typeIntoCell(*f.grid, QStringLiteral("6.1."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.stored(1, QStringLiteral("Datum")), QVariant(QDate(2009, 1, 6)));
    QVERIFY(f.grid->isEditingCell());
    QCOMPARE(f.grid->currentIndex(), f.cell(1, LedgerGrid::TextColumn));

    // The last cell of the last row stays put.
    f.grid->cancelPendingEdit();
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::AmountColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Return);
    QCOMPARE(f.grid->currentIndex(), f.cell(2, LedgerGrid::AmountColumn));
}

void TestLedgerGridEditing::pickListsAreRebuiltNotAppended() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->rebuildPickLists(QDate(2009, 3, 10), {QStringLiteral("A"), QStringLiteral("B")});
    // The second call with the same arguments is the point of the test: a list that was appended
    // to would hold 14 dates and four texts.
    f.grid->rebuildPickLists(QDate(2009, 3, 10), {QStringLiteral("A"), QStringLiteral("B")});
    const QStringList expected = {"10.3.2009", "9.3.2009", "8.3.2009", "7.3.2009",
                                  "6.3.2009",  "5.3.2009", "4.3.2009"};
    QCOMPARE(f.grid->datePickList(), expected);
    QCOMPARE(f.grid->textPickList(), (QStringList{"A", "B"}));

    f.grid->setCurrentIndex(f.cell(0, LedgerGrid::DateColumn));
    QComboBox* dates = openPickList(*f.grid);
    QVERIFY(dates);
    QStringList offered;
    for (int i = 0; i < dates->count(); ++i)
        offered << dates->itemText(i);
    QCOMPARE(offered, expected);
    // Choosing an offered date writes it.
    dates->setCurrentIndex(2);
    pressEnterInEditor();
    QCOMPARE(f.stored(0, QStringLiteral("Datum")), QVariant(QDate(2009, 3, 8)));
}

void TestLedgerGridEditing::datePickListCrossesTheYear() {
    LedgerGridFixture f({});
    // The list holds the given day and the six before it: 3 January 2009 less six days is 28
    // December 2008.
    f.grid->rebuildPickLists(QDate(2009, 1, 3), {});
    QCOMPARE(f.grid->datePickList().first(), QStringLiteral("3.1.2009"));
    QCOMPARE(f.grid->datePickList().last(), QStringLiteral("28.12.2008"));
    QVERIFY(f.grid->textPickList().isEmpty());
}

void TestLedgerGridEditing::insertKeyInsertsAboveAndEdits() {
    LedgerGridFixture f(threeRows());
    // Attached before any row is added, so it checks that the model announces its row changes
    // consistently throughout the test.
    QAbstractItemModelTester tester(f.grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(1, LedgerGrid::AmountColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Insert);

    QCOMPARE(f.grid->model()->rowCount(), 4);
    // The cursor was in the amount column, but a new row is opened at its date, ready for typing.
    // The former row 1 has moved down to row 2.
    QCOMPARE(f.grid->currentIndex(), f.cell(1, LedgerGrid::DateColumn));
    QVERIFY(f.grid->isEditingCell());
    QCOMPARE(f.stored(2, QStringLiteral("Text 80")).toString(), QStringLiteral("Nájem"));

    // The editor is already open, so the keys go straight to it; typeIntoCell would send the first
    // one to the grid.
    typeText(QApplication::focusWidget(), QStringLiteral("8.1."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("Pojištění"));
    pressEnterInEditor();

    QCOMPARE(f.table().state(), Table::State::Browse);
    QCOMPARE(f.stored(1, QStringLiteral("Datum")), QVariant(QDate(2009, 1, 8)));
    QCOMPARE(f.stored(1, QStringLiteral("Text 80")).toString(), QStringLiteral("Pojištění"));
    // Written to the file, not only held in memory.
    f.table().refresh();
    QCOMPARE(f.table().recordCount(), 4);
    QCOMPARE(f.stored(1, QStringLiteral("Text 80")).toString(), QStringLiteral("Pojištění"));
}

void TestLedgerGridEditing::escapeTakesAnUnwrittenInsertAway() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::TextColumn));
    f.grid->insertRowAbove();
    QCOMPARE(f.grid->model()->rowCount(), 4);
    // One Escape in the editor both closes it and removes the row, because nothing of the row has
    // been written yet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(f.grid->model()->rowCount(), 3);
    QCOMPARE(f.table().recordCount(), 3);
    QCOMPARE(f.grid->currentIndex().row(), f.table().recNo() - 1);
}

void TestLedgerGridEditing::untouchedNewRowIsDroppedWhenLeft_data() {
    QTest::addColumn<bool>("byInsertKey"); // Insert on the middle row, else Down on the last
    QTest::addColumn<QString>("leave");    // a key, or "click N" on row N as the grid shows it
    QTest::addColumn<QString>("landsOn");
    QTest::newRow("inserted, Up") << true << "Up"
                                  << "Výplata";
    QTest::newRow("inserted, Down") << true << "Down"
                                    << "Nájem";
    // Row 2 is counted while the new row still stands at 1, so it is "Nájem"; once the new row is
    // dropped, the same record sits at row 1.
    QTest::newRow("inserted, click below") << true << "click 2"
                                           << "Nájem";
    QTest::newRow("inserted, click above") << true << "click 0"
                                           << "Výplata";
    QTest::newRow("inserted, Esc") << true << "Escape"
                                   << "Nájem";
    QTest::newRow("added, Up") << false << "Up"
                               << "Obědy";
    QTest::newRow("added, click") << false << "click 0"
                                  << "Výplata";
    QTest::newRow("added, Ctrl+Home") << false << "Ctrl+Home"
                                      << "Výplata";
    QTest::newRow("added, Esc") << false << "Escape"
                                << "Obědy";
}

// A new row nobody typed into leaves no trace in the file once the cursor leaves it.
void TestLedgerGridEditing::untouchedNewRowIsDroppedWhenLeft() {
    QFETCH(bool, byInsertKey);
    QFETCH(QString, leave);
    QFETCH(QString, landsOn);
    LedgerGridFixture f(threeRows());
    QAbstractItemModelTester tester(f.grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(byInsertKey ? 1 : 2, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), byInsertKey ? Qt::Key_Insert : Qt::Key_Down);
    QCOMPARE(f.grid->model()->rowCount(), 4);
    f.grid->commitPendingEdit(); // the editor closes with nothing typed
    // Closing an untouched editor must not post the row: it is still pending, so what follows
    // tests the leaving and not the closing.
    QCOMPARE(f.table().state(), Table::State::Insert);

    if (leave.startsWith(QLatin1String("click"))) {
        const QModelIndex target = f.cell(leave.section(' ', 1).toInt(), LedgerGrid::TextColumn);
        // An item view takes mouse events on its viewport, and visualRect() gives coordinates
        // relative to it.
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {},
                          f.grid->visualRect(target).center());
    } else {
        // Parses names such as "Up" or "Ctrl+Home"; the key and its modifiers are then split apart
        // for keyClick.
        const QKeySequence keys(leave);
        QTest::keyClick(f.grid.get(), Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
    }
    QCOMPARE(f.table().state(), Table::State::Browse);
    QCOMPARE(f.grid->model()->rowCount(), 3);
    // The landing place is checked by text, since row numbers shift when the new row goes away.
    QCOMPARE(f.table().asString(ledgerField::Text), landsOn);
    QCOMPARE(f.grid->currentIndex().row(), f.table().recNo() - 1);
    f.table().refresh();
    QCOMPARE(f.table().recordCount(), 3);
}

void TestLedgerGridEditing::typingIntoAnEmptyTableStartsARow() {
    LedgerGridFixture f({});
    QVERIFY(f.showActive());
    QTest::keyClick(f.grid.get(), Qt::Key_S, Qt::ControlModifier); // a shortcut starts nothing
    QCOMPARE(f.grid->model()->rowCount(), 0);
    // The first character creates the row and opens its editor, so the row is counted before Enter
    // has written anything.
    typeIntoCell(*f.grid, QStringLiteral("6.1.2009"));
    QCOMPARE(f.grid->model()->rowCount(), 1);
    pressEnterInEditor();
    QCOMPARE(f.table().state(), Table::State::Browse);
    f.table().refresh();
    QCOMPARE(f.table().recordCount(), 1);
    QCOMPARE(f.stored(0, ledgerField::Date), QVariant(QDate(2009, 1, 6)));
}

// Down on the last row adds a row; on a new row nobody filled in it does nothing more.
void TestLedgerGridEditing::downOnTheLastRowAddsARow() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Down);
    QCOMPARE(f.grid->model()->rowCount(), 4);
    QCOMPARE(f.grid->currentIndex(), f.cell(3, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Down);
    QCOMPARE(f.grid->model()->rowCount(), 4);
    typeIntoCell(*f.grid, QStringLiteral("Nový"));
    pressEnterInEditor();
    QCOMPARE(f.stored(3, ledgerField::Text).toString(), QStringLiteral("Nový"));
    // Enter moved the cursor on to the amount, so it is put back. The row is now written, and Down
    // may therefore add another one below it.
    f.grid->setCurrentIndex(f.cell(3, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Down);
    QCOMPARE(f.grid->model()->rowCount(), 5);
    // Up leaves the untouched fifth row, which is dropped; after the refresh only the three
    // original rows and "Nový" remain.
    QTest::keyClick(f.grid.get(), Qt::Key_Up);
    f.table().refresh();
    QCOMPARE(f.table().recordCount(), 4);
}

void TestLedgerGridEditing::ctrlDeleteAsksTheWindow() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    QSignalSpy asked(f.grid.get(), &LedgerGrid::deleteRequested);
    QTest::keyClick(f.grid.get(), Qt::Key_Delete);
    QCOMPARE(asked.count(), 0);
    QTest::keyClick(f.grid.get(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(f.table().recordCount(), 3); // the grid itself deletes nothing
}

void TestLedgerGridEditing::pendingEditCanBeWrittenOrDropped() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->setCurrentIndex(f.cell(0, LedgerGrid::TextColumn));
    typeIntoCell(*f.grid, QStringLiteral("Zahozeno"));
    f.grid->cancelPendingEdit();
    QVERIFY(!f.grid->isEditingCell());
    QCOMPARE(f.stored(0, QStringLiteral("Text 80")).toString(), QStringLiteral("Výplata"));

    // Cancelling leaves the cursor on the same cell, so typing opens its editor again without
    // selecting it anew.
    typeIntoCell(*f.grid, QStringLiteral("Zapsáno"));
    // Unlike Enter, this writes the cell before it returns, so the checks need no turn of the
    // event loop.
    f.grid->commitPendingEdit();
    QVERIFY(!f.grid->isEditingCell());
    QCOMPARE(f.stored(0, QStringLiteral("Text 80")).toString(), QStringLiteral("Zapsáno"));
}

QTEST_MAIN(TestLedgerGridEditing)
#include "tst_ledger_grid_editing.moc"
