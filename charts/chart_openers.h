// The chart window's openers: every chart command, on one table or on the year.
#pragma once

namespace zlatkor {

class Dispatcher;
class TDataModule2;
class TDataModule23;
struct WindowContext;

namespace charts {

// Serves `TableChart` and `YearChart` on `ledger` (the table charted) and `second` (the
// months of the year charts). Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     TDataModule23& second);

} // namespace charts
} // namespace zlatkor
