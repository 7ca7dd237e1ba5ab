#include "shell/main_window.h"

#include "command/app_state.h"
#include "guard/guard_openers.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "settings_dialog/module/theme_keys.h"
#include "settings_dialog/module/theme_reader.h"
#include "shell/button_layout.h"
#include "shell/caption_buttons.h"
#include "shell/hint_router.h"
#include "shell/large_buttons.h"
#include "shell/main_menus.h"
#include "shell/main_surface.h"
#include "shell/main_window_tray.h"
#include "shell/move_mode.h"
#include "shell/picture_layer.h"
#include "shell/start_menu.h"
#include "widgets/background_layer.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/gradient_caption.h"
#include "widgets/window_background.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>

namespace zlatkor {

namespace {

const QString Section = QStringLiteral("Nastaveni");

QString defaultChooseFile(QWidget* parent, const QString& title, const QString& filters) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filters);
}

} // namespace

QString THlavni_Formular::backgroundFilters() {
    // Qt separates the patterns of one filter by blanks.
    return QStringLiteral("Všechny (*.jpeg *.jpg *.dib *.gif *.bmp *.emf *.wmf);;"
                          "JPEG Soubory (*.jpeg);;"
                          "JPEG Soubory (*.jpg);;"
                          "Device Independent Bitmap (*.dib);;"
                          "GIF Soubory (*.gif);;"
                          "Bitmapy (*.bmp);;"
                          "Enhanced Metafiles (*.emf);;"
                          "Metafiles (*.wmf);;"
                          "Všechny Soubory (*.*)");
}

