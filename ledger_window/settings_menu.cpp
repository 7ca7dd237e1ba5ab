#include "ledger_window/settings_menu.h"

#include <QSignalBlocker>

namespace zlatkor {

LedgerSettingsMenu::LedgerSettingsMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("NastaveniMenu"));
    for (int i = 0; i < DisplayOptionCount; ++i) {
        const DisplayOption option = displayOption(i);
        QAction* action = addAction(displayCaption(option));
        action->setObjectName(displayKey(option));
        action->setCheckable(true);
        connect(action, &QAction::toggled, this,
                [this, option](bool on) { emit toggled(option, on); });
        m_toggles[size_t(i)] = action;
        if (i == 1 || i == 5)
            addSeparator();
    }
    m_autoSupplement = addAction(QStringLiteral("Automatické vkládání doplňku"));
    connect(m_autoSupplement, &QAction::triggered, this,
            &LedgerSettingsMenu::autoSupplementRequested);
    m_backgroundColour = addAction(QStringLiteral("Barva pozadí databáze"));
    connect(m_backgroundColour, &QAction::triggered, this,
            &LedgerSettingsMenu::backgroundColourRequested);
    addAction(QStringLiteral("Zpět do databáze")); // only closes the menu
}

void LedgerSettingsMenu::showStates(const DisplaySettings& settings) {
    for (int i = 0; i < DisplayOptionCount; ++i) {
        const QSignalBlocker quiet(m_toggles[size_t(i)]);
        m_toggles[size_t(i)]->setChecked(settings.on[size_t(i)]);
    }
}

} // namespace zlatkor
