// IniEntry: one section of a settings file, read and written key by key straight on disk.
#pragma once

#include "settings/typed_values.h"
#include "settings/values.h"

#include <QString>

#include <functional>

namespace zlatkor {

// Like the Windows profile functions: every read opens and parses the file, every write
// replaces the file at once, so two entries on the same file always agree. A missing
// file, section or key yields the missing markers of settings/values.h.
class IniEntry : public TypedValues {
public:
    // Called with the key whenever a read returns MissingInteger or MissingText.
    using ErrorHandler = std::function<void(const QString& key)>;

    IniEntry(const QString& fileName, const QString& section);

    const QString& fileName() const { return m_fileName; }
    const QString& section() const { return m_section; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    void setSection(const QString& section) { m_section = section; }
    void setErrorHandler(ErrorHandler handler) { m_onError = std::move(handler); }

    // A password record of the older reversible form, as plain characters;
    // MissingText when the key is missing.
    QString readOlderPassword(const QString& key) const;

protected:
    std::optional<QString> readValue(const QString& key) const override;
    // Throws SettingsError and leaves the file as it was when it cannot be written.
    void writeValue(const QString& key, const QString& value) override;
    void reportMissing(const QString& key) const override;

private:
    QString m_fileName;
    QString m_section;
    ErrorHandler m_onError;
};

} // namespace zlatkor
