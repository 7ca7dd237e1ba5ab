#include "platform/error_report.h"

#include <QtDebug>

namespace zlatkor {

namespace {

ErrorReporter& installedReporter() {
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

void setErrorReporter(ErrorReporter reporter) {
    installedReporter() = std::move(reporter);
}

void reportError(const Error& error) {
    reportError(error.message());
}

void reportError(const QString& message) {
    if (const ErrorReporter& reporter = installedReporter())
        reporter(message);
    else
        qWarning().noquote() << message;
}

} // namespace zlatkor
