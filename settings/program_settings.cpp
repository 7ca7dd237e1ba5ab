#include "settings/program_settings.h"

#include <QDir>
#include <QSettings>

namespace zlatkor {

namespace {

const QString RunFrm = QStringLiteral("RunFrm");
const QString PlacementKey = QStringLiteral("/Geometry");

} // namespace

ProgramSettings::ProgramSettings(const QString& programFolder)
    : m_programFolder(QDir::toNativeSeparators(QDir(programFolder).absolutePath())),
      m_settingsFile(filePath(SettingsFileName)) {}

QString ProgramSettings::filePath(const QString& relative) const {
    return QDir::toNativeSeparators(QDir(m_programFolder).filePath(relative));
}

IniEntry ProgramSettings::section(const QString& name) const {
    return IniEntry(m_settingsFile, name);
}

Registry ProgramSettings::registry(const QString& section) const {
    return Registry(section);
}

bool ProgramSettings::databaseWindowOpen() const {
    return registry(RunFrm).readBool(RunFrm);
}

void ProgramSettings::setDatabaseWindowOpen(bool open) const {
    Registry flags = registry(RunFrm);
    if (flags.readBool(RunFrm) != open)
        flags.writeBool(RunFrm, open);
}

QByteArray ProgramSettings::windowPlacement(const QString& window) const {
    return QSettings(Registry::Organization, Registry::Application)
        .value(window + PlacementKey)
        .toByteArray();
}

void ProgramSettings::setWindowPlacement(const QString& window, const QByteArray& placement) const {
    QSettings store(Registry::Organization, Registry::Application);
    store.setValue(window + PlacementKey, placement);
}

} // namespace zlatkor
