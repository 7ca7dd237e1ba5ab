// GradientHeading: the converter's heading, white bold text on a blue colour gradient.
#pragma once

#include <QWidget>

namespace zlatkor {

class GradientHeading : public QWidget {
    Q_OBJECT
public:
    explicit GradientHeading(const QString& text, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont headingFont() const;
    QString m_text;
};

} // namespace zlatkor
