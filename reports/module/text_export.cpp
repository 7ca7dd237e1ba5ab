#include "reports/module/text_export.h"

#include "storage/formatting.h"
#include "storage/text_file.h"

#include <algorithm>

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

QString blanks(int count) {
    return QString(std::max(count, 0), QLatin1Char(' '));
}

QString padded(const QString& part, int width) {
    return part + blanks(width - characterCount(part));
}

} // namespace

QString textExportLine(const LedgerRow& row, const QLocale& locale) {
    const QString amount = formatPlain(row.amount, locale);
    const bool negative = row.amount.rounded(0) < Money();
    return padded(formatDate(row.date, locale), DateWidth) +
           padded(row.text, negative ? NegativeTextWidth : TextWidth) + amount +
           QStringLiteral("Kč") + blanks(AmountWidth - characterCount(amount)) + row.supplement;
}

void writeTextExport(const QString& path, const QVector<LedgerRow>& rows, const QLocale& locale) {
    QStringList lines;
    lines.reserve(rows.size());
    for (const LedgerRow& row : rows)
        lines << textExportLine(row, locale);
    writeCp1250Lines(path, lines);
}

} // namespace zlatkor
