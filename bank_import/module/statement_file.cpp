#include "bank_import/module/statement_file.h"

#include "bank_import/module/camt_reader.h"
#include "bank_import/module/gpc_reader.h"

#include <QFile>
#include <QFileInfo>

namespace zlatkor {

StatementBytes readStatementBytes(const QString& path) {
    StatementBytes read;
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("Soubor %1 nelze otevřít.").arg(name);
        return read;
    }
    if (file.size() > MaxStatementBytes) {
        read.error = QStringLiteral("Soubor %1 je na výpis z banky příliš velký.").arg(name);
        return read;
    }
    read.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.bytes.clear();
        read.error = QStringLiteral("Soubor %1 nelze přečíst.").arg(name);
    }
    return read;
}

StatementFormat detectStatementFormat(const QByteArray& bytes) {
    if (looksLikeGpc(bytes))
        return StatementFormat::Gpc;
    if (looksLikeCamt(bytes))
        return StatementFormat::Camt;
    if (looksLikeCsv(bytes))
        return StatementFormat::Csv;
    return StatementFormat::Unknown;
}

QString missingCsvMappingMessage() {
    return QStringLiteral("U souboru CSV chybí přiřazení sloupců (datum a částka).");
}

Statement readStatement(const QByteArray& bytes, const CsvMapping* mapping,
                        const ReadProgress& progress) {
    Statement statement;
    switch (detectStatementFormat(bytes)) {
    case StatementFormat::Gpc:
        return readGpc(bytes, progress);
    case StatementFormat::Camt:
        return readCamt(bytes, progress);
    case StatementFormat::Csv:
        if (mapping && mapping->isComplete())
            return readCsv(bytes, *mapping, progress);
        statement.format = StatementFormat::Csv;
        statement.error = missingCsvMappingMessage();
        return statement;
    case StatementFormat::Unknown:
        break;
    }
    statement.error = unknownFormatMessage();
    return statement;
}

} // namespace zlatkor
