// PickLists: what the ledger grid's date and informative-text cells offer to choose from.
#pragma once

#include <QDate>
#include <QStringList>

namespace zlatkor {

class PickLists {
public:
    static constexpr int DateCount = 7; // today and the six days before it

    // Clears both lists and fills them again: the dates from today backwards, the
    // quick texts in the order given (their table order).
    void rebuild(const QDate& today, const QStringList& quickTexts);

    const QStringList& dates() const { return m_dates; }
    const QStringList& texts() const { return m_texts; }

private:
    QStringList m_dates;
    QStringList m_texts;
};

} // namespace zlatkor
