// Disk faults under the database window: a typed cell, a new row, closing with a row being typed
// and the replacement meet a file-size limit, a read-only folder and a full disk; what the user
// typed stays in front of them and goes in once the fault is gone. A table file replaced behind
// the window is never written.
#include "ledger_window/database_window.h"
#include "ledger_window/hidden_amount_dialog.h"
#include "ledger_window/ledger_grid.h"
#include "ledger_window/replace_dialog.h"
#include "ledger_window/supplement_dialog.h"
#include "platform/linux/application.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/support/disk_fault.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/user_home.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::test::DiskFaultKind)

namespace {

enum class Entry { TypedCell, NewRow, ClosingWithARowTyped, Replacement, Supplement, HiddenAmount };

const QString Typed = QStringLiteral("Nájem za únor");

QByteArray ledgerBytes() {
    QFile file(QStringLiteral("Data/Leden.db"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The line of the current cell's open editor; null when none is open.
QLineEdit* editorLine(const LedgerGrid& grid) {
    QWidget* editor = grid.indexWidget(grid.currentIndex());
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

} // namespace

class TestLedgerDiskFaults : public QObject {
    Q_OBJECT
public:
    explicit TestLedgerDiskFaults(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void typedEntryOutlivesTheFault_data();
    void typedEntryOutlivesTheFault();
    void replacedTableIsNotWritten();

private:
    Application& m_app;
    QTemporaryDir m_home;
};

void TestLedgerDiskFaults::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestLedgerDiskFaults::typedEntryOutlivesTheFault_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<DiskFaultKind>("fault");
    const struct {
        const char* name;
        Entry entry;
    } entries[] = {{"typed cell", Entry::TypedCell},
                   {"new row", Entry::NewRow},
                   {"closing with a row typed", Entry::ClosingWithARowTyped},
                   {"replacement", Entry::Replacement},
                   {"supplement", Entry::Supplement},
                   {"hidden amount", Entry::HiddenAmount}};
    for (const auto& e : entries) {
        for (DiskFaultKind fault : allDiskFaults())
            QTest::addRow("%s, %s", e.name, diskFaultName(fault)) << e.entry << fault;
    }
}

void TestLedgerDiskFaults::typedEntryOutlivesTheFault() {
    QFETCH(Entry, entry);
    QFETCH(DiskFaultKind, fault);
    LedgerFixture f;
    m_app.setMessageService(&f.fakes.messages);
    auto noMessageService = qScopeGuard([this] { m_app.setMessageService(nullptr); });
    f.addRows({{QStringLiteral("Výplata"), QDate(2009, 1, 2), 25000, QString(), 1},
               {QStringLiteral("Nájem"), QDate(2009, 1, 5), -8000, QString(), 2},
               {QStringLiteral("Obědy"), QDate(2009, 1, 9), -1200, QString(), 3}});
    DiskFault disk(fault, f.folder.path());
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    f.ledger.Soubor(QStringLiteral("Leden.db")); // from the folder as the fault sees it
    QVERIFY(f.open());
    LedgerGrid& grid = *f.window->grid();
    Table& table = f.ledger.table();
    const QByteArray before = ledgerBytes();
    f.fakes.messages.clear();
    TFrmNahraditD replace(table, &f.host.settings, f.window.get());
    TZmenaMesice supplement(f.ledger, &f.host.settings, f.window.get());
    TFrmSkrCst hidden(f.ledger, f.fakes.messages, &f.host.settings, f.window.get());
    // The dialog, and the field of it that holds what the user typed.
    QDialog* dialog = nullptr;
    QLineEdit* field = nullptr;
    if (entry == Entry::Replacement) {
        dialog = &replace;
        field = replace.toField();
    } else if (entry == Entry::Supplement) {
        dialog = &supplement;
        field = supplement.newText();
    } else if (entry == Entry::HiddenAmount) {
        dialog = &hidden;
        field = hidden.amountField();
    }
    // A new row starts at its date; other cells are typed into its informative text.
    const int column = entry == Entry::NewRow ? LedgerGrid::DateColumn : LedgerGrid::TextColumn;
    const QString typed = entry == Entry::NewRow         ? QStringLiteral("3.1.2009")
                          : entry == Entry::HiddenAmount ? QStringLiteral("12,5")
                          : entry == Entry::Supplement   ? QStringLiteral("Zalohy unor")
                                                         : Typed;

    // What the user types, then the write that the fault refuses.
    disk.start();
    if (dialog) {
        table.setRecNo(2);
        dialog->show();
        field->clear();
        if (dialog == &supplement)
            QTest::keyClicks(field, typed); // edited as it is typed
        else
            field->setText(typed);
        if (dialog == &replace)
            QTest::mouseClick(replace.replaceButton(), Qt::LeftButton);
        else
            dialog->accept();
    } else {
        grid.setCurrentIndex(grid.model()->index(1, column));
        if (entry == Entry::NewRow)
            grid.insertRowAbove(); // above the second row, its date in an editor
        else
            grid.edit(grid.currentIndex());
        QApplication::processEvents();
        QVERIFY(editorLine(grid));
        editorLine(grid)->setText(typed);
        if (entry == Entry::ClosingWithARowTyped)
            f.window->close();
        else
            QTest::keyClick(editorLine(grid), Qt::Key_Return);
    }
    QTRY_VERIFY(!f.fakes.messages.messageTexts().isEmpty());
    QCoreApplication::processEvents();
    disk.stop();

    const QString told = f.fakes.messages.messageTexts().join(QLatin1Char('|'));
    QVERIFY2(told.contains(QStringLiteral("Chyba zápisu do tabulky Data/Leden.db: ")),
             qPrintable(told));
    QCOMPARE(ledgerBytes(), before);
    QVERIFY(f.window->isVisible());
    if (dialog) {
        QVERIFY(dialog->isVisible());
        QCOMPARE(field->text(), typed);
    } else {
        QVERIFY(grid.isEditingCell());
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, column));
        QVERIFY(editorLine(grid));
        QCOMPARE(editorLine(grid)->text(), typed);
    }

    // The same step again goes through.
    f.fakes.messages.clear();
    if (entry == Entry::Replacement) {
        QTest::mouseClick(replace.replaceButton(), Qt::LeftButton);
        QVERIFY(!replace.isVisible());
        QCOMPARE(f.column(ledgerField::Supplement), QStringList({Typed, Typed, Typed}));
        return;
    }
    if (dialog) {
        dialog->accept();
        QVERIFY(!dialog->isVisible());
        Table reopened;
        reopened.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
        reopened.setRecNo(2);
        if (entry == Entry::Supplement)
            QCOMPARE(reopened.asString(ledgerField::Supplement), typed);
        else
            QCOMPARE(reopened.asMoney(ledgerField::HiddenAmount), Money::fromUnits(125000));
        return;
    }
    if (entry == Entry::ClosingWithARowTyped) {
        f.window->close();
        QVERIFY(!f.window->isVisible());
    } else {
        QTest::keyClick(editorLine(grid), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(f.fakes.messages.messageTexts(), QStringList());
    Table reopened;
    reopened.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QCOMPARE(reopened.storedRowCount(), entry == Entry::NewRow ? 4 : 3);
    reopened.setRecNo(2);
    if (entry == Entry::NewRow)
        QCOMPARE(reopened.asDate(ledgerField::Date), QDate(2009, 1, 3));
    else
        QCOMPARE(reopened.asString(ledgerField::Text), Typed);
}

void TestLedgerDiskFaults::replacedTableIsNotWritten() {
    LedgerFixture f;
    m_app.setMessageService(&f.fakes.messages);
    auto noMessageService = qScopeGuard([this] { m_app.setMessageService(nullptr); });
    f.addRows({{QStringLiteral("Výplata"), QDate(2009, 1, 2), 25000, QString(), 1},
               {QStringLiteral("Nájem"), QDate(2009, 1, 5), -8000, QString(), 2}});
    QVERIFY(f.open());
    LedgerGrid& grid = *f.window->grid();
    // Another program (or a restore from elsewhere) puts another January in its place.
    createLedgerFile(f.folder.filePath(QStringLiteral("jiny.db")), 7, 20);
    QVERIFY(::rename("jiny.db", "Data/Leden.db") == 0);
    const QByteArray replaced = ledgerBytes();
    f.fakes.messages.clear();

    grid.setCurrentIndex(grid.model()->index(1, LedgerGrid::TextColumn));
    grid.edit(grid.currentIndex());
    QVERIFY(editorLine(grid));
    editorLine(grid)->setText(Typed);
    QTest::keyClick(editorLine(grid), Qt::Key_Return);
    QTRY_VERIFY2(f.fakes.messages.messageTexts()
                     .join(QLatin1Char('|'))
                     .contains(QStringLiteral("soubor mezitím nahradil nebo změnil jiný program")),
                 qPrintable(f.fakes.messages.messageTexts().join(QLatin1Char('|'))));
    QCOMPARE(ledgerBytes(), replaced);
    QTRY_VERIFY(editorLine(grid));
    QCOMPARE(editorLine(grid)->text(), Typed);
    const int told = f.fakes.messages.messageTexts().size();
    f.window->FormActivate(); // coming back from the message tries nothing again
    QCOMPARE(f.fakes.messages.messageTexts().size(), told);
    QCOMPARE(ledgerBytes(), replaced);

    // Storno (or Esc) drops the entry, the window closes; reopened, the new file is shown.
    f.window->cancelPendingEdit();
    f.window->close();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(ledgerBytes(), replaced);
    f.ledger.Soubor(QStringLiteral("Leden.db"));
    QCOMPARE(f.ledger.table().storedRowCount(), 7);
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestLedgerDiskFaults test(app);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ledger_disk_faults.moc"