THlavni_Formular::THlavni_Formular(const MainWindowContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_ini(context.settings->section(Section)) {
    Q_ASSERT(m_context.settings && m_context.state && m_context.services.messages);
    if (!m_context.chooseBackgroundFile)
        m_context.chooseBackgroundFile = defaultChooseFile;
    if (!m_context.systemTrayAvailable)
        m_context.systemTrayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;
    setObjectName(QStringLiteral("Hlavni_Formular"));
    setWindowTitle(QStringLiteral("Zlatkor"));
    m_ini.setErrorHandler([](const QString&) {}); // missing keys are applied as they come
    createParts();
    createButtons();
    connectMenus();
    FormCreate();
}

THlavni_Formular::~THlavni_Formular() {
    FormDestroy();
}

void THlavni_Formular::createParts() {
    m_menus = new MainMenus(this, *m_context.settings);
    m_surface = new MainSurface(this);
    setCentralWidget(m_surface);
    m_caption = GradientCaption::attachTo(this);
    m_captionButtons = new CaptionButtons(this, m_caption);
    m_buttonLook = new ButtonLook(this);
    m_windowBackground = new WindowBackground(this);
    m_moveMode = new MoveMode(m_surface->fillBckg1(), this);
    m_tray = new MainWindowTray(
        this, m_menus->trayMenu(), [this] { return m_ini.readBool(QStringLiteral("TrayIcon1")); },
        [this](bool visible) { m_menus->setRestoreEntryVisible(visible); });
    StartMenu* start = m_surface->startMenu();
    start->setRowMenus(StartMenu::Months, m_menus->monthDropDown(), m_menus->monthChartDropDown());
    start->setRowMenus(StartMenu::Group1, m_menus->groupDropDown(1),
                       m_menus->groupChartDropDown(1));
    start->setRowMenus(StartMenu::Group2, m_menus->groupDropDown(2),
                       m_menus->groupChartDropDown(2));
    connect(m_surface, &MainSurface::startMenuOpened, this, [this, start] {
        start->setGroupCaption(StartMenu::Group1, largeButton(4)->text());
        start->setGroupCaption(StartMenu::Group2, largeButton(9)->text());
    });
    connect(m_surface, &MainSurface::contextMenuRequested, this,
            [this](const QPoint& at) { m_menus->contextMenu()->popup(at); });
    connect(m_captionButtons, &CaptionButtons::ownScreenSaverClicked, this,
            &THlavni_Formular::ownScreenSaverRequested);
    connect(m_captionButtons, &CaptionButtons::systemScreenSaverClicked, this,
            &THlavni_Formular::systemScreenSaverRequested);
}

void THlavni_Formular::createButtons() {
    for (int n = 1; n <= LargeButtonCount; ++n) {
        const LargeButtonText text = largeButtonText(n);
        auto* button = new GradientButton(m_buttonLook, text.caption, m_surface);
        button->setObjectName(QStringLiteral("AHMButton%1").arg(n));
        button->setHint(text.hint);
        connect(button, &GradientButton::clicked, this, [this, n] { largeButtonClicked(n); });
        m_buttons[n - 1] = button;
    }
    // The bottom parts stay above buttons dragged down to them.
    m_surface->statusBar()->raise();
    m_surface->startButton()->raise();
}

void THlavni_Formular::connectMenus() {
    connect(m_menus, &MainMenus::commandTriggered, this, &THlavni_Formular::menuCommand);
    connect(
        m_menus, &MainMenus::groupButtonCaptionChanged, this,
        [this](int group, const QString& text) { largeButton(group == 1 ? 4 : 9)->setText(text); });
}

void THlavni_Formular::FormCreate() {
    // Each write fails on its own; the version never depends on the settings file.
    reported([this] { m_ini.writeBool(QStringLiteral("StaraDat"), true); });
    state().VerzeProgramu = AppState::Version;
    state().VerzeWindows = AppState::WindowsVersion;
    reported([this] { clearWindowFlags(); });
    reported([this] {
        if (m_context.nastavitPolozky)
            m_context.nastavitPolozky(*m_menus);
    });
    state().PrvniKresleniHotovo = false;
    state().DtVisFalse();
    reported([this] {
        const ProgramSettings& settings = *m_context.settings;
        m_ini.writeString(QStringLiteral("Directory"), settings.settingsFile());
        m_ini.writeString(QStringLiteral("ParentDirectory"),
                          settings.programFolder() + QDir::separator());
    });
    reported([this] { showPreviousYearMenu(); });
    showByKeys();
    reported([this] { applyStartupLook(m_ini, *this, *m_context.services.messages); });
    m_menus->setConsumptionMenuVisible(m_ini.readBool(QStringLiteral("Esp")));
    m_menus->setWaterEntryVisible(m_ini.readBool(QStringLiteral("Voda")));
    m_menus->setElectricityEntryVisible(m_ini.readBool(QStringLiteral("Elekt")));
    m_menus->setGasEntryVisible(m_ini.readBool(QStringLiteral("Plyn")));
    m_captionButtons->setShown(m_ini.readBool(QStringLiteral("TlPr")));
    guard::switchOnSystemScreenSaver(m_context.services.screenSaver);
    applyHints();
    m_hintRouter = new HintRouter([this](const QString& hint) { ShowHint(hint); }, this);
}

void THlavni_Formular::clearWindowFlags() {
    Registry flags = m_context.settings->registry(QStringLiteral("RunFrm"));
    flags.writeBool(QStringLiteral("RunFrm"), false);
    flags.writeBool(QStringLiteral("FrmGraf"), false);
}

void THlavni_Formular::showPreviousYearMenu() {
    if (!previousYearFolderExists())
        return; // stays hidden as designed
    setPreviousYearMenuWanted(m_ini.readBool(QStringLiteral("StaraDat01")));
}

bool THlavni_Formular::previousYearFolderExists() const {
    return QDir(m_context.settings->programFolder()).exists(QStringLiteral("Data/Data01"));
}

void THlavni_Formular::setPreviousYearMenuWanted(bool wanted) {
    const bool shown = wanted && previousYearFolderExists();
    if (shown && m_context.nastavJmenaStareDatabaze)
        m_context.nastavJmenaStareDatabaze(*m_menus);
    m_menus->setPreviousYearMenuVisible(shown);
}

void THlavni_Formular::showByKeys() {
    const bool months = m_ini.readBool(QStringLiteral("DatabazeMesic"));
    const bool group1 = m_ini.readBool(QStringLiteral("DatabazeUzv"));
    const bool group2 = m_ini.readBool(QStringLiteral("DatabazeUzv2"));
    m_menus->setMonthMenuVisible(months);
    m_menus->setGroupMenuVisible(1, group1);
    m_menus->setGroupMenuVisible(2, group2);
    StartMenu* start = m_surface->startMenu();
    start->setRowVisible(StartMenu::Months, months);
    start->setRowVisible(StartMenu::Group1, group1);
    start->setRowVisible(StartMenu::Group2, group2);
}

void THlavni_Formular::applyHints() {
    const QString hint = QStringLiteral("Verze ") + state().VerzeProgramu;
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_surface),
                       static_cast<QWidget*>(m_surface->pozadi()),
                       static_cast<QWidget*>(m_surface->fillBckg1())}) {
        w->setToolTip(hint);
        w->setStatusTip(hint);
    }
}

