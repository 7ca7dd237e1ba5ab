#include "tests/settings_dialog/dialog_fixture.h"

#include "platform/linux/application.h"
#include "shell/main_window.h"
#include "shell/settings_link.h"
#include "shell/window_openers.h"

#include <QDir>
#include <QFile>

namespace zlatkor::test {

namespace {

Application* application() {
    return qobject_cast<Application*>(qApp);
}

} // namespace

DialogFixture::DialogFixture() {
    if (Application* app = application())
        app->setMessageService(&fakes.messages);
}

DialogFixture::~DialogFixture() {
    stop();
    if (Application* app = application())
        app->setMessageService(nullptr);
}

void DialogFixture::start() {
    MainWindowContext context;
    context.services = fakes.services();
    context.settings = &settings;
    context.state = &state;
    context.nastavJmenaStareDatabaze = [this](MainMenus&) { ++previousYearNamings; };
    context.systemTrayAvailable = [] { return false; };
    m_main = std::make_unique<THlavni_Formular>(context);
    m_main->resize(1024, 700);
    m_main->show();
    m_link = std::make_unique<SettingsLink>(*m_main);

    SettingsDialogChoosers choosers;
    choosers.color = [this](QWidget*, const QColor& initial) {
        colorsAsked << initial;
        return colorAnswer;
    };
    auto file = [this](bool save) {
        return [this, save](QWidget*, const FileRequest& request) {
            filesAsked << request;
            if (!chooserChangesFolderTo.isEmpty())
                QDir::setCurrent(chooserChangesFolderTo);
            return save ? saveAnswer : openAnswer;
        };
    };
    choosers.openFile = file(false);
    choosers.saveFile = file(true);
    m_dialog = std::make_unique<TForm11>(
        windowContextOf(*m_main, fakes.services(), settings, state), *m_link, choosers);
    m_dialog->FormActivate();
}

void DialogFixture::stop() {
    m_dialog.reset();
    m_link.reset();
    m_main.reset();
}

void DialogFixture::restart() {
    stop();
    start();
}

QByteArray DialogFixture::settingsBytes() const {
    return fileBytes(settings.settingsFile());
}

void writeKeys(const QString& file, const QString& pairs) {
    IniEntry entry(file, ProgramSettings::MainSection);
    for (const QString& pair : pairs.split(u';', Qt::SkipEmptyParts))
        entry.writeString(pair.section(u'=', 0, 0), pair.section(u'=', 1));
}

QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace zlatkor::test
