#include "reports/module/text_export.h"

#include "storage/cp1250.h"
#include "storage/formatting.h"
#include "storage/text_file.h"

namespace zlatkor {

namespace {

constexpr int DateWidth = 11;
constexpr int TextWidth = 60;
constexpr int NegativeTextWidth = 59; // the minus sign takes the last blank
constexpr int AmountWidth = 30;

// Characters as the code page writes them: a pair of surrogates is one character.
int characterCount(const QString& text) {
    int count = text.size();
    for (const QChar c : text)
        if (c.isLowSurrogate())
            --count;
    return count;
}

// `part`, then blanks up to `width` characters.
void appendPadded(QString& line, const QString& part, int width) {
    line += part;
    const int missing = width - characterCount(part);
    if (missing > 0)
        line.resize(line.size() + missing, QLatin1Char(' '));
}

} // namespace

namespace {

void appendLine(QString& line, const LedgerRow& row, const QLocale& locale) {
    const QString amount = formatPlain(row.amount, locale);
    const bool negative = row.amount.rounded(0) < Money();
    appendPadded(line, formatDate(row.date, locale), DateWidth);
    appendPadded(line, row.text, negative ? NegativeTextWidth : TextWidth);
    appendPadded(line, amount + QStringLiteral("Kč"), AmountWidth + 2);
    line += row.supplement;
}

} // namespace

QString textExportLine(const LedgerRow& row, const QLocale& locale) {
    QString line;
    line.reserve(DateWidth + TextWidth + AmountWidth + 2 + row.supplement.size());
    appendLine(line, row, locale);
    return line;
}

// Into one text, each line ended by CR LF: no line of its own to allocate.
void writeTextExport(const QString& path, const QVector<LedgerRow>& rows, const QLocale& locale) {
    QString text;
    text.reserve(rows.size() * (DateWidth + TextWidth + AmountWidth + 2 + 40));
    for (const LedgerRow& row : rows) {
        appendLine(text, row, locale);
        text += QLatin1String("\r\n");
    }
    writeFileReplacing(path, toCp1250(text));
}

} // namespace zlatkor
