#include "storage/table.h"

#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/field_values.h"
#include "storage/formatting.h"
#include "storage/path_resolver.h"
#include "storage/row_store.h"
#include "storage/sqlite_table.h"
#include "storage/visible_rows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace zlatkor {

namespace {

// Room left between neighbouring rows so that most inserts touch one row only.
constexpr qint64 OrderGap = 1024;

// Every field of the layout is stored, each of a kind the layout's kind can be worked at.
void checkFields(const QVector<FieldDef>& stored, const TableLayout& layout,
                 const QString& displayName) {
    for (const FieldDef& expected : layout.fields) {
        const auto it = std::find_if(stored.begin(), stored.end(), [&](const FieldDef& field) {
            return field.name == expected.name;
        });
        if (it == stored.end())
            throw StorageError(
                QStringLiteral("Tabulka %1 nemá pole „%2“").arg(displayName, expected.name));
        if (!kindsCompatible(expected.type, it->type))
            throw StorageError(QStringLiteral("Tabulka %1 má pole „%2“ jiného typu")
                                   .arg(displayName, expected.name));
    }
}

} // namespace

struct Table::Impl {
    explicit Impl(Table* table) : q(table) {
        history.setListener([this] { emit q->historyChanged(); });
    }

    Table* q;
    QString folder = dataFolder();
    QString name;
    QString path;
    SqliteTable db;
    QHash<QString, int> fieldIndex;
    RowStore rows;
    VisibleRows visible;
    int current = -1; // stored position, always a visible row or -1
    bool eof = true;
    bool bof = true;
    State state = State::Inactive;
    QVector<QVariant> buffer; // pending values of the current row
    QVector<char> changed;
    RowFilter filter;
    bool filtered = false;
    int disabled = 0;
    bool missedRows = false; // rows changed while notifications were held back
    bool bulk = false;
    bool readOnly = false;
    Table* partner = nullptr; // the other table of a bulk walk over two files
    bool host = false;        // the walk's transaction runs on this table's connection
    int autoincField = -1;
    qint64 autoincMax = 0;
    ChangeHistory history;
    QString historyPath; // the file the history's steps were written to

    bool notifying() const { return disabled == 0; }
    // Whether listeners hear of a change to the rows now; held back, resuming resets them.
    bool announceRows() {
        if (notifying())
            return true;
        missedRows = true;
        return false;
    }
    bool editing() const { return state == State::Edit || state == State::Insert; }
    QString displayName() const;
    [[noreturn]] void missingField(const QString& field) const;
    void requireOpen() const;
    void requireWritable() const;
    void requireEditing() const;
    int requireField(const QString& field) const;
    void checkLayout(const TableLayout& layout) const;
    QString openFile(const TableLayout* expected);
    void afterLoad();
    void rebuildVisible();
    void setCurrent(int stored);
    void resetBuffer();
    QVector<int> changedColumns() const;
    void applyBuffer(StoredRow& row, const QVector<QVariant>& values, const QVector<int>& columns);
    void postEdit();
    void postInsert();
    void leaveRow(int* target = nullptr);
    bool needsRenumber(qint64& order) const;
    void writeInsertWithRenumber(const QVector<int>& columns, const QVector<QVariant>& values,
                                 qint64 order, qint64& rowid);
    void renumberFile(int pending);
    void renumberMemory();
    void appendStored(const QVector<int>& columns, QVector<QVariant>& stored, int count);
    template <typename Write> void inOneTransaction(Write write);
    void finishPost();
    void writeFailed();
    void lostTransaction();
    void leaveJoint();
    void dropPending();
    void removeCurrentFromMemory();
    void reloadKeepingCurrent();
    void setBufferValue(int field, const QVariant& value);
    void writeCellRuns(const QVector<CellWrite>& cells);
    void writeImage(const RowChange& change, bool back);
    void writeImages(const ChangeStep& step, bool back);
    void applyImages(const ChangeStep& step, bool back);
    bool applyStep(bool back);
};

