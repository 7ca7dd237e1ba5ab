#include "platform/linux/widget_message_service.h"

#include "platform/linux/on_top_owner.h"

#include <QApplication>
#include <QMessageBox>

namespace zlatkor {

namespace {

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

WidgetMessageService::WidgetMessageService(TDotaz::Opening opening, const QString& title)
    : m_opening(opening), m_title(title) {}

void WidgetMessageService::showMessage(const QString& text, MessageKind kind) {
    QMessageBox box(iconOf(kind), m_title, text, QMessageBox::Ok, messageOwner());
    box.setTextFormat(Qt::PlainText);
    keepInSight(&box);
    box.exec();
}

bool WidgetMessageService::PolozDotaz(const QString& title, const QString& message, int iconKind) {
    TDotaz box(title, message, iconKind, m_opening, messageOwner());
    keepInSight(&box);
    return box.exec() == QDialog::Accepted;
}

} // namespace zlatkor
