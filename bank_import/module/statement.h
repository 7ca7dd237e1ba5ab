// Statement: what a bank statement file holds once read — its items, good and bad, in file order.
#pragma once

#include "storage/money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace zlatkor {

enum class StatementFormat { Unknown, Gpc, Camt, Csv };

// One payment of the statement. A bad item keeps its line and the reason; it is never imported.
struct StatementItem {
    int line = 0; // 1-based line of the file where the item starts
    QDate date;   // booking date
    Money amount; // signed: what left the account is negative
    QString currency = QStringLiteral("CZK");
    QString name; // counterparty name, or the description when there is none
    QString note; // a column the user chose for the supplement (CSV)
    QString variableSymbol;
    QString constantSymbol;
    QString specificSymbol;
    QString counterAccount; // "19-2000145399/0800", an IBAN, or empty
    QString transactionId;  // the bank's id of the payment, or empty
    QString error;          // why the item is bad; empty for a good item

    bool isBad() const { return !error.isEmpty(); }
};

struct Statement {
    StatementFormat format = StatementFormat::Unknown;
    QString account; // the statement's own account as the file gives it
    QVector<StatementItem> items;
    QString error; // the file as a whole cannot be read; then items is empty
};

// Told how far reading has come, in bytes of the whole; called often, keep it cheap.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;

// Names of the formats as the import dialog shows them ("GPC (ABO)", "camt.053", "CSV").
QString formatName(StatementFormat format);

QString unknownFormatMessage(); // "Soubor není výpis z banky v žádném známém formátu."

} // namespace zlatkor
