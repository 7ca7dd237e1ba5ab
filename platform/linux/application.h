// Application: the QApplication whose default error box reports what event handlers throw.
#pragma once

#include "platform/error_report.h"

#include <QApplication>

namespace zlatkor {

class MessageService;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // The service that shows the error box (reportError); not owned. Without one, errors go
    // to the log.
    void setMessageService(MessageService* messages);
    MessageService* messageService() const { return m_messages; }

    // A zlatkor::Error or other exception thrown from an event handler is shown in an
    // error box and the event counts as handled; the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    MessageService* m_messages = nullptr;
};

} // namespace zlatkor
