// libFuzzer target: the CSV statement reader on any bytes. The first bytes choose the mapping
// (separator, encoding, decimal mark, date format and the columns), the rest is the file.
#include "bank_import/module/csv_reader.h"
#include "bank_import/module/statement_amount.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    zlatkor::CsvMapping m;
    const char separators[] = {';', ',', '\t', '|'};
    m.separator = QLatin1Char(separators[data[0] & 3]);
    m.encoding = data[0] & 4 ? zlatkor::CsvEncoding::Windows1250 : zlatkor::CsvEncoding::Utf8;
    m.decimal = data[0] & 8 ? QLatin1Char('.') : QLatin1Char(',');
    const QStringList formats = zlatkor::csvDateFormats();
    m.dateFormat = formats.at((data[0] >> 4) % formats.size());
    m.dateColumn = data[1] % 5 - 1;
    m.amountColumn = data[2] % 5 - 1;
    m.debitColumn = data[3] % 5 - 1;
    m.creditColumn = (data[3] >> 4) % 5 - 1;
    m.textColumn = (data[1] >> 4) % 5 - 1;
    m.noteColumn = (data[2] >> 4) % 5 - 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    const zlatkor::Statement statement = zlatkor::readCsv(bytes, m);
    for (const zlatkor::StatementItem& item : statement.items) {
        if (item.line < 1 || (!item.isBad() && !item.date.isValid()))
            std::abort();
    }
    (void)zlatkor::looksLikeCsv(bytes);
    const zlatkor::CsvMapping guess = zlatkor::guessCsvMapping(bytes);
    // A mapping kept as text reads back the same.
    if (zlatkor::CsvMapping::fromText(guess.toText()) != guess)
        std::abort();
    (void)zlatkor::CsvMapping::fromText(QString::fromUtf8(bytes));
    (void)zlatkor::parseStatementAmount(QString::fromUtf8(bytes), m.decimal);
    return 0;
}
