// TForm45: the transition picture shown for about two seconds before a tool window opens.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

namespace zlatkor {

// A borderless white window on top of the others, centred on the screen, with a raised bevel
// around the picture stretched over it. It closes itself on the third tick of its timer; a
// picture that could not be loaded leaves it white for the same time.
class TForm45 : public QDialog {
    Q_OBJECT
public:
    static constexpr int TickMs = 700;
    static constexpr int ClosingTick = 3;

    // The picture file of a name the commands carry ("Cal" → "Prechod_Cal.png").
    static QString pictureFile(const QString& name);

    explicit TForm45(const QImage& picture, QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    int ticks() const { return m_ticks; }
    const QTimer& timer() const { return m_timer; }

    // One tick of the timer; the third closes the window.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QTimer m_timer;
    int m_ticks = 0; // counted from the window's creation
};

} // namespace zlatkor
