// PageView: the report's pages one below the other on a grey desk, as paper looks on screen.
#pragma once

#include <QWidget>

namespace zlatkor {

class ReportDocument;

// Paints only the pages in sight; the document's pages are laid out already.
class PageView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Gap = 16; // pixels around and between pages

    explicit PageView(const ReportDocument& document, QWidget* parent = nullptr);

    // 1.0 shows the paper at its real size on the screen.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    // Where page `index` (0-based) lies in the view, and the page that holds `y` (or the
    // nearest one); -1 without pages.
    QRect pageRect(int index) const;
    int pageAt(int y) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelsPerUnit() const;
    QSize pagePixels() const;

    const ReportDocument& m_document;
    double m_zoom = 1.0;
};

} // namespace zlatkor
