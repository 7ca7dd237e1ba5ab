#include "tests/support/raw_table_file.h"

#include "storage/layouts.h"
#include "storage/table.h"

#include <QDate>
#include <sqlite3.h>
#include <stdexcept>

namespace zlatkor::test {

RawTableFile::RawTableFile(const QString& path) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
}

RawTableFile::~RawTableFile() {
    sqlite3_close(m_db);
}

void RawTableFile::exec(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + sql.toStdString());
    }
}

QVariant RawTableFile::scalar(const QString& sql) {
    const QVector<QVariantList> result = rows(sql);
    return result.isEmpty() || result.first().isEmpty() ? QVariant() : result.first().first();
}

QVector<QVariantList> RawTableFile::rows(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in " + sql.toStdString());
    QVector<QVariantList> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            case SQLITE_INTEGER:
                row.append(qint64(sqlite3_column_int64(statement, i)));
                break;
            case SQLITE_FLOAT:
                row.append(sqlite3_column_double(statement, i));
                break;
            case SQLITE_BLOB:
                row.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                      sqlite3_column_bytes(statement, i)));
                break;
            default:
                row.append(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
            }
        }
        result.append(row);
    }
    sqlite3_finalize(statement);
    return result;
}

QString sqlLiteral(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('\'') +
               value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    return value.toString();
}

void refuseWrites(const QString& path, const char* event) {
    RawTableFile(path).exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON data "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(QLatin1String(event)));
}

void createLedgerFile(const QString& path, int count, int textLength) {
    createTableFile(path, ledgerLayout());
    RawTableFile file(path);
    file.exec(QStringLiteral("BEGIN"));
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(file.handle(),
                       "INSERT INTO data (\"Text 80\", \"Text 2 100\", \"Datum\", \"Castka\", "
                       "\"Kratky - Short\", \"_order\") VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    const QDate start(2009, 1, 1);
    for (int n = 1; n <= count; ++n) {
        const QByteArray text = QStringLiteral("Položka %1")
                                    .arg(n)
                                    .leftJustified(textLength, QLatin1Char('.'))
                                    .toUtf8();
        const QByteArray date = start.addDays(n % 28).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, qint64(n) * 10000);
        sqlite3_bind_int64(insert, 5, n);
        sqlite3_bind_int64(insert, 6, qint64(n) * 1024);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    file.exec(QStringLiteral("COMMIT"));
}

} // namespace zlatkor::test