QString Table::Impl::displayName() const {
    QString text = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

void Table::Impl::missingField(const QString& field) const {
    throw StorageError(QStringLiteral("Tabulka %1 nemá pole „%2“").arg(displayName(), field));
}

void Table::Impl::requireOpen() const {
    if (state == State::Inactive)
        throw StorageError(QStringLiteral("Tabulka %1 není otevřená").arg(displayName()));
}

void Table::Impl::requireWritable() const {
    requireOpen();
    if (readOnly)
        throw StorageError(
            QStringLiteral("Tabulku %1 nelze měnit: je otevřená jen ke čtení").arg(displayName()));
}

void Table::Impl::requireEditing() const {
    requireOpen();
    if (!editing())
        throw StorageError(QStringLiteral("Tabulka %1 není v režimu úprav").arg(displayName()));
}

int Table::Impl::requireField(const QString& field) const {
    requireOpen();
    const int index = fieldIndex.value(field, -1);
    if (index < 0)
        missingField(field);
    return index;
}

void Table::Impl::checkLayout(const TableLayout& layout) const {
    checkFields(db.fields(), layout, displayName());
}

// Derived state after the rows were (re)read.
void Table::Impl::afterLoad() {
    autoincMax = 0;
    if (autoincField >= 0) {
        for (int i = 0; i < rows.size(); ++i)
            autoincMax = std::max(autoincMax, rows.at(i).value(autoincField).toLongLong());
    }
    rebuildVisible();
}

void Table::Impl::rebuildVisible() {
    if (filtered && filter)
        visible.showAccepted(rows.size(), [this](int row) { return filter(*q, row); });
    else
        visible.showAll(rows.size());
}

void Table::Impl::setCurrent(int stored) {
    current = stored;
    eof = bof = current < 0;
}

void Table::Impl::resetBuffer() {
    const int count = db.fields().size();
    if (buffer.size() != count) {
        buffer = QVector<QVariant>(count);
        changed = QVector<char>(count, 0);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (changed[i]) {
            buffer[i] = QVariant();
            changed[i] = 0;
        }
    }
}

QVector<int> Table::Impl::changedColumns() const {
    QVector<int> columns;
    for (int i = 0; i < changed.size(); ++i) {
        if (changed[i])
            columns.append(i);
    }
    return columns;
}

void Table::Impl::applyBuffer(StoredRow& row, const QVector<QVariant>& values,
                              const QVector<int>& columns) {
    for (int column : columns)
        row.setValue(column, values[column]);
}

void Table::Impl::setBufferValue(int field, const QVariant& value) {
    buffer[field] = value;
    changed[field] = !(value == rows.at(current).value(field));
    if (announceRows())
        emit q->rowChanged(visible.visibleOf(current));
}

void Table::Impl::postEdit() {
    const QVector<int> columns = changedColumns();
    if (!columns.isEmpty()) {
        try {
            db.updateRow(rows.at(current).rowid, columns, buffer);
        } catch (const StorageError&) {
            writeFailed();
            throw;
        }
        std::optional<StoredRow> before;
        if (history.recording())
            before = rows.at(current);
        applyBuffer(rows.at(current), buffer, columns);
        if (before)
            history.recordRow(before->rowid, std::move(before), &rows.at(current));
    }
    finishPost();
}

// The order key of the pending row between its neighbours; false when there is no room.
bool Table::Impl::needsRenumber(qint64& order) const {
    const bool hasPrev = current > 0;
    const bool hasNext = current + 1 < rows.size();
    const qint64 prev = hasPrev ? rows.at(current - 1).order : 0;
    const qint64 next = hasNext ? rows.at(current + 1).order : 0;
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 2;
    if (!hasPrev && !hasNext) {
        order = OrderGap;
    } else if (!hasPrev) {
        if (next < -limit)
            return true;
        order = next - OrderGap;
    } else if (!hasNext) {
        if (prev > limit)
            return true;
        order = prev + OrderGap;
    } else {
        if (next - prev < 2)
            return true;
        order = prev + (next - prev) / 2;
    }
    return false;
}

// All of `write` or none of it: its own transaction, or a savepoint of the open bulk walk.
template <typename Write> void Table::Impl::inOneTransaction(Write write) {
    if (bulk)
        db.savepoint();
    else
        db.begin();
    try {
        write();
        if (bulk)
            db.releaseSavepoint();
        else
            db.commit();
    } catch (const StorageError&) {
        try {
            if (bulk)
                db.rollbackToSavepoint();
            else
                db.rollback();
        } catch (const StorageError&) {
        }
        throw;
    }
}

// Every stored row but `pending` (a new row not in the file yet) gets its key 1024, 2048, …
void Table::Impl::renumberFile(int pending) {
    for (int i = 0; i < rows.size(); ++i) {
        const qint64 renumbered = (i + 1) * OrderGap;
        if (i != pending && rows.at(i).order != renumbered)
            db.updateOrder(rows.at(i).rowid, renumbered);
    }
}

void Table::Impl::renumberMemory() {
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i).order = (i + 1) * OrderGap;
}

void Table::Impl::writeInsertWithRenumber(const QVector<int>& columns,
                                          const QVector<QVariant>& values, qint64 order,
                                          qint64& rowid) {
    inOneTransaction([&] {
        renumberFile(current);
        rowid = db.insertRow(columns, values, order);
    });
    const bool recording = history.recording();
    for (int i = 0; i < rows.size(); ++i) {
        StoredRow& row = rows.at(i);
        const qint64 renumbered = (i + 1) * OrderGap;
        if (recording && i != current && row.order != renumbered) {
            const StoredRow before = row;
            row.order = renumbered;
            history.recordRow(row.rowid, &before, &row);
        }
        row.order = renumbered;
    }
}

void Table::Impl::postInsert() {
    QVector<int> columns = changedColumns();
    QVector<QVariant> values = buffer;
    if (autoincField >= 0) {
        values[autoincField] = autoincMax + 1;
        if (!columns.contains(autoincField)) {
            columns.append(autoincField);
            std::sort(columns.begin(), columns.end());
        }
    }
    qint64 order = 0;
    qint64 rowid = -1;
    history.beginStep(); // a renumbering goes with the insert
    try {
        if (needsRenumber(order)) {
            order = (current + 1) * OrderGap;
            writeInsertWithRenumber(columns, values, order, rowid);
        } else {
            rowid = db.insertRow(columns, values, order);
        }
    } catch (const StorageError&) {
        history.discardStep();
        writeFailed();
        throw;
    }
    StoredRow& row = rows.at(current);
    row.rowid = rowid;
    row.order = order;
    applyBuffer(row, values, columns);
    history.recordRow(rowid, nullptr, &row);
    history.endStep();
    if (autoincField >= 0)
        ++autoincMax;
    finishPost();
}

