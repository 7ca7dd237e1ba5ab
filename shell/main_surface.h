// MainSurface: the main window's client area: background layers, status bar and pull-out start
// menu.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStatusBar;

namespace zlatkor {

class BackgroundLayer;
class PictureLayer;
class StartMenu;

// Lays its parts out on every resize: the layers fill it, the status bar, the strip
// `ActiveMenu`, the "Menu" button and the panel `StartMenu` are anchored to its bottom.
// The "Menu" button shows while the mouse is over the status bar or the strip and
// hides over the background; a click on the background closes the panel.
class MainSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr int StatusBarHeight = 20;
    static constexpr int MenuButtonHeight = 27;

    explicit MainSurface(QWidget* parent = nullptr);

    PictureLayer* pozadi() const { return m_pozadi; }
    BackgroundLayer* fillBckg1() const { return m_fillBckg1; }
    QStatusBar* statusBar() const { return m_statusBar; }
    QLabel* panel(int index) const { return index == 0 ? m_panel0 : m_panel1; }
    QWidget* activeMenu() const { return m_activeMenu; }
    QPushButton* startButton() const { return m_startBtn; }
    StartMenu* startMenu() const { return m_startMenu; }

    void setStatusBarShown(bool shown);
    void openStartMenu();
    // "Storno": the panel and the "Menu" button go.
    void closeStartMenu();

signals:
    void contextMenuRequested(const QPoint& globalPos);
    void startMenuOpened();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createStatusBar();
    void anchorToBottom();

    PictureLayer* m_pozadi;
    BackgroundLayer* m_fillBckg1;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    QWidget* m_activeMenu;
    QPushButton* m_startBtn;
    StartMenu* m_startMenu;
};

} // namespace zlatkor
