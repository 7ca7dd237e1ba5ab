#include "widgets/splash_picture.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace zlatkor {

QString splashPictureFile(const QString& programFolder, const QString& own) {
    const QDir folder(programFolder);
    // A picture of its own when one is delivered, else the general transition picture.
    for (const QString& name : {own, QStringLiteral("Prechod_Info.png")}) {
        if (folder.exists(name))
            return folder.filePath(name);
    }
    return QString();
}

void showSplash(const QString& file, int ms) {
    const QPixmap picture(file);
    if (file.isEmpty() || picture.isNull())
        return;
    QLabel splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.setPixmap(picture);
    splash.resize(picture.size());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    splash.show();
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zlatkor
