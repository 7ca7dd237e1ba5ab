/*
 * Runs the chart window: activation opens the data and, unless a stored flag says the chart
 * stands, fills the rows of the chosen kind and shows them. Bar, menu and shortcuts lead to the
 * same methods, and those act on the view or on the data module. Full screen, monochrome and the
 * hidden bar are kept as members, and applyToggles puts them onto each new chart. FormClose resets
 * the flag and releases the data, exactly once, whether the dialog is closed or merely destroyed.
 */
#include "charts/chart_window.h"

#include "charts/chart_export.h"
#include "charts/chart_view.h"
#include "charts/special_functions_window.h"
#include "command/app_state.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "storage/ledger_module.h"
#include "widgets/splash_picture.h"

#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

const QString FlagsSection = QStringLiteral("RunFrm");
const QString BuiltFlag = QStringLiteral("FrmGraf");
const QColor MonochromeGradientEnd(255, 255, 255);
// Used once monochrome is switched off again; the view's first, lighter grey does not return.
const QColor SilverGradientEnd(192, 192, 192);

// Default for m_chooseFile; an empty result means the user cancelled.
QString chooseFileByDialog(QWidget* parent, const QString& proposed, const QStringList& filters,
                           QString* selectedFilter) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit graf jako obrázek"),
                                        proposed, filters.join(QStringLiteral(";;")),
                                        selectedFilter);
}

bool choosePrinterByDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

TForm4::TForm4(TDataModule2& ledger, TDataModule23& second, SharedChartKind& kind,
               const WindowContext& context, QWidget* parent)
    : QDialog(parent), m_ledger(ledger), m_kind(kind), m_context(context), m_data(ledger, second),
      m_info(chartKindInfo(kind.GetTyp(), context.state->NazevGrafu)),
      m_chooseFile(chooseFileByDialog), m_choosePrinter(choosePrinterByDialog) {
    // The pointers are used without further checks from here on.
    Q_ASSERT(m_context.settings && m_context.state && m_context.services.messages);
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Graf Měsíce"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    if (settingsSection().readBool(QStringLiteral("Scr")))
        showSplash(splashPictureFile(m_context.settings->programFolder(),
                                     QStringLiteral("Prechod_Graf.png")));
    buildContents();
    connectParts();
    // The maximized state set next hides this size; it is what the window returns to when
    // restored.
    resize(900, 600);
    setWindowState(Qt::WindowMaximized);
    connect(&m_data, &ChartDataModule::busyChanged, this, [this](bool busy) { m_busy.set(busy); });
}

// Covers a window destroyed without passing through done, which would otherwise leave the flag set
// and the data open.
TForm4::~TForm4() {
    if (!m_closed)
        FormClose();
}

IniEntry TForm4::settingsSection() const {
    return m_context.settings->section();
}

void TForm4::buildContents() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolBar = new ChartToolBar(this);
    m_view = new ChartView(this);
    m_menu = new ChartMenu(this);
    column->addWidget(m_toolBar);
    column->addWidget(m_view, 1);
    // Makes the view emit customContextMenuRequested, which connectParts turns into the window's
    // menu.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    const std::pair<ChartMenu::Entry, QKeySequence> keys[] = {
        {ChartMenu::Export, QKeySequence(QStringLiteral("Ctrl+S"))},
        {ChartMenu::Copy, QKeySequence(QStringLiteral("Ctrl+C"))},
        {ChartMenu::Print, QKeySequence(QStringLiteral("Ctrl+P"))},
        {ChartMenu::StandardSize, QKeySequence(QStringLiteral("Ctrl+0"))},
        {ChartMenu::FullScreen, QKeySequence(QStringLiteral("F11"))},
    };
    for (const auto& [entry, key] : keys) {
        QAction* action = m_menu->entry(entry);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding the menu's actions to the window lets their shortcuts work while the menu is
        // closed.
        addAction(action);
    }
    // The zoom steps get their keys through the bar's buttons instead of menu actions.
    for (const auto& [button, key] : {std::pair{ChartToolBar::ZoomIn, QStringLiteral("Ctrl++")},
                                      std::pair{ChartToolBar::ZoomOut, QStringLiteral("Ctrl+-")}})
        m_toolBar->button(button)->setShortcut(QKeySequence(key));
}

