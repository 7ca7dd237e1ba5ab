// The record databases' openers: the item-name windows of both groups.
#pragma once

namespace zlatkor {

class Dispatcher;
class ItemNameTargets;
class TDataModule12;
struct WindowContext;

namespace records {

// Serves the tools `ItemNames1` and `ItemNames2`; the names typed go to `targets` at once.
// Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule12& names,
                     ItemNameTargets& targets);

} // namespace records
} // namespace zlatkor
