#include "ledger_window/database_window.h"

#include "command/app_state.h"
#include "ledger_window/activation_gate.h"
#include "ledger_window/clock_label.h"
#include "ledger_window/database_kind.h"
#include "ledger_window/delete_dialog.h"
#include "ledger_window/hidden_data_lamp.h"
#include "ledger_window/ledger_grid.h"
#include "ledger_window/ledger_menus.h"
#include "ledger_window/ledger_status_bar.h"
#include "ledger_window/settings_menu.h"
#include "ledger_window/text_bar.h"
#include "ledger_window/window_placement.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "platform/services.h"
#include "settings/program_settings.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/quick_texts_module.h"
#include "widgets/background_widget.h"
#include "widgets/setting_color.h"
#include "widgets/splash_picture.h"
#include "widgets/window_background.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zlatkor {

namespace {

QColor defaultChooseColour(const QColor& initial, QWidget* parent) {
    return QColorDialog::getColor(initial, parent);
}

} // namespace

TForm3::TForm3(int kind, TDataModule2& ledger, TDataModule6* quickTexts,
               const WindowContext& context, QWidget* parent)
    : QDialog(parent), m_ledger(ledger), m_quickTexts(quickTexts), m_context(context), m_kind(kind),
      m_section(context.settings->section(zlatkor::settingsSection(kind))),
      m_chooseColour(defaultChooseColour) {
    Q_ASSERT(m_context.settings && m_context.state && m_context.services.messages);
    setObjectName(QStringLiteral("Form3"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (m_context.settings->section().readBool(QStringLiteral("Scr")))
        showSplash(splashPictureFile(m_context.settings->programFolder()));
    reported([this] {
        m_context.settings->section(QStringLiteral("SetMesice"))
            .writeString(QStringLiteral("Directory"), settingsFile());
    });
    m_activationGate = new ActivationGate(this);
    m_placement = new PlacementTracker(this);
    buildContents();
    connectParts();
    setPlacementRemembered(false);
    // The history of changes lives as long as the window.
    m_ledger.table().setHistoryEnabled(true);
    showHistoryState();
}

TForm3::~TForm3() {
    if (!m_closed)
        m_context.state->databaseHintPanel = {};
    reported([this] { writePendingEdit(); });
    m_ledger.table().setHistoryEnabled(false);
    m_ledger.table().close();
    reported([this] { m_context.settings->setDatabaseWindowOpen(false); });
}

void TForm3::buildContents() {
    const Services& services = m_context.services;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* bars = m_context.background
                        ? static_cast<QWidget*>(new BackgroundWidget(m_context.background, this))
                        : new QWidget(this);
    auto* barColumn = new QVBoxLayout(bars);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    m_textBar = new TextBar(bars);
    m_toolBar = new LedgerToolBar(services.clock, bars);
    barColumn->addWidget(m_textBar);
    barColumn->addWidget(m_toolBar);
    column->addWidget(bars);

    const QStringList texts = m_quickTexts ? m_quickTexts->texts() : QStringList();
    m_grid = new LedgerGrid(m_ledger, *services.messages, today(), texts, this);
    m_grid->restoreColumnWidths(readColumnWidths(*m_context.settings));
    column->addWidget(m_grid, 1);
    m_statusBar = new LedgerStatusBar(this);
    column->addWidget(m_statusBar);

    m_menus = new LedgerMenus(this);
    m_settingsMenu = new LedgerSettingsMenu(this);
    m_toolBar->button(LedgerToolBar::Button::Add)->setMenu(m_menus->addMenu());
    m_toolBar->button(LedgerToolBar::Button::Settings)->setMenu(m_settingsMenu);
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->setFocus();
}

void TForm3::connectParts() {
    connect(m_toolBar, &LedgerToolBar::clicked, this, &TForm3::toolBarClicked);
    connect(m_toolBar->lamp(), &HiddenDataLamp::clicked, this,
            [this] { request(toolCommand(ToolWindowKind::HiddenAmount)); });
    connect(m_toolBar->clock(), &ClockLabel::clicked, this,
            [this] { request(plainCommand(CommandKind::Alarm)); });
    connect(m_textBar, &TextBar::supplementClicked, this,
            [this] { request(toolCommand(ToolWindowKind::SupplementChange)); });
    connect(m_menus, &LedgerMenus::commandRequested, this, &TForm3::request);
    connect(m_menus, &LedgerMenus::closeRequested, this, [this] { close(); });
    connect(m_menus, &LedgerMenus::insertAboveRequested, m_grid, &LedgerGrid::insertRowAbove);
    connect(m_menus, &LedgerMenus::undoRequested, this, &TForm3::undo);
    connect(m_menus, &LedgerMenus::redoRequested, this, &TForm3::redo);
    connect(m_settingsMenu, &LedgerSettingsMenu::toggled, this, &TForm3::setDisplayOption);
    connect(m_settingsMenu, &LedgerSettingsMenu::autoSupplementRequested, this,
            [this] { request(toolCommand(ToolWindowKind::AutoSupplement)); });
    connect(m_settingsMenu, &LedgerSettingsMenu::backgroundColourRequested, this,
            &TForm3::chooseBackgroundColour);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menus->windowMenu()->popup(mapToGlobal(at)); });

    connect(m_grid, &LedgerGrid::deleteRequested, this, &TForm3::confirmDelete);
    connect(m_grid, &LedgerGrid::marksChanged, &m_ledger, &TDataModule2::setMarks);
    connect(&m_ledger, &TDataModule2::marksRestored, m_grid, &LedgerGrid::setMarks);
    connect(m_grid, &LedgerGrid::focusEntered, &m_ledger, &TDataModule2::ReCalc);

    connect(&m_ledger, &TDataModule2::totalCalculating, m_textBar, &TextBar::showCalculating);
    connect(&m_ledger, &TDataModule2::totalChanged, m_textBar,
            [this](const QString& text, TDataModule2::TotalColor colour) {
                m_textBar->setTotal(text, colour == TDataModule2::TotalColor::Green
                                              ? QColor(0, 128, 0)
                                              : QColor(255, 0, 0));
            });
    connect(&m_ledger, &TDataModule2::busyChanged, this,
            [this](bool busy) { m_moduleBusy.set(busy); });
    connect(&m_ledger, &TDataModule2::errorAnnounced, this, [this](const QString& message) {
        m_context.services.messages->showMessage(message, MessageKind::Error);
    });

    Table& table = m_ledger.table();
    for (auto signal : {&Table::currentRowChanged, &Table::dataReset})
        connect(&table, signal, this, &TForm3::showCurrentRow);
    connect(&table, &Table::rowChanged, this, &TForm3::showCurrentRow);
    connect(&table, &Table::historyChanged, this, &TForm3::showHistoryState);
}

