// LedgerSearch: the search of the database window, one press of "Start" at a time.
#pragma once

#include <QLocale>
#include <QString>

namespace zlatkor {

class Table;

enum class SearchField { Date, Text, Supplement, Amount };

// "Příliž málo položek k prohledání databáze !": the table has no row to search.
QString tooFewRowsMessage();

// What a row shows of the field: a date as d.M.yyyy, an amount as the grid shows it
// ("1 234,50 Kč"), a text as it is.
QString shownText(const Table& table, int storedRow, SearchField field,
                  const QLocale& locale = QLocale());

// Whether the searched text occurs in the row's text, without regard to letter case (also
// of Czech letters) and literally (no wildcards). An amount is also found without its
// thousands separators ("1234" in "1 234,50 Kč"). An empty searched text occurs nowhere.
bool searchMatches(const QString& shown, const QString& searched,
                   const QLocale& locale = QLocale());

class LedgerSearch {
public:
    // Opening the search: the table goes to its first row; the progress ends at rows - 1.
    explicit LedgerSearch(Table& table);

    int progressMaximum() const { return m_maximum; }
    int progress() const { return m_progress; }

    // One press: every press but the first moves one row on first; then rows are compared
    // from the current one. A match stays the current row (true); the end of the table goes
    // back to the first row (false). The progress never passes its maximum.
    bool start(SearchField field, const QString& searched, const QLocale& locale = QLocale());

private:
    void advance();

    Table& m_table;
    int m_maximum = 0;
    int m_progress = 0;
    bool m_pressed = false;
};

} // namespace zlatkor
