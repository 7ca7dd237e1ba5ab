#include "tests/bank_import/statement_fixtures.h"

#include "storage/cp1250.h"
#include "storage/data_folders.h"
#include "storage/table.h"

#include <QFile>
#include <QTemporaryDir>

namespace zlatkor::test {

QByteArray gpcHeader(const QByteArray& account) {
    const QByteArray line = "074" + account + QByteArray("Jan Novak").leftJustified(20, ' ') +
                            "010126" + QByteArray(14, '0') + "+" + QByteArray(14, '0') + "+" +
                            QByteArray(14, '0') + "0" + QByteArray(14, '0') + "0" + "001" +
                            "310126" + QByteArray(14, ' ');
    Q_ASSERT(line.size() == 128);
    return line;
}

QByteArray gpcLine(const GpcItem& i) {
    const QByteArray line = "075" + i.account + i.counter + i.id +
                            QByteArray::number(i.halere).rightJustified(12, '0') + i.code +
                            i.variableSymbol + "00" + i.bank + i.constantSymbol + i.specificSymbol +
                            i.valueDate + toCp1250(i.name).leftJustified(20, ' ', true) + "0" +
                            i.currency + i.booked;
    return line;
}

QByteArray gpcFile(const QVector<QByteArray>& lines) {
    QByteArray file;
    for (const QByteArray& line : lines)
        file += line + "\r\n";
    return file;
}

QString writeStatementFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray camtDocument(const QByteArray& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n"
           "<BkToCstmrStmt><GrpHdr><MsgId>1</MsgId></GrpHdr>\n"
           "<Stmt><Id>S1</Id><Acct><Id><IBAN>CZ6508000000192000145399</IBAN></Id>"
           "<Ccy>CZK</Ccy></Acct>\n" +
           entries + "\n</Stmt></BkToCstmrStmt></Document>\n";
}

QVector<LedgerRow> monthRows(const QString& dataFolder, int month) {
    Table table;
    table.setReadOnly(true);
    table.open(dataFolder, monthFileName(month));
    QVector<LedgerRow> rows;
    for (int r = 0; r < table.storedRowCount(); ++r)
        rows.append({table.valueAt(r, QStringLiteral("Datum")).toDate(),
                     table.valueAt(r, QStringLiteral("Text 80")).toString(),
                     table.valueAt(r, QStringLiteral("Castka")).toLongLong(),
                     table.valueAt(r, QStringLiteral("Text 2 100")).toString()});
    return rows;
}

} // namespace zlatkor::test
