#include "converter/command_line.h"

#include "converter/module/data_conversion.h"
#include "platform/message_service.h"

#include <QTextStream>

namespace zlatkor {

namespace {

// Messages become lines of text; the converter asks no yes/no question.
class StreamMessages : public MessageService {
public:
    explicit StreamMessages(QTextStream& out) : m_out(out) {}
    using MessageService::showMessage;
    void showMessage(const QString& text, MessageKind) override { m_out << text << Qt::endl; }
    bool PolozDotaz(const QString&, const QString& message, int) override {
        m_out << message << Qt::endl;
        return false;
    }

private:
    QTextStream& m_out;
};

class FixedAnswer : public ReplaceQuestion {
public:
    explicit FixedAnswer(bool replace) : m_replace(replace) {}
    ReplaceAnswer askReplace(const QString&, const QString&) override {
        return m_replace ? ReplaceAnswer::YesToAll : ReplaceAnswer::NoToAll;
    }

private:
    bool m_replace;
};

} // namespace

ConverterArguments parseConverterArguments(const QStringList& arguments) {
    ConverterArguments parsed;
    parsed.commandLine = !arguments.isEmpty();
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--yes")) {
            parsed.replaceAll = true;
        } else if ((argument == QLatin1String("--from") || argument == QLatin1String("--to")) &&
                   i + 1 < arguments.size() && !arguments.at(i + 1).isEmpty()) {
            (argument == QLatin1String("--from") ? parsed.from : parsed.to) = arguments.at(++i);
        } else {
            parsed.error = QStringLiteral("Neznámý nebo neúplný parametr: %1").arg(argument);
            return parsed;
        }
    }
    if (parsed.commandLine && (parsed.from.isEmpty() || parsed.to.isEmpty()))
        parsed.error = QStringLiteral("Chybí --from nebo --to.");
    return parsed;
}

QString converterUsage() {
    return QStringLiteral("Použití: converter --from STARÁ_SLOŽKA --to NOVÁ_SLOŽKA [--yes]\n"
                          "  --from  složka staré instalace (se složkou Data)\n"
                          "  --to    složka nové instalace; data jdou do Data/Data01\n"
                          "  --yes   soubory, které už v Data01 jsou, nahradit bez ptaní\n"
                          "Bez parametrů se otevře okno převodu.");
}

int runConverterCommandLine(const ConverterArguments& arguments, QTextStream& out) {
    StreamMessages messages(out);
    FixedAnswer answer(arguments.replaceAll);
    DataConversion conversion(messages, answer);
    conversion.setProgress([&out](const QString& line) { out << line << Qt::endl; });
    return conversion.convert(arguments.from, arguments.to) ? 0 : 1;
}

} // namespace zlatkor
