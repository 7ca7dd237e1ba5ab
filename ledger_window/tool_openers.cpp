#include "ledger_window/tool_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "ledger_window/auto_supplement_dialog.h"
#include "ledger_window/database_kind.h"
#include "ledger_window/database_window.h"
#include "ledger_window/hidden_amount_dialog.h"
#include "ledger_window/ledger_grid.h"
#include "ledger_window/ledger_status_bar.h"
#include "ledger_window/module/ledger_search.h"
#include "ledger_window/quick_texts_window.h"
#include "ledger_window/replace_dialog.h"
#include "ledger_window/search_dialog.h"
#include "ledger_window/supplement_dialog.h"
#include "ledger_window/wizard_dialog.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/quick_texts_module.h"

namespace zlatkor::ledger {

namespace {

struct Tools {
    Dispatcher& dispatcher;
    WindowContext context;
    TDataModule2& ledger;
    TDataModule6* quickTexts;
    OpenWindow open;

    TForm3* window() const { return open ? open->data() : nullptr; }
    MessageService& messages() const { return *context.services.messages; }
    QDate today() const {
        return context.services.clock ? context.services.clock->today() : QDate::currentDate();
    }

    void search() const;
    void wizard() const;
    void hiddenAmount() const;
    void supplementChange() const;
    void autoSupplement() const;
    void quickTextEditor() const;
};

void Tools::search() const {
    TForm3* shown = window();
    if (!shown)
        return;
    Table& table = ledger.table();
    if (!table.isOpen() || table.isEmpty()) {
        messages().showMessage(tooFewRowsMessage());
        return;
    }
    openModal<TFrmHledani>(dispatcher, table, context.settings, shown);
}

void Tools::wizard() const {
    TForm3* shown = window();
    if (!shown || !ledger.table().isOpen())
        return;
    const QStringList texts = quickTexts ? quickTexts->texts() : QStringList();
    TFrmPruvodce dialog(ledger, messages(), texts, today(), shown->grid()->ledgerYear(),
                        context.settings, shown);
    dialog.setColourChooser(shown->colourChooser());
    dispatcher.showModal(dialog);
}

void Tools::hiddenAmount() const {
    TForm3* shown = window();
    if (!shown || !ledger.table().isOpen())
        return;
    openModal<TFrmSkrCst>(dispatcher, ledger, messages(), context.settings, shown);
    shown->statusBar()->setHiddenCount(countHiddenRows(ledger.table())); // `PocetSkrytych`
}

void Tools::supplementChange() const {
    TForm3* shown = window();
    if (shown && ledger.table().isOpen())
        openModal<TZmenaMesice>(dispatcher, ledger, context.settings, shown);
}

void Tools::autoSupplement() const {
    TForm3* shown = window();
    if (!shown)
        return;
    IniEntry section = context.settings->section(settingsSection(shown->kind()));
    TFrmAutDop dialog(section, context.settings, shown);
    dialog.setReplaceOpener([this](QWidget* parent) {
        if (ledger.table().isOpen())
            openModal<TFrmNahraditD>(dispatcher, ledger.table(), context.settings, parent);
    });
    dispatcher.showModal(dialog);
}

void Tools::quickTextEditor() const {
    if (quickTexts)
        openModal<TForm8>(dispatcher, *quickTexts, messages(), context.settings, context.owner);
}

} // namespace

void registerToolOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                         TDataModule6* quickTexts, const OpenWindow& open) {
    auto tools = std::make_shared<Tools>(Tools{dispatcher, context, ledger, quickTexts, open});
    const std::pair<ToolWindowKind, void (Tools::*)() const> served[] = {
        {ToolWindowKind::Search, &Tools::search},
        {ToolWindowKind::AddWizard, &Tools::wizard},
        {ToolWindowKind::HiddenAmount, &Tools::hiddenAmount},
        {ToolWindowKind::SupplementChange, &Tools::supplementChange},
        {ToolWindowKind::AutoSupplement, &Tools::autoSupplement},
        {ToolWindowKind::InfoText, &Tools::quickTextEditor},
    };
    for (const auto& [tool, serve] : served)
        dispatcher.registerTool(tool,
                                [tools, serve = serve](const Command&) { ((*tools).*serve)(); });
}

} // namespace zlatkor::ledger
