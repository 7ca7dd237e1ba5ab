#include "shell/startup.h"

#include "command/app_state.h"
#include "contacts/module/contact_modules.h"
#include "guard/guard_openers.h"
#include "guard/module/password_record.h"
#include "guard/shutdown_wait.h"
#include "platform/error_report.h"
#include "record_databases/module/item_names_module.h"
#include "settings/program_settings.h"
#include "settings_dialog/settings_dialog.h"
#include "shell/dispatch.h"
#include "shell/loading_window.h"
#include "shell/main_window.h"
#include "shell/previous_year_names.h"
#include "shell/settings_link.h"
#include "shell/window_openers.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/quick_texts_module.h"
#include "storage/second_ledger_module.h"
#include "widgets/setting_color.h"
#include "widgets/transition_picture.h"

#include <QApplication>
#include <QToolTip>

namespace zlatkor {

namespace {

constexpr int HintColour = 16310499;

} // namespace

Startup::Startup(const Services& services, const ProgramSettings& settings, AppState& state)
    : m_services(services), m_settings(settings), m_state(state) {}

Startup::~Startup() {
    m_dispatch.reset();
    m_shutdownWait.reset();
    m_settingsDialog.reset();
    m_mainWindow.reset(); // the main window writes its button positions first
    m_itemNames.reset();
}

std::vector<StartupStep> Startup::steps() {
    // Steps without a factory belong to windows and modules not built into this program yet.
    return {
        {QStringLiteral("TDataModule12"),
         [this] { m_itemNames = std::make_unique<TDataModule12>(); }},
        {QStringLiteral("THlavni_Formular"), [this] { createMainWindow(); }},
        {QStringLiteral("TForm11"), [this] { createSettingsDialog(); }},
        {QStringLiteral("TDataModule14"), [this] { createPhones(); }},
        {QStringLiteral("TDataModule6"),
         [this] { m_quickTexts = std::make_unique<TDataModule6>(); }},
        {QStringLiteral("TDataModule19"),
         [this] { m_areaCodes = std::make_unique<TDataModule19>(); }},
        {QStringLiteral("TForm8"), {}},
        {QStringLiteral("TDataModule23"),
         [this] { m_secondLedger = std::make_unique<TDataModule23>(); }},
        {QStringLiteral("TForm26"),
         [this] { m_shutdownWait = std::make_unique<TForm26>(m_mainWindow.get()); }},
        {QStringLiteral("TDataModule2"), [this] { createLedger(); }},
        {QStringLiteral("TFrmPruvodce"), {}},
        // The prompt itself is made by the first paint; its hashing is readied here.
        {QStringLiteral("TFrmHeslo"), [] { guard::initialisePasswordHashing(); }},
        {QStringLiteral("TForm45"), [this] { createTransitionPicture(); }},
    };
}

void Startup::run(TFormLoad* loading) {
    const std::vector<StartupStep> all = steps();
    if (loading)
        loading->setSteps(int(all.size()) + 1);
    for (const StartupStep& step : all) {
        if (loading)
            loading->advance();
        // A module that cannot open its table is reported and left out; what needs it
        // goes without (no quick texts, menus without names), and the start goes on.
        if (step.create)
            reported(step.create);
    }
    if (loading)
        loading->advance();
}

void Startup::createMainWindow() {
    MainWindowContext context;
    context.services = m_services;
    context.settings = &m_settings;
    context.state = &m_state;
    TDataModule12* names = m_itemNames.get();
    if (names)
        context.nastavitPolozky = [names](ItemNameTargets& targets) {
            names->NastavitPolozky(targets);
        };
    context.nastavJmenaStareDatabaze = [this](MainMenus& menus) {
        NastavJmenaStareDatabaze(menus, m_settings.filePath(previousYearFolder()));
    };
    context.passwordPrompt = [this] { return askPassword(); };
    context.tipOfTheDay = [this] { showTipOfTheDay(); };
    m_mainWindow = std::make_unique<THlavni_Formular>(context);
    // A hidden window (in the tray) does not end the program by closing, so every way of
    // closing quits explicitly.
    QObject::connect(m_mainWindow.get(), &THlavni_Formular::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

void Startup::createSettingsDialog() {
    if (!m_mainWindow)
        return;
    m_settingsLink = std::make_unique<SettingsLink>(*m_mainWindow);
    m_settingsDialog = std::make_unique<TForm11>(
        windowContextOf(*m_mainWindow, m_services, m_settings, m_state), *m_settingsLink);
}

// The module stays when its table cannot be opened: the phone list window tries again.
void Startup::createPhones() {
    m_phones = std::make_unique<TDataModule14>();
    m_phones->open();
}

void Startup::createLedger() {
    m_ledger = std::make_unique<TDataModule2>();
    if (m_mainWindow)
        createDispatch();
}

void Startup::createDispatch() {
    const WindowContext context = windowContextOf(*m_mainWindow, m_services, m_settings, m_state);
    m_dispatch = std::make_unique<Dispatch>(*m_mainWindow, context);
    registerOpeners(*m_dispatch, context, *m_mainWindow,
                    OpenerModules{m_ledger.get(), m_quickTexts.get(), m_secondLedger.get(),
                                  m_itemNames.get(), m_phones.get(), m_areaCodes.get(),
                                  m_shutdownWait.get(), m_settingsDialog.get()});
}

// Each showing makes its own window (`TForm45`), from the picture file in the program folder.
void Startup::createTransitionPicture() {
    if (!m_dispatch)
        return;
    m_dispatch->setTransitionPicture([this](const QString& name) {
        TForm45 window(QImage(m_settings.filePath(TForm45::pictureFile(name))), m_mainWindow.get());
        m_dispatch->showModal(window);
    });
}

// Not through the dispatch: the start stays guarded even when the dispatch could not be made.
bool Startup::askPassword() {
    return guard::passwordAccepted(m_settings, m_mainWindow.get());
}

void Startup::showTipOfTheDay() {
    if (m_dispatch)
        m_dispatch->run(plainCommand(CommandKind::Tips));
}

void applyHintColour() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ToolTipBase, colorFromSetting(HintColour));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

} // namespace zlatkor
