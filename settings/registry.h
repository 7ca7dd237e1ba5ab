// Registry: one section of the program's per-user key, shared by every running copy.
#pragma once

#include "settings/typed_values.h"

#include <QString>

namespace zlatkor {

// Values live in QSettings("Kovbit", "Zlatkor 2004"), one group per section (`RunFrm`,
// `Registrace`). Every access reads the store afresh, so a value another copy of the
// program wrote is seen at once. Encodings and missing markers are those of the settings file.
class Registry : public TypedValues {
public:
    static inline const QString Organization = QStringLiteral("Kovbit");
    static inline const QString Application = QStringLiteral("Zlatkor 2004");

    explicit Registry(const QString& section);

    const QString& section() const { return m_section; }
    // Where the values are kept on this platform.
    static QString fileName();

protected:
    std::optional<QString> readValue(const QString& key) const override;
    // Throws SettingsError naming the store's file when the value cannot be kept.
    void writeValue(const QString& key, const QString& value) override;

private:
    QString m_section;
};

} // namespace zlatkor