// Leaving the current row as a data-aware dataset does: a new row nobody filled in is dropped,
// anything else pending is written. `target`, a stored position, keeps pointing at its row.
void Table::Impl::leaveRow(int* target) {
    if (!q->isUntouchedNewRow()) {
        q->post();
        return;
    }
    const int dropped = current;
    q->cancel();
    if (target && *target > dropped)
        --*target;
}

void Table::Impl::finishPost() {
    const bool wasChanged =
        std::find(changed.begin(), changed.end(), 1) != changed.end() || state == State::Insert;
    resetBuffer();
    state = State::Browse;
    if (wasChanged ? announceRows() : notifying()) {
        if (wasChanged)
            emit q->rowChanged(visible.visibleOf(current));
        emit q->stateChanged(state);
        emit q->afterPost();
    }
}

// SQLite may end the whole transaction on some errors (disk full, I/O); a bulk walk that
// lost its transaction is over, and memory must follow the file again.
void Table::Impl::writeFailed() {
    if (!bulk || db.inTransaction())
        return;
    if (partner && !host)
        partner->d->lostTransaction();
    else
        lostTransaction();
}

// On the walk's host: both tables of the walk leave it and re-read their rows.
void Table::Impl::lostTransaction() {
    Table* other = partner;
    leaveJoint();
    for (Impl* t : {this, other ? other->d.get() : nullptr}) {
        if (!t)
            continue;
        t->history.discardStep();
        t->bulk = false;
        if (t->state == State::Insert)
            t->removeCurrentFromMemory();
        t->resetBuffer();
        t->state = State::Browse;
        t->reloadKeepingCurrent();
    }
}

// On the walk's host: the partner goes back to its own connection; neither is in a walk.
void Table::Impl::leaveJoint() {
    if (!partner)
        return;
    Impl& other = *partner->d;
    (host ? other.db : db).leaveConnection();
    other.bulk = false;
    other.partner = nullptr;
    other.host = false;
    bulk = false;
    partner = nullptr;
    host = false;
}

void Table::Impl::dropPending() {
    if (!editing())
        return;
    resetBuffer();
    state = State::Browse;
    if (notifying())
        emit q->stateChanged(state);
}

void Table::Impl::removeCurrentFromMemory() {
    const int position = current;
    const int visibleRow = visible.visibleOf(position);
    if (announceRows())
        emit q->rowAboutToBeRemoved(visibleRow);
    rows.remove(position);
    visible.storedRemoved(position);
    setCurrent(visible.nearestStored(position));
    if (notifying())
        emit q->rowRemoved(visibleRow);
}

void Table::Impl::reloadKeepingCurrent() {
    const Bookmark mark = current >= 0 ? rows.at(current).rowid : NoBookmark;
    const int position = std::max(current, 0);
    RowStore fresh;
    db.loadRows(fresh);
    rows.swap(fresh);
    afterLoad();
    int stored = mark != NoBookmark ? rows.indexOfRowid(mark, position) : -1;
    if (stored < 0 || visible.visibleOf(stored) < 0)
        stored = visible.nearestStored(position);
    setCurrent(stored);
    if (announceRows()) {
        emit q->dataReset();
        emit q->currentRowChanged();
    }
}

// --- Table -------------------------------------------------------------------

Table::Table(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this)) {}

Table::~Table() {
    d->disabled = 1; // nobody listens to a table being destroyed
    close();
}

void Table::setFolder(const QString& folder) {
    d->folder = folder;
}

void Table::setTableName(const QString& name) {
    d->name = name;
}

QString Table::folder() const {
    return d->folder;
}

QString Table::tableName() const {
    return d->name;
}

void Table::open(const QString& folder, const QString& name, const TableLayout* expected) {
    close();
    d->folder = folder;
    d->name = name;
    open(expected);
}

// The file found, opened and checked against its layout; its rows are not read yet.
QString Table::Impl::openFile(const TableLayout* expected) {
    const bool absolute = QDir::isAbsolutePath(folder);
    const QString relative = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    const QString found =
        resolvePathCaseInsensitive(absolute ? QDir::rootPath() : QDir::currentPath(), relative);
    if (found.isEmpty() || !QFileInfo(found).isFile())
        throw StorageError(
            QStringLiteral("Tabulku %1 nelze otevřít: soubor neexistuje").arg(displayName()));
    const TableLayout* layout = expected ? expected : deliveredLayoutOf(name);
    db.open(found, displayName(), readOnly);
    try {
        if (layout) {
            checkLayout(*layout);
            db.serveLayout(*layout);
        }
    } catch (const StorageError&) {
        db.close();
        throw;
    }
    return found;
}

MoneySum Table::sumOfFile(const QString& folder, const QString& name, const QString& field,
                          const TableLayout* expected) {
    Table table;
    table.d->folder = folder;
    table.d->name = name;
    table.d->openFile(expected);
    const auto& fields = table.d->db.fields();
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const FieldDef& f) { return f.name == field; });
    if (it == fields.end()) {
        table.d->db.close();
        table.d->missingField(field);
    }
    return table.d->db.sumColumn(int(it - fields.begin()));
}

void Table::open(const TableLayout* expected) {
    close();
    const QString path = d->openFile(expected);
    try {
        RowStore fresh;
        d->db.loadRows(fresh);
        d->rows.swap(fresh);
    } catch (const StorageError&) {
        d->db.close();
        throw;
    }
    d->path = path;
    if (d->historyPath != path)
        d->history.clear();
    d->historyPath = path;
    d->fieldIndex.clear();
    d->autoincField = -1;
    const QVector<FieldDef>& fields = d->db.fields();
    for (int i = 0; i < fields.size(); ++i) {
        d->fieldIndex.insert(fields[i].name, i);
        if (fields[i].type == FieldType::Autoincrement && d->autoincField < 0)
            d->autoincField = i;
    }
    d->afterLoad();
    d->resetBuffer();
    d->setCurrent(d->visible.storedOf(0));
    d->bof = true;
    d->state = State::Browse;
    if (d->announceRows()) {
        emit stateChanged(d->state);
        emit dataReset();
        emit currentRowChanged();
    }
}

