/*
 * Connects the contact windows to the dispatcher. registerOpeners() stores a handler for each
 * tool, and nothing is opened until a command calls one. The handlers open their window modally
 * and report a table that cannot be opened instead of passing the error on.
 */
#include "contacts/contacts_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "contacts/address_window.h"
#include "contacts/area_codes_window.h"
#include "contacts/module/contact_modules.h"
#include "contacts/phone_list_window.h"
#include "platform/error_report.h"
#include "platform/file_lookup.h"
#include "settings/program_settings.h"

namespace zlatkor::contacts {

namespace {

void openPhoneList(Dispatcher& dispatcher, const WindowContext& context, TDataModule14& phones) {
    try {
        // The phone module is opened here, ahead of its window, so a failure leaves no window to
        // take down. The modal call stays outside the try block.
        phones.open();
    } catch (const Error& error) {
        reportError(error);
        return;
    }
    openModal<TForm15>(dispatcher, phones, context, dispatcher, context.owner);
}

// The windows' constructors open their tables; a table that cannot be opened is told.
template <typename Window, typename... Args>
void openOwningTable(Dispatcher& dispatcher, Args&&... args) {
    try {
        openModal<Window>(dispatcher, std::forward<Args>(args)...);
    } catch (const StorageError& error) {
        // Only a StorageError is reported here; other exceptions go on to the caller.
        reportError(error);
    }
}

void openAreaCodes(Dispatcher& dispatcher, const WindowContext& context, TDataModule19& codes) {
    openOwningTable<TForm18>(dispatcher, codes, context, context.owner);
}

bool areaCodeProgramPresent(const WindowContext& context) {
    // A true result also means that the settings pointer is not null, which the `prec.exe` handler
    // relies on when it builds the path.
    return context.settings &&
           findIgnoringCase(context.settings->filePath(QString::fromLatin1(AreaCodeProgram)))
               .exists();
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule14* phones,
                     TDataModule19* areaCodes) {
    // The handlers outlive this call: they copy the context and the module pointers but hold the
    // dispatcher by reference, so the dispatcher and both modules must live as long as they can be
    // called.
    if (phones)
        dispatcher.registerTool(ToolWindowKind::PhoneList,
                                [&dispatcher, context, phones](const Command&) {
                                    openPhoneList(dispatcher, context, *phones);
                                });
    dispatcher.registerTool(ToolWindowKind::Addresses, [&dispatcher, context](const Command&) {
        openOwningTable<TAdresy>(dispatcher, context, dispatcher, context.owner);
    });
    // Addresses are registered before this return because they need no module; without area codes,
    // both handlers below are left out.
    if (!areaCodes)
        return;
    dispatcher.registerTool(ToolWindowKind::AreaCodes,
                            [&dispatcher, context, areaCodes](const Command&) {
                                openAreaCodes(dispatcher, context, *areaCodes);
                            });
    dispatcher.registerProgram(
        QStringLiteral("prec.exe"), [&dispatcher, context, areaCodes](const Command&) {
            // Checked on each command, not at registration, so a program added or removed while
            // this one runs is noticed; without it the built-in window opens.
            if (areaCodeProgramPresent(context))
                dispatcher.startOutsideProgram(
                    context.settings->filePath(QString::fromLatin1(AreaCodeProgram)));
            else
                openAreaCodes(dispatcher, context, *areaCodes);
        });
}

} // namespace zlatkor::contacts