void TForm4::connectParts() {
    connect(m_toolBar, &ChartToolBar::clicked, this, &TForm4::barClicked);
    connect(m_menu, &ChartMenu::triggered, this, &TForm4::menuTriggered);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_view->mapToGlobal(at)); });
    connect(m_view, &ChartView::doubleClicked, this, [this] { close(); });
    connect(m_view, &ChartView::dragZoomed, this, &TForm4::afterDragZoom);
}

void TForm4::barClicked(ChartToolBar::Button which) {
    switch (which) {
    case ChartToolBar::Menu: {
        QToolButton* button = m_toolBar->button(ChartToolBar::Menu);
        // Opens just below the button, at its left edge.
        m_menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        break;
    }
    case ChartToolBar::Copy:
        copyToClipboard();
        break;
    case ChartToolBar::Print:
        printChart();
        break;
    case ChartToolBar::StandardSize:
        standardSize();
        break;
    case ChartToolBar::ZoomIn:
        zoomIn();
        break;
    case ChartToolBar::ZoomOut:
        zoomOut();
        break;
    case ChartToolBar::FullScreen:
        toggleFullScreen();
        break;
    case ChartToolBar::Monochrome:
        toggleMonochrome();
        break;
    case ChartToolBar::Close:
    case ChartToolBar::ButtonCount:
        close();
        break;
    }
}

void TForm4::menuTriggered(ChartMenu::Entry which) {
    switch (which) {
    case ChartMenu::Close:
        close();
        break;
    case ChartMenu::Back:
    case ChartMenu::EntryCount:
        break; // the menu has closed; nothing else
    case ChartMenu::Export:
        exportPicture();
        break;
    case ChartMenu::Copy:
        copyToClipboard();
        break;
    case ChartMenu::Print:
        printChart();
        break;
    case ChartMenu::StandardSize:
        standardSize();
        break;
    case ChartMenu::FullScreen:
        toggleFullScreen();
        break;
    case ChartMenu::Monochrome:
        toggleMonochrome();
        break;
    case ChartMenu::HideBar:
        toggleButtonBar();
        break;
    case ChartMenu::Special:
        SpecFunClick();
        break;
    case ChartMenu::Balance:
        showBalance();
        break;
    }
}

// --- building ------------------------------------------------------------------------

bool TForm4::chartBuilt() const {
    // Kept in the settings rather than in a member, so other windows can reset it and so cause a
    // rebuild.
    return m_context.settings->registry(FlagsSection).readBool(BuiltFlag);
}

void TForm4::setChartBuilt(bool built) const {
    reported([&] { m_context.settings->registry(FlagsSection).writeBool(BuiltFlag, built); });
}

bool TForm4::event(QEvent* event) {
    // Runs on each activation, including the return from a message box or another window;
    // FormActivate decides whether there is anything to do.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm4::FormActivate() {
    // An error box shown during the build takes the activation away and gives it back, which would
    // start a second build inside the first.
    if (m_building || m_closed)
        return;
    // Done on every activation, even when the chart already stands.
    reported([this] { m_data.open(); });
    if (chartBuilt())
        return;
    m_building = true;
    ++m_builds;
    BusyCursor busy;
    busy.set(true);
    setWindowTitle(m_info.caption);
    // Starting state for all kinds; fill then takes the zoom buttons away for the pie and offers
    // the balance there.
    m_toolBar->setZoomEnabled(true);
    m_menu->setBalanceShown(false);
    fill(settingsSection().readBool(QStringLiteral("GrPol")));
    // After fill, because showPicture has just put up a new chart.
    applyToggles();
    // Also after a failure: the chart shows what was built, and coming back from the error
    // box must not build it again.
    setChartBuilt(true);
    m_building = false;
}