QMenu* TForm3::chartMenu() const {
    return m_context.chartMenu ? m_context.chartMenu(m_kind) : nullptr;
}

QDate TForm3::today() const {
    const Clock* clock = m_context.services.clock;
    return clock ? clock->today() : QDate::currentDate();
}

// --- activation --------------------------------------------------------------------

void TForm3::FormActivate() {
    // A cell whose write failed is back in its editor after the message: the activation would
    // write it again and fail again, over and over; the next activation catches up.
    if (m_activating || m_closing || m_grid->isEditingCell())
        return;
    m_activating = true;
    ++m_activations;
    BusyCursor busy;
    busy.set(true);
    setUpdatesEnabled(false);
    const QDate today = this->today();
    Table& table = m_ledger.table();
    // The activation's own writes (numbers, automatic supplements, regular payments) are no
    // change of the user's to take back.
    HistoryPause pause(table);

    if (m_context.mainStatusText)
        m_context.mainStatusText(QStringLiteral("Otevřená databáze"));
    if (table.isOpen())
        m_statusBar->setHiddenCount(countHiddenRows(table));
    const QString automaticSupplement = readAutoSupplement(m_section);
    applyDisplaySettings(DisplaySettings::read(m_section));

    m_context.state->DtVisTrue();
    m_context.state->databaseHintPanel = [this](const QString& hint) { showHint(hint); };
    setWindowTitle(m_context.state->JmenoDatabaze);

    m_grid->rebuildPickLists(today, m_quickTexts ? m_quickTexts->texts() : QStringList());
    m_grid->setLedgerYear(m_kind == DatabaseKind::PreviousYear ? today.year() - 1 : today.year());
    m_statusBar->setPanelText(LedgerStatusBar::DatePanel, formatDate(today));

    // A row being typed (a message box about it has just closed) is neither written nor
    // filled in by the walks; the next activation catches up.
    const bool rowPending = table.isOpen() && table.state() != Table::State::Browse;
    // Last year's books are read only: they are shown as the converter brought them.
    if (table.isOpen() && !rowPending && !table.isReadOnly())
        reported([&] { activationWalk(table, automaticSupplement); });
    m_grid->setBackgroundColour(readGridBackground(m_section));
    // The placement is set by the opener before the window shows; Qt follows resizes itself.
    applyKindParts();
    if (insertsRegularPayments(m_kind) && m_payments && !rowPending)
        m_payments(tableNumber(QFileInfo(m_ledger.tableName()).fileName()));

    showCurrentRow();
    setUpdatesEnabled(true);
    // The questions and messages of the activation itself do not call for another one.
    m_activationGate->takeDue();
    m_activating = false;
}

