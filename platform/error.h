// Error: a failure the user is told about by the application's default error box.
#pragma once

#include <QString>
#include <stdexcept>

namespace zlatkor {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A table could not be opened, read or written.
class StorageError : public Error {
public:
    using Error::Error;
};

// A settings file or registry value could not be written.
class SettingsError : public Error {
public:
    using Error::Error;
};

} // namespace zlatkor