void THlavni_Formular::FormActivate() {
    setWindowTitle(QStringLiteral("Zlatkor ") + state().VerzeProgramu);
    applyHints();
}

void THlavni_Formular::FormPaint() {
    if (state().PrvniKresleniHotovo)
        return;
    state().PrvniKresleniHotovo = true;
    if (m_ini.readBool(QStringLiteral("HAct")) && m_context.passwordPrompt &&
        !m_context.passwordPrompt()) {
        close(); // ends the program; nothing else of the start runs
        return;
    }
    if (m_ini.readBool(QStringLiteral("Tipy")) && m_context.tipOfTheDay)
        m_context.tipOfTheDay();
    m_tray->applyKey();
}

void THlavni_Formular::FormDestroy() {
    if (m_positionsWritten)
        return;
    m_positionsWritten = true;
    reported([this] {
        for (int n = 1; n <= LargeButtonCount; ++n) {
            m_ini.writeInteger(buttonPositionKey(n, u'L'), largeButton(n)->x());
            m_ini.writeInteger(buttonPositionKey(n, u'T'), largeButton(n)->y());
        }
    });
}

void THlavni_Formular::ShowHint(const QString& hint) {
    if (state().databaseWindowShows() && state().databaseHintPanel)
        state().databaseHintPanel(hint);
    else
        setStatusText(hint);
}

void THlavni_Formular::setStatusText(const QString& text) {
    m_surface->panel(1)->setText(text);
}

void THlavni_Formular::NactiVzhled(const QString& themeFile) {
    reported([&] {
        ThemeReader theme(themeFile, m_ini.section(), themeFallbackFiles(*m_context.settings));
        zlatkor::NactiVzhled(theme, m_ini, *this, *m_context.services.messages);
    });
    keepButtonsInside();
}

void THlavni_Formular::keepButtonsInside() {
    if (!m_surface->isVisible())
        return; // a window not laid out yet has no area to keep them in
    const QSize area = m_surface->size();
    for (GradientButton* button : m_buttons)
        if (!QRect(QPoint(0, 0), area).contains(button->geometry()))
            button->move(keptInside(button->geometry(), area));
}

void THlavni_Formular::CoRychloTl(bool shown) {
    zlatkor::CoRychloTl(shown, m_ini, *this);
}

void THlavni_Formular::largeButtonClicked(int n) {
    if (m_moveMode->takeClick(largeButton(n)))
        return;
    switch (n) {
    case 1:
        emit systemScreenSaverRequested();
        break;
    case 2:
        emit shutDownRequested();
        break;
    case 3:
        dropDown(n, m_menus->monthDropDown());
        break;
    case 4:
        dropDown(n, m_menus->groupDropDown(1));
        break;
    case 5:
        dropDown(n, m_menus->monthChartDropDown());
        break;
    case 6:
        dropDown(n, m_menus->groupChartDropDown(1));
        break;
    case 7:
        close();
        break;
    case 8:
        emit ownScreenSaverRequested();
        break;
    case 9:
        dropDown(n, m_menus->groupDropDown(2));
        break;
    case 10:
        dropDown(n, m_menus->groupChartDropDown(2));
        break;
    case 11:
        emit commandRequested(toolCommand(ToolWindowKind::Addresses));
        break;
    case 12:
        emit commandRequested(toolCommand(ToolWindowKind::PhoneList));
        break;
    default:
        break;
    }
}