void Table::setReadOnly(bool on) {
    d->readOnly = on;
}

bool Table::isReadOnly() const {
    return d->readOnly;
}

void Table::close() {
    if (d->state == State::Inactive)
        return;
    if (d->partner) {
        try {
            rollbackBulk();
        } catch (const StorageError&) {
        }
    }
    if (d->bulk) {
        d->bulk = false;
        d->history.discardStep();
        try {
            d->db.rollback();
        } catch (const StorageError&) {
        }
    }
    d->db.close();
    d->rows.clear();
    d->visible.showAll(0);
    d->fieldIndex.clear();
    d->buffer.clear();
    d->changed.clear();
    d->path.clear();
    d->setCurrent(-1);
    d->state = State::Inactive;
    if (d->announceRows()) {
        emit stateChanged(d->state);
        emit dataReset();
    }
}

bool Table::isOpen() const {
    return d->state != State::Inactive;
}

QString Table::filePath() const {
    return d->path;
}

void Table::refresh() {
    d->requireOpen();
    post();
    d->reloadKeepingCurrent();
}

int Table::fieldCount() const {
    return d->db.fields().size();
}

int Table::fieldIndex(const QString& name) const {
    return d->fieldIndex.value(name, -1);
}

const FieldDef& Table::fieldDef(int index) const {
    return d->db.fields().at(index);
}

void Table::first() {
    d->requireOpen();
    d->leaveRow();
    d->setCurrent(d->visible.storedOf(0));
    d->bof = true;
    if (d->notifying())
        emit currentRowChanged();
}

void Table::last() {
    d->requireOpen();
    d->leaveRow();
    d->setCurrent(d->visible.storedOf(d->visible.count() - 1));
    d->eof = true;
    if (d->notifying())
        emit currentRowChanged();
}

void Table::next() {
    d->requireOpen();
    int target = d->visible.storedOf(d->visible.visibleOf(d->current) + 1);
    d->leaveRow(&target);
    if (d->current < 0 || target < 0) {
        d->eof = true;
        return;
    }
    d->setCurrent(target);
    if (d->notifying())
        emit currentRowChanged();
}

void Table::prior() {
    d->requireOpen();
    int target = d->visible.storedOf(d->visible.visibleOf(d->current) - 1);
    d->leaveRow(&target);
    if (d->current < 0 || target < 0) {
        d->bof = true;
        return;
    }
    d->setCurrent(target);
    if (d->notifying())
        emit currentRowChanged();
}

bool Table::eof() const {
    return d->eof;
}

bool Table::bof() const {
    return d->bof;
}

bool Table::isEmpty() const {
    return d->visible.count() == 0;
}

int Table::recordCount() const {
    return d->visible.count();
}

int Table::recNo() const {
    return d->visible.visibleOf(d->current) + 1;
}

void Table::setRecNo(int recNo) {
    d->requireOpen();
    int target = d->visible.storedOf(recNo - 1);
    if (target == d->current && d->state == State::Insert)
        return; // staying on the new row does not leave it
    d->leaveRow(&target);
    if (target < 0)
        return;
    d->setCurrent(target);
    if (d->notifying())
        emit currentRowChanged();
}

QVariant Table::value(const QString& field) const {
    const int index = d->requireField(field);
    return d->current < 0 ? QVariant() : valueAt(d->current, index);
}

bool Table::isNull(const QString& field) const {
    return value(field).isNull();
}

QString Table::asString(const QString& field) const {
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    switch (fieldDef(d->fieldIndex.value(field)).type) {
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("d.M.yyyy"));
    case FieldType::Money:
        return formatPlain(Money::fromUnits(v.toLongLong()), QLocale::c());
    default:
        return v.toString();
    }
}

Money Table::asMoney(const QString& field) const {
    const QVariant v = value(field);
    if (fieldDef(d->fieldIndex.value(field)).type == FieldType::Money)
        return Money::fromUnits(v.toLongLong());
    return Money::fromDouble(v.toDouble());
}

QDate Table::asDate(const QString& field) const {
    return value(field).toDate();
}

double Table::asDouble(const QString& field) const {
    const QVariant v = value(field);
    if (fieldDef(d->fieldIndex.value(field)).type == FieldType::Money)
        return Money::fromUnits(v.toLongLong()).toDouble();
    return v.toDouble();
}

qint64 Table::asInteger(const QString& field) const {
    return value(field).toLongLong();
}

bool Table::asBool(const QString& field) const {
    return value(field).toBool();
}

void Table::setValue(const QString& field, const QVariant& value) {
    d->requireEditing();
    const int index = d->requireField(field);
    d->setBufferValue(index, toStoredValue(fieldDef(index), value));
}

void Table::setText(const QString& field, const QString& text) {
    setValue(field, QVariant(text));
}

void Table::setMoney(const QString& field, Money money) {
    const int index = d->requireField(field);
    if (fieldDef(index).type == FieldType::Money)
        setValue(field, QVariant(qint64(money.units())));
    else
        setValue(field, money.toDouble());
}

