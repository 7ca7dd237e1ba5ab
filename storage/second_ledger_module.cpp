#include "storage/second_ledger_module.h"

#include "storage/data_folders.h"
#include "storage/layouts.h"

namespace zlatkor {

TDataModule23::TDataModule23(QObject* parent) : QObject(parent), m_table(this) {
    m_table.setFolder(dataFolder());
}

void TDataModule23::Soubor(const QString& fileName) {
    emit statusText(QStringLiteral("Otevírám databázi..."));
    emit busyChanged(true);
    // The busy state ends also when the open fails; the error goes on to the caller.
    struct BusyEnd {
        TDataModule23* module;
        ~BusyEnd() { emit module->busyChanged(false); }
    } busyEnd{this};
    m_table.close();
    m_table.setTableName(fileName);
    m_table.open(&ledgerLayout());
}

} // namespace zlatkor
