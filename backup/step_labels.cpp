#include "backup/step_labels.h"

#include <QMouseEvent>
#include <QStyle>

namespace zlatkor {

void showStepState(QLabel& label, StepState state, bool boldWhileRunning) {
    QFont font = label.font();
    font.setBold(state == StepState::Running && boldWhileRunning);
    font.setStrikeOut(state == StepState::Done);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, state == StepState::Running ? Qt::red : Qt::black);
    label.setPalette(palette);
}

void showFinalText(QLabel& label) {
    showStepState(label, StepState::Waiting, false);
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
}

QLabel* newStepLabel(const QString& text, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setToolTip(hint);
    showStepState(*label, StepState::Waiting, false);
    return label;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ClickableLabel* newWarningPicture(QWidget* parent) {
    auto* picture = new ClickableLabel(parent);
    picture->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    picture->setToolTip(QStringLiteral("KLIKNĚTE"));
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

} // namespace zlatkor