// Step 4 of the build: the rows of the kind into "NGraf.db" (or, for a line of single rows,
// straight from the ledger) and onto the chart.
void TForm4::fill(bool linePerRow) {
    ChartPicture picture{m_info.series, m_info.year, m_info.title, {}};
    // True only for the line over dates; the year line has its own filling below.
    const bool line = m_info.series == ChartSeries::Line && !m_info.year;
    // The special functions are offered only for charts drawn from the filled table, and not for
    // the year: a line of single rows reads the ledger directly.
    m_menu->setSpecialShown(!m_info.year && !(line && linePerRow));
    const bool pieOfTable = m_kind.GetTyp() == chartKind::Pie;
    m_menu->setBalanceShown(pieOfTable);
    if (pieOfTable)
        m_toolBar->setZoomEnabled(false);
    try {
        // Three ways to fill the table: year, running totals for a line, and single items for the
        // other kinds. A line of single rows matches none of them and needs no filling.
        if (m_info.year)
            m_data.NaplnRocniGraf();
        else if (line && !linePerRow)
            m_data.fillRunningTotals();
        else if (!line)
            m_data.NaplnPolozkyGrafu();
    } catch (const Error& error) {
        reportError(error);
    }
    // Also reached after a reported error: whatever points there are get drawn.
    picture.points = line && linePerRow ? m_data.sourcePoints() : m_data.points();
    m_view->showPicture(picture);
}

void TForm4::redraw() {
    // Takes series, title and year from the picture on show and replaces only the points, so it
    // suits any change of the table's rows within the same kind.
    ChartPicture picture = m_view->picture();
    picture.points = m_data.points();
    m_view->showPicture(picture);
    applyToggles();
}

void TForm4::showBalance() {
    try {
        m_data.fillBalance();
    } catch (const Error& error) {
        reportError(error);
    }
    // Also after an error, so that the chart matches what the table now holds.
    redraw();
}

QDialog* TForm4::SpecFunClick() {
    auto* special = new TFrmSpec(m_data, m_kind.GetTyp(), m_context, this);
    connect(special, &TFrmSpec::refilled, this, &TForm4::redraw);
    // Closing it armed the rebuild; the chart builds anew once it is the active window again.
    connect(special, &TFrmSpec::closedAndEmptied, this, [this] {
        // Waits until the closing has run its course. If this window is active by then, no further
        // activation event would come, so the build is started here; otherwise the next activation
        // does it.
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow())
                FormActivate();
        });
    });
    special->show();
    return special;
}

// --- zoom and toggles ----------------------------------------------------------------------

void TForm4::zoomIn() {
    // Checked here too, not only by greying the buttons, so that the pie keeps its size however
    // this is called.
    if (m_kind.GetTyp() == chartKind::Pie)
        return;
    // The running total is kept here because zoomToPercent expects an absolute size, not a step.
    m_zoomPercent += ZoomStep;
    m_view->zoomToPercent(m_zoomPercent);
}

void TForm4::zoomOut() {
    // A step that would end below SmallestZoom is refused whole; landing exactly on it is allowed.
    if (m_kind.GetTyp() == chartKind::Pie || m_zoomPercent - ZoomStep < SmallestZoom)
        return;
    m_zoomPercent -= ZoomStep;
    m_view->zoomToPercent(m_zoomPercent);
}

void TForm4::standardSize() {
    // Must go back together with the view, or the next step would start from the old size.
    m_zoomPercent = 100;
    m_view->resetZoom();
}

// A dragged zoom ends monochrome drawing; after one, monochrome is not offered any more.
void TForm4::afterDragZoom() {
    if (!m_monochrome) {
        // toggleMonochrome looks at the menu entry's state, so the entry has to be greyed along
        // with the button.
        m_menu->entry(ChartMenu::Monochrome)->setEnabled(false);
        m_toolBar->button(ChartToolBar::Monochrome)->setEnabled(false);
    }
    m_view->setMonochrome(false);
}

