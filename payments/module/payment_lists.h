// Payment lists: the three tables of regular payments and how the window names and chooses them.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

// List 1 serves the month ledgers, lists 2 and 3 the record-database groups 1 and 2.
constexpr int PaymentListCount = 3;

QString monthListChoice(); // "Měsíční databáze", the month list in the group choice
QString monthListLabel();  // "Měsíční", the month list in the list of expired payments

// The group choice: "Měsíční databáze", then the groups' current names.
QStringList paymentListChoices(const QString& group1, const QString& group2);

// The list a chosen entry selects: its text is compared with each entry in order and a later
// match wins, so two groups of one name both lead to list 3. 0 when nothing matches.
int paymentListOfChoice(const QString& chosen, const QString& group1, const QString& group2);

// What the list of expired payments calls each list: "Měsíční", then the groups' names.
QStringList paymentListLabels(const QString& group1, const QString& group2);

} // namespace zlatkor