void Table::setDate(const QString& field, const QDate& date) {
    setValue(field, date.isValid() ? QVariant(date) : QVariant());
}

void Table::setDouble(const QString& field, double value) {
    setValue(field, value);
}

void Table::setInteger(const QString& field, qint64 value) {
    setValue(field, QVariant(value));
}

void Table::setBool(const QString& field, bool value) {
    setValue(field, value);
}

void Table::clearField(const QString& field) {
    setValue(field, QVariant());
}

int Table::storedRowCount() const {
    return d->rows.size();
}

QVariant Table::valueAt(int row, int fieldIndex) const {
    if (fieldIndex < 0 || fieldIndex >= fieldCount())
        throw StorageError(QStringLiteral("Tabulka %1 nemá pole číslo %2")
                               .arg(d->displayName())
                               .arg(fieldIndex + 1));
    if (row < 0 || row >= d->rows.size())
        return {};
    if (row == d->current && d->editing() && d->changed[fieldIndex])
        return d->buffer[fieldIndex];
    return d->rows.at(row).value(fieldIndex);
}

QVariant Table::valueAt(int row, const QString& field) const {
    return valueAt(row, d->requireField(field));
}

int Table::currentStoredRow() const {
    return d->current;
}

int Table::storedRowOfVisible(int visibleRow) const {
    return d->visible.storedOf(visibleRow);
}

int Table::visibleRowOfStored(int storedRow) const {
    return d->visible.visibleOf(storedRow);
}

Table::State Table::state() const {
    return d->state;
}

bool Table::isUntouchedNewRow() const {
    return d->state == State::Insert && d->changedColumns().isEmpty();
}

void Table::edit() {
    d->requireWritable();
    if (d->editing())
        return;
    if (d->current < 0) {
        append();
        return;
    }
    d->resetBuffer();
    d->state = State::Edit;
    if (d->notifying())
        emit stateChanged(d->state);
}

void Table::insert() {
    d->requireWritable();
    d->leaveRow();
    const int position = d->current >= 0 ? d->current : d->rows.size();
    const int visibleRow = d->visible.visibleInsertPosition(position);
    if (d->announceRows())
        emit rowAboutToBeInserted(visibleRow);
    StoredRow* row = d->rows.newRow();
    d->rows.insert(position, row);
    d->visible.storedInserted(position, true);
    d->setCurrent(position);
    d->resetBuffer();
    d->state = State::Insert;
    if (d->notifying()) {
        emit rowInserted(visibleRow);
        emit stateChanged(d->state);
        emit currentRowChanged();
    }
}

void Table::append() {
    d->requireWritable();
    d->leaveRow();
    d->setCurrent(-1); // insert() then places the row after the last one
    insert();
}

void Table::post() {
    if (d->state == State::Edit)
        d->postEdit();
    else if (d->state == State::Insert)
        d->postInsert();
}

void Table::cancel() {
    if (d->state == State::Edit) {
        const bool wasChanged = d->changedColumns().size() > 0;
        d->resetBuffer();
        d->state = State::Browse;
        if (wasChanged ? d->announceRows() : d->notifying()) {
            if (wasChanged)
                emit rowChanged(d->visible.visibleOf(d->current));
            emit stateChanged(d->state);
        }
    } else if (d->state == State::Insert) {
        d->resetBuffer();
        d->state = State::Browse;
        d->removeCurrentFromMemory();
        if (d->notifying()) {
            emit stateChanged(d->state);
            emit currentRowChanged();
        }
    }
}

void Table::remove() {
    d->requireWritable();
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (d->current < 0)
        throw StorageError(QStringLiteral("Tabulka %1 je prázdná").arg(d->displayName()));
    try {
        d->db.deleteRow(d->rows.at(d->current).rowid);
    } catch (const StorageError&) {
        d->writeFailed();
        throw;
    }
    // What listeners change because the row went (its mark) belongs to the same step.
    d->history.beginStep();
    const StoredRow& gone = d->rows.at(d->current);
    d->history.recordRow(gone.rowid, &gone, nullptr);
    d->removeCurrentFromMemory();
    d->history.endStep();
    if (d->notifying()) {
        emit afterDelete();
        emit currentRowChanged();
    }
}

void Table::writeCells(const QVector<CellWrite>& cells) {
    d->requireWritable();
    post();
    QVector<CellWrite> stored;
    stored.reserve(cells.size());
    for (const CellWrite& cell : cells) {
        if (cell.row < 0 || cell.row >= d->rows.size() || cell.field < 0 ||
            cell.field >= fieldCount())
            throw StorageError(
                QStringLiteral("Tabulka %1 nemá takový řádek nebo pole").arg(d->displayName()));
        stored.append({cell.row, cell.field, toStoredValue(fieldDef(cell.field), cell.value)});
    }
    if (stored.isEmpty())
        return;
    try {
        d->inOneTransaction([&] { d->writeCellRuns(stored); });
    } catch (const StorageError&) {
        d->writeFailed();
        throw;
    }
    d->history.beginStep();
    d->history.reserve(size_t(stored.size()));
    for (const CellWrite& cell : std::as_const(stored)) {
        StoredRow& row = d->rows.at(cell.row);
        if (!d->history.recording()) {
            row.setValue(cell.field, cell.value);
            continue;
        }
        std::optional<StoredRow> before = row;
        row.setValue(cell.field, cell.value);
        d->history.recordRow(row.rowid, std::move(before), &row);
    }
    d->history.endStep();
    if (d->announceRows()) {
        emit dataReset();
        emit afterPost();
    }
}

