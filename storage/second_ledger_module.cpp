#include "storage/second_ledger_module.h"

#include "storage/busy_scope.h"
#include "storage/data_folders.h"
#include "storage/layouts.h"

namespace zlatkor {

TDataModule23::TDataModule23(QObject* parent) : QObject(parent), m_table(this) {
    m_table.setFolder(dataFolder());
}

void TDataModule23::Soubor(const QString& fileName) {
    emit statusText(QStringLiteral("Otevírám databázi..."));
    BusyScope busy(*this);
    m_table.close();
    m_table.setTableName(fileName);
    m_table.setReadOnly(hasPreviousYearPrefix(fileName)); // last year's books are never written
    m_table.open(&ledgerLayout());
}

} // namespace zlatkor
