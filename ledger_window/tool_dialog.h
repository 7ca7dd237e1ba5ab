// The look shared by the dialogs of the database window's tools.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace zlatkor {

class ProgramSettings;

// Caption, no help button, and the gradient caption from `GradientCaption1`/`GradientColor`.
void prepareToolDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                       const ProgramSettings* settings);

} // namespace zlatkor
