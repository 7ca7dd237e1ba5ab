#include "settings/ini_entry.h"

#include "settings/ini_document.h"
#include "settings/ini_file.h"

namespace zlatkor {

IniEntry::IniEntry(const QString& fileName, const QString& section)
    : m_fileName(fileName), m_section(section) {}

std::optional<QString> IniEntry::readValue(const QString& key) const {
    return IniDocument(loadIniFile(m_fileName).text).value(m_section, key);
}

void IniEntry::writeValue(const QString& key, const QString& value) {
    IniFileText content = loadIniFile(m_fileName);
    IniDocument document(content.text);
    document.setValue(m_section, key, value);
    content.text = document.toText();
    saveIniFile(m_fileName, content);
}

void IniEntry::reportMissing(const QString& key) const {
    if (m_onError)
        m_onError(key);
}

QString IniEntry::readOlderPassword(const QString& key) const {
    const auto value = readValue(key);
    if (!value) {
        reportMissing(key);
        return QString::fromLatin1(MissingText);
    }
    return decodeOlderPassword(textFromValue(value));
}

} // namespace zlatkor
