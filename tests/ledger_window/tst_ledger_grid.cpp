// Ledger grid: row colours, marks, the table's current row, the look of marked and current cells,
// 32 000 rows.
#include "ledger_window/ledger_grid.h"
#include "tests/ledger_window/ledger_grid_fixture.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Records which rows the grid asks the table's model for.
class CountingModel : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        rowsAsked.insert(index.row());
        ++calls;
        return QIdentityProxyModel::data(index, role);
    }
    void clear() {
        rowsAsked.clear();
        calls = 0;
    }
    mutable QSet<int> rowsAsked;
    mutable int calls = 0;
};

QColor textColour(LedgerGridFixture& f, int row, int column) {
    return f.grid->model()->data(f.cell(row, column), Qt::ForegroundRole).value<QColor>();
}

enum MarkChange { NoChange, DeleteMarked, DeleteMarkedAndAdd, Renumber, InsertAtTop };

QVector<LedgerRow> manyRows(int count) {
    QVector<LedgerRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({QDate(2009, 1, 1).addDays(i % 31), QStringLiteral("Položka %1").arg(i + 1),
                     qint64(i) * 10000, QVariant(), i + 1});
    return rows;
}

} // namespace

class TestLedgerGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinTestEnvironment(); }
    void columnsAndTexts();
    void amountColumnFitsTheWidestAmount_data();
    void amountColumnFitsTheWidestAmount();
    void columnsResizeAndAreRestored();
    void rowColour_data();
    void rowColour();
    void marksByClickAndSpace();
    void marksStayOnTheirRows_data();
    void marksStayOnTheirRows();
    void setMarksRepaintsAndReports();
    void gridAndTableStayInStep();
    void writingAnotherRowLeavesTheTableWhereItIs();
    void marksAndCurrentCellAreDrawn();
    void backgroundColour();
    void focusEnteredOnlyFromOutside();
    void gridMenuOpensOnTheClickedRow();
    void bigTableAsksOnlyForVisibleRows();
};

void TestLedgerGrid::columnsAndTexts() {
    LedgerGridFixture f(threeRows());
    QAbstractItemModelTester tester(f.grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModel* model = f.grid->model();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datum"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Informační text"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Částka"));
    QCOMPARE(model->data(f.cell(0, 0)).toString(), QStringLiteral("2.1.2009"));
    QCOMPARE(model->data(f.cell(0, 1)).toString(), QStringLiteral("Výplata"));
    // The same look as the total label.
    QCOMPARE(model->data(f.cell(0, 2)).toString(), QStringLiteral("25\u00A0000,00 Kč"));
    QCOMPARE(model->data(f.cell(2, 2)).toString(), QStringLiteral("-1\u00A0234,50 Kč"));
    const auto alignment = [&](int column) {
        return Qt::Alignment(model->data(f.cell(0, column), Qt::TextAlignmentRole).toInt());
    };
    QVERIFY(alignment(LedgerGrid::AmountColumn) & Qt::AlignRight);
    QVERIFY(alignment(LedgerGrid::TextColumn) & Qt::AlignLeft);

    // The informative text takes what the date and the amount leave.
    f.grid->resize(1000, 400);
    f.grid->show();
    QHeaderView* header = f.grid->horizontalHeader();
    const int total = header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2);
    QCOMPARE(total, f.grid->viewport()->width());
    const QFontMetrics metrics(f.grid->font());
    QVERIFY(header->sectionSize(0) > metrics.horizontalAdvance(QStringLiteral("88.88.8888")));
    QVERIFY(header->sectionSize(2) >
            metrics.horizontalAdvance(QStringLiteral("-999\u00A0999,99 Kč")));
    QVERIFY(header->sectionSize(1) > 600);
}

void TestLedgerGrid::amountColumnFitsTheWidestAmount_data() {
    QTest::addColumn<qint64>("units");
    QTest::addColumn<bool>("written"); // typed after the grid showed, not there from the start
    QTest::newRow("millions, negative") << qint64(-25000000000) << false;
    QTest::newRow("tens of millions") << qint64(999999999900) << false;
    QTest::newRow("billions, written later") << qint64(-12345678900000) << true;
    QTest::newRow("small") << qint64(-12345000) << false;
}