void TForm4::toggleFullScreen() {
    m_fullScreen = !m_fullScreen;
    // Only the full-screen bit changes on the way in; on the way out the window becomes maximized,
    // whatever it was before.
    setWindowState(m_fullScreen ? (windowState() | Qt::WindowFullScreen)
                                : ((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized));
    applyToggles();
}

void TForm4::toggleMonochrome() {
    if (!m_menu->entry(ChartMenu::Monochrome)->isEnabled())
        return;
    m_monochrome = !m_monochrome;
    // The zoom is undone in both directions, as dragging is not allowed in monochrome.
    standardSize();
    m_view->setGradientEnd(m_monochrome ? MonochromeGradientEnd : SilverGradientEnd);
    applyToggles();
}

void TForm4::toggleButtonBar() {
    m_barHidden = !m_barHidden;
    applyToggles();
}

// The toggles onto a (possibly new) chart, the bar and the menu's check marks.
void TForm4::applyToggles() {
    m_view->setMonochrome(m_monochrome);
    // Dragging a rectangle is for coloured charts with axes; the pie has none to zoom.
    m_view->setZoomAllowed(!m_monochrome && m_info.series != ChartSeries::Pie);
    // Sets the unchanged colour again so that the current chart's background is sure to have it.
    m_view->setGradientEnd(m_view->gradientEnd());
    m_toolBar->setVisible(!m_barHidden);
    m_menu->setToggles(m_fullScreen, m_monochrome, m_barHidden);
}

// --- pictures ------------------------------------------------------------------------------

void TForm4::exportPicture() {
    const QStringList filters = pictureFilters();
    // Preselects the first filter; the dialog overwrites it with the user's choice.
    QString selected = filters.first();
    const QString proposed =
        QDir(m_context.settings->programFolder()).filePath(m_info.pictureFileName);
    const QString chosen = m_chooseFile(this, proposed, filters, &selected);
    if (chosen.isEmpty())
        return;
    // Name and chosen filter together decide the format; the ending is then matched to it before
    // saving.
    const PictureFormat format = pictureFormatOf(chosen, selected);
    const QString message = saveChartPicture(*m_view, withPictureEnding(chosen, format), format);
    // An empty message stands for success.
    if (!message.isEmpty())
        m_context.services.messages->showMessage(message, MessageKind::Error);
}

void TForm4::copyToClipboard() {
    copyChartToClipboard(*m_view);
}

void TForm4::printChart() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(m_info.caption);
    // The qualification is needed because this member's name hides the free function that prints.
    if (m_choosePrinter(printer, this))
        zlatkor::printChart(*m_view, printer);
}

// --- closing -------------------------------------------------------------------------------

void TForm4::done(int result) {
    // Closing the visible dialog and pressing Esc both arrive here through reject, so this is the
    // usual way to FormClose.
    if (!m_closed)
        FormClose();
    QDialog::done(result);
}

void TForm4::FormClose() {
    // Set first, so that activations arriving during the steps below build nothing.
    m_closed = true;
    // Otherwise the next chart window would find the flag set and stay empty.
    setChartBuilt(false);
    // From here on the kind is gone, which is why the code below asks m_info.year.
    m_kind.clear();
    m_busy.set(false);
    reported([this] { m_data.close(); });
    // Charts of one table selected their table in the ledger: the open database window gets
    // its own back. The year charts selected none, so there is nothing to give back.
    if (m_context.settings->databaseWindowOpen()) {
        if (!m_info.year)
            reported([this] { m_ledger.ZpetSoubor(); });
    } else {
        // With no database window open nobody else needs the ledger's table, so it is closed.
        m_ledger.table().close();
    }
}

} // namespace zlatkor
