// The contacts' openers: the phone list, the address book and the area codes.
#pragma once

namespace zlatkor {

class Dispatcher;
class TDataModule14;
class TDataModule19;
struct WindowContext;

namespace contacts {

// The outside area-code viewer this platform lacks; it is looked for in the program folder.
inline constexpr const char* AreaCodeProgram = "prec";

// Serves the tools `PhoneList`, `Addresses` and `AreaCodes`, and the outside program
// "prec.exe": started when it is in the program folder, the area-code window otherwise.
// A null module leaves its windows out. Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule14* phones,
                     TDataModule19* areaCodes);

} // namespace contacts
} // namespace zlatkor
