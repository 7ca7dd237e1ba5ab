// TFrmBudik: the alarm settings window — the time, the message, the sound and the switch.
#pragma once

#include "command/window_context.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zlatkor {

class AlarmClock;

class TFrmBudik : public QDialog {
    Q_OBJECT
public:
    // Returns the chosen file, or an empty text when the user cancelled.
    using SoundChooser = std::function<QString(QWidget* parent)>;

    // `switchOn` turns the switch on as the window opens ("Zobrazit budík").
    TFrmBudik(AlarmClock& alarm, const WindowContext& context, bool switchOn,
              QWidget* parent = nullptr);

    QSpinBox* hourField() const { return m_hour; }
    QSpinBox* minuteField() const { return m_minute; }
    QLineEdit* messageField() const { return m_text; }
    QLineEdit* soundField() const { return m_fileName; }
    QPushButton* switchButton() const { return m_switch; }
    QPushButton* currentTimeButton() const { return m_current; }
    QPushButton* chooseSoundButton() const { return m_choose; }
    QLabel* clockLabel() const { return m_clock; }

    void setSoundChooser(SoundChooser chooser) { m_chooser = std::move(chooser); }

    void VypinacOn();
    void VypinacOff();
    void AktualniClick();
    void chooseSound();

private:
    void buildContents(QWidget* content);
    QWidget* buildTimeRow(QWidget* content);
    QWidget* buildNotice(QWidget* content);
    void FormCreate(bool switchOn);
    void setSwitchShown(bool on);

    AlarmClock& m_alarm;
    const WindowContext m_context;
    SoundChooser m_chooser;
    QSpinBox* m_hour = nullptr;
    QSpinBox* m_minute = nullptr;
    QLineEdit* m_text = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_choose = nullptr;
    QPushButton* m_current = nullptr;
    QPushButton* m_switch = nullptr;
    QLabel* m_clock = nullptr;
};

} // namespace zlatkor
