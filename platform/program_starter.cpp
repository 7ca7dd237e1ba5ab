#include "platform/program_starter.h"

#include "platform/message_service.h"

namespace zlatkor {

QString startFailureMessage(StartFailure failure) {
    switch (failure) {
    case StartFailure::OutOfMemory:
        return QStringLiteral("Pro spuštění programu je málo paměti");
    case StartFailure::Damaged:
        return QStringLiteral("Program je poškozen");
    case StartFailure::BadPath:
        return QStringLiteral("Zadána špatná cesta");
    case StartFailure::NotFound:
        return QStringLiteral("Program nebyl nalezen");
    case StartFailure::None:
    case StartFailure::Other:
        break;
    }
    return QString();
}

bool startProgram(ProgramStarter& starter, MessageService& messages, const QString& program,
                  const QStringList& arguments) {
    const StartFailure failure = starter.start(program, arguments);
    const QString message = startFailureMessage(failure);
    if (!message.isEmpty())
        messages.showMessage(message, MessageKind::Error);
    return failure == StartFailure::None;
}

} // namespace zlatkor
