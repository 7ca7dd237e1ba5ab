// The consumption records' openers: the water, electricity and gas windows, and last year's
// records.
#pragma once

namespace zlatkor {

class Dispatcher;
struct WindowContext;

namespace consumption {

// Serves the tools `Water`, `Electricity` (the night-rate window when `SNoc` is on) and `Gas`,
// and the previous-year consumption commands. Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context);

} // namespace consumption
} // namespace zlatkor