void TestLedgerGrid::amountColumnFitsTheWidestAmount() {
    QFETCH(qint64, units);
    QFETCH(bool, written);
    QVector<LedgerRow> rows = threeRows();
    if (!written)
        rows[1].amountUnits = units;
    LedgerGridFixture f(rows);
    f.grid->resize(1280, 500);
    QVERIFY(f.showActive());
    if (written)
        QVERIFY(f.grid->model()->setData(f.cell(1, LedgerGrid::AmountColumn), units));
    const QString shown = f.grid->model()->data(f.cell(1, LedgerGrid::AmountColumn)).toString();
    const int needed = QFontMetrics(f.grid->font()).horizontalAdvance(shown);
    QVERIFY2(f.grid->columnWidth(LedgerGrid::AmountColumn) > needed + 6, qPrintable(shown));
    QHeaderView* header = f.grid->horizontalHeader();
    QCOMPARE(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2),
             f.grid->viewport()->width());
}

// Every column edge can be dragged; the informative text keeps filling the rest, and the widths
// come back on another grid.
void TestLedgerGrid::columnsResizeAndAreRestored() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    QHeaderView* header = f.grid->horizontalHeader();
    for (int column = 0; column < LedgerGrid::ColumnCount; ++column)
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::Interactive);
    const int viewport = f.grid->viewport()->width();
    const int amount = header->sectionSize(LedgerGrid::AmountColumn);
    header->resizeSection(LedgerGrid::DateColumn, 150); // as a drag of its edge does
    QCOMPARE(header->sectionSize(LedgerGrid::DateColumn), 150);
    QCOMPARE(header->sectionSize(LedgerGrid::AmountColumn), amount);
    QCOMPARE(header->sectionSize(LedgerGrid::TextColumn), viewport - 150 - amount);
    // The text column's edge is the amount column's left edge.
    header->resizeSection(LedgerGrid::TextColumn, 500);
    QCOMPARE(header->sectionSize(LedgerGrid::AmountColumn), viewport - 150 - 500);
    QCOMPARE(header->sectionSize(LedgerGrid::TextColumn), 500);

    const QByteArray widths = f.grid->columnWidths();
    LedgerGrid other(*f.module, f.services.messages, LedgerGridFixture::today(), {});
    other.resize(f.grid->size());
    other.show();
    other.restoreColumnWidths(widths);
    QCOMPARE(other.columnWidth(LedgerGrid::DateColumn), 150);
    QCOMPARE(other.columnWidth(LedgerGrid::AmountColumn), viewport - 650);
    QCOMPARE(other.columnWidth(LedgerGrid::TextColumn), 500);
}

void TestLedgerGrid::rowColour_data() {
    QTest::addColumn<QVariant>("cislo");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("empty") << QVariant() << QColor(Qt::black);
    QTest::newRow("zero") << QVariant(0) << QColor(Qt::black);
    QTest::newRow("red") << QVariant(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue") << QVariant(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("dark green") << QVariant(0x008000) << QColor(0, 128, 0);
    QTest::newRow("mixed") << QVariant(0x336699) << QColor(0x99, 0x66, 0x33);
}

void TestLedgerGrid::rowColour() {
    QFETCH(QVariant, cislo);
    QFETCH(QColor, expected);
    LedgerGridFixture f({{QDate(2009, 1, 1), QStringLiteral("Jiný řádek"), 0, 0x0000FF, 1},
                         {QDate(2009, 1, 2), QStringLiteral("Řádek"), 10000, cislo, 2}});
    for (int column = 0; column < LedgerGrid::ColumnCount; ++column)
        QCOMPARE(textColour(f, 1, column), expected);
}

void TestLedgerGrid::marksByClickAndSpace() {
    LedgerGridFixture f(threeRows()); // running numbers 7, 3, 5
    QAbstractItemModelTester tester(f.grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(f.showActive());
    QSignalSpy changed(f.grid.get(), &LedgerGrid::marksChanged);
    QHeaderView* markColumn = f.grid->verticalHeader();

    // Anywhere in the row's mark cell, also right at its top edge.
    const auto clickMark = [&](int row, int fromTop) {
        QTest::mouseClick(
            markColumn->viewport(), Qt::LeftButton, {},
            QPoint(markColumn->width() / 2, markColumn->sectionViewportPosition(row) + fromTop));
    };
    const auto key = [&](int row) { return f.grid->gridModel()->rowKey(row); };
    clickMark(1, 1);
    QCOMPARE(f.grid->marks(), QSet<Bookmark>{key(1)});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).value<QSet<Bookmark>>(), QSet<Bookmark>{key(1)});
    QVERIFY(f.grid->isRowMarked(1));
    QVERIFY(!f.grid->isRowMarked(0));
    QCOMPARE(f.grid->model()->data(f.cell(1, 1), Qt::BackgroundRole).value<QColor>(),
             QColor(192, 192, 192));
    QVERIFY(!f.grid->model()->data(f.cell(0, 1), Qt::BackgroundRole).isValid());
    QVERIFY(f.grid->model()
                ->headerData(1, Qt::Vertical)
                .toString()
                .contains(LedgerGridModel::MarkSign));
    QVERIFY(!f.grid->model()
                 ->headerData(0, Qt::Vertical)
                 .toString()
                 .contains(LedgerGridModel::MarkSign));

    // Space marks the current row; a second Space takes the mark away again.
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Space);
    QCOMPARE(f.grid->marks(), (QSet<Bookmark>{key(1), key(2)}));
    QVERIFY(!f.grid->isEditingCell());
    QTest::keyClick(f.grid.get(), Qt::Key_Space);
    QCOMPARE(f.grid->marks(), QSet<Bookmark>{key(1)});
    clickMark(1, markColumn->sectionSize(1) - 2);
    QVERIFY(f.grid->marks().isEmpty());
    QCOMPARE(changed.count(), 4);
    QCOMPARE(f.table().recordCount(), 3); // marking writes nothing
}