// Consecutive cells of one field set to one value go to the file together.
void Table::Impl::writeCellRuns(const QVector<CellWrite>& cells) {
    std::vector<qint64> rowids;
    for (int start = 0; start < cells.size();) {
        const CellWrite& first = cells[start];
        int end = start + 1;
        while (end < cells.size() && cells[end].field == first.field &&
               cells[end].value == first.value)
            ++end;
        rowids.clear();
        for (int i = start; i < end; ++i)
            rowids.push_back(rows.at(cells[i].row).rowid);
        db.updateCellOfRows(rowids, first.field, first.value);
        start = end;
    }
}

void Table::appendRows(const QVector<int>& fields, const QVector<QVariant>& values) {
    d->requireOpen();
    d->leaveRow();
    const int width = fields.size();
    if (width == 0 || values.isEmpty())
        return;
    if (values.size() % width != 0 || std::any_of(fields.begin(), fields.end(), [&](int f) {
            return f < 0 || f >= fieldCount();
        }))
        throw StorageError(QStringLiteral("Tabulka %1 nemá takové pole").arg(d->displayName()));
    // The columns written: the given fields and the running number, each once, in field order.
    QVector<int> columns = fields;
    if (d->autoincField >= 0)
        columns.append(d->autoincField);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    QVector<int> slotOf(fieldCount(), -1);
    for (int i = 0; i < columns.size(); ++i)
        slotOf[columns[i]] = i;
    const int count = int(values.size() / width);
    QVector<QVariant> stored(qsizetype(count) * columns.size());
    for (int r = 0; r < count; ++r) {
        QVariant* row = stored.data() + qsizetype(r) * columns.size();
        for (int i = 0; i < width; ++i)
            row[slotOf[fields[i]]] =
                toStoredValue(fieldDef(fields[i]), values[qsizetype(r) * width + i]);
        if (d->autoincField >= 0)
            row[slotOf[d->autoincField]] = d->autoincMax + 1 + r;
    }
    d->appendStored(columns, stored, count);
}

// `stored` holds the rows' values in the order of `columns`; they move into memory.
void Table::Impl::appendStored(const QVector<int>& columns, QVector<QVariant>& stored, int count) {
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 2;
    const qint64 last = rows.size() > 0 ? rows.at(rows.size() - 1).order : 0;
    const bool renumber = last > limit - qint64(count) * OrderGap;
    const qint64 start = renumber ? qint64(rows.size()) * OrderGap : last;
    QVector<qint64> rowids(count);
    try {
        inOneTransaction([&] {
            if (renumber)
                renumberFile(-1);
            sqlite3_stmt* insert = db.insertStatement(columns);
            for (int r = 0; r < count; ++r)
                rowids[r] = db.insertRow(insert, columns,
                                         stored.constData() + qsizetype(r) * columns.size(),
                                         start + (r + 1) * OrderGap);
        });
    } catch (const StorageError&) {
        writeFailed();
        throw;
    }
    if (renumber) {
        renumberMemory();
        history.clear(); // the order keys its steps hold are gone
    }
    const int first = rows.size();
    rows.reserve(first + count);
    history.beginStep(); // the rows appended at once are one step
    for (int r = 0; r < count; ++r) {
        StoredRow* row = rows.newRow();
        row->rowid = rowids[r];
        row->order = start + (r + 1) * OrderGap;
        QVariant* values = stored.data() + qsizetype(r) * columns.size();
        for (int i = 0; i < columns.size(); ++i)
            row->appendValue(columns[i], std::move(values[i]));
        rows.append(row);
        visible.storedInserted(first + r, true);
        if (history.recording())
            history.recordRow(row->rowid, nullptr, row);
    }
    history.endStep();
    if (autoincField >= 0)
        autoincMax += count;
    const bool wasEmpty = current < 0;
    if (wasEmpty)
        setCurrent(visible.storedOf(0));
    if (announceRows()) {
        emit q->dataReset();
        if (wasEmpty)
            emit q->currentRowChanged();
        emit q->afterPost();
    }
}

void Table::removeAll() {
    d->requireOpen();
    cancel();
    if (d->rows.size() == 0)
        return;
    try {
        d->inOneTransaction([this] { d->db.deleteAllRows(); });
    } catch (const StorageError&) {
        d->writeFailed();
        throw;
    }
    d->rows.clear();
    d->history.clear(); // not recorded: the rows its steps name are gone
    d->rebuildVisible();
    d->setCurrent(-1);
    if (d->announceRows()) {
        emit dataReset();
        emit currentRowChanged();
    }
    if (d->notifying())
        emit afterDelete();
}

Bookmark Table::bookmark() const {
    return d->current < 0 ? NoBookmark : d->rows.at(d->current).rowid;
}

Bookmark Table::bookmarkAt(int storedRow) const {
    return storedRow >= 0 && storedRow < d->rows.size() ? d->rows.at(storedRow).rowid : NoBookmark;
}

bool Table::gotoBookmark(Bookmark bookmark) {
    d->requireOpen();
    d->leaveRow();
    if (!bookmarkValid(bookmark))
        return false;
    d->setCurrent(d->rows.indexOfRowid(bookmark, d->current));
    if (d->notifying())
        emit currentRowChanged();
    return true;
}

