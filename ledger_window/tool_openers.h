// Openers of the database window's tools: search, wizard, hidden amount, supplements, and the
// quick-text editor of the main window.
#pragma once

#include <QPointer>

#include <memory>

namespace zlatkor {

class Dispatcher;
class TDataModule2;
class TDataModule6;
class TForm3;
struct WindowContext;

namespace ledger {

// The database window that is open, if any: the tools work on its table and open over it.
using OpenWindow = std::shared_ptr<QPointer<TForm3>>;

// The tools of the open database window do nothing while none is open. `quickTexts` may be
// null (then the quick-text editor is not served and the wizard offers no texts).
void registerToolOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                         TDataModule6* quickTexts, const OpenWindow& open);

} // namespace ledger
} // namespace zlatkor
