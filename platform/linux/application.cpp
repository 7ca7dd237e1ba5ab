#include "platform/linux/application.h"

#include "platform/error.h"
#include "platform/message_service.h"

#include <exception>

namespace zlatkor {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() {
    setErrorReporter({});
}

void Application::setMessageService(MessageService* messages) {
    m_messages = messages;
    if (messages)
        setErrorReporter([messages](const QString& message) {
            messages->showMessage(message, MessageKind::Error);
        });
    else
        setErrorReporter({});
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

} // namespace zlatkor
