// Error reporting: the application's default error box, reachable from code without widgets.
#pragma once

#include "platform/error.h"

#include <QString>

#include <functional>

namespace zlatkor {

// Where reported errors go; the running application installs its error box here.
// Without a reporter, errors go to the log.
using ErrorReporter = std::function<void(const QString& message)>;
void setErrorReporter(ErrorReporter reporter);

// Shows the message in the application's error box, for code that catches errors itself.
void reportError(const Error& error);
void reportError(const QString& message);

// Runs one step; an Error it throws is reported and the caller goes on with the next step.
template <typename Step> void reported(Step&& step) {
    try {
        step();
    } catch (const Error& error) {
        reportError(error);
    }
}

} // namespace zlatkor
