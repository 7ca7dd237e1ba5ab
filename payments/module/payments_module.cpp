/*
 * Holds one table handle and points it at the chosen payment list. Edits stay pending in that
 * table until store judges them and then posts, drops or refuses the row; flags travel as text in
 * both directions.
 */
#include "payments/module/payments_module.h"

#include "payments/module/payment_flags.h"
#include "payments/module/payment_validity.h"
#include "storage/data_folders.h"
#include "storage/layouts.h"
#include "storage/payment_fields.h"

namespace zlatkor {

PaymentsModule::PaymentsModule() {
    m_table.setFolder(dataFolder());
}

void PaymentsModule::selectList(int list) {
    m_list = list;
    m_table.close();
    m_table.setTableName(paymentFileName(list));
    m_table.open(&paymentLayout());
}

bool PaymentsModule::hasPending() const {
    return m_table.isOpen() && m_table.state() != Table::State::Browse &&
           !m_table.isUntouchedNewRow();
}

QString PaymentsModule::refusal() const {
    return hasPending() ? paymentRefusal(m_table) : QString();
}

QString PaymentsModule::store() {
    if (!m_table.isOpen() || m_table.state() == Table::State::Browse)
        return {};
    // Tested before the validity rule, which would refuse an untouched row for its missing name.
    if (m_table.isUntouchedNewRow()) {
        m_table.cancel();
        return {};
    }
    const QString refused = paymentRefusal(m_table);
    if (refused.isEmpty())
        m_table.post();
    return refused;
}

QStringList PaymentsModule::flagTexts() const {
    QStringList texts;
    // Checked before any field is read, so a closed or empty table yields a full set of "Ne".
    const bool hasRow = m_table.isOpen() && !m_table.isEmpty();
    for (int n = 1; n <= paymentField::FlagCount; ++n)
        texts << flagText(hasRow && m_table.asBool(paymentField::flag(n)));
    return texts;
}

void PaymentsModule::setFlags(const QStringList& cells) {
    m_table.edit();
    // A missing cell reads as empty text and so clears its flag.
    for (int n = 1; n <= paymentField::FlagCount; ++n)
        m_table.setBool(paymentField::flag(n), flagFromText(cells.value(n - 1)));
}

} // namespace zlatkor
