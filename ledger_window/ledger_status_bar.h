// LedgerStatusBar: the database window's six-panel status bar.
#pragma once

#include <QStatusBar>
#include <QTimer>

#include <array>

class QLabel;

namespace zlatkor {

// 0 caption, 1 hints, 2 "<n> skrytých", 3 "123" with Num Lock on, 4 "ABC" with Caps Lock
// on, 5 today's date.
class LedgerStatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum Panel { CaptionPanel, HintPanel, HiddenPanel, NumLockPanel, CapsLockPanel, DatePanel };
    static constexpr int PanelCount = 6;

    explicit LedgerStatusBar(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    QLabel* panel(int panel) const { return m_panels[size_t(panel)]; }

    void setHiddenCount(int count); // "<n> skrytých"
    void refreshLockKeys();

private:
    std::array<QLabel*, PanelCount> m_panels{};
    QTimer m_lockPoll;
};

} // namespace zlatkor
