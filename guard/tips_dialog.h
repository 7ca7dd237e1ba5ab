// TFrmTipy: the tip of the day, one tip at a time chosen at random.
#pragma once

#include "guard/module/tips.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zlatkor {

class ProgramSettings;

// The check box starts with `Tipy` and writes every change of it back there at once.
class TFrmTipy : public QDialog {
    Q_OBJECT
public:
    TFrmTipy(const ProgramSettings& settings, const QStringList& tips, guard::TipChooser choose,
             QWidget* parent = nullptr);

    QLabel* tipLabel() const { return m_tip; }
    QCheckBox* showAtStart() const { return m_showAtStart; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* nextButton() const { return m_next; }

    void showNextTip(); // "Další Tip"

private:
    const ProgramSettings& m_settings;
    QStringList m_tips;
    guard::TipChooser m_choose;
    QLabel* m_tip = nullptr;
    QCheckBox* m_showAtStart = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace zlatkor
