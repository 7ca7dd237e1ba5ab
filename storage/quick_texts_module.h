// TDataModule6: the quick informative texts ("TextData.db"), open for the whole run.
#pragma once

#include "storage/table.h"

#include <QObject>
#include <QStringList>

namespace zlatkor {

class TDataModule6 : public QObject {
    Q_OBJECT
public:
    // Opens "TextData.db" in "RiVa Data"; throws StorageError when it cannot.
    explicit TDataModule6(QObject* parent = nullptr);

    Table& table() { return m_table; } // the quick-text editor edits it
    const Table& table() const { return m_table; }

    // The `Text` of every row in table order, for the pick lists.
    QStringList texts() const;

private:
    Table m_table;
};

} // namespace zlatkor
