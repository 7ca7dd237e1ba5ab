// WindowBackground: the one background shared by the program's windows, a gradient or a tiled
// texture.
#pragma once

#include "widgets/gradient_cache.h"

#include <QImage>
#include <QObject>
#include <QPixmap>

class QPainter;

namespace zlatkor {

// Every window paints from the same object, so a change shows in all of them at once.
class WindowBackground : public QObject {
    Q_OBJECT
public:
    // The values of the key `FrmZobr`.
    enum class Form { GradientForm = 0, TextureForm = 1 };

    explicit WindowBackground(QObject* parent = nullptr);

    Form form() const { return m_form; }
    void setForm(Form form);
    // False for a `FrmZobr` value other than 0 or 1; the form is then unchanged.
    bool setFormCode(int code);

    const Gradient& gradient() const { return m_gradient; }
    void setGradient(const Gradient& gradient);

    const QImage& texture() const { return m_texture; }
    // Only stores the picture; the form decides whether it is shown.
    void setTexture(const QImage& texture);

    // Paints `rect` of a surface; a texture is tiled from the surface's origin, never stretched.
    void paint(QPainter& painter, const QRect& rect);

signals:
    void changed();

private:
    Form m_form = Form::GradientForm;
    Gradient m_gradient;
    QImage m_texture;
    QPixmap m_tile;
    GradientCache m_cache;
};

} // namespace zlatkor
