#include "ledger_window/ledger_menus.h"

#include "ledger_window/ledger_hints.h"
#include "storage/data_folders.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace zlatkor {

LedgerMenus::LedgerMenus(QWidget* window) : QObject(window), m_window(window) {
    buildMenus();
}

LedgerMenus::~LedgerMenus() {
    // The menus have no widget parent: they pop up on their own.
    delete m_windowMenu;
    delete m_monthMenu;
    delete m_recordMenu;
    delete m_addMenu;
}

QAction* LedgerMenus::commandAction(const QString& name, const QString& text,
                                    const Command& command, const QString& keys) {
    QAction* a = plainAction(name, text);
    if (!keys.isEmpty()) {
        a->setShortcut(QKeySequence(keys));
        m_window->addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, command] { emit commandRequested(command); });
    return a;
}

QAction* LedgerMenus::plainAction(const QString& name, const QString& text) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    return a;
}

QMenu* LedgerMenus::gridMenu(int kind) const {
    return kind == 0 ? m_monthMenu : m_recordMenu;
}

QAction* LedgerMenus::action(const QString& objectName) const {
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void LedgerMenus::buildMenus() {
    QAction* calculator =
        commandAction(QStringLiteral("Kalkulacka"), QStringLiteral("Kalkulačka"),
                      toolCommand(ToolWindowKind::Calculator), QStringLiteral("Ctrl+Q"));
    QAction* calendar =
        commandAction(QStringLiteral("Kalendar"), QStringLiteral("Kalendář"),
                      toolCommand(ToolWindowKind::Calendar), QStringLiteral("Ctrl+K"));
    QAction* addresses =
        commandAction(QStringLiteral("Adresy"), QStringLiteral("Adresy"),
                      toolCommand(ToolWindowKind::Addresses), QStringLiteral("Ctrl+A"));
    QAction* phones =
        commandAction(QStringLiteral("TelSeznam"), QStringLiteral("Tel. seznam"),
                      toolCommand(ToolWindowKind::PhoneList), QStringLiteral("Ctrl+T"));
    QAction* areaCodes =
        commandAction(QStringLiteral("TelPredvolby"), QStringLiteral("Tel. předvolby"),
                      toolCommand(ToolWindowKind::AreaCodes), QStringLiteral("Ctrl+M"));
    QAction* search = commandAction(QStringLiteral("Hledat"), QStringLiteral("Hledat"),
                                    toolCommand(ToolWindowKind::Search), QStringLiteral("Ctrl+F"));
    QAction* wizard =
        commandAction(QStringLiteral("Pruvodce"), QStringLiteral("Průvodce přidáním"),
                      toolCommand(ToolWindowKind::AddWizard), QStringLiteral("Ctrl+P"));
    QAction* hidden =
        commandAction(QStringLiteral("SkrytaCastka"), QStringLiteral("Skrytá částka k položce"),
                      toolCommand(ToolWindowKind::HiddenAmount), QStringLiteral("Ctrl+S"));
    // Undo and redo of the window's changes; the grid's cell editor keeps Ctrl+Z for its text.
    QAction* undo = plainAction(QStringLiteral("Zpet"), QStringLiteral("Zpět"));
    undo->setShortcut(QKeySequence::Undo);
    setHint(undo, QStringLiteral("Zpět|Vrátí poslední změnu v databázi"));
    QAction* redo = plainAction(QStringLiteral("Znovu"), QStringLiteral("Znovu"));
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    setHint(redo, QStringLiteral("Znovu|Provede znovu vrácenou změnu"));
    for (QAction* a : {undo, redo}) {
        a->setEnabled(false);
        m_window->addAction(a);
    }
    connect(undo, &QAction::triggered, this, &LedgerMenus::undoRequested);
    connect(redo, &QAction::triggered, this, &LedgerMenus::redoRequested);
    QAction* closeWindow = plainAction(QStringLiteral("ZavritOkno"), QStringLiteral("Zavřít okno"));
    closeWindow->setShortcut(QKeySequence(QStringLiteral("Alt+X")));
    m_window->addAction(closeWindow);
    connect(closeWindow, &QAction::triggered, this, &LedgerMenus::closeRequested);
    QAction* closeDatabase =
        plainAction(QStringLiteral("ZavritDatabazi"), QStringLiteral("Zavřít databázi"));
    connect(closeDatabase, &QAction::triggered, this, &LedgerMenus::closeRequested);
    QAction* exportTxt =
        commandAction(QStringLiteral("ExportTxt"), QStringLiteral("Exportovat do TXT souboru"),
                      plainCommand(CommandKind::ExportText));
    QAction* saveTxt =
        commandAction(QStringLiteral("UlozitTxt"), QStringLiteral("Uložit obsah do TXT souboru"),
                      plainCommand(CommandKind::ExportText));
    QAction* exportHtml =
        commandAction(QStringLiteral("ExportHtml"), QStringLiteral("Exportovat do HTML souboru"),
                      plainCommand(CommandKind::ExportHtml));
    QAction* exportCsv =
        commandAction(QStringLiteral("ExportCsv"), QStringLiteral("Exportovat do CSV souboru"),
                      plainCommand(CommandKind::ExportCsv));
    for (QAction* a : {exportTxt, saveTxt})
        setHint(a, QStringLiteral("Uloží obsah databáze do textového souboru"));
    setHint(exportHtml, QStringLiteral("Uloží obsah databáze do HTML souboru"));
    setHint(exportCsv,
            QStringLiteral("Uloží obsah databáze do CSV souboru pro tabulkový procesor"));
    for (int month = 1; month <= MonthResultCount; ++month) {
        QAction* a =
            plainAction(QStringLiteral("VysledekMesice%1").arg(month),
                        QStringLiteral("Vlož výsledek z měsíce ") + monthName(month).toUpper());
        setHint(a, QStringLiteral("Vloží celkovou částku z měsíce ") + monthName(month));
        connect(a, &QAction::triggered, this,
                [this, month] { emit commandRequested(monthResultCommand(month)); });
        m_monthResults << a;
    }

    m_windowMenu = new QMenu;
    m_windowMenu->setObjectName(QStringLiteral("PopupMenu"));
    m_windowMenu->addActions({undo, redo});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({calculator, calendar, addresses, phones, areaCodes});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({search, wizard, hidden, closeWindow});

    m_monthMenu = new QMenu;
    m_monthMenu->setObjectName(QStringLiteral("MesicMenu"));
    QAction* importStatement =
        commandAction(QStringLiteral("ImportVypisu"), QStringLiteral("Importovat výpis z banky..."),
                      plainCommand(CommandKind::ImportStatementIntoTable));
    setHint(importStatement, QStringLiteral("Načte do tohoto měsíce platby z výpisu z banky"));
    m_monthMenu->addActions({hidden, wizard, exportTxt, exportHtml, exportCsv, importStatement});
    m_monthMenu->addSeparator();
    m_monthMenu->addActions(QList<QAction*>(m_monthResults.begin(), m_monthResults.end()));
    m_monthMenu->addSeparator();
    m_monthMenu->addAction(closeDatabase);
    m_monthMenu->setDefaultAction(closeDatabase);

    m_recordMenu = new QMenu;
    m_recordMenu->setObjectName(QStringLiteral("ZaznamMenu"));
    m_recordMenu->addActions({hidden, wizard, saveTxt, exportHtml, exportCsv});
    m_recordMenu->addSeparator();
    m_recordMenu->addAction(closeWindow);
    m_recordMenu->setDefaultAction(closeWindow);

    m_addMenu = new QMenu;
    m_addMenu->setObjectName(QStringLiteral("PridatMenu"));
    QAction* above = plainAction(QStringLiteral("PridatNad"), QStringLiteral("Přidat nad položku"));
    connect(above, &QAction::triggered, this, &LedgerMenus::insertAboveRequested);
    m_addMenu->addAction(above);
    m_addMenu->addAction(wizard);
    m_addMenu->addAction(plainAction(QStringLiteral("ZpetDoDatabaze"),
                                     QStringLiteral("Zpět do databáze"))); // only closes the menu
}

} // namespace zlatkor
