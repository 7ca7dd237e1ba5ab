#include "tests/support/fake_message_service.h"

#include <QtDebug>

namespace zlatkor::test {

void FakeMessageService::showMessage(const QString& text, MessageKind kind) {
    m_messages.append({text, kind});
}

bool FakeMessageService::PolozDotaz(const QString& title, const QString& message, int iconKind) {
    bool answer = false;
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        qWarning().noquote() << "FakeMessageService: unexpected question" << title << message;
    } else {
        answer = m_answers.dequeue();
    }
    m_questions.append({title, message, iconKind, answer});
    return answer;
}

void FakeMessageService::queueAnswers(std::initializer_list<bool> answers) {
    for (bool a : answers)
        m_answers.enqueue(a);
}

QStringList FakeMessageService::messageTexts() const {
    QStringList texts;
    for (const Message& m : m_messages)
        texts << m.text;
    return texts;
}

void FakeMessageService::clear() {
    m_answers.clear();
    m_messages.clear();
    m_questions.clear();
    m_unexpected = 0;
}

} // namespace zlatkor::test
