// TDataModule12: the data module of the record databases' item names.
#pragma once

#include "storage/table.h"

#include <QObject>
#include <QString>

namespace zlatkor {

class ItemNameTargets;

// Holds one table on the current-year data folder; the item-names window edits its
// current row. Reports to the windows by signals only.
class TDataModule12 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule12(QObject* parent = nullptr);

    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // Switches the table to `fileName` in the data folder and opens it; throws
    // StorageError when it cannot be opened.
    void Soubor(const QString& fileName);

    // Fills the names of both groups (or their placeholders) into the captions, then
    // closes the table. Throws StorageError when an item-name table cannot be opened.
    void NastavitPolozky(ItemNameTargets& targets);

signals:
    void statusText(const QString& text);
    void busyChanged(bool busy);

private:
    void loadGroup(ItemNameTargets& targets, int group);

    Table m_table;
};

} // namespace zlatkor
