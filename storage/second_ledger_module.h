// TDataModule23: the second ledger handle, reading another ledger while the current one stays put.
#pragma once

#include "storage/table.h"

#include <QObject>
#include <QString>

namespace zlatkor {

class TDataModule23 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule23(QObject* parent = nullptr);

    // A table in folder "Data" with all 24 fields of the ledger layout; closed until Soubor.
    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // Switches to another ledger ("Unor.db", "Data01\Unor.db" …); keeps no remembered name.
    // Throws StorageError (the table stays closed).
    void Soubor(const QString& fileName);
    QString tableName() const { return m_table.tableName(); }

signals:
    void statusText(const QString& text); // panel 1 of the main window's status bar
    void busyChanged(bool busy);          // stands for the hourglass cursor

private:
    Table m_table;
};

} // namespace zlatkor
