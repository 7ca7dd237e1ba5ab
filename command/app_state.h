// AppState: the program-wide values the main window keeps for the other windows.
#pragma once

#include <QString>

#include <functional>

namespace zlatkor {

// One object per run, created by the start-up and handed to every window that needs it.
class AppState {
public:
    static inline const QString Version = QStringLiteral("5.6");
    static inline const QString WindowsVersion = QStringLiteral("3.6");

    QString VerzeProgramu;
    QString VerzeWindows;
    // Caption of the next database window.
    QString JmenoDatabaze;
    // Name of the next chart: a month, a record database or "Roční".
    QString NazevGrafu;
    // "True" while the database window shows.
    QString DtVis = QStringLiteral("False");
    // Set by the main window's first paint, so the start-up dialogs run once.
    bool PrvniKresleniHotovo = false;

    void DtVisTrue() { DtVis = QStringLiteral("True"); }
    void DtVisFalse() { DtVis = QStringLiteral("False"); }
    bool databaseWindowShows() const { return DtVis == QLatin1String("True"); }

    // Panel 1 of the database window's status bar; set by that window while it lives.
    std::function<void(const QString&)> databaseHintPanel;
};

} // namespace zlatkor
