// TFrmBudikActive: the ringing alarm — its message on top of every window and its sound
// every two seconds until "OK".
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

namespace zlatkor {

class SoundPlayer;
struct WindowContext;

class TFrmBudikActive : public QDialog {
    Q_OBJECT
public:
    static constexpr int SoundInterval = 2000; // ms

    // `message` empty shows "Budík !"; `soundFile` goes to the context's sound player as it is.
    TFrmBudikActive(const QString& message, const QString& soundFile, const WindowContext& context,
                    QWidget* parent = nullptr);

    QLabel* messageLabel() const { return m_message; }
    QPushButton* okButton() const { return m_ok; }
    bool isSounding() const;

    void ring(); // one sound, as the timer does

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_soundFile;
    SoundPlayer& m_sound;
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer* m_timer;
};

} // namespace zlatkor