void THlavni_Formular::dropDown(int n, QMenu* menu) {
    GradientButton* button = largeButton(n);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void THlavni_Formular::menuCommand(const Command& command) {
    switch (command.kind) {
    case CommandKind::MoveMode:
        setMoveModeOn(command.checked);
        break;
    case CommandKind::CentreButtons:
        centreButtons();
        break;
    case CommandKind::BackgroundNone:
        reported([this] { backgroundNone(); });
        break;
    case CommandKind::BackgroundOpen:
        reported([this] { backgroundOpen(); });
        break;
    case CommandKind::CloseProgram:
        close();
        break;
    case CommandKind::RestoreFromTray:
        m_tray->restore();
        break;
    default:
        emit commandRequested(command);
        break;
    }
}

void THlavni_Formular::setMoveModeOn(bool on) {
    m_moveMode->setOn(on);
    m_menus->setMoveModeChecked(on);
}

void THlavni_Formular::centreButtons() {
    const int w = m_surface->width();
    for (int n = 1; n <= LargeButtonCount; ++n)
        largeButton(n)->move(centredButtonPosition(n, w));
}

void THlavni_Formular::backgroundNone() {
    m_surface->pozadi()->hide();
    m_ini.writeBool(QStringLiteral("PozadiBckg1"), false);
}

void THlavni_Formular::backgroundOpen() {
    const QString previous = QDir::currentPath();
    const QString file =
        m_context.chooseBackgroundFile(this, BackgroundDialogTitle, backgroundFilters());
    QDir::setCurrent(previous);
    if (file.isEmpty())
        return;
    const QImage picture = readPictureOrReport(file);
    if (picture.isNull())
        return;
    const QString path = QFileInfo(file).absoluteFilePath();
    m_surface->pozadi()->setPicture(picture);
    m_ini.writeString(QStringLiteral("PozadiPath"), path);
    m_context.services.messages->showMessage(QStringLiteral("Soubor se bude načítat ze ") + path +
                                             QStringLiteral("\n Cesta Nastavena..."));
    m_ini.writeBool(QStringLiteral("PozadiBckg1"), true);
    m_surface->pozadi()->show();
}

// AppearanceTarget

void THlavni_Formular::setLargeButtonVisible(int n, bool visible) {
    largeButton(n)->setVisible(visible);
}

void THlavni_Formular::setLargeButtonPosition(int n, const QPoint& pos) {
    largeButton(n)->move(pos);
}

Gradient THlavni_Formular::buttonGradient() const {
    return m_buttonLook->gradient();
}

void THlavni_Formular::setButtonGradient(const Gradient& gradient) {
    m_buttonLook->setGradient(gradient);
}

Gradient THlavni_Formular::windowGradient() const {
    return m_windowBackground->gradient();
}

void THlavni_Formular::setWindowGradient(const Gradient& gradient) {
    m_windowBackground->setGradient(gradient);
}

void THlavni_Formular::setWindowTexture(const QImage& texture) {
    m_windowBackground->setTexture(texture);
}

void THlavni_Formular::setWindowForm(int form) {
    m_windowBackground->setFormCode(form);
}

void THlavni_Formular::setMenuXVisible(bool visible) {
    m_menus->setExitMenuVisible(visible);
}

void THlavni_Formular::setStatusBarVisible(bool visible) {
    m_surface->setStatusBarShown(visible);
}

void THlavni_Formular::setGradientCaption(bool on, const QColor& startColor) {
    m_caption->setCaptionOn(on);
    m_caption->setStartColor(startColor);
    m_captionButtons->followCaption();
}

Gradient THlavni_Formular::backgroundGradient() const {
    return m_surface->fillBckg1()->gradient();
}

void THlavni_Formular::setGradientBackground(bool shown, const Gradient& gradient) {
    m_surface->fillBckg1()->setGradient(gradient);
    m_moveMode->setGradientBackgroundShown(shown);
}

void THlavni_Formular::setPictureBackgroundVisible(bool visible) {
    m_surface->pozadi()->setVisible(visible);
}

void THlavni_Formular::setPictureBackground(const QImage& picture) {
    m_surface->pozadi()->setPicture(picture);
}

// Events

bool THlavni_Formular::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void THlavni_Formular::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Dialogs of the first paint must not open inside painting.
    if (!state().PrvniKresleniHotovo)
        QTimer::singleShot(0, this, &THlavni_Formular::FormPaint);
}

void THlavni_Formular::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        m_context.systemTrayAvailable())
        QTimer::singleShot(0, m_tray, &MainWindowTray::hideIntoTray);
}

void THlavni_Formular::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace zlatkor
