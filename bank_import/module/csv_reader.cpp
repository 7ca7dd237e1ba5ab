#include "bank_import/module/csv_reader.h"

#include "bank_import/module/statement_amount.h"
#include "storage/cp1250.h"

#include <QStringDecoder>

namespace zlatkor {

namespace {

QString encodingName(CsvEncoding encoding) {
    return encoding == CsvEncoding::Utf8 ? QStringLiteral("utf8") : QStringLiteral("cp1250");
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes); // converts only when taken as text
    return !decoder.hasError() && !text.isNull();
}

QString field(const CsvRecord& record, int column) {
    return column >= 0 && column < record.fields.size() ? record.fields.at(column).trimmed()
                                                        : QString();
}

// Headings as they come from Czech banks, compared without case and accents' care.
int columnNamed(const QStringList& headings, std::initializer_list<const char*> names) {
    for (int i = 0; i < headings.size(); ++i) {
        const QString heading = headings.at(i).trimmed().toLower();
        for (const char* name : names) {
            if (heading.startsWith(QString::fromUtf8(name)))
                return i;
        }
    }
    return -1;
}

// The date format that reads the first row's date, and the decimal mark of its amount.
void guessFromFirstRow(CsvMapping& m, const QVector<CsvRecord>& records) {
    if (records.size() < 2)
        return;
    const QString day = field(records.at(1), m.dateColumn);
    for (const QString& format : csvDateFormats()) {
        if (QDate::fromString(day, format).isValid()) {
            m.dateFormat = format;
            break;
        }
    }
    // The last mark followed by other than three digits is the decimal one.
    for (int column : {m.amountColumn, m.debitColumn, m.creditColumn}) {
        const QString amount = field(records.at(1), column);
        const qsizetype at =
            std::max(amount.lastIndexOf(QLatin1Char('.')), amount.lastIndexOf(QLatin1Char(',')));
        if (at < 0)
            continue;
        qsizetype digits = 0;
        while (at + 1 + digits < amount.size() && amount.at(at + 1 + digits).isDigit())
            ++digits;
        if (digits != 3) {
            m.decimal = amount.at(at);
            break;
        }
    }
}

} // namespace

bool CsvMapping::isComplete() const {
    return dateColumn >= 0 && (amountColumn >= 0 || (debitColumn >= 0 && creditColumn >= 0));
}

bool CsvMapping::operator==(const CsvMapping& o) const {
    return toText() == o.toText();
}

QString CsvMapping::toText() const {
    QStringList parts{QString::number(separator.unicode()), encodingName(encoding),
                      QString(decimal), dateFormat};
    for (int column : {dateColumn, textColumn, amountColumn, debitColumn, creditColumn, noteColumn})
        parts << QString::number(column);
    return parts.join(QLatin1Char('|'));
}

std::optional<CsvMapping> CsvMapping::fromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 10)
        return std::nullopt;
    CsvMapping m;
    bool ok = false;
    const int separator = parts.at(0).toInt(&ok);
    if (!ok || separator <= 0 || separator > 0xFFFF || parts.at(2).size() != 1)
        return std::nullopt;
    m.separator = QChar(separator);
    if (parts.at(1) == encodingName(CsvEncoding::Windows1250))
        m.encoding = CsvEncoding::Windows1250;
    else if (parts.at(1) != encodingName(CsvEncoding::Utf8))
        return std::nullopt;
    m.decimal = parts.at(2).front();
    if (m.decimal != QLatin1Char(',') && m.decimal != QLatin1Char('.'))
        return std::nullopt;
    m.dateFormat = parts.at(3);
    int* columns[] = {&m.dateColumn,  &m.textColumn,   &m.amountColumn,
                      &m.debitColumn, &m.creditColumn, &m.noteColumn};
    for (int i = 0; i < 6; ++i) {
        *columns[i] = parts.at(4 + i).toInt(&ok);
        if (!ok || *columns[i] < -1 || *columns[i] > 999)
            return std::nullopt;
    }
    return m;
}

QStringList csvDateFormats() {
    return {QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("d/M/yyyy"),
            QStringLiteral("M/d/yyyy"), QStringLiteral("d.M.yy"),     QStringLiteral("yyyyMMdd")};
}

QString decodeCsv(const QByteArray& bytes, CsvEncoding encoding) {
    if (encoding == CsvEncoding::Windows1250)
        return fromCp1250(bytes);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QVector<CsvRecord> splitCsv(const QString& text, QChar separator, int maxRecords) {
    QVector<CsvRecord> records;
    CsvRecord record;
    QString current;
    bool quoted = false;
    bool fieldStarted = false; // anything of the record seen, so an empty line gives nothing
    int line = 1;
    record.line = 1;
    const auto endField = [&] {
        record.fields << current;
        current.clear();
    };
    const auto endRecord = [&] {
        if (fieldStarted || !current.isEmpty()) {
            endField();
            records << record;
        }
        record = CsvRecord();
        current.clear();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                    current += text.at(++i);
                else
                    quoted = false;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && current.trimmed().isEmpty()) {
            current.clear();
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
            fieldStarted = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
            if (maxRecords >= 0 && records.size() >= maxRecords)
                return records;
            record.line = ++line;
        } else {
            if (!c.isSpace())
                fieldStarted = true;
            current += c;
        }
    }
    endRecord();
    return records;
}

