#include "reports/module/html_export.h"

#include "storage/formatting.h"
#include "storage/text_file.h"

#include <algorithm>

namespace zlatkor {

namespace {

// A value cell or heading: an empty value is a bare "&nbsp", as the layout writes it.
QString cellValue(const QString& value) {
    return value.isEmpty() ? QStringLiteral("&nbsp") : htmlText(value);
}

void addCell(QStringList& lines, const QString& value) {
    lines << QStringLiteral("<td nowrap  >") + cellValue(value) + QStringLiteral(" </td>");
}

} // namespace

QString htmlText(const QString& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 && c != QLatin1Char('&') && c != QLatin1Char('<') &&
               c != QLatin1Char('>') && c != QLatin1Char('"');
    });
    if (plain)
        return text;
    QString out;
    out.reserve(text.size());
    const QVector<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        switch (c) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            if (c < 0x80)
                out += QChar(char16_t(c));
            else
                out += QStringLiteral("&#%1;").arg(c);
        }
    }
    return out;
}

QStringList htmlExportLines(const QString& caption, const QVector<LedgerRow>& rows,
                            const QLocale& locale) {
    const QString title = htmlText(caption);
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Zlatkor : ") + title + QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY bgcolor=\"#000080\" text=\"#ffffff\" leftmargin=\"0\" "
                       "topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">"),
        QStringLiteral("<BR>"),
        QStringLiteral("<FONT FACE=\"ARIAL\"><P align=\"Center\">") + title,
        QStringLiteral("<BR>"),
        QStringLiteral("<BR>"),
        QStringLiteral("<table border = \"1\" rows = \"%1\" bordercolor=\"#000000\" "
                       "cellspacing=\"0\" cellpadding=\"2\">")
            .arg(rows.size()),
        QStringLiteral("<tr>"),
    };
    for (const QString& label :
         {QStringLiteral("Informační text"), QStringLiteral("Datum"), QStringLiteral("Částka")})
        lines << QStringLiteral("<th  >") + htmlText(label) + QStringLiteral(" </th>");
    lines << QStringLiteral("</tr>");
    lines.reserve(lines.size() + rows.size() * 5 + 6);
    for (const LedgerRow& row : rows) {
        lines << QStringLiteral("<tr>");
        addCell(lines, row.text);
        addCell(lines, formatDate(row.date, locale));
        addCell(lines, formatCurrency(row.amount, locale));
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>") << QString() << QStringLiteral("</table>")
          << QStringLiteral("</body>") << QStringLiteral("</html>") << QStringLiteral("</p>");
    return lines;
}

void writeHtmlExport(const QString& path, const QString& caption, const QVector<LedgerRow>& rows,
                     const QLocale& locale) {
    writeCp1250Lines(path, htmlExportLines(caption, rows, locale));
}

} // namespace zlatkor
