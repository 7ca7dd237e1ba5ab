// TypedValues: the flag, integer and text accessors shared by the settings file and the registry.
#pragma once

#include "settings/values.h"

#include <QString>

#include <optional>

namespace zlatkor {

// A store gives raw texts by key; the encodings and missing markers live here once.
class TypedValues {
public:
    virtual ~TypedValues() = default;

    bool readBool(const QString& key) const;
    int readInteger(const QString& key) const;
    QString readString(const QString& key) const;
    // A text, or nothing when the key is missing (for values where "ERROR" could be meant).
    std::optional<QString> readStringIfPresent(const QString& key) const;

    // Writes throw SettingsError and leave the store as it was when it cannot be written.
    void writeBool(const QString& key, bool value);
    void writeInteger(const QString& key, int value);
    void writeString(const QString& key, const QString& value);

protected:
    TypedValues() = default;
    TypedValues(const TypedValues&) = default;
    TypedValues& operator=(const TypedValues&) = default;

    virtual std::optional<QString> readValue(const QString& key) const = 0;
    virtual void writeValue(const QString& key, const QString& value) = 0;
    // Called with the key whenever an integer or text read yields its missing marker.
    virtual void reportMissing(const QString& key) const;
};

} // namespace zlatkor
