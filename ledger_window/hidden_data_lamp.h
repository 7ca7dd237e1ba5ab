// HiddenDataLamp: the tool bar's lamp, red when the current row has hidden data, green otherwise.
#pragma once

#include <QWidget>

namespace zlatkor {

class HiddenDataLamp : public QWidget {
    Q_OBJECT
public:
    static inline const QString Hint = QStringLiteral(
        "Led Indikátor Skryté položky|Rozsvítí se (červeně) obsahuje-li skrytá položka data");

    explicit HiddenDataLamp(QWidget* parent = nullptr);

    void setLit(bool lit);
    bool isLit() const { return m_lit; }
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_lit = false;
};

} // namespace zlatkor
