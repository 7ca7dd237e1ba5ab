// The table engine opening a file of any bytes named like a table: as a month of the ledger
// (its layout expected) and as a table the program does not know. A file that opens must give
// every row and field, take a new row and show it after a refresh; one that does not must be
// refused with a StorageError.
#include "platform/error.h"
#include "storage/layouts.h"
#include "storage/table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zlatkor;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

const QDir& folder() {
    static QTemporaryDir run;
    static const QDir dir = [] {
        QDir made(run.path());
        made.mkdir(QStringLiteral("Data"));
        return made;
    }();
    return dir;
}

void readAll(const Table& table) {
    for (int row = 0; row < table.storedRowCount(); ++row)
        for (int field = 0; field < table.fieldCount(); ++field)
            table.valueAt(row, field);
}

void openAndWrite(const QString& name, const TableLayout* expected) {
    Table table;
    try {
        table.open(folder().path(), QStringLiteral("Data\\") + name, expected);
        readAll(table);
        const int rows = table.storedRowCount();
        table.last();
        table.append();
        for (int field = 0; field < table.fieldCount(); ++field)
            if (table.fieldDef(field).type == FieldType::Text)
                table.setText(table.fieldDef(field).name, QStringLiteral("Nový řádek"));
        table.post();
        table.refresh();
        check(table.storedRowCount() == rows + 1);
        readAll(table);
    } catch (const StorageError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const auto& [name, layout] :
         {std::pair<QString, const TableLayout*>{QStringLiteral("Leden.db"), &ledgerLayout()},
          {QStringLiteral("Cizi.db"), nullptr}}) {
        const QString path = folder().filePath(QStringLiteral("Data/") + name);
        for (const QString& side : {path, path + QStringLiteral("-journal"),
                                    path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
            QFile::remove(side);
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        openAndWrite(name, layout);
    }
    return 0;
}
