#include "ledger_window/module/ledger_search.h"

#include "storage/formatting.h"
#include "storage/ledger_walks.h"
#include "storage/money.h"
#include "storage/table.h"

#include <algorithm>

namespace zlatkor {

namespace {

QString fieldName(SearchField field) {
    switch (field) {
    case SearchField::Date:
        return ledgerField::Date;
    case SearchField::Text:
        return ledgerField::Text;
    case SearchField::Supplement:
        return ledgerField::Supplement;
    case SearchField::Amount:
        return ledgerField::Amount;
    }
    return ledgerField::Text;
}

} // namespace

QString tooFewRowsMessage() {
    return QStringLiteral("Příliž málo položek k prohledání databáze !");
}

QString shownText(const Table& table, int storedRow, SearchField field, const QLocale& locale) {
    const QVariant value = table.valueAt(storedRow, fieldName(field));
    if (value.isNull())
        return {};
    switch (field) {
    case SearchField::Date:
        return formatDate(value.toDate(), locale);
    case SearchField::Amount:
        return formatTotal(Money::fromUnits(value.toLongLong()), locale);
    default:
        return value.toString();
    }
}

namespace {

// Upper case, and the no-break spaces the locale puts between digit groups typed as blanks.
QString comparable(const QString& text) {
    QString result = text.toUpper();
    result.replace(QChar(0x00A0), QLatin1Char(' '));
    result.replace(QChar(0x202F), QLatin1Char(' '));
    return result;
}

} // namespace

bool searchMatches(const QString& shown, const QString& searched, const QLocale& locale) {
    if (searched.isEmpty())
        return false;
    const QString row = comparable(shown);
    const QString wanted = comparable(searched);
    if (row.contains(wanted))
        return true;
    const QString group = comparable(locale.groupSeparator());
    return !group.isEmpty() && row.contains(group) && QString(row).remove(group).contains(wanted);
}

LedgerSearch::LedgerSearch(Table& table) : m_table(table) {
    m_table.first();
    m_maximum = std::max(0, m_table.recordCount() - 1);
}

void LedgerSearch::advance() {
    m_progress = std::min(m_progress + 1, m_maximum);
}

bool LedgerSearch::start(SearchField field, const QString& searched, const QLocale& locale) {
    const int count = m_table.recordCount();
    int row = m_table.recNo() - 1;
    if (m_pressed) {
        ++row;
        advance();
    }
    m_pressed = true;
    for (; row >= 0 && row < count; ++row) {
        if (searchMatches(shownText(m_table, m_table.storedRowOfVisible(row), field, locale),
                          searched, locale)) {
            m_table.setRecNo(row + 1);
            return true;
        }
        advance();
    }
    m_table.first();
    return false;
}

} // namespace zlatkor