void TestLedgerGrid::marksStayOnTheirRows_data() {
    QTest::addColumn<QList<int>>("numbers"); // running numbers of A, B, C, D; 0: none yet
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("markedAfter");
    QTest::newRow("rows typed since opening")
        << QList<int>{0, 0, 0, 0} << "B" << int(NoChange) << QStringList{"B"};
    QTest::newRow("same running number")
        << QList<int>{1, 1, 2, 2} << "A" << int(NoChange) << QStringList{"A"};
    QTest::newRow("marked row deleted")
        << QList<int>{1, 2, 3, 4} << "B" << int(DeleteMarked) << QStringList{};
    QTest::newRow("last row deleted, row added")
        << QList<int>{1, 2, 3, 4} << "D" << int(DeleteMarkedAndAdd) << QStringList{};
    QTest::newRow("rows renumbered")
        << QList<int>{7, 7, 2, 0} << "C" << int(Renumber) << QStringList{"C"};
    QTest::newRow("row inserted above")
        << QList<int>{1, 2, 3, 4} << "C" << int(InsertAtTop) << QStringList{"C"};
}

// Marking a row marks that row only, and the mark never passes to another row; the module's
// marked-rows filter shows the same rows.
void TestLedgerGrid::marksStayOnTheirRows() {
    QFETCH(QList<int>, numbers);
    QFETCH(QString, marked);
    QFETCH(int, change);
    QFETCH(QStringList, markedAfter);
    QVector<LedgerRow> rows;
    for (int i = 0; i < numbers.size(); ++i)
        rows.append({QDate(2009, 1, i + 1), QString(QChar('A' + i)), 10000, QVariant(),
                     numbers[i] ? QVariant(numbers[i]) : QVariant()});
    LedgerGridFixture f(rows);
    connect(f.grid.get(), &LedgerGrid::marksChanged, f.module.get(), &TDataModule2::setMarks);
    Table& table = f.table();
    const int markedRow = int(marked.at(0).unicode() - 'A');
    f.grid->setCurrentIndex(f.cell(markedRow, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_Space);

    switch (change) {
    case DeleteMarked:
    case DeleteMarkedAndAdd:
        table.setRecNo(markedRow + 1);
        f.module->deleteRow();
        if (change == DeleteMarkedAndAdd) {
            table.append();
            table.setText(ledgerField::Text, QStringLiteral("E"));
            table.post();
        }
        break;
    case Renumber:
        activationWalk(table, QString());
        break;
    case InsertAtTop:
        table.first();
        table.insert();
        table.setText(ledgerField::Text, QStringLiteral("N"));
        table.post();
        break;
    default:
        break;
    }
    QStringList shownMarked;
    for (int row = 0; row < f.grid->model()->rowCount(); ++row)
        if (f.grid->isRowMarked(row))
            shownMarked << f.stored(row, ledgerField::Text).toString();
    QCOMPARE(shownMarked, markedAfter);

    f.module->setFilterOn(true);
    QStringList passing;
    for (int row = 0; row < table.recordCount(); ++row)
        passing << f.stored(row, ledgerField::Text).toString();
    QCOMPARE(passing, markedAfter);
}

void TestLedgerGrid::setMarksRepaintsAndReports() {
    LedgerGridFixture f(threeRows());
    QSignalSpy changed(f.grid.get(), &LedgerGrid::marksChanged);
    QSignalSpy repainted(f.grid->model(), &QAbstractItemModel::dataChanged);
    const QSet<Bookmark> firstAndLast{f.grid->gridModel()->rowKey(0),
                                      f.grid->gridModel()->rowKey(2)};
    f.grid->setMarks(firstAndLast);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!repainted.isEmpty());
    QVERIFY(f.grid->isRowMarked(0));
    QVERIFY(f.grid->isRowMarked(2));
    QVERIFY(!f.grid->isRowMarked(1));
    f.grid->setMarks(firstAndLast); // the same marks: nothing to report
    QCOMPARE(changed.count(), 1);
}

