/*
 * Binds each contacts module to one table file, given by name to the base class; opening goes
 * through the shared helper, so a second open() does nothing.
 */
#include "contacts/module/contact_modules.h"

#include "contacts/module/contact_tables.h"

namespace zlatkor {

ContactModule::ContactModule(const QString& fileName, QObject* parent)
    : QObject(parent), m_fileName(fileName), m_table(this) {}

void ContactModule::open() {
    openContactTable(m_table, m_fileName);
}

void ContactModule::close() {
    m_table.close();
}

TDataModule14::TDataModule14(QObject* parent) : ContactModule(phoneListFileName(), parent) {}

TDataModule19::TDataModule19(QObject* parent) : ContactModule(areaCodeFileName(), parent) {}

} // namespace zlatkor
