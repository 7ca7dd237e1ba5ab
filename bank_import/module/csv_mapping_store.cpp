#include "bank_import/module/csv_mapping_store.h"

#include "settings/registry.h"

#include <QCryptographicHash>

namespace zlatkor {

namespace {

const QString Section = QStringLiteral("ImportCSV");

// Registry keys cannot hold every heading as it is; its digest stands for it.
QString keyOf(const QString& headerLine) {
    const QByteArray digest =
        QCryptographicHash::hash(headerLine.trimmed().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("Hlavicka_") + QString::fromLatin1(digest.toHex().left(20));
}

} // namespace

std::optional<CsvMapping> rememberedCsvMapping(const QString& headerLine) {
    const std::optional<QString> text = Registry(Section).readStringIfPresent(keyOf(headerLine));
    if (!text)
        return std::nullopt;
    return CsvMapping::fromText(*text);
}

void rememberCsvMapping(const QString& headerLine, const CsvMapping& mapping) {
    Registry(Section).writeString(keyOf(headerLine), mapping.toText());
}

CsvMapping csvMappingFor(const QByteArray& bytes) {
    const CsvMapping guess = guessCsvMapping(bytes);
    for (CsvEncoding encoding : {guess.encoding, CsvEncoding::Utf8, CsvEncoding::Windows1250}) {
        if (const std::optional<CsvMapping> kept =
                rememberedCsvMapping(csvHeaderLine(bytes, encoding));
            kept && kept->encoding == encoding)
            return *kept;
    }
    return guess;
}

} // namespace zlatkor
