#include "bank_import/module/gpc_reader.h"

#include "bank_import/module/statement_amount.h"
#include "storage/cp1250.h"

#include <algorithm>

namespace zlatkor {

namespace {

constexpr int LineLength = 128;

// One line of the file, CR and the end-of-file mark taken off.
struct Line {
    QByteArray bytes;
    int number = 0;

    QString text(int from, int length) const { return fromCp1250(bytes.mid(from, length)); }
    // A view into the line (no copy), cut at its end like mid().
    QByteArrayView field(int from, int length) const {
        const qsizetype start = std::min<qsizetype>(from, bytes.size());
        return QByteArrayView(bytes).sliced(start,
                                            std::min<qsizetype>(length, bytes.size() - start));
    }
};

bool digitsOnly(QByteArrayView field) {
    if (field.isEmpty())
        return false;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// DDMMYY of this century; "000000" is no date.
std::optional<QDate> dateOf(QByteArrayView field) {
    if (!digitsOnly(field) || field.size() != 6)
        return std::nullopt;
    if (field == "000000")
        return QDate();
    const auto pair = [&](int at) { return (field[at] - '0') * 10 + (field[at + 1] - '0'); };
    const QDate date(2000 + pair(4), pair(2), pair(0));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// "000019" + "2000145399" -> "19-2000145399"; all zeros -> empty.
QString accountOf(QByteArrayView field) {
    const QString prefix = withoutLeadingZeros(QString::fromLatin1(field.first(6)));
    const QString number = withoutLeadingZeros(QString::fromLatin1(field.sliced(6)));
    if (number.isEmpty())
        return prefix;
    return prefix.isEmpty() ? number : prefix + QLatin1Char('-') + number;
}

QString currencyOf(QByteArrayView code) {
    static const std::pair<const char*, const char*> known[] = {
        {"0203", "CZK"}, {"0978", "EUR"}, {"0840", "USD"}, {"0826", "GBP"},
        {"0756", "CHF"}, {"0985", "PLN"}, {"0348", "HUF"}, {"0000", "CZK"},
    };
    for (const auto& [number, name] : known) {
        if (code == number)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("kód %1").arg(QString::fromLatin1(code));
}

class GpcReader {
public:
    Statement read(const QByteArray& bytes, const ReadProgress& progress);

private:
    void header(const Line& line);
    void item(const Line& line);
    void addition(const Line& line);
    void bad(const Line& line, const QString& why);
    // Checks that a number field holds digits; names it in the error otherwise.
    bool numeric(const Line& line, int from, int length, const char* what);

    Statement m_statement;
    QString m_name;        // the counterparty of the latest item (075, or 076 when longer)
    QString m_description; // the 078 and 079 texts of the latest item
    bool m_lastIsItem = false;
};

void GpcReader::bad(const Line& line, const QString& why) {
    StatementItem item;
    item.line = line.number;
    item.error = why;
    m_statement.items.append(item);
    m_lastIsItem = false;
}

bool GpcReader::numeric(const Line& line, int from, int length, const char* what) {
    if (digitsOnly(line.field(from, length)))
        return true;
    bad(line, QStringLiteral("Nečíselný údaj v poli %1").arg(QString::fromUtf8(what)));
    return false;
}

void GpcReader::header(const Line& line) {
    m_lastIsItem = false;
    if (line.bytes.size() != LineLength) {
        bad(line, QStringLiteral("Řádek má %1 znaků místo 128").arg(line.bytes.size()));
        return;
    }
    if (!numeric(line, 3, 16, "číslo účtu"))
        return;
    if (m_statement.account.isEmpty())
        m_statement.account = accountOf(line.field(3, 16));
}

void GpcReader::item(const Line& line) {
    m_lastIsItem = false;
    if (line.bytes.size() != LineLength) {
        bad(line, QStringLiteral("Řádek má %1 znaků místo 128").arg(line.bytes.size()));
        return;
    }
    const std::pair<std::pair<int, int>, const char*> numbers[] = {
        {{3, 16}, "číslo účtu"},
        {{19, 16}, "číslo protiúčtu"},
        {{48, 12}, "částka"},
        {{61, 10}, "variabilní symbol"},
        {{71, 10}, "konstantní symbol"},
        {{81, 10}, "specifický symbol"},
        {{118, 4}, "měna"},
    };
    for (const auto& [span, what] : numbers) {
        if (!numeric(line, span.first, span.second, what))
            return;
    }
    const char code = line.bytes.at(60);
    int sign = 0;
    switch (code) {
    case '1':
    case '5':
        sign = -1;
        break;
    case '2':
    case '4':
        sign = 1;
        break;
    default:
        bad(line, QStringLiteral("Neznámý kód účtování %1").arg(QLatin1Char(code)));
        return;
    }
    const std::optional<QDate> booked = dateOf(line.field(122, 6));
    const std::optional<QDate> value = dateOf(line.field(91, 6));
    if (!booked || !value) {
        const QByteArrayView wrong = booked ? line.field(91, 6) : line.field(122, 6);
        bad(line, QStringLiteral("Neplatné datum %1").arg(QString::fromLatin1(wrong)));
        return;
    }
    StatementItem item;
    item.line = line.number;
    item.date = booked->isValid() ? *booked : *value;
    if (!item.date.isValid()) {
        bad(line, QStringLiteral("Chybí datum"));
        return;
    }
    const qint64 halere = line.field(48, 12).toLongLong();
    item.amount = Money::fromUnits(sign * halere * (Money::Scale / 100));
    item.currency = currencyOf(line.field(118, 4));
    item.name = line.text(97, 20).trimmed();
    item.variableSymbol = withoutLeadingZeros(QString::fromLatin1(line.field(61, 10)));
    item.constantSymbol = withoutLeadingZeros(QString::fromLatin1(line.field(77, 4)));
    item.specificSymbol = withoutLeadingZeros(QString::fromLatin1(line.field(81, 10)));
    item.counterAccount = accountOf(line.field(19, 16));
    const QString bank = QString::fromLatin1(line.field(73, 4));
    if (!item.counterAccount.isEmpty() && bank != QLatin1String("0000"))
        item.counterAccount += QLatin1Char('/') + bank;
    item.transactionId = withoutLeadingZeros(QString::fromLatin1(line.field(35, 13)));
    m_statement.items.append(item);
    m_name = item.name;
    m_description.clear();
    m_lastIsItem = true;
}

// 076: the bank's longer id and the counterparty's name; 078 and 079: the message in four parts.
void GpcReader::addition(const Line& line) {
    if (!m_lastIsItem) {
        bad(line, QStringLiteral("Doplňující řádek bez položky"));
        return;
    }
    if (line.bytes.size() > LineLength) {
        bad(line, QStringLiteral("Řádek má %1 znaků místo 128").arg(line.bytes.size()));
        m_lastIsItem = false;
        return;
    }
    StatementItem& item = m_statement.items.last();
    if (line.bytes.startsWith("076")) {
        const QString id = line.text(3, 26).trimmed();
        if (item.transactionId.isEmpty() && !withoutLeadingZeros(id).isEmpty())
            item.transactionId = id;
        const QString name = line.text(35, LineLength).simplified();
        if (name.size() > m_name.size())
            m_name = name;
    } else {
        for (int from : {3, 38}) {
            const QString part = line.text(from, 35).simplified();
            if (!part.isEmpty())
                m_description += (m_description.isEmpty() ? QString() : QStringLiteral(" ")) + part;
        }
    }
    // The message is what the item says when it names nobody; otherwise it follows the name.
    if (m_description.isEmpty())
        item.name = m_name;
    else
        item.name =
            m_name.isEmpty() ? m_description : m_name + QStringLiteral(", ") + m_description;
}

Statement GpcReader::read(const QByteArray& bytes, const ReadProgress& progress) {
    m_statement.format = StatementFormat::Gpc;
    qsizetype start = 0;
    int number = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        Line line{bytes.mid(start, end - start), ++number};
        start = end + 1;
        while (line.bytes.endsWith('\r') || line.bytes.endsWith('\x1a'))
            line.bytes.chop(1);
        if (line.bytes.trimmed().isEmpty())
            continue;
        const QByteArrayView kind =
            QByteArrayView(line.bytes).first(std::min<qsizetype>(3, line.bytes.size()));
        if (kind == "074")
            header(line);
        else if (kind == "075")
            item(line);
        else if (kind == "076" || kind == "078" || kind == "079")
            addition(line);
        else
            bad(line, QStringLiteral("Neznámý druh řádku %1").arg(fromCp1250(kind.toByteArray())));
        if (progress && number % 4096 == 0)
            progress(start, bytes.size());
    }
    if (progress)
        progress(bytes.size(), bytes.size());
    return std::move(m_statement);
}

} // namespace

bool looksLikeGpc(const QByteArray& bytes) {
    qsizetype start = 0;
    while (start < bytes.size() && (bytes.at(start) == '\r' || bytes.at(start) == '\n' ||
                                    bytes.at(start) == ' ' || bytes.at(start) == '\t'))
        ++start;
    return bytes.mid(start, 3) == "074";
}

Statement readGpc(const QByteArray& bytes, const ReadProgress& progress) {
    return GpcReader().read(bytes, progress);
}

} // namespace zlatkor
