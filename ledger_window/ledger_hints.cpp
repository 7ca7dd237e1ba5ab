#include "ledger_window/ledger_hints.h"

#include "widgets/hint_text.h"

#include <QAction>
#include <QWidget>

namespace zlatkor {

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(shortHint(hint));
    widget->setStatusTip(longHint(hint));
}

void setHint(QAction* action, const QString& hint) {
    action->setToolTip(shortHint(hint));
    action->setStatusTip(longHint(hint));
}

} // namespace zlatkor