void TForm3::applyDisplaySettings(const DisplaySettings& s) {
    using Group = LedgerToolBar::Group;
    using Button = LedgerToolBar::Button;
    m_textBar->setShown(s[DisplayOption::Doplnek], s[DisplayOption::Celkem]);
    m_toolBar->setGroupShown(Group::Search, s[DisplayOption::BtnHledani]);
    m_toolBar->setGroupShown(Group::Arrows, s[DisplayOption::BtnSipky]);
    const bool writable = !m_ledger.table().isReadOnly();
    m_toolBar->setGroupShown(Group::Edit, s[DisplayOption::BtnEditace] && writable);
    m_toolBar->setButtonShown(Button::Chart,
                              s[DisplayOption::MenuGrafu] && hasChartMenu(m_kind) && chartMenu());
    m_toolBar->setButtonShown(Button::Calculator, s[DisplayOption::TlKal]);
    m_toolBar->setGroupShown(Group::Clock, s[DisplayOption::Cas1]);
    m_toolBar->setButtonShown(Button::Settings, hasSettingsButton(m_kind));
    m_toolBar->setButtonShown(Button::RowColour, writable);
    m_settingsMenu->showStates(s);
}

// Which chart and settings buttons show follows the kind in applyDisplaySettings.
void TForm3::applyKindParts() {
    m_grid->setGridMenu(m_menus->gridMenu(usesMonthMenu(m_kind) ? 0 : m_kind));
    m_toolBar->button(LedgerToolBar::Button::Chart)
        ->setMenu(hasChartMenu(m_kind) ? chartMenu() : nullptr);
}

void TForm3::setDisplayOption(DisplayOption option, bool on) {
    reported([&] { m_section.writeBool(displayKey(option), on); });
    DisplaySettings s = DisplaySettings::read(m_section);
    s.set(option, on); // shows the choice even when the file could not be written
    applyDisplaySettings(s);
}

void TForm3::showCurrentRow() {
    const Table& table = m_ledger.table();
    if (!table.isOpen() || table.isEmpty()) {
        m_textBar->setSupplement(QString());
        m_toolBar->lamp()->setLit(false);
        return;
    }
    m_textBar->setSupplement(table.asString(ledgerField::Supplement));
    m_toolBar->lamp()->setLit(hasHiddenData(table, table.currentStoredRow()));
}

