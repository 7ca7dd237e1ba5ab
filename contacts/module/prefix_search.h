// PrefixSearch: the contacts windows' filter — records whose field begins with a text.
#pragma once

#include <QString>

namespace zlatkor {

class Table;

// Whether `value` begins with `prefix`, compared literally (no wildcard of any kind) and
// without regard to letter case, accented letters included. An empty prefix matches all.
bool beginsWith(const QString& value, const QString& prefix);

// Keeps the last search of one window over its table. The switch only shows or hides
// that search; a new search replaces it and switches it on.
class PrefixSearch {
public:
    explicit PrefixSearch(Table& table);

    // Keeps the records whose `field` begins with `text` and switches the filter on.
    // Throws StorageError when the table has no such field.
    void search(const QString& field, const QString& text);
    // On: the last search (or none, which keeps all records); off: all records.
    void setOn(bool on);
    bool isOn() const;

    QString field() const { return m_field; }
    QString text() const { return m_text; }

private:
    void install();

    Table& m_table;
    QString m_field;
    QString m_text;
};

} // namespace zlatkor
