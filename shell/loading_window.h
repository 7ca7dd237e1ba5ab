// TFormLoad: the loading window shown while the program creates its modules and windows.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace zlatkor {

// Borderless, on top and centred; a drawn picture, the version, "Otevírá se..." and the
// progress `Gauge2` (with the hidden `Gauge` in step with it).
class TFormLoad : public QWidget {
    Q_OBJECT
public:
    explicit TFormLoad(const QString& version, QWidget* parent = nullptr);

    void setSteps(int count);
    // One step further, painted at once.
    void advance();

    QLabel* VerzePg() const { return m_verzePg; }
    QProgressBar* Gauge2() const { return m_gauge2; }
    QProgressBar* Gauge() const { return m_gauge; }

    void showCentred();

private:
    QLabel* m_verzePg;
    QProgressBar* m_gauge2;
    QProgressBar* m_gauge;
};

} // namespace zlatkor
