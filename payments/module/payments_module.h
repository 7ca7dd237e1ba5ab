// PaymentsModule: the regular-payments window's data — the open payment list, its rows stored
// by the validity rule, and the flags of the current row.
#pragma once

#include "storage/table.h"

#include <QStringList>

namespace zlatkor {

class PaymentsModule {
public:
    PaymentsModule();

    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // The list shown: 1 `PravPl1.db`, 2 `PravPl2.db`, 3 `PravPl3.db`.
    int list() const { return m_list; }
    // Closes the open table, sets the file of `list` and opens it on its first row. Throws
    // StorageError; the table then stays closed and `list()` names the list asked for.
    void selectList(int list);

    // Whether the current row holds changes that the next store would write.
    bool hasPending() const;
    // Why the pending row may not be stored; empty when it may, or when nothing is pending.
    QString refusal() const;
    // Stores the current row when it is being edited: an untouched new row is dropped, a
    // refused one stays pending with what was typed and its refusal is returned (empty when
    // stored). Throws StorageError when the engine refuses the write.
    QString store();

    // "Ano"/"Ne" for `D1` … `D12` of the current row (pending values included); all "Ne"
    // when there is no row.
    QStringList flagTexts() const;
    // Puts the current row into editing (a new row on an empty table) and sets all twelve
    // flags from the cells: "ANO" in any letter case is set, any other text is not.
    void setFlags(const QStringList& cells);

private:
    Table m_table;
    int m_list = 0;
};

} // namespace zlatkor