void TestLedgerGrid::gridAndTableStayInStep() {
    LedgerGridFixture f(manyRows(200));
    QVERIFY(f.showActive());
    Table& table = f.table();
    QCOMPARE(f.grid->currentIndex().row(), 0);

    // The grid moves the table ...
    f.grid->setCurrentIndex(f.cell(5, LedgerGrid::TextColumn));
    QCOMPARE(table.recNo(), 6);
    QTest::keyClick(f.grid.get(), Qt::Key_Down);
    QCOMPARE(table.recNo(), 7);
    QTest::keyClick(f.grid.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(table.recNo(), 200);
    QTest::keyClick(f.grid.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(table.recNo(), 1);
    QTest::keyClick(f.grid.get(), Qt::Key_PageDown);
    QVERIFY(table.recNo() > 5);
    QCOMPARE(table.recNo(), f.grid->currentIndex().row() + 1);

    // ... and the table's moves (the window's movement buttons) move the grid.
    f.grid->setCurrentIndex(f.cell(f.grid->currentIndex().row(), LedgerGrid::TextColumn));
    table.last();
    QCOMPARE(f.grid->currentIndex().row(), 199);
    QCOMPARE(f.grid->currentIndex().column(), int(LedgerGrid::TextColumn));
    QVERIFY(
        f.grid->viewport()->rect().contains(f.grid->visualRect(f.grid->currentIndex()).center()));
    table.prior();
    QCOMPARE(f.grid->currentIndex().row(), 198);
    table.first();
    QCOMPARE(f.grid->currentIndex().row(), 0);
    QCOMPARE(f.grid->model()->headerData(0, Qt::Vertical).toString(), LedgerGridModel::CurrentSign);

    // A filter that hides rows resets the grid onto the table's row.
    f.grid->setMarks({50, 60});
    f.module->setMarks({50, 60});
    f.module->setFilterOn(true);
    QCOMPARE(f.grid->model()->rowCount(), 2);
    QCOMPARE(f.grid->currentIndex().row(), table.recNo() - 1);
}

void TestLedgerGrid::writingAnotherRowLeavesTheTableWhereItIs() {
    LedgerGridFixture f(threeRows());
    f.table().setRecNo(1);
    QVERIFY(f.grid->model()->setData(f.cell(2, LedgerGrid::TextColumn), QStringLiteral("Nové")));
    QCOMPARE(f.stored(2, QStringLiteral("Text 80")).toString(), QStringLiteral("Nové"));
    QCOMPARE(f.table().recNo(), 1);
    QCOMPARE(f.table().state(), Table::State::Browse);
}

void TestLedgerGrid::marksAndCurrentCellAreDrawn() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    f.grid->toggleMark(1);
    f.grid->setCurrentIndex(f.cell(2, LedgerGrid::TextColumn));
    const QImage shot = f.grid->viewport()->grab().toImage();
    const auto pixelLeftOf = [&](int row, int column) {
        const QRect cell = f.grid->visualRect(f.cell(row, column));
        return shot.pixelColor(cell.right() - 3, cell.center().y());
    };
    QCOMPARE(pixelLeftOf(0, LedgerGrid::TextColumn), QColor(255, 255, 204));
    QCOMPARE(pixelLeftOf(1, LedgerGrid::TextColumn), QColor(192, 192, 192));
    const QColor highlight = f.grid->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor current = pixelLeftOf(2, LedgerGrid::TextColumn);
    QVERIFY2(qAbs(current.red() - highlight.red()) + qAbs(current.green() - highlight.green()) +
                     qAbs(current.blue() - highlight.blue()) <
                 12,
             qPrintable(current.name()));
    // Only the current cell is highlighted, not its whole row.
    QCOMPARE(pixelLeftOf(2, LedgerGrid::DateColumn), QColor(255, 255, 204));
    QCOMPARE(f.grid->palette().color(QPalette::Active, QPalette::HighlightedText),
             QColor(Qt::white));
}

void TestLedgerGrid::backgroundColour() {
    LedgerGridFixture f(threeRows());
    QCOMPARE(f.grid->backgroundColour(), QColor(255, 255, 204));
    f.grid->setBackgroundColour(QColor(200, 230, 255));
    QCOMPARE(f.grid->backgroundColour(), QColor(200, 230, 255));
    f.grid->show();
    const QImage shot = f.grid->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(200, 230, 255));
}

