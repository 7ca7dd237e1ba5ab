#include "platform/application.h"

#include "platform/error.h"
#include "platform/message_service.h"

#include <QtDebug>
#include <exception>

namespace zlatkor {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

void Application::setMessageService(MessageService* messages) {
    m_messages = messages;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        reportError(error);
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Neznámá chyba"));
    }
    return false;
}

void reportError(const Error& error) {
    reportError(error.message());
}

void reportError(const QString& message) {
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    if (app && app->messageService())
        app->messageService()->showMessage(message, MessageKind::Error);
    else
        qWarning().noquote() << message;
}

} // namespace zlatkor
