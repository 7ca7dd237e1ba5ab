// FakeMessageService: records every message and question and answers from prepared answers.
#pragma once

#include "platform/message_service.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace zlatkor::test {

class FakeMessageService : public MessageService {
public:
    struct Message {
        QString text;
        MessageKind kind;
    };
    struct Question {
        QString title;
        QString message;
        int iconKind;
        bool answer;
    };

    using MessageService::showMessage;
    void showMessage(const QString& text, MessageKind kind) override;
    bool PolozDotaz(const QString& title, const QString& message, int iconKind) override;

    // Answers for the coming questions, in order. A question asked when none is left
    // is answered with "Ne" and counted as unexpected.
    void queueAnswers(std::initializer_list<bool> answers);
    int pendingAnswers() const { return m_answers.size(); }
    int unexpectedQuestions() const { return m_unexpected; }

    const QList<Message>& messages() const { return m_messages; }
    const QList<Question>& questions() const { return m_questions; }
    QStringList messageTexts() const;
    void clear();

private:
    QQueue<bool> m_answers;
    QList<Message> m_messages;
    QList<Question> m_questions;
    int m_unexpected = 0;
};

} // namespace zlatkor::test
