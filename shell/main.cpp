#include "shell/program_folder.h"
#include "platform/error.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    try {
        const QString folder = zlatkor::programFolderPath();
        zlatkor::seedProgramFolder(folder, zlatkor::templateFolderPath());
        QDir::setCurrent(folder);
    } catch (const zlatkor::Error& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Zlatkor"), e.message());
        return 1;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zlatkor"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
