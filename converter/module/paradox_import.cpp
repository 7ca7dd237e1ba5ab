#include "converter/module/paradox_import.h"

#include "storage/field_values.h"
#include "storage/sqlite_table.h"
#include "storage/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace zlatkor {

namespace {

using paradox::Field;

constexpr qint64 OrderGap = 1024; // as the engine spaces the delivered rows

std::optional<FieldType> ourType(quint8 type) {
    switch (type) {
    case paradox::Alpha:
        return FieldType::Text;
    case paradox::Date:
        return FieldType::Date;
    case paradox::Short:
        return FieldType::Short;
    case paradox::Long:
        return FieldType::Long;
    case paradox::Money:
        return FieldType::Money;
    case paradox::Number:
        return FieldType::Number;
    case paradox::Logical:
        return FieldType::Logical;
    case paradox::Memo:
        return FieldType::Memo;
    case paradox::Binary:
        return FieldType::Binary;
    case paradox::FormattedMemo:
        return FieldType::FormattedMemo;
    case paradox::Ole:
        return FieldType::Ole;
    case paradox::Graphic:
        return FieldType::Graphic;
    case paradox::Time:
        return FieldType::Time;
    case paradox::Timestamp:
        return FieldType::Timestamp;
    case paradox::Autoincrement:
        return FieldType::Autoincrement;
    case paradox::Bcd:
        return FieldType::Bcd;
    case paradox::Bytes:
        return FieldType::Bytes;
    default:
        return std::nullopt;
    }
}

bool isNumeric(FieldType type) {
    return type == FieldType::Money || type == FieldType::Number || type == FieldType::Short ||
           type == FieldType::Long || type == FieldType::Autoincrement || type == FieldType::Bcd;
}

bool canHold(FieldType ours, FieldType theirs) {
    return ours == theirs || kindsCompatible(ours, theirs) ||
           (isNumeric(ours) && isNumeric(theirs) && ours != FieldType::Autoincrement);
}

int ourSize(const Field& field) {
    switch (field.type) {
    case paradox::Memo:
    case paradox::FormattedMemo:
    case paradox::Binary:
    case paradox::Ole:
    case paradox::Graphic:
        return field.width - 10; // the part kept in the row
    default:
        return field.size;
    }
}

// Which field of the file fills each field of the layout (-1: none), and what is noted.
struct FieldMap {
    QVector<int> source;
    QStringList notes;
};

FieldMap mapFields(const paradox::TableData& data, const TableLayout& layout) {
    FieldMap map;
    map.source.fill(-1, layout.fields.size());
    for (int s = 0; s < data.fields.size(); ++s) {
        const Field& field = data.fields.at(s);
        const std::optional<FieldType> type = ourType(field.type);
        if (!type) {
            map.notes << QStringLiteral("pole „%1“ neznámého druhu (%2) vynecháno")
                             .arg(field.name)
                             .arg(field.type);
            continue;
        }
        int target = -1;
        for (int t = 0; t < layout.fields.size(); ++t) {
            if (layout.fields.at(t).name.compare(field.name, Qt::CaseInsensitive) == 0)
                target = t;
        }
        if (target < 0) {
            map.notes << QStringLiteral("pole „%1“ tabulka nemá, vynecháno").arg(field.name);
        } else if (!canHold(layout.fields.at(target).type, *type)) {
            map.notes << QStringLiteral("pole „%1“ je jiného druhu, vynecháno").arg(field.name);
        } else {
            map.source[target] = s;
        }
    }
    for (int t = 0; t < layout.fields.size(); ++t) {
        if (map.source.at(t) < 0)
            map.notes << QStringLiteral("pole „%1“ v souboru chybí, zůstává prázdné")
                             .arg(layout.fields.at(t).name);
    }
    return map;
}

// The value as the layout's field keeps it; null with `ok` false when it does not fit.
QVariant storedValue(const FieldDef& field, const QVariant& value, bool* ok) {
    if (value.isNull())
        return {};
    if (field.type == FieldType::Autoincrement) // kept as numbered in the old table
        return value.toLongLong();
    try {
        return toStoredValue(field, value);
    } catch (const StorageError&) {
        *ok = false;
        return {};
    }
}

QString sideFilePath(const QString& targetPath) {
    const QFileInfo info(targetPath);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".prevod"));
}

void removeSideFiles(const QString& side) {
    QFile::remove(side);
    QFile::remove(side + QStringLiteral("-journal"));
}

void writeRows(const paradox::TableData& data, const TableLayout& layout, const FieldMap& map,
               const QString& side, QVector<int>& unreadable) {
    createTableFile(side, layout);
    SqliteTable table;
    table.open(side, QFileInfo(side).fileName());
    QVector<int> columns;
    for (int t = 0; t < layout.fields.size(); ++t) {
        if (map.source.at(t) >= 0)
            columns.append(t);
    }
    QVector<QVariant> values(layout.fields.size());
    table.begin();
    qint64 order = 0;
    for (const QVector<QVariant>& row : data.rows) {
        for (const int t : columns) {
            bool ok = true;
            values[t] = storedValue(layout.fields.at(t), row.at(map.source.at(t)), &ok);
            if (!ok)
                ++unreadable[t];
        }
        order += OrderGap;
        table.insertRow(columns, values, order);
    }
    table.commit();
    table.close();
}

} // namespace

TableLayout layoutOfParadoxTable(const paradox::TableData& data, const QString& id) {
    TableLayout layout{id, {}};
    for (const Field& field : data.fields) {
        if (const std::optional<FieldType> type = ourType(field.type))
            layout.fields.append({field.name, *type, ourSize(field)});
    }
    return layout;
}

ImportResult importParadoxTable(const paradox::TableData& data, const TableLayout& layout,
                                const QString& targetPath) {
    const FieldMap map = mapFields(data, layout);
    QVector<int> unreadable(layout.fields.size(), 0);
    for (int t = 0; t < layout.fields.size(); ++t) {
        if (map.source.at(t) >= 0)
            unreadable[t] = data.unreadable.value(map.source.at(t));
    }
    const QString side = sideFilePath(targetPath);
    removeSideFiles(side);
    try {
        writeRows(data, layout, map, side, unreadable);
        // rename() replaces the old file in one step: readers see the old or the new table.
        if (std::rename(QFile::encodeName(side).constData(),
                        QFile::encodeName(targetPath).constData()) != 0)
            throw Error(QStringLiteral("Soubor %1 nelze zapsat").arg(targetPath));
    } catch (...) {
        removeSideFiles(side);
        throw;
    }
    ImportResult result{int(data.rows.size()), map.notes};
    for (int t = 0; t < layout.fields.size(); ++t) {
        if (unreadable.at(t) > 0)
            result.notes << QStringLiteral("pole „%1“: %2 nečitelných hodnot ponecháno prázdných")
                                .arg(layout.fields.at(t).name)
                                .arg(unreadable.at(t));
    }
    if (!data.codePageKnown)
        result.notes
            << QStringLiteral("kódová stránka %1 neznámá, text čten jako 1250").arg(data.codePage);
    return result;
}

} // namespace zlatkor
