#include "data/generator/table_writer.h"

#include "platform/error.h"
#include "storage/sql_columns.h"
#include "storage/table.h"

#include <QDate>
#include <QStringList>
#include <sqlite3.h>

namespace zlatkor::mkdata {

namespace {

class Database {
public:
    explicit Database(const QString& path) : m_path(path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            fail();
    }
    ~Database() {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }
    void prepareInsert(const QString& sql) {
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_insert, nullptr) != SQLITE_OK)
            fail();
    }
    sqlite3_stmt* insert() const { return m_insert; }
    void step() {
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            fail();
        sqlite3_reset(m_insert);
        sqlite3_clear_bindings(m_insert);
    }
    [[noreturn]] void fail() const {
        throw Error(QStringLiteral("%1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db))));
    }

private:
    QString m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
};

QVector<const FieldDef*> seedFields(const TableLayout& layout, const SeedFile& seed) {
    QVector<const FieldDef*> fields;
    for (const QString& name : seed.fields) {
        const int index = layout.indexOf(name);
        if (index < 0)
            throw Error(QStringLiteral("%1: seed field \"%2\" is not in the layout \"%3\"")
                            .arg(seed.source, name, layout.id));
        fields.append(&layout.fields.at(index));
    }
    return fields;
}

QString insertSql(const QVector<const FieldDef*>& fields) {
    QStringList names;
    QStringList marks;
    for (const FieldDef* field : fields) {
        names << quotedIdentifier(field->name);
        marks << QStringLiteral("?");
    }
    names << quotedIdentifier(orderColumnName());
    marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quotedIdentifier(dataTableName()), names.join(QStringLiteral(", ")),
             marks.join(QStringLiteral(", ")));
}

// Seed amounts are written as decimals with a point or a comma, at most four places.
qint64 moneyUnits(const QString& text, bool* ok) {
    QString digits = text.trimmed();
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    const QStringList parts = digits.split(QLatin1Char('.'));
    QString fraction = parts.size() == 2 ? parts.at(1) : QString();
    *ok = parts.size() <= 2 && fraction.size() <= 4 && !parts.at(0).isEmpty();
    if (!*ok)
        return 0;
    fraction = fraction.leftJustified(4, QLatin1Char('0'));
    bool okWhole = false;
    bool okFraction = false;
    const qint64 units =
        parts.at(0).toLongLong(&okWhole) * 10000 + fraction.toLongLong(&okFraction);
    *ok = okWhole && okFraction;
    return negative ? -units : units;
}

void bindValue(Database& db, int column, const FieldDef& field, const QString& value,
               const QString& where) {
    sqlite3_stmt* statement = db.insert();
    bool ok = true;
    switch (field.type) {
    case FieldType::Text:
        ok = value.size() <= field.size;
        sqlite3_bind_text(statement, column, value.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        break;
    case FieldType::Date: {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        ok = date.isValid();
        sqlite3_bind_text(statement, column, date.toString(Qt::ISODate).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        break;
    }
    case FieldType::Money:
        sqlite3_bind_int64(statement, column, moneyUnits(value, &ok));
        break;
    case FieldType::Number:
        sqlite3_bind_double(statement, column, value.toDouble(&ok));
        break;
    case FieldType::Short:
    case FieldType::Long:
        sqlite3_bind_int64(statement, column, value.toLongLong(&ok));
        break;
    case FieldType::Logical:
        ok = value == QLatin1String("0") || value == QLatin1String("1");
        sqlite3_bind_int(statement, column, value == QLatin1String("1") ? 1 : 0);
        break;
    default:
        ok = false;
    }
    if (!ok)
        throw Error(QStringLiteral("%1: value \"%2\" does not fit the field \"%3\"")
                        .arg(where, value, field.name));
}

} // namespace

void writeTable(const QString& path, const TableLayout& layout, const SeedFile& seed) {
    const QVector<const FieldDef*> fields = seedFields(layout, seed);
    createTableFile(path, layout);
    if (seed.rows.isEmpty())
        return;

    Database db(path);
    db.exec("BEGIN");
    db.prepareInsert(insertSql(fields));
    for (int r = 0; r < seed.rows.size(); ++r) {
        const QVector<SeedValue>& row = seed.rows.at(r);
        const QString where = QStringLiteral("%1, row %2").arg(path).arg(r + 1);
        for (int c = 0; c < fields.size(); ++c) {
            if (row.at(c))
                bindValue(db, c + 1, *fields.at(c), *row.at(c), where);
            else
                sqlite3_bind_null(db.insert(), c + 1);
        }
        sqlite3_bind_int64(db.insert(), int(fields.size()) + 1, OrderStep * (r + 1));
        db.step();
    }
    db.exec("COMMIT");
}

} // namespace zlatkor::mkdata
