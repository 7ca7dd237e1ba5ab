// PictureLayer: the main window's background picture `Pozadi`, stretched over the client area.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace zlatkor {

class PictureLayer : public QWidget {
    Q_OBJECT
public:
    explicit PictureLayer(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QPixmap m_scaled; // the picture at the layer's last size
};

} // namespace zlatkor
