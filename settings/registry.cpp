#include "settings/registry.h"

#include "settings/ini_file.h"

#include <QSettings>

namespace zlatkor {

Registry::Registry(const QString& section) : m_section(section) {}

QString Registry::fileName() {
    return QSettings(Organization, Application).fileName();
}

std::optional<QString> Registry::readValue(const QString& key) const {
    // A fresh object per access: QSettings caches, and another copy may have written since.
    const QSettings store(Organization, Application);
    const QString path = m_section + QLatin1Char('/') + key;
    if (!store.contains(path))
        return std::nullopt;
    return store.value(path).toString().trimmed();
}

void Registry::writeValue(const QString& key, const QString& value) {
    QSettings store(Organization, Application);
    store.setValue(m_section + QLatin1Char('/') + key, value);
    store.sync();
    if (store.status() != QSettings::NoError)
        throw settingsWriteError(store.fileName());
}

} // namespace zlatkor
