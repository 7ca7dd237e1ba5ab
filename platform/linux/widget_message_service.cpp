#include "platform/linux/widget_message_service.h"

#include <QApplication>
#include <QMessageBox>

namespace zlatkor {

namespace {

// Boxes belong to whatever the user is looking at, so they centre over it.
QWidget* currentWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

WidgetMessageService::WidgetMessageService(TDotaz::Opening opening) : m_opening(opening) {}

void WidgetMessageService::showMessage(const QString& text, MessageKind kind) {
    QMessageBox box(iconOf(kind), QStringLiteral("Zlatkor"), text, QMessageBox::Ok,
                    currentWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool WidgetMessageService::PolozDotaz(const QString& title, const QString& message, int iconKind) {
    TDotaz box(title, message, iconKind, m_opening, currentWindow());
    return box.exec() == QDialog::Accepted;
}

} // namespace zlatkor
