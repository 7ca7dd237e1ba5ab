#include "ledger_window/pick_lists.h"

#include "storage/formatting.h"

namespace zlatkor {

void PickLists::rebuild(const QDate& today, const QStringList& quickTexts) {
    m_dates.clear();
    for (int back = 0; back < DateCount && today.isValid(); ++back)
        m_dates.append(formatDate(today.addDays(-back)));
    m_texts = quickTexts;
}

} // namespace zlatkor
