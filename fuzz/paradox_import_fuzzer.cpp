// The import of an old Paradox table from a file of any bytes: the input is the .db file, or the
// .db and its .mb file on either side of the first "\n--mb--\n". A table that reads must be
// written whole into our table file, under the ledger's layout and under its own, and read back
// with as many rows; one that does not must be refused as damaged, encrypted or lacking its .mb.
#include "converter/module/paradox_import.h"
#include "converter/module/paradox_table.h"
#include "storage/layouts.h"
#include "storage/table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zlatkor;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void writeFile(const QString& fileName, const char* begin, const char* end) {
    QFile file(fileName);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(begin, end - begin) == end - begin);
}

const QDir& folder() {
    static QTemporaryDir run;
    static const QDir dir(run.path());
    return dir;
}

void importAndCount(const paradox::TableData& data, const TableLayout& layout) {
    const QString target = folder().filePath(QStringLiteral("Leden.db"));
    QFile::remove(target);
    const ImportResult result = importParadoxTable(data, layout, target);
    check(result.rows == data.rows.size());
    Table table;
    table.open(folder().path(), QStringLiteral("Leden.db"), &layout);
    check(table.storedRowCount() == result.rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* begin = reinterpret_cast<const char*>(data);
    const char* end = begin + size;
    static const char separator[] = "\n--mb--\n";
    const char* split = std::search(begin, end, separator, separator + sizeof separator - 1);

    const QString db = folder().filePath(QStringLiteral("LEDEN.DB"));
    const QString mb = folder().filePath(QStringLiteral("leden.mb"));
    writeFile(db, begin, split);
    QFile::remove(mb);
    if (split != end)
        writeFile(mb, split + sizeof separator - 1, end);

    paradox::fileKindOf(db);
    paradox::TableData table;
    try {
        table = paradox::readTable(db);
    } catch (const paradox::RefusedTable&) {
        return 0;
    }
    importAndCount(table, ledgerLayout());
    importAndCount(table, layoutOfParadoxTable(table, QStringLiteral("cizi")));
    return 0;
}
