#include "widgets/heading_label.h"

#include <QLabel>

namespace zlatkor {

QLabel* headingLabel(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    return heading;
}

} // namespace zlatkor