void TForm3::showHistoryState() {
    const Table& table = m_ledger.table();
    m_menus->action(QStringLiteral("Zpet"))->setEnabled(table.canUndo());
    m_menus->action(QStringLiteral("Znovu"))->setEnabled(table.canRedo());
}

// --- paint and hints ----------------------------------------------------------------

void TForm3::FormPaint() {
    reported([this] { m_context.settings->setDatabaseWindowOpen(true); });
    m_statusBar->setPanelText(LedgerStatusBar::CaptionPanel, windowTitle());
    m_statusBar->setVisible(m_context.settings->section().readBool(QStringLiteral("StatusBar1")));
}

void TForm3::showHint(const QString& hint) {
    m_statusBar->setPanelText(LedgerStatusBar::HintPanel, hint);
}

bool TForm3::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (m_activationGate->takeDue())
            FormActivate();
        break;
    case QEvent::Show:
        FormPaint();
        break;
    case QEvent::Resize:
        fixMaximisedBorder();
        break;
    case QEvent::StatusTip: // reaches here only when no hint router took it
        showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    default:
        break;
    }
    return QDialog::event(event);
}

void TForm3::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    FormPaint();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Escape cancels a cell edit in the grid; it never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- placement ------------------------------------------------------------------------

// Until the user has placed the window: most of the screen, the ledger being the main work.
QSize TForm3::defaultPlacementSize() const {
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    if (!shown)
        return {1000, 700};
    const QSize available = shown->availableGeometry().size();
    return {std::max(MinimumWidth, std::min(1100, available.width() * 9 / 10)),
            std::max(MinimumHeight, std::min(800, available.height() * 9 / 10))};
}

void TForm3::setPlacementRemembered(bool on) {
    m_placementRemembered = on;
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    setSizeGripEnabled(on);
    setMinimumSize(MinimumWidth, MinimumHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!on) {
        setWindowState(windowState() | Qt::WindowMaximized);
        fixMaximisedBorder();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (const std::optional<WindowPlacement> stored = readPlacement(*m_context.settings))
        m_placement->apply(*stored);
    else
        resize(defaultPlacementSize());
}

// Without the placement option the maximised window keeps its size: once the window manager
// has maximised it, that size is fixed.
void TForm3::fixMaximisedBorder() {
    if (m_placementRemembered || !isVisible() || !(windowState() & Qt::WindowMaximized))
        return;
    setFixedSize(size());
}

void TForm3::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        fixMaximisedBorder();
}

void TForm3::savePlacement() {
    reported([this] {
        if (m_placementRemembered)
            writePlacement(*m_context.settings, m_placement->placement());
        writeColumnWidths(*m_context.settings, m_grid->columnWidths());
    });
}

// --- commands -------------------------------------------------------------------------

void TForm3::toolBarClicked(LedgerToolBar::Button which) {
    using Button = LedgerToolBar::Button;
    switch (which) {
    case Button::Search:
        request(toolCommand(ToolWindowKind::Search));
        break;
    case Button::Filter:
        reported([this] {
            m_ledger.setFilterOn(m_toolBar->button(Button::Filter)->isChecked());
            m_ledger.ReCalc();
        });
        break;
    case Button::First:
    case Button::Prior:
    case Button::Next:
    case Button::Last:
        moveTo(which);
        break;
    case Button::Delete:
        confirmDelete();
        break;
    case Button::Write:
        reported([this] { writePendingEdit(); });
        break;
    case Button::Cancel:
        cancelPendingEdit();
        break;
    case Button::RowColour:
        chooseRowColour();
        break;
    case Button::Close:
        close();
        break;
    case Button::Calculator:
        request(toolCommand(ToolWindowKind::Calculator));
        break;
    case Button::Add:
    case Button::Settings:
    case Button::Chart:
        break; // their menus drop down
    }
    m_grid->setFocus();
}

void TForm3::moveTo(LedgerToolBar::Button which) {
    using Button = LedgerToolBar::Button;
    reported([this] { writePendingEdit(); });
    Table& table = m_ledger.table();
    if (!table.isOpen())
        return;
    switch (which) {
    case Button::First:
        table.first();
        break;
    case Button::Prior:
        table.prior();
        break;
    case Button::Next:
        table.next();
        break;
    case Button::Last:
        table.last();
        break;
    default:
        break;
    }
}

