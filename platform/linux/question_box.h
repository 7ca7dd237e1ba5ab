// TDotaz: the program's own yes/no question box shown by PolozDotaz.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace zlatkor {

class TDotaz : public QDialog {
    Q_OBJECT
public:
    enum class Opening { Animated, Immediate };

    TDotaz(const QString& title, const QString& message, int iconKind,
           Opening opening = Opening::Animated, QWidget* parent = nullptr);

    int iconKind() const { return m_iconKind; } // after the fall-back of unknown kinds

    static constexpr int OpenedHeight = 94;
    static constexpr int HeightStep = 10;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void grow();

    int m_iconKind;
    int m_finalHeight = OpenedHeight;
    Opening m_opening;
    QWidget* m_body;
    QTimer* m_growth;
};

} // namespace zlatkor
