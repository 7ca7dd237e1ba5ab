// GradientButton: the large picture button of the main window, painted with a shared ButtonLook.
#pragma once

#include <QAbstractButton>
#include <QPointer>

namespace zlatkor {

class ButtonLook;

// The caption's trailing blanks are part of it and push the text to the left.
// The hint is "short|long": the short part pops up over the button, the long part
// is offered for the status bar while the mouse is over it.
class GradientButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 130;
    static constexpr int DefaultHeight = 50;

    explicit GradientButton(ButtonLook* look, const QString& caption = QString(),
                            QWidget* parent = nullptr);

    ButtonLook* look() const { return m_look; }

    void setHint(const QString& hint);
    QString hint() const { return m_hint; }
    QString longHint() const;

    bool isHovered() const { return m_hovered; }
    // Where the caption is drawn, trailing blanks included.
    QRect captionRect() const;
    QColor textColor() const;

    QSize sizeHint() const override;

signals:
    // The mouse came over the button: the long hint belongs in the status bar.
    void hovered(const QString& longHint);
    void unhovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect contentRect() const;
    QFont captionFont() const;
    void paintFace(QPainter& p);
    void paintBevel(QPainter& p);
    void paintCaption(QPainter& p);

    QPointer<ButtonLook> m_look;
    QString m_hint;
    bool m_hovered = false;
};

} // namespace zlatkor