bool Table::bookmarkValid(Bookmark bookmark) const {
    if (bookmark == NoBookmark)
        return false;
    const int stored = d->rows.indexOfRowid(bookmark, d->current);
    return stored >= 0 && d->visible.visibleOf(stored) >= 0;
}

void Table::setFilter(RowFilter filter) {
    d->filter = std::move(filter);
    if (d->filtered)
        refilter();
}

void Table::setFiltered(bool on) {
    if (d->filtered == on)
        return;
    d->filtered = on;
    refilter();
}

bool Table::isFiltered() const {
    return d->filtered;
}

void Table::refilter() {
    if (!isOpen())
        return;
    post();
    d->rebuildVisible();
    d->setCurrent(d->visible.nearestStored(std::max(d->current, 0)));
    if (d->announceRows()) {
        emit dataReset();
        emit currentRowChanged();
    }
}

void Table::disableControls() {
    ++d->disabled;
}

void Table::enableControls() {
    if (d->disabled == 0)
        return;
    if (--d->disabled == 0) {
        if (d->missedRows) {
            d->missedRows = false;
            emit dataReset();
        }
        emit currentRowChanged();
    }
}

bool Table::controlsDisabled() const {
    return d->disabled > 0;
}

void Table::beginBulk() {
    d->requireWritable();
    if (d->bulk)
        throw StorageError(
            QStringLiteral("Tabulka %1 již zapisuje hromadně").arg(d->displayName()));
    post();
    d->db.begin();
    d->bulk = true;
    d->history.beginStep();
}

void Table::beginBulkWith(Table& other) {
    d->requireWritable();
    other.d->requireWritable();
    if (&other == this || d->bulk || other.d->bulk)
        throw StorageError(
            QStringLiteral("Tabulka %1 již zapisuje hromadně").arg(d->displayName()));
    post();
    other.post();
    other.d->db.joinConnectionOf(d->db);
    try {
        d->db.begin();
    } catch (const StorageError&) {
        other.d->db.leaveConnection();
        throw;
    }
    d->bulk = other.d->bulk = true;
    d->history.beginStep();
    other.d->history.beginStep();
    d->partner = &other;
    d->host = true;
    other.d->partner = this;
}

void Table::commitBulk() {
    if (d->partner && !d->host) {
        d->partner->commitBulk();
        return;
    }
    if (!d->bulk)
        return;
    post();
    if (d->partner)
        d->partner->post();
    try {
        d->db.commit();
    } catch (const StorageError&) {
        rollbackBulk();
        throw;
    }
    if (d->partner)
        d->partner->d->history.endStep();
    d->history.endStep();
    d->leaveJoint();
    d->bulk = false;
}

void Table::rollbackBulk() {
    if (d->partner && !d->host) {
        d->partner->rollbackBulk();
        return;
    }
    if (!d->bulk)
        return;
    Table* other = d->partner;
    d->dropPending();
    d->history.discardStep();
    if (other) {
        other->d->dropPending();
        other->d->history.discardStep();
    }
    try {
        d->db.rollback();
    } catch (const StorageError&) {
    }
    d->leaveJoint();
    d->bulk = false;
    d->reloadKeepingCurrent();
    if (other)
        other->d->reloadKeepingCurrent();
}

bool Table::inBulk() const {
    return d->bulk;
}

// --- history -------------------------------------------------------------------