void TestLedgerGrid::focusEnteredOnlyFromOutside() {
    LedgerGridFixture f(threeRows());
    QWidget window;
    auto* other = new QLineEdit(&window);
    f.grid->setParent(&window);
    f.grid->move(0, 40);
    window.resize(1000, 500);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QSignalSpy entered(f.grid.get(), &LedgerGrid::focusEntered);
    f.grid->setFocus();
    QCOMPARE(entered.count(), 1);
    // Its own editors coming and going are no entry from outside.
    f.grid->setCurrentIndex(f.cell(0, LedgerGrid::TextColumn));
    QTest::keyClick(f.grid.get(), Qt::Key_F2);
    QVERIFY(f.grid->isEditingCell());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(entered.count(), 1);
    other->setFocus();
    f.grid->setFocus();
    QCOMPARE(entered.count(), 2);
    f.grid->setParent(nullptr);
}

void TestLedgerGrid::gridMenuOpensOnTheClickedRow() {
    LedgerGridFixture f(threeRows());
    QVERIFY(f.showActive());
    QMenu menu;
    menu.addAction(QStringLiteral("Zavřít databázi"));
    f.grid->setGridMenu(&menu);
    QCOMPARE(f.grid->gridMenu(), &menu);
    QSignalSpy shown(&menu, &QMenu::aboutToShow);
    QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
    const QPoint at = f.grid->visualRect(f.cell(2, LedgerGrid::TextColumn)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.grid->viewport(), &event);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(f.table().recNo(), 3);
}

void TestLedgerGrid::bigTableAsksOnlyForVisibleRows() {
    QElapsedTimer timer;
    timer.start();
    LedgerGridFixture f(manyRows(32000));
    const qint64 filled = timer.restart();
    auto* counting = new CountingModel;
    counting->setParent(f.grid.get());
    counting->setSourceModel(f.grid->tableModel());
    f.grid->gridModel()->setSourceModel(counting);
    counting->clear();
    timer.restart();
    QVERIFY(f.showActive());
    f.grid->viewport()->grab();
    const qint64 shown = timer.restart();

    QCOMPARE(f.grid->model()->rowCount(), 32000);
    const int visibleRows = f.grid->viewport()->height() / f.grid->rowHeight(0) + 2;
    QVERIFY(!counting->rowsAsked.isEmpty());
    QVERIFY2(counting->rowsAsked.size() <= visibleRows,
             qPrintable(QStringLiteral("%1 rows asked").arg(counting->rowsAsked.size())));
    QVERIFY(*std::max_element(counting->rowsAsked.begin(), counting->rowsAsked.end()) <
            visibleRows);

    // Jumping to the end and paging back asks for the rows shown there only.
    counting->clear();
    timer.restart();
    QTest::keyClick(f.grid.get(), Qt::Key_End, Qt::ControlModifier);
    for (int page = 0; page < 20; ++page)
        QTest::keyClick(f.grid.get(), Qt::Key_PageUp);
    f.grid->viewport()->grab();
    const qint64 scrolled = timer.elapsed();
    QCOMPARE(f.table().recNo(), f.grid->currentIndex().row() + 1);
    // Beside the rows shown, at most the row the grid left behind is read.
    const int nearEnd = 32000 - 22 * visibleRows;
    const auto farRows = std::count_if(counting->rowsAsked.begin(), counting->rowsAsked.end(),
                                       [&](int row) { return row < nearEnd; });
    QVERIFY(farRows <= 1);
    QVERIFY(counting->rowsAsked.size() <= 2 * visibleRows);
    qInfo("32 000 rows: filled in %lld ms, shown in %lld ms, Ctrl+End and 20 pages in %lld ms",
          filled, shown, scrolled);
}

QTEST_MAIN(TestLedgerGrid)
#include "tst_ledger_grid.moc"
