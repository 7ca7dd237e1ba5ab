// The database window's openers: every command that opens a ledger table in it.
#pragma once

namespace zlatkor {

class Dispatcher;
class TDataModule2;
class TDataModule23;
class TDataModule6;
struct WindowContext;

namespace ledger {

// Serves `OpenTable` (months, record databases, last year's tables) on `ledger`; the window's
// own commands go back to the dispatcher, and its tools (search, wizard, hidden amount,
// supplements) and the quick-text editor are served here too. A month's window is offered its due
// regular payments on every activation. With the second ledger handle it also serves `MonthResult`.
// `quickTexts` and `secondLedger` may be null. All of them outlive the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     TDataModule6* quickTexts, TDataModule23* secondLedger = nullptr);

} // namespace ledger
} // namespace zlatkor
