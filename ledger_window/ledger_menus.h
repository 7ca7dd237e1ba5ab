// LedgerMenus: the database window's commands with their keys, its pop-up menu, the grid menus and
// the add menu.
#pragma once

#include "command/command.h"

#include <QObject>
#include <QVector>

class QAction;
class QMenu;
class QWidget;

namespace zlatkor {

// One action per command, shared by every menu that offers it, so each key has one owner.
class LedgerMenus : public QObject {
    Q_OBJECT
public:
    static constexpr int MonthResultCount = 11; // "LEDEN" … "LISTOPAD"

    // The keys work anywhere in `window`.
    explicit LedgerMenus(QWidget* window);
    ~LedgerMenus() override;

    QMenu* windowMenu() const { return m_windowMenu; }
    QMenu* monthGridMenu() const { return m_monthMenu; }
    QMenu* recordGridMenu() const { return m_recordMenu; }
    QMenu* addMenu() const { return m_addMenu; }
    QMenu* gridMenu(int kind) const;

    QAction* action(const QString& objectName) const;
    QAction* monthResult(int month) const { return m_monthResults.value(month - 1); }

signals:
    void commandRequested(const zlatkor::Command& command);
    void closeRequested();
    void insertAboveRequested();
    void undoRequested(); // "Zpět", Ctrl+Z
    void redoRequested(); // "Znovu", Ctrl+Shift+Z and Ctrl+Y

private:
    QAction* commandAction(const QString& name, const QString& text, const Command& command,
                           const QString& keys = QString());
    QAction* plainAction(const QString& name, const QString& text);
    void buildMenus();

    QWidget* m_window;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_monthMenu = nullptr;
    QMenu* m_recordMenu = nullptr;
    QMenu* m_addMenu = nullptr;
    QVector<QAction*> m_monthResults;
};

} // namespace zlatkor
