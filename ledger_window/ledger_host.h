// LedgerHost: what the database window needs from the main window, without depending on it.
#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace zlatkor {

struct Services;
class WindowBackground;

class LedgerHost {
public:
    // Tools the database window can ask for; their windows are opened by the host, which
    // may do nothing for a tool whose window does not exist yet.
    enum class Tool {
        Calculator,
        Calendar,
        Addresses,
        PhoneList,
        AreaCodes,
        Search,
        Wizard,
        HiddenAmount,
        AutoSupplement,
        SupplementChange,
        ExportText,
        ExportHtml,
        MonthResult, // argument: the month 1..11
        AlarmSettings,
    };

    virtual ~LedgerHost() = default;

    virtual QString JmenoDatabaze() const = 0; // caption of the window to open
    virtual void DtVisTrue() = 0;
    virtual void DtVisFalse() = 0;
    // Panel 1 of the main window's status bar.
    virtual void setMainStatusText(const QString& text) = 0;
    // Where application hints go while the database window shows; an empty function stops it.
    virtual void setDatabaseHintPanel(std::function<void(const QString&)> panel) = 0;
    // The main window's chart menu for a database kind (0, 1, 2); nullptr when none.
    virtual QMenu* chartMenu(int kind) = 0;
    // Opens a tool window; `argument` carries e.g. the month of a month result.
    virtual void openTool(Tool tool, int argument = 0) = 0;
    virtual const Services& services() const = 0;
    // The shared window background behind the bars; may be null.
    virtual WindowBackground* windowBackground() const = 0;
};

} // namespace zlatkor
