// BackgroundWidget: a widget that paints the shared window background behind its children.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zlatkor {

class WindowBackground;

class BackgroundWidget : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundWidget(WindowBackground* background, QWidget* parent = nullptr);

    WindowBackground* background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<WindowBackground> m_background;
};

} // namespace zlatkor
