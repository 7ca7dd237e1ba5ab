// LedgerSettingsMenu: the database window's settings menu with the eight display toggles.
#pragma once

#include "ledger_window/display_settings.h"

#include <QMenu>

#include <array>

namespace zlatkor {

class LedgerSettingsMenu : public QMenu {
    Q_OBJECT
public:
    explicit LedgerSettingsMenu(QWidget* parent = nullptr);

    QAction* toggle(DisplayOption option) const { return m_toggles[size_t(option)]; }
    void showStates(const DisplaySettings& settings); // check marks, no signals
    QAction* autoSupplement() const { return m_autoSupplement; }
    QAction* backgroundColour() const { return m_backgroundColour; }

signals:
    void toggled(zlatkor::DisplayOption option, bool on);
    void autoSupplementRequested();
    void backgroundColourRequested();

private:
    std::array<QAction*, DisplayOptionCount> m_toggles{};
    QAction* m_autoSupplement = nullptr;
    QAction* m_backgroundColour = nullptr;
};

} // namespace zlatkor
