#include "bank_import/module/camt_reader.h"

#include "bank_import/module/statement_amount.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace zlatkor {

namespace {

constexpr int MaxDepth = 64;
constexpr qsizetype MaxText = 64 * 1024;

// What one entry gathers before it becomes an item.
struct Entry {
    int line = 0;
    QString amount;
    QString currency;
    QString sign; // CRDT, DBIT
    bool reversal = false;
    QString status;
    QString booked;
    QString value;
    QString id;
    QString debtor;
    QString creditor;
    QString debtorAccount;
    QString creditorAccount;
    QString debtorBank;
    QString creditorBank;
    QString remittance;
    QString additional;
    QString endToEnd;
    QString reference;
};

bool endsWith(const QStringList& path, std::initializer_list<const char*> tail) {
    if (path.size() < qsizetype(tail.size()))
        return false;
    qsizetype i = path.size() - qsizetype(tail.size());
    for (const char* name : tail) {
        if (path.at(i++) != QLatin1String(name))
            return false;
    }
    return true;
}

bool contains(const QStringList& path, const char* name) {
    return path.contains(QLatin1String(name));
}

void keepFirst(QString& field, const QString& text) {
    if (field.isEmpty())
        field = text;
}

// "/VS123/SS456/KS0308", "VS:123", "/VS/123/SS/456/KS/0308": the Czech symbols.
QString symbolIn(const QString& text, const char* name) {
    const QRegularExpression pattern(
        QStringLiteral("(?:^|[/ ])%1[/: ]?(\\d{1,10})").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? withoutLeadingZeros(match.captured(1)) : QString();
}

class CamtReader {
public:
    Statement read(const QByteArray& bytes, const ReadProgress& progress);

private:
    void text(const QString& value);
    void finishEntry();
    QString failure() const;

    QXmlStreamReader m_xml;
    QStringList m_path;
    Statement m_statement;
    std::optional<Entry> m_entry;
    int m_txDetails = 0;
    bool m_sawStatement = false;
};

// Texts by where they stand; in an entry only its first transaction's details count.
void CamtReader::text(const QString& value) {
    const QString t = value.trimmed();
    if (t.isEmpty())
        return;
    if (!m_entry) {
        if (endsWith(m_path, {"Stmt", "Acct", "Id", "IBAN"}) ||
            endsWith(m_path, {"Stmt", "Acct", "Id", "Othr", "Id"}))
            keepFirst(m_statement.account, t);
        return;
    }
    Entry& e = *m_entry;
    if (m_txDetails > 1)
        return;
    if (endsWith(m_path, {"Ntry", "Amt"}))
        e.amount = t;
    else if (endsWith(m_path, {"Ntry", "CdtDbtInd"}))
        e.sign = t;
    else if (endsWith(m_path, {"Ntry", "RvslInd"}))
        e.reversal = t == QLatin1String("true") || t == QLatin1String("1");
    else if (endsWith(m_path, {"Ntry", "Sts"}) || endsWith(m_path, {"Ntry", "Sts", "Cd"}))
        e.status = t;
    else if (endsWith(m_path, {"BookgDt", "Dt"}) || endsWith(m_path, {"BookgDt", "DtTm"}))
        e.booked = t.left(10);
    else if (endsWith(m_path, {"ValDt", "Dt"}) || endsWith(m_path, {"ValDt", "DtTm"}))
        e.value = t.left(10);
    else if (endsWith(m_path, {"Ntry", "AcctSvcrRef"}) || endsWith(m_path, {"Refs", "AcctSvcrRef"}))
        keepFirst(e.id, t);
    else if (endsWith(m_path, {"Refs", "TxId"}) || endsWith(m_path, {"Ntry", "NtryRef"}))
        keepFirst(e.id, t);
    else if (endsWith(m_path, {"Refs", "EndToEndId"}))
        e.endToEnd = t;
    else if (endsWith(m_path, {"CdtrRefInf", "Ref"}))
        e.reference = t;
    else if (endsWith(m_path, {"RmtInf", "Ustrd"}))
        e.remittance += (e.remittance.isEmpty() ? QString() : QStringLiteral(" ")) + t;
    else if (endsWith(m_path, {"AddtlTxInf"}) || endsWith(m_path, {"AddtlNtryInf"}))
        keepFirst(e.additional, t);
    else if (contains(m_path, "RltdPties") && m_path.last() == QLatin1String("Nm")) {
        if (endsWith(m_path, {"Dbtr", "Nm"}) || endsWith(m_path, {"Dbtr", "Pty", "Nm"}))
            keepFirst(e.debtor, t);
        else if (endsWith(m_path, {"Cdtr", "Nm"}) || endsWith(m_path, {"Cdtr", "Pty", "Nm"}))
            keepFirst(e.creditor, t);
    } else if (contains(m_path, "RltdPties") &&
               (m_path.last() == QLatin1String("IBAN") || endsWith(m_path, {"Othr", "Id"}))) {
        if (contains(m_path, "DbtrAcct"))
            keepFirst(e.debtorAccount, t);
        else if (contains(m_path, "CdtrAcct"))
            keepFirst(e.creditorAccount, t);
    } else if (contains(m_path, "RltdAgts") &&
               (endsWith(m_path, {"ClrSysMmbId", "MmbId"}) || endsWith(m_path, {"Othr", "Id"}))) {
        if (contains(m_path, "DbtrAgt"))
            keepFirst(e.debtorBank, t);
        else if (contains(m_path, "CdtrAgt"))
            keepFirst(e.creditorBank, t);
    }
}

void CamtReader::finishEntry() {
    const Entry& e = *m_entry;
    StatementItem item;
    item.line = e.line;
    const bool credit = e.sign == QLatin1String("CRDT");
    const std::optional<Money> amount = parseStatementAmount(e.amount, QLatin1Char('.'));
    const QString day = e.booked.isEmpty() ? e.value : e.booked;
    item.date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!amount || e.amount.contains(QLatin1Char(' ')))
        item.error = QStringLiteral("Chybná částka %1").arg(e.amount);
    else if (!credit && e.sign != QLatin1String("DBIT"))
        item.error = QStringLiteral("Chybí příznak příjmu nebo výdaje");
    else if (!item.date.isValid())
        item.error = QStringLiteral("Neplatné datum %1").arg(day);
    else if (!e.status.isEmpty() && e.status != QLatin1String("BOOK"))
        item.error = QStringLiteral("Položka není zaúčtovaná (%1)").arg(e.status);
    if (!item.isBad()) {
        const bool positive = credit != e.reversal;
        const Money magnitude = *amount < Money() ? -*amount : *amount;
        item.amount = positive ? magnitude : -magnitude;
        item.currency = e.currency.isEmpty() ? QStringLiteral("CZK") : e.currency;
        const QString party = credit ? e.debtor : e.creditor;
        QString description = e.remittance.isEmpty() ? e.additional : e.remittance;
        item.name = party.isEmpty()         ? description
                    : description.isEmpty() ? party
                                            : party + QStringLiteral(", ") + description;
        item.counterAccount = credit ? e.debtorAccount : e.creditorAccount;
        const QString bank = credit ? e.debtorBank : e.creditorBank;
        if (!item.counterAccount.isEmpty() && !bank.isEmpty() &&
            !item.counterAccount.contains(QLatin1Char('/')) &&
            !item.counterAccount.front().isLetter())
            item.counterAccount += QLatin1Char('/') + bank;
        const QString symbols = e.endToEnd + QLatin1Char(' ') + e.reference;
        item.variableSymbol = symbolIn(symbols, "VS");
        if (item.variableSymbol.isEmpty() && allDigits(e.reference) && e.reference.size() <= 10)
            item.variableSymbol = withoutLeadingZeros(e.reference);
        item.constantSymbol = symbolIn(symbols, "KS");
        item.specificSymbol = symbolIn(symbols, "SS");
        item.transactionId = e.id;
    }
    m_statement.items.append(item);
    m_entry.reset();
}

QString CamtReader::failure() const {
    return QStringLiteral("Soubor camt.053 nelze přečíst (řádek %1): %2")
        .arg(m_xml.lineNumber())
        .arg(m_xml.errorString());
}

Statement CamtReader::read(const QByteArray& bytes, const ReadProgress& progress) {
    m_statement.format = StatementFormat::Camt;
    m_xml.addData(bytes);
    m_xml.setNamespaceProcessing(true);
    m_xml.setEntityResolver(nullptr);
    int tokens = 0;
    while (!m_xml.atEnd() && !m_xml.hasError()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (progress && ++tokens % 8192 == 0)
            progress(m_xml.characterOffset(), bytes.size());
        switch (token) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            m_xml.raiseError(QStringLiteral("definice dokumentu a entity se nečtou"));
            break;
        case QXmlStreamReader::StartElement: {
            const QString name = m_xml.name().toString();
            if (m_path.isEmpty() && name != QLatin1String("Document")) {
                m_xml.raiseError(QStringLiteral("kořen není Document"));
                break;
            }
            if (m_path.size() >= MaxDepth) {
                m_xml.raiseError(QStringLiteral("příliš hluboké vnoření"));
                break;
            }
            m_path.append(name);
            if (name == QLatin1String("Stmt") || name == QLatin1String("BkToCstmrStmt"))
                m_sawStatement = true;
            if (name == QLatin1String("Ntry") && !m_entry) {
                m_entry = Entry();
                m_entry->line = int(m_xml.lineNumber());
                m_txDetails = 0;
            } else if (name == QLatin1String("TxDtls") && m_entry) {
                ++m_txDetails;
            } else if (m_entry && endsWith(m_path, {"Ntry", "Amt"})) {
                m_entry->currency = m_xml.attributes().value(QStringLiteral("Ccy")).toString();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (m_entry && endsWith(m_path, {"Ntry"}))
                finishEntry();
            if (!m_path.isEmpty())
                m_path.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (m_xml.text().size() > MaxText) {
                m_xml.raiseError(QStringLiteral("příliš dlouhý text"));
                break;
            }
            if (!m_path.isEmpty())
                text(m_xml.text().toString());
            break;
        default:
            break;
        }
    }
    if (progress)
        progress(bytes.size(), bytes.size());
    if (m_xml.hasError()) {
        Statement failed;
        failed.format = StatementFormat::Camt;
        failed.error = failure();
        return failed;
    }
    if (!m_sawStatement) {
        Statement failed;
        failed.error = unknownFormatMessage();
        return failed;
    }
    return std::move(m_statement);
}

} // namespace

bool looksLikeCamt(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes.left(64 * 1024));
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return xml.name() == QLatin1String("Document");
        case QXmlStreamReader::DTD:
            return true; // the reader refuses it with its own message
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

Statement readCamt(const QByteArray& bytes, const ReadProgress& progress) {
    return CamtReader().read(bytes, progress);
}

} // namespace zlatkor
