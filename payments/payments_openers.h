// The regular payments' opener: the payments window from the main window's settings menu.
#pragma once

#include <QString>

#include <functional>

namespace zlatkor {

class Dispatcher;
struct WindowContext;

namespace payments {

// The current name of record-database group 1 or 2, as the main window's menus show it.
using GroupName = std::function<QString(int group)>;

// Serves the tool `RegularPayments`. Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, GroupName groupName);

} // namespace payments
} // namespace zlatkor
