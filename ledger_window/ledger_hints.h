// Hints of the database window's controls: "short|long" into the tooltip and the status tip.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace zlatkor {

void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);

} // namespace zlatkor
