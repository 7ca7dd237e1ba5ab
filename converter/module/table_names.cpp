#include "converter/module/table_names.h"

namespace zlatkor {

namespace {

QString folded(const QString& name) {
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain.toCaseFolded();
}

} // namespace

TargetTable targetTableFor(const QString& oldFileName) {
    const QString key = folded(oldFileName);
    for (const DeliveredTable& table : deliveredTables()) {
        if (folded(table.fileName) == key)
            return {table.fileName, table.layout};
    }
    return {oldFileName, nullptr};
}

} // namespace zlatkor
