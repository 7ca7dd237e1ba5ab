#include "widgets/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zlatkor {

void BusyCursor::set(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace zlatkor
