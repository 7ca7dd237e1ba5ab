// Payment validity: the rule a payment must meet before it is stored.
#pragma once

#include <QDate>
#include <QString>

namespace zlatkor {

class Table;

// A payment needs a name (blanks alone are none) and an amount (zero is one), and its end
// date may not come before its start date; either date may be empty. Returns the Czech
// message that names the field to correct, or empty text when the payment may be stored.
QString paymentRefusal(const QString& name, bool hasAmount, const QDate& start, const QDate& end);

// The same for the current row of a payment table, with what is being typed into it.
QString paymentRefusal(const Table& payments);

} // namespace zlatkor
