/*
 * Builds one HTML page from the ledger rows in memory, then either splits it into lines or writes
 * it to a file. Both ways start from the same text builder, so their contents agree. Captions,
 * headings and values go through one escaping routine that leaves pure ASCII; the fixed markup is
 * ASCII as well, so the final conversion to Windows-1250 has no character to lose.
 */
#include "reports/module/html_export.h"

#include "storage/cp1250.h"
#include "storage/formatting.h"
#include "storage/text_file.h"

#include <algorithm>

namespace zlatkor {

namespace {

const QLatin1String LineEnd("\r\n");

bool isPlain(QChar c) {
    return c.unicode() < 0x80 && c != QLatin1Char('&') && c != QLatin1Char('<') &&
           c != QLatin1Char('>') && c != QLatin1Char('"');
}

// "&#<code>;" without going through a number-to-text conversion of its own.
void appendReference(QString& out, char32_t code) {
    // Ten digits hold the largest 32-bit value, 4294967295.
    char16_t digits[10];
    int count = 0;
    // Digits come out lowest first and are written back in reverse: 269 is stored as 9, 6, 2 and
    // gives &#269;. Testing at the end lets 0 yield one digit.
    do {
        digits[count++] = char16_t(u'0' + code % 10);
        code /= 10;
    } while (code != 0);
    out += QLatin1String("&#");
    while (count > 0)
        out += QChar(digits[--count]);
    out += QLatin1Char(';');
}

// What htmlText() gives, added to `out`; a lone surrogate is the replacement character.
void appendHtmlText(QString& out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isPlain(c)) {
            out += c;
            continue;
        }
        // Each continue here goes on with the outer loop; just the characters outside ASCII leave
        // the switch and become numeric references.
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            continue;
        case '<':
            out += QLatin1String("&lt;");
            continue;
        case '>':
            out += QLatin1String("&gt;");
            continue;
        case '"':
            out += QLatin1String("&quot;");
            continue;
        default:
            break;
        }
        char32_t code = c.unicode();
        // A valid pair is joined into one code point and ++i skips its second half: D83D DE00
        // gives &#128512;. A surrogate without its partner gives &#65533;.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        else if (c.isSurrogate())
            code = QChar::ReplacementCharacter;
        appendReference(out, code);
    }
}

// A value cell or heading: an empty value is a bare "&nbsp", as the layout writes it.
void appendCell(QString& out, const QString& value) {
    out += QLatin1String("<td nowrap  >");
    if (value.isEmpty())
        out += QLatin1String("&nbsp");
    else
        appendHtmlText(out, value);
    out += QLatin1String(" </td>\r\n");
}

// The whole page, every line ended by CR LF.
QString htmlExportText(const QString& caption, const QVector<LedgerRow>& rows,
                       const QLocale& locale) {
    QString out;
    out.reserve(600 + rows.size() * 160);
    // Escaped once, since the caption appears both in the head and above the table.
    QString title;
    appendHtmlText(title, caption);
    out += QLatin1String("<HTML>\r\n<HEAD>\r\n<TITLE>Zlatkor : ") + title +
           QLatin1String("</TITLE>\r\n</HEAD>\r\n"
                         "<BODY bgcolor=\"#000080\" text=\"#ffffff\" leftmargin=\"0\" "
                         "topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">\r\n"
                         "<BR>\r\n<FONT FACE=\"ARIAL\"><P align=\"Center\">") +
           title + LineEnd;
    out += QLatin1String("<BR>\r\n<BR>\r\n<table border = \"1\" rows = \"") +
           QString::number(rows.size()) +
           QLatin1String("\" bordercolor=\"#000000\" cellspacing=\"0\" cellpadding=\"2\">\r\n"
                         "<tr>\r\n");
    for (const QString& label :
         {QStringLiteral("Informační text"), QStringLiteral("Datum"), QStringLiteral("Částka")}) {
        out += QLatin1String("<th  >");
        appendHtmlText(out, label);
        out += QLatin1String(" </th>\r\n");
    }
    out += QLatin1String("</tr>\r\n");
    for (const LedgerRow& row : rows) {
        out += QLatin1String("<tr>\r\n");
        appendCell(out, row.text);
        appendCell(out, formatDate(row.date, locale));
        appendCell(out, formatCurrency(row.amount, locale));
        out += QLatin1String("</tr>\r\n");
    }
    out += QLatin1String("</table>\r\n\r\n</table>\r\n</body>\r\n</html>\r\n</p>\r\n");
    return out;
}

} // namespace

QString htmlText(const QString& text) {
    // Text with nothing to escape is returned as it is, without building a new string.
    if (std::all_of(text.begin(), text.end(), isPlain))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    appendHtmlText(out, text);
    return out;
}

QStringList htmlExportLines(const QString& caption, const QVector<LedgerRow>& rows,
                            const QLocale& locale) {
    // The page ends with a line end, so the split leaves an empty last piece that is not a line.
    QStringList lines = htmlExportText(caption, rows, locale).split(LineEnd);
    lines.removeLast(); // after the last line end
    return lines;
}

void writeHtmlExport(const QString& path, const QString& caption, const QVector<LedgerRow>& rows,
                     const QLocale& locale) {
    writeFileReplacing(path, toCp1250(htmlExportText(caption, rows, locale)));
}

} // namespace zlatkor
