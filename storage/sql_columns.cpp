#include "storage/sql_columns.h"

#include <QStringList>

namespace zlatkor {

namespace {

struct TypeSpelling {
    const char* kind;
    const char* affinity;
    bool sized;
};

TypeSpelling spelling(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return {"ALPHA", "TEXT", true};
    case FieldType::Date:
        return {"DATE", "TEXT", false};
    case FieldType::Money:
        return {"MONEY", "INTEGER", false};
    case FieldType::Number:
        return {"NUMBER", "REAL", false};
    case FieldType::Short:
        return {"SHORT", "INTEGER", false};
    case FieldType::Long:
        return {"LONG", "INTEGER", false};
    case FieldType::Bcd:
        return {"BCD", "TEXT", true};
    case FieldType::Time:
        return {"TIME", "TEXT", false};
    case FieldType::Timestamp:
        return {"TIMESTAMP", "TEXT", false};
    case FieldType::Memo:
        return {"MEMO", "TEXT", true};
    case FieldType::FormattedMemo:
        return {"FMTMEMO", "TEXT", true};
    case FieldType::Graphic:
        return {"GRAPHIC", "BLOB", true};
    case FieldType::Ole:
        return {"OLE", "BLOB", true};
    case FieldType::Logical:
        return {"LOGICAL", "INTEGER", false};
    case FieldType::Autoincrement:
        return {"AUTOINC", "INTEGER", false};
    case FieldType::Bytes:
        return {"BYTES", "BLOB", true};
    case FieldType::Binary:
        return {"BINARY", "BLOB", true};
    }
    return {"ALPHA", "TEXT", true};
}

} // namespace

QString quotedIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString declaredType(const FieldDef& field) {
    const TypeSpelling s = spelling(field.type);
    QString type = QLatin1String(s.kind) + QLatin1Char(' ') + QLatin1String(s.affinity);
    if (s.sized)
        type += QStringLiteral("(%1)").arg(field.size);
    return type;
}

QString createTableSql(const TableLayout& layout) {
    QStringList columns;
    for (const FieldDef& field : layout.fields)
        columns << quotedIdentifier(field.name) + QLatin1Char(' ') + declaredType(field);
    columns << quotedIdentifier(orderColumnName()) + QStringLiteral(" INTEGER NOT NULL");
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quotedIdentifier(dataTableName()), columns.join(QStringLiteral(", ")));
}

} // namespace zlatkor
