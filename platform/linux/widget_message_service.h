// WidgetMessageService: message boxes and the PolozDotaz question as real dialogs.
#pragma once

#include "platform/linux/question_box.h"
#include "platform/message_service.h"

namespace zlatkor {

class WidgetMessageService : public MessageService {
public:
    // `title` captions the message boxes: the program's title.
    explicit WidgetMessageService(TDotaz::Opening opening = TDotaz::Opening::Animated,
                                  const QString& title = QStringLiteral("Zlatkor"));

    using MessageService::showMessage;
    void showMessage(const QString& text, MessageKind kind) override;
    bool PolozDotaz(const QString& title, const QString& message, int iconKind) override;

private:
    TDotaz::Opening m_opening;
    QString m_title;
};

} // namespace zlatkor
