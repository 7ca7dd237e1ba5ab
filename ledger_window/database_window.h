// TForm3: the window that shows and edits one ledger table.
#pragma once

#include "command/command.h"
#include "command/window_context.h"
#include "ledger_window/display_settings.h"
#include "ledger_window/ledger_tool_bar.h"
#include "settings/ini_entry.h"
#include "widgets/busy_cursor.h"

#include <QDate>
#include <QDialog>

#include <functional>

namespace zlatkor {

class ActivationGate;
class LedgerGrid;
class LedgerMenus;
class LedgerSettingsMenu;
class LedgerStatusBar;
class TDataModule2;
class TDataModule6;
class PlacementTracker;
class TextBar;

// Works on the current table of TDataModule2, which the opener has selected with
// `Soubor`; closes that table when it is destroyed. Shown modally, one at a time.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    // Colour dialog: the chosen colour, or an invalid colour when the user cancelled.
    using ColourChooser = std::function<QColor(const QColor& initial, QWidget* parent)>;
    // Regular payments of a month (`tableNumber` 1..12), run by the activation for kind 0.
    using PaymentsHook = std::function<void(int tableNumber)>;

    static constexpr int MinimumWidth = 601;
    static constexpr int MinimumHeight = 175;

    // `kind` is the database kind (`TypDatabaze`: 0, 1, 2 or 4); `quickTexts` may be null
    // (no pick-list texts). The context's settings, state and services must be set.
    TForm3(int kind, TDataModule2& ledger, TDataModule6* quickTexts, const WindowContext& context,
           QWidget* parent = nullptr);
    ~TForm3() override;

    // The opener's placement option (`MenOkn`): on, the window is resizable and comes back
    // with the size, position and maximised state the user left it in; off, it opens
    // maximised with a fixed border. Set before showing. Column widths are remembered always.
    void setPlacementRemembered(bool on);
    bool placementRemembered() const { return m_placementRemembered; }

    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    const ColourChooser& colourChooser() const { return m_chooseColour; }
    void setPaymentsHook(PaymentsHook hook) { m_payments = std::move(hook); }

    // The activation sequence; runs on the first show and whenever the window becomes active
    // again after another window of the program. A pending row is left alone.
    void FormActivate();
    // What each paint does: the `RunFrm` flag, the caption into panel 0, the status bar.
    void FormPaint();

    // Commands of the window.
    void confirmDelete();
    void chooseRowColour();
    void chooseBackgroundColour();
    void setDisplayOption(DisplayOption option, bool on);
    void writePendingEdit();
    void cancelPendingEdit();
    // "Zpět" and "Znovu": the latest change made in this window, taken back or done again.
    void undo();
    void redo();

    int kind() const { return m_kind; }
    const IniEntry& displaySection() const { return m_section; }
    const QString& settingsFile() const { return m_section.fileName(); }
    LedgerGrid* grid() const { return m_grid; }
    TextBar* textBar() const { return m_textBar; }
    LedgerToolBar* toolBar() const { return m_toolBar; }
    LedgerStatusBar* statusBar() const { return m_statusBar; }
    LedgerMenus* menus() const { return m_menus; }
    LedgerSettingsMenu* settingsMenu() const { return m_settingsMenu; }
    int activationCount() const { return m_activations; }

    // Asks about missing dates, clears `DtVis`, then closes.
    void done(int result) override;

signals:
    // Tools and commands of the window, served by the dispatcher.
    void commandRequested(const zlatkor::Command& command);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize defaultPlacementSize() const;
    void fixMaximisedBorder();
    void savePlacement();

    void buildContents();
    void connectParts();
    void toolBarClicked(LedgerToolBar::Button which);
    void moveTo(LedgerToolBar::Button which);
    void applyDisplaySettings(const DisplaySettings& settings);
    void applyKindParts();
    void showCurrentRow();
    void undoOrRedo(bool back);
    void showHistoryState();
    void request(const Command& command);
    bool closingChecks(); // false: a row could not be written, the window stays
    QDate today() const;  // the services' clock, else the system's
    QMenu* chartMenu() const;
    void showHint(const QString& hint);

    TDataModule2& m_ledger;
    TDataModule6* m_quickTexts;
    WindowContext m_context;
    const int m_kind;
    IniEntry m_section;
    TextBar* m_textBar = nullptr;
    LedgerToolBar* m_toolBar = nullptr;
    LedgerGrid* m_grid = nullptr;
    LedgerStatusBar* m_statusBar = nullptr;
    LedgerMenus* m_menus = nullptr;
    LedgerSettingsMenu* m_settingsMenu = nullptr;
    ActivationGate* m_activationGate = nullptr;
    PlacementTracker* m_placement = nullptr;
    ColourChooser m_chooseColour;
    PaymentsHook m_payments;
    BusyCursor m_moduleBusy;
    bool m_placementRemembered = false;
    bool m_activating = false;
    bool m_closing = false;
    bool m_closed = false;
    int m_activations = 0;
};

} // namespace zlatkor
