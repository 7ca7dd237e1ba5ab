#include "settings/typed_values.h"

#include "settings/values.h"

namespace zlatkor {

void TypedValues::reportMissing(const QString&) const {}

bool TypedValues::readBool(const QString& key) const {
    return flagFromValue(readValue(key));
}

int TypedValues::readInteger(const QString& key) const {
    const int value = integerFromValue(readValue(key));
    if (value == MissingInteger)
        reportMissing(key);
    return value;
}

QString TypedValues::readString(const QString& key) const {
    const QString value = textFromValue(readValue(key));
    if (value == QLatin1String(MissingText))
        reportMissing(key);
    return value;
}

std::optional<QString> TypedValues::readStringIfPresent(const QString& key) const {
    const std::optional<QString> value = readValue(key);
    if (!value)
        return std::nullopt;
    return textFromValue(value);
}

void TypedValues::writeBool(const QString& key, bool value) {
    writeValue(key, flagToValue(value));
}

void TypedValues::writeInteger(const QString& key, int value) {
    writeValue(key, QString::number(value));
}

void TypedValues::writeString(const QString& key, const QString& value) {
    writeValue(key, value);
}

} // namespace zlatkor
