// A window's heading: its text in bold, a little larger than the window's text.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace zlatkor {

QLabel* headingLabel(const QString& text, QWidget* parent);

} // namespace zlatkor