QString csvHeaderLine(const QByteArray& bytes, CsvEncoding encoding) {
    const QString text = decodeCsv(bytes.left(64 * 1024), encoding);
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed.toString();
    }
    return QString();
}

bool looksLikeCsv(const QByteArray& bytes) {
    const QByteArray head = bytes.left(64 * 1024);
    if (head.contains('\0'))
        return false;
    const CsvMapping guess = guessCsvMapping(bytes);
    const QString text = decodeCsv(head, guess.encoding);
    if (text.trimmed().startsWith(QLatin1Char('<')))
        return false; // markup, not a table
    const QVector<CsvRecord> first = splitCsv(text, guess.separator, 2);
    return first.size() == 2 && first.front().fields.size() >= 2;
}

CsvMapping guessCsvMapping(const QByteArray& bytes) {
    CsvMapping m;
    const QByteArray head = bytes.left(64 * 1024);
    m.encoding = isValidUtf8(head) ? CsvEncoding::Utf8 : CsvEncoding::Windows1250;
    const QString header = csvHeaderLine(head, m.encoding);
    int best = 0;
    for (QChar candidate : {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')}) {
        const int count = int(header.count(candidate));
        if (count > best) {
            best = count;
            m.separator = candidate;
        }
    }
    const QVector<CsvRecord> records = splitCsv(header, m.separator, 1);
    const QStringList headings = records.isEmpty() ? QStringList() : records.front().fields;
    m.dateColumn = columnNamed(headings, {"datum zaúčtování", "datum", "date", "booking"});
    m.amountColumn = columnNamed(headings, {"částka", "castka", "objem", "amount", "suma"});
    m.debitColumn = columnNamed(headings, {"debet", "výdaj", "debit"});
    m.creditColumn = columnNamed(headings, {"kredit", "příjem", "credit"});
    m.textColumn = columnNamed(headings, {"název protiúčtu", "protistrana", "název", "popis",
                                          "zpráva", "poznámka", "text", "description"});
    m.noteColumn = -1;
    guessFromFirstRow(m, splitCsv(decodeCsv(head, m.encoding), m.separator, 2));
    return m;
}

Statement readCsv(const QByteArray& bytes, const CsvMapping& mapping,
                  const ReadProgress& progress) {
    Statement statement;
    statement.format = StatementFormat::Csv;
    const QString text = decodeCsv(bytes, mapping.encoding);
    const QVector<CsvRecord> records = splitCsv(text, mapping.separator);
    const bool pair = mapping.amountColumn < 0;
    statement.items.reserve(records.size());
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records.at(r);
        StatementItem item;
        item.line = record.line;
        const QString day = field(record, mapping.dateColumn);
        item.date = QDate::fromString(day, mapping.dateFormat);
        if (item.date.isValid() && mapping.dateFormat.count(QLatin1Char('y')) == 2)
            item.date = item.date.addYears(100); // two digits mean this century, not 19yy
        std::optional<Money> amount;
        QString amountText;
        if (!pair) {
            amountText = field(record, mapping.amountColumn);
            amount = parseStatementAmount(amountText, mapping.decimal);
        } else {
            const QString debit = field(record, mapping.debitColumn);
            const QString credit = field(record, mapping.creditColumn);
            amountText = debit.isEmpty() ? credit : debit;
            const std::optional<Money> d =
                debit.isEmpty() ? Money() : parseStatementAmount(debit, mapping.decimal);
            const std::optional<Money> c =
                credit.isEmpty() ? Money() : parseStatementAmount(credit, mapping.decimal);
            if (d && c && (!debit.isEmpty() || !credit.isEmpty())) {
                const Money dm = *d < Money() ? -*d : *d;
                amount = *c - dm;
            }
        }
        if (!item.date.isValid())
            item.error = QStringLiteral("Neplatné datum %1").arg(day);
        else if (!amount)
            item.error = QStringLiteral("Chybná částka %1").arg(amountText);
        else {
            item.amount = *amount;
            item.name = field(record, mapping.textColumn).simplified();
            item.note = field(record, mapping.noteColumn).simplified();
        }
        statement.items.append(item);
        if (progress && r % 4096 == 0)
            progress(bytes.size() * r / records.size(), bytes.size());
    }
    if (progress)
        progress(bytes.size(), bytes.size());
    return statement;
}

} // namespace zlatkor
