#include "data/generator/table_writer.h"

#include "platform/error.h"
#include "storage/field_values.h"
#include "storage/sqlite_table.h"
#include "storage/table.h"

#include <QDate>

namespace zlatkor::mkdata {

namespace {

// Layout indices of the seed's fields, in seed order.
QVector<int> seedColumns(const TableLayout& layout, const SeedFile& seed) {
    QVector<int> columns;
    for (const QString& name : seed.fields) {
        const int index = layout.indexOf(name);
        if (index < 0)
            throw Error(QStringLiteral("%1: seed field \"%2\" is not in the layout \"%3\"")
                            .arg(seed.source, name, layout.id));
        columns.append(index);
    }
    return columns;
}

// A seed value in its stored form. Stricter than the program's setters: a text too long,
// a date other than yyyy-mm-dd or a logical other than 0 or 1 is an error, never cut or
// guessed. Amounts are decimals with a point or a comma, at most four places.
QVariant seedValue(const FieldDef& field, const QString& text, const QString& where) {
    bool ok = true;
    QVariant value;
    switch (field.type) {
    case FieldType::Text:
        ok = text.size() <= field.size;
        value = text;
        break;
    case FieldType::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        ok = date.isValid();
        value = date;
        break;
    }
    case FieldType::Logical:
        ok = text == QLatin1String("0") || text == QLatin1String("1");
        value = text == QLatin1String("1");
        break;
    case FieldType::Money:
    case FieldType::Number:
    case FieldType::Short:
    case FieldType::Long:
        try {
            value = toStoredValue(field, text);
        } catch (const StorageError&) {
            ok = false;
        }
        break;
    default:
        ok = false;
    }
    if (!ok)
        throw Error(QStringLiteral("%1: value \"%2\" does not fit the field \"%3\"")
                        .arg(where, text, field.name));
    return value;
}

} // namespace

void writeTable(const QString& path, const TableLayout& layout, const SeedFile& seed) {
    const QVector<int> columns = seedColumns(layout, seed);
    createTableFile(path, layout);
    if (seed.rows.isEmpty())
        return;

    // The file's columns are the layout's, in layout order.
    SqliteTable table;
    table.open(path, path);
    table.begin();
    QVector<QVariant> values(layout.fields.size());
    for (int r = 0; r < seed.rows.size(); ++r) {
        const QVector<SeedValue>& row = seed.rows.at(r);
        const QString where = QStringLiteral("%1, row %2").arg(path).arg(r + 1);
        for (int c = 0; c < columns.size(); ++c) {
            const FieldDef& field = layout.fields.at(columns.at(c));
            values[columns.at(c)] = row.at(c) ? seedValue(field, *row.at(c), where) : QVariant();
        }
        table.insertRow(columns, values, OrderStep * (r + 1));
    }
    table.commit();
}

} // namespace zlatkor::mkdata