void TForm3::writePendingEdit() {
    m_grid->commitPendingEdit();
    Table& table = m_ledger.table();
    if (!table.isOpen())
        return;
    if (table.isUntouchedNewRow())
        table.cancel(); // a new row nobody filled in is not written
    else if (table.state() == Table::State::Edit || table.state() == Table::State::Insert)
        m_ledger.postRow();
}

void TForm3::cancelPendingEdit() {
    m_grid->cancelPendingEdit();
    Table& table = m_ledger.table();
    if (table.isOpen() && table.state() != Table::State::Browse)
        table.cancel();
}

void TForm3::undo() {
    undoOrRedo(true);
}

void TForm3::redo() {
    undoOrRedo(false);
}

void TForm3::undoOrRedo(bool back) {
    m_grid->commitPendingEdit();
    if (!m_ledger.table().isOpen())
        return;
    reported([&] { back ? m_ledger.undo() : m_ledger.redo(); });
    m_statusBar->setHiddenCount(countHiddenRows(m_ledger.table()));
    showCurrentRow();
    m_grid->setFocus();
}

void TForm3::confirmDelete() {
    MessageService& messages = *m_context.services.messages;
    Table& table = m_ledger.table();
    if (!table.isOpen() || table.isEmpty()) {
        messages.showMessage(emptyDatabaseMessage());
        return;
    }
    m_grid->cancelPendingEdit();
    TDeleteDialog dialog(formatDate(table.asDate(ledgerField::Date)), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DeleteResult result = deleteCurrentRow(m_ledger);
    if (!result.deleted) {
        messages.showMessage(result.message);
        return;
    }
    m_ledger.ReCalc();
}

void TForm3::chooseRowColour() {
    Table& table = m_ledger.table();
    if (!table.isOpen())
        return;
    m_grid->commitPendingEdit();
    const QColor initial =
        table.isEmpty() ? QColor(Qt::black)
                        : colorFromSetting(int(table.asInteger(ledgerField::Colour)), Qt::black);
    const QColor chosen = m_chooseColour(initial, this);
    reported([&] {
        if (chosen.isValid())
            setRowColour(table, settingFromColor(chosen));
        else
            writePendingEdit();
    });
}

void TForm3::chooseBackgroundColour() {
    const QColor chosen = m_chooseColour(m_grid->backgroundColour(), this);
    if (!chosen.isValid())
        return;
    m_grid->setBackgroundColour(chosen);
    reported([&] { writeGridBackground(m_section, chosen); });
}

void TForm3::request(const Command& command) {
    reported([this] { writePendingEdit(); });
    emit commandRequested(command);
}

// --- closing --------------------------------------------------------------------------

bool TForm3::closingChecks() {
    // A row that cannot be written (a full disk) keeps the window open with the row in it.
    try {
        writePendingEdit();
    } catch (const Error& error) {
        reportError(error);
        return false;
    }
    if (m_grid->hasRefusedEntry())
        return false;
    Table& table = m_ledger.table();
    if (table.isOpen() && !table.isReadOnly()) {
        MessageService* messages = m_context.services.messages;
        reported([&] {
            askMissingDates(
                table, today(),
                [messages](const QString& title, const QString& message, int icon) {
                    return messages->PolozDotaz(title, message, icon);
                },
                [messages](const QString& message) { messages->showMessage(message); });
        });
    }
    return true;
}

void TForm3::done(int result) {
    if (m_closed) {
        QDialog::done(result);
        return;
    }
    m_closing = true;
    if (!closingChecks()) {
        m_closing = false;
        return;
    }
    savePlacement();
    m_context.state->DtVisFalse();
    m_context.state->databaseHintPanel = {};
    m_closed = true;
    QDialog::done(result);
}

} // namespace zlatkor
