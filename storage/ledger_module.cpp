#include "storage/ledger_module.h"

#include "platform/error.h"
#include "storage/busy_scope.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "storage/ledger_walks.h"

namespace zlatkor {

TDataModule2::TDataModule2(QObject* parent) : QObject(parent), m_table(this) {
    m_table.setFolder(dataFolder());
    m_table.setFilter(
        [this](const Table& table, int storedRow) { return FiltrujZaznam(table, storedRow); });
    // Table sends afterPost only while notifications run, so the long walks that hold
    // them back (renumbering, supplements, dates) do not recompute the total.
    connect(&m_table, &Table::afterPost, this, &TDataModule2::ReCalc);
}

void TDataModule2::Soubor(const QString& fileName) {
    emit statusText(QStringLiteral("Otevírám databázi..."));
    BusyScope busy(*this);
    m_table.close();
    m_rememberedName = m_table.tableName();
    m_table.setTableName(fileName);
    // Last year's books are shown, never written.
    m_table.setReadOnly(hasPreviousYearPrefix(fileName));
    m_table.open();
}

void TDataModule2::ZpetSoubor() {
    m_table.close();
    m_table.setTableName(m_rememberedName);
    m_table.setReadOnly(hasPreviousYearPrefix(m_rememberedName));
    m_table.open();
    emit statusText(QStringLiteral("Databáze je otevřená"));
}

QString TDataModule2::tableName() const {
    return m_table.tableName();
}

QString TDataModule2::rememberedName() const {
    return m_rememberedName;
}

TDataModule2::TotalColor TDataModule2::colorOf(const MoneySum& total) {
    return total.sign() > 0 ? TotalColor::Green : TotalColor::Red;
}

// Summed from the rows in memory; the current row never moves, so there is no row to return to.
void TDataModule2::ReCalc() {
    emit totalCalculating();
    emit busyChanged(true);
    m_total = visibleTotal(m_table);
    emit totalChanged(formatTotal(m_total), colorOf(m_total));
    emit busyChanged(false);
}

void TDataModule2::setFilterOn(bool on) {
    m_filterOn = on;
    m_table.setFiltered(on);
}

// A change of the marks is a step of the table's history, or part of the step that caused it
// (a deleted row loses its mark).
void TDataModule2::setMarks(const QSet<Bookmark>& rows) {
    if (rows == m_marks)
        return;
    const QSet<Bookmark> before = m_marks;
    m_table.history().recordSide(
        {[this, before] { restoreMarks(before); }, [this, rows] { restoreMarks(rows); }});
    m_marks = rows;
    if (m_filterOn)
        m_table.refilter();
}

void TDataModule2::restoreMarks(const QSet<Bookmark>& rows) {
    m_marks = rows;
    if (m_filterOn)
        m_table.refilter();
    emit marksRestored(rows);
}

bool TDataModule2::undo() {
    return undoOrRedo(true);
}

bool TDataModule2::redo() {
    return undoOrRedo(false);
}

bool TDataModule2::undoOrRedo(bool back) {
    bool done = false;
    announceAndRethrow(QStringLiteral("Chyba v potvrzování"),
                       [&] { done = back ? m_table.undo() : m_table.redo(); });
    return done;
}

bool TDataModule2::FiltrujZaznam(const Table& table, int storedRow) const {
    if (!m_filterOn)
        return true;
    return m_marks.contains(table.bookmarkAt(storedRow));
}

void TDataModule2::announceAndRethrow(const QString& message,
                                      const std::function<void()>& operation) {
    try {
        operation();
    } catch (const StorageError&) {
        emit errorAnnounced(message);
        throw;
    }
}

void TDataModule2::deleteRow() {
    // Deleting from an empty table is refused before the engine is asked: no announcement.
    if (!m_table.isOpen() || m_table.isEmpty()) {
        m_table.remove();
        return;
    }
    announceAndRethrow(QStringLiteral("Chyba ve výmazu"), [this] { m_table.remove(); });
}

void TDataModule2::editRow() {
    announceAndRethrow(QStringLiteral("Chyba Editace"), [this] { m_table.edit(); });
}

void TDataModule2::postRow() {
    announceAndRethrow(QStringLiteral("Chyba v potvrzování"), [this] { m_table.post(); });
}

void TDataModule2::writeTogether(Table& other, const std::function<void()>& change) {
    try {
        announceAndRethrow(QStringLiteral("Chyba v potvrzování"), [&] {
            BulkWalk walk(m_table, other, false);
            change();
            walk.commit();
        });
    } catch (const StorageError&) {
        ReCalc(); // the rows are back as they were
        throw;
    }
}

} // namespace zlatkor
