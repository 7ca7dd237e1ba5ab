#include "backup/step_labels.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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

QString shortPath(const QLabel& label, const QString& path) {
    return label.fontMetrics().elidedText(path, Qt::ElideMiddle, PathWidth);
}

void growToFit(QWidget& window) {
    window.resize(window.size().expandedTo(window.sizeHint()));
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

namespace {

QLabel* newHeading(const QString& text, const QString& hint, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    heading->setToolTip(hint);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    return heading;
}

QPushButton* newButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    return button;
}

} // namespace

StepWindowParts buildStepWindow(QDialog& window, const StepWindowTexts& texts) {
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    StepWindowParts parts;
    parts.column = new QVBoxLayout(&window);
    parts.column->setContentsMargins(18, 14, 18, 14);
    parts.column->setSpacing(10);
    parts.column->addWidget(newHeading(texts.heading, texts.headingHint, &window));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    for (int step = 0; step < texts.steps.size(); ++step) {
        QLabel* label = newStepLabel(texts.steps[step], texts.stepHint, &window);
        const bool copyStep = step >= texts.firstCopyStep && step <= texts.lastCopyStep;
        label->setContentsMargins(copyStep ? 18 : 0, 0, 0, 0);
        grid->addWidget(label, step, 0);
        parts.steps.append(label);
    }
    parts.picture = newWarningPicture(&window);
    grid->addWidget(parts.picture, 0, 1, 3, 1, Qt::AlignTop | Qt::AlignRight);
    parts.column->addLayout(grid);

    parts.note = new QLabel(&window);
    parts.note->setWordWrap(true);
    parts.note->setToolTip(texts.stepHint);
    parts.column->addWidget(parts.note);

    parts.action = newButton(texts.action, texts.actionHint, &window);
    parts.close = newButton(QStringLiteral("&Zavřít"), texts.closeHint, &window);
    parts.action->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(parts.action);
    buttons->addWidget(parts.close);
    parts.column->addStretch(1);
    parts.column->addLayout(buttons);
    QWidget::setTabOrder(parts.action, parts.close);
    parts.action->setFocus();
    return parts;
}

} // namespace zlatkor
