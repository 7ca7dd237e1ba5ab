#include "shell/settings_store.h"

#include "shell/settings_ini_document.h"
#include "shell/settings_ini_file.h"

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

bool IniEntry::readBool(const QString& key) const {
    return flagFromValue(readValue(key));
}

int IniEntry::readInteger(const QString& key) const {
    const int value = integerFromValue(readValue(key));
    if (value == MissingInteger)
        reportMissing(key);
    return value;
}

QString IniEntry::readString(const QString& key) const {
    const QString value = textFromValue(readValue(key));
    if (value == QLatin1String(MissingText))
        reportMissing(key);
    return value;
}

QString IniEntry::readOlderPassword(const QString& key) const {
    const auto value = readValue(key);
    if (!value) {
        reportMissing(key);
        return QString::fromLatin1(MissingText);
    }
    return decodeOlderPassword(textFromValue(value));
}

void IniEntry::writeBool(const QString& key, bool value) {
    writeValue(key, flagToValue(value));
}

void IniEntry::writeInteger(const QString& key, int value) {
    writeValue(key, QString::number(value));
}

void IniEntry::writeString(const QString& key, const QString& value) {
    writeValue(key, value);
}

} // namespace zlatkor
