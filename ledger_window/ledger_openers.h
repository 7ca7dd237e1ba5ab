// The database window's openers: every command that opens a ledger table in it.
#pragma once

namespace zlatkor {

class Dispatcher;
class TDataModule2;
class TDataModule6;
struct WindowContext;

namespace ledger {

// Serves `OpenTable` (months, record databases, last year's tables) on `ledger`; the window's
// own commands go back to the dispatcher. `quickTexts` may be null. All of them outlive it.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     TDataModule6* quickTexts);

} // namespace ledger
} // namespace zlatkor
