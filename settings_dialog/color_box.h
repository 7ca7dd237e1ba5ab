// ColorBox: a colour box of the settings dialog — the sixteen named colours and its "Jiná" button.
#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

namespace zlatkor {

// The box lists the named colours; a colour of no name shows as an extra first item. The
// "Jiná" button always shows the box's colour. `picked` reports a colour the user chose,
// in the box or through "Jiná"; setting the colour from code reports nothing.
class ColorBox : public QWidget {
    Q_OBJECT
public:
    // Returns the chosen colour, or an invalid one when the user cancelled.
    using ColorChooser = std::function<QColor(QWidget* parent, const QColor& initial)>;

    explicit ColorBox(ColorChooser chooser, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QComboBox* box() const { return m_box; }
    QPushButton* otherButton() const { return m_other; }

signals:
    void picked(const QColor& color);

private:
    void fill();
    void chooseOther();
    void boxActivated(int index);

    ColorChooser m_chooser;
    QComboBox* m_box;
    QPushButton* m_other;
    QColor m_color = Qt::black;
    bool m_hasCustomItem = false;
};

} // namespace zlatkor
