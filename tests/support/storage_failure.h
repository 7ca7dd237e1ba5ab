// The message of the StorageError an action throws, for tests of failing writes.
#pragma once

#include "platform/error.h"

#include <QString>

namespace zlatkor::test {

// Empty when `action` throws none.
template <typename Action> QString failureOf(Action action) {
    try {
        action();
    } catch (const StorageError& error) {
        return error.message();
    }
    return {};
}

} // namespace zlatkor::test
