// The look shared by the dialogs of the database window's tools.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace zlatkor {

class ProgramSettings;

// Caption, no help button, and the gradient caption from `GradientCaption1`/`GradientColor`.
void prepareToolDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                       const ProgramSettings* settings);

// A heading in bold, a little larger than the dialog's text.
QLabel* headingLabel(const QString& text, QWidget* parent);

} // namespace zlatkor
