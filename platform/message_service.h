// MessageService: how the program tells the user something and asks yes/no questions.
#pragma once

#include <QString>

namespace zlatkor {

enum class MessageKind { Information, Warning, Error };

class MessageService {
public:
    virtual ~MessageService() = default;

    // A plain modal message box with an "OK" button.
    virtual void showMessage(const QString& text, MessageKind kind) = 0;
    void showMessage(const QString& text) { showMessage(text, MessageKind::Information); }

    // The program's own yes/no question: caption `title`, text `message`, picture by
    // `iconKind` (0 computer with a tick, 1 question mark, 2 red cross, 3 information
    // sign, anything else like 0). True for "Ano"; closing the box otherwise means "Ne".
    virtual bool PolozDotaz(const QString& title, const QString& message, int iconKind) = 0;
};

} // namespace zlatkor
