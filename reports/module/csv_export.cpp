/*
 * Turns ledger rows into semicolon-separated text and writes it to a file. The text is collected
 * as one string, converted to UTF-8 in a single step and handed to the file writer complete. Dates
 * and amounts use a fixed Czech locale, and each field passes through csvField() on its way into a
 * line.
 */
#include "reports/module/csv_export.h"

#include "storage/formatting.h"
#include "storage/text_file.h"

namespace zlatkor {

namespace {

const QLatin1Char Separator(';');

QString csvField(const QString& value) {
    if (!value.contains(Separator) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too: a"b;c becomes "a""b;c".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void addLine(QString& out, const QStringList& fields) {
    bool first = true;
    for (const QString& field : fields) {
        if (!first)
            out += Separator;
        out += csvField(field);
        first = false;
    }
    out += QLatin1String("\r\n");
}

} // namespace

QByteArray csvExport(const QVector<LedgerRow>& rows) {
    // The spreadsheet's own forms, whatever the user's locale.
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QString out;
    addLine(out, {QStringLiteral("Datum"), QStringLiteral("Informační text"),
                  QStringLiteral("Částka"), QStringLiteral("Doplněk")});
    for (const LedgerRow& row : rows)
        addLine(out, {formatDate(row.date, czech), row.text, formatPlain(row.amount, czech),
                      row.supplement});
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

void writeCsvExport(const QString& path, const QVector<LedgerRow>& rows) {
    writeFileReplacing(path, csvExport(rows));
}

} // namespace zlatkor
