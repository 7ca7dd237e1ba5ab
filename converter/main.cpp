#include "converter/command_line.h"
#include "converter/converter_window.h"
#include "converter/folder_chooser.h"
#include "converter/replace_question_box.h"
#include "platform/czech_locale.h"
#include "platform/linux/widget_message_service.h"
#include "platform/program_folder_path.h"
#include "widgets/program_icon.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

using namespace zlatkor;

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ConverterArguments parsed = parseConverterArguments(arguments);
    if (parsed.commandLine) {
        QCoreApplication app(argc, argv);
        if (!parsed.error.isEmpty()) {
            QTextStream err(stderr);
            err << parsed.error << Qt::endl << converterUsage() << Qt::endl;
            return 2;
        }
        QTextStream out(stdout);
        return runConverterCommandLine(parsed, out);
    }
    QApplication app(argc, argv);
    installCzechLocale(app); // Qt's own dialogs (the folder chooser) in Czech
    app.setDesktopFileName(QStringLiteral("cz.zlatkor.Converter"));
    app.setWindowIcon(programIcon());
    WidgetMessageService messages(TDotaz::Opening::Immediate, QStringLiteral("Převod dat"));
    DialogFolderChooser chooser;
    // The new installation is the program folder Zlatkor uses when started as usual.
    const QString newInstallation = programFolderPath();
    ReplaceQuestionBox question;
    TForm1 form(messages, chooser, question, QDir::homePath(), newInstallation);
    question.setParentWidget(&form);
    form.show();
    return app.exec();
}