namespace {

QVector<int> filledColumns(const StoredRow& row, int fieldCount) {
    QVector<int> columns;
    for (int i = 0; i < fieldCount; ++i) {
        if (!row.value(i).isNull())
            columns.append(i);
    }
    return columns;
}

QVector<QVariant> valuesOf(const StoredRow& row, int fieldCount) {
    QVector<QVariant> values(fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        values[i] = row.value(i);
    return values;
}

} // namespace

// Brings the file's row from one image of a change to the other.
void Table::Impl::writeImage(const RowChange& change, bool back) {
    const std::optional<StoredRow>& from = back ? change.after : change.before;
    const std::optional<StoredRow>& to = back ? change.before : change.after;
    const int fieldCount = db.fields().size();
    if (!to) {
        db.deleteRow(change.rowid);
    } else if (!from) {
        db.insertRowAs(change.rowid, filledColumns(*to, fieldCount), valuesOf(*to, fieldCount),
                       to->order);
    } else {
        const QVector<int> columns = from->differingFields(*to);
        if (!columns.isEmpty())
            db.updateRow(change.rowid, columns, valuesOf(*to, fieldCount));
        if (from->order != to->order)
            db.updateOrder(change.rowid, to->order);
    }
}

// Every row image of a step in its order; consecutive changes of one field to one value (a
// replacement taken back) go to the file together.
void Table::Impl::writeImages(const ChangeStep& step, bool back) {
    const int count = int(step.entries.size());
    std::vector<qint64> run;
    int runField = -1;
    QVariant runValue;
    auto flush = [&] {
        if (!run.empty())
            db.updateCellOfRows(run, runField, runValue);
        run.clear();
    };
    for (int i = 0; i < count; ++i) {
        const int entry = step.entries[size_t(back ? count - 1 - i : i)].row;
        if (entry < 0)
            continue;
        const RowChange& change = step.rows[size_t(entry)];
        const std::optional<StoredRow>& from = back ? change.after : change.before;
        const std::optional<StoredRow>& to = back ? change.before : change.after;
        if (from && to && from->order == to->order) {
            const QVector<int> fields = from->differingFields(*to);
            if (fields.size() == 1) {
                const QVariant value = to->value(fields[0]);
                if (run.empty() || fields[0] != runField || !(value == runValue)) {
                    flush();
                    runField = fields[0];
                    runValue = value;
                }
                run.push_back(change.rowid);
                continue;
            }
        }
        flush();
        writeImage(change, back);
    }
    flush();
}

// The same in memory for the whole step: rows found by their rowid, gone rows dropped at the
// end in one pass, new rows appended and sorted into their places.
void Table::Impl::applyImages(const ChangeStep& step, bool back) {
    QHash<qint64, int> where;
    where.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        where.insert(rows.at(i).rowid, i);
    std::vector<char> gone(size_t(rows.size()), 0);
    bool resort = false;
    const int count = int(step.entries.size());
    for (int i = 0; i < count; ++i) {
        const int entry = step.entries[size_t(back ? count - 1 - i : i)].row;
        if (entry < 0)
            continue;
        const RowChange& change = step.rows[size_t(entry)];
        const std::optional<StoredRow>& to = back ? change.before : change.after;
        const auto found = where.constFind(change.rowid);
        if (found == where.constEnd()) {
            if (to) {
                StoredRow* restored = rows.newRow();
                *restored = *to;
                rows.append(restored);
                where.insert(change.rowid, rows.size() - 1);
                gone.push_back(0);
                resort = true;
            }
            continue;
        }
        StoredRow& row = rows.at(*found);
        if (!to) {
            gone[size_t(*found)] = 1;
            continue;
        }
        resort = resort || gone[size_t(*found)] || row.order != to->order;
        gone[size_t(*found)] = 0;
        row = *to;
    }
    rows.removeMarked(gone);
    if (resort)
        rows.sortByOrder();
}

// Takes the latest step back (or does the latest undone one again): the file in one
// transaction first, then the rows in memory; the current row becomes the first row of the
// step that is there afterwards.
bool Table::Impl::applyStep(bool back) {
    requireOpen();
    if (bulk)
        throw StorageError(QStringLiteral("Tabulka %1 právě zapisuje hromadně").arg(displayName()));
    leaveRow();
    if (back ? !history.canUndo() : !history.canRedo())
        return false;
    const ChangeStep& step = back ? history.nextUndo() : history.nextRedo();
    const int count = int(step.entries.size());
    auto entryAt = [&](int i) { return step.entries[size_t(back ? count - 1 - i : i)]; };
    try {
        inOneTransaction([&] { writeImages(step, back); });
    } catch (const StorageError&) {
        writeFailed();
        throw;
    }
    const int position = std::max(current, 0);
    applyImages(step, back);
    afterLoad();
    resetBuffer();
    int target = -1;
    // The first rows of the step that are there; a step of many deleted rows looks no further.
    for (int i = 0; i < std::min(count, 16) && target < 0; ++i) {
        if (entryAt(i).row < 0)
            continue;
        const int stored = rows.indexOfRowid(step.rows[size_t(entryAt(i).row)].rowid);
        if (stored >= 0 && visible.visibleOf(stored) >= 0)
            target = stored;
    }
    setCurrent(target >= 0 ? target : visible.nearestStored(position));
    {
        HistoryPause pause(*q); // what the side changes set again is no new step
        for (int i = 0; i < count; ++i) {
            if (entryAt(i).side >= 0) {
                const SideChange& side = step.sides[size_t(entryAt(i).side)];
                (back ? side.undo : side.redo)();
            }
        }
    }
    if (back)
        history.undone();
    else
        history.redone();
    if (announceRows()) {
        emit q->dataReset();
        emit q->currentRowChanged();
        emit q->afterPost();
    }
    return true;
}

void Table::setHistoryEnabled(bool on) {
    d->history.setEnabled(on);
    d->historyPath = on ? d->path : QString();
}

bool Table::historyEnabled() const {
    return d->history.isEnabled();
}

ChangeHistory& Table::history() {
    return d->history;
}

bool Table::canUndo() const {
    return d->history.canUndo();
}

bool Table::canRedo() const {
    return d->history.canRedo();
}

bool Table::undo() {
    return d->applyStep(true);
}

bool Table::redo() {
    return d->applyStep(false);
}

// --- BulkWalk ----------------------------------------------------------------

BulkWalk::BulkWalk(Table& table, bool suspendNotifications)
    : m_table(table), m_suspend(suspendNotifications) {
    suspend(true);
    try {
        m_table.beginBulk();
    } catch (...) {
        suspend(false);
        throw;
    }
}

BulkWalk::BulkWalk(Table& table, Table& with, bool suspendNotifications)
    : m_table(table), m_with(&with), m_suspend(suspendNotifications) {
    suspend(true);
    try {
        m_table.beginBulkWith(with);
    } catch (...) {
        suspend(false);
        throw;
    }
}

BulkWalk::~BulkWalk() {
    if (!m_done) {
        try {
            m_table.rollbackBulk();
        } catch (...) {
        }
    }
    suspend(false);
}

void BulkWalk::suspend(bool on) {
    if (!m_suspend)
        return;
    for (Table* t : {&m_table, m_with}) {
        if (t && on)
            t->disableControls();
        else if (t)
            t->enableControls();
    }
}

void BulkWalk::commit() {
    m_table.commitBulk();
    m_done = true;
}

void checkTableFile(const QString& path, const QString& displayName, const TableLayout* layout) {
    SqliteTable db;
    db.open(path, displayName, true);
    if (layout)
        checkFields(db.fields(), *layout, displayName);
    db.quickCheck();
}

} // namespace zlatkor
