// The look shared by the dialogs of the database window's tools.
#pragma once

#include <QString>

class QDialog;
class QLayout;
class QWidget;

namespace zlatkor {

class ProgramSettings;

// Caption, no help button, and the gradient caption from `GradientCaption1`/`GradientColor`.
void prepareToolDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                       const ProgramSettings* settings);

// The dialog's column: `fields`, then "OK" (the default, accepting) and "Storno" (rejecting)
// at the right, each with its hint.
void layOutWithOkStorno(QDialog* dialog, QLayout* fields, const QString& okHint,
                        const QString& stornoHint);

} // namespace zlatkor
