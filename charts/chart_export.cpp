/*
 * Turns a chart view into a picture file, a clipboard image or a printed page. One table ties each
 * format to its ending and dialog filter, and the lookups by format, ending and filter text all
 * read it. Saving writes into a QSaveFile, checks for errors and only then commits, so a failure
 * leaves an existing file at the path as it was and returns a message. BMP, PNG and the clipboard
 * take the view's pictureImage, while SVG and paper render the view again through a painter.
 */
#include "charts/chart_export.h"

#include "charts/chart_view.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace zlatkor {

namespace {

struct FormatInfo {
    PictureFormat format;
    const char* ending; // also Qt's image format name
    const char* filter;
};

// The order here is the order of the dialog's filters, and the first entry is the fallback of
// infoOf.
const FormatInfo Formats[] = {
    {PictureFormat::Bmp, "bmp", "Obrázek *.BMP (*.BMP *.bmp)"},
    {PictureFormat::Png, "png", "Obrázek *.PNG (*.PNG *.png)"},
    {PictureFormat::Svg, "svg", "Obrázek *.SVG (*.SVG *.svg)"},
};

const FormatInfo& infoOf(PictureFormat format) {
    for (const FormatInfo& info : Formats) {
        if (info.format == format)
            return info;
    }
    return Formats[0];
}

const FormatInfo* infoOfEnding(const QString& path) {
    // Only the part after the last dot counts, in any case: "graf.2024.PNG" gives "png".
    const QString ending = QFileInfo(path).suffix().toLower();
    for (const FormatInfo& info : Formats) {
        if (ending == QLatin1String(info.ending))
            return &info;
    }
    return nullptr;
}

QString reasonOf(const QSaveFile& file) {
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("soubor nelze vytvořit (složka je jen pro čtení nebo neexistuje)");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("zápis selhal (disk je možná plný)");
    default:
        return QStringLiteral("zápis selhal");
    }
}

void renderSvg(ChartView& view, QSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    const QSize size = view.viewport()->size();
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(view.picture().title);
    // Declared after the generator, so it is destroyed first and ends the SVG before the caller
    // looks at the file's error.
    QPainter painter(&svg);
    view.render(&painter, QRectF(QPointF(0, 0), size), view.viewport()->rect());
}

} // namespace

QStringList pictureFilters() {
    QStringList filters;
    for (const FormatInfo& info : Formats)
        filters << QString::fromUtf8(info.filter);
    return filters;
}

PictureFormat pictureFormatOf(const QString& path, const QString& selectedFilter) {
    // A known ending wins over the filter: "a.svg" stays SVG even with the PNG filter chosen.
    if (const FormatInfo* info = infoOfEnding(path))
        return info->format;
    for (const FormatInfo& info : Formats) {
        if (selectedFilter == QString::fromUtf8(info.filter))
            return info.format;
    }
    return PictureFormat::Bmp;
}

QString withPictureEnding(const QString& path, PictureFormat format) {
    if (infoOfEnding(path))
        return path;
    // An unknown ending is kept as part of the name: "graf.2024" saved as PNG becomes
    // "graf.2024.png".
    return path + QLatin1Char('.') + QLatin1String(infoOf(format).ending);
}

QString pictureNotSavedMessage(const QString& path, const QString& reason) {
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QStringLiteral("Obrázek grafu nelze uložit do souboru „%1“: %2.")
        .arg(QFileInfo(path).fileName(), reason);
}

QString saveChartPicture(ChartView& view, const QString& path, PictureFormat format) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return pictureNotSavedMessage(path, reasonOf(file));
    bool written = true;
    if (format == PictureFormat::Svg) {
        renderSvg(view, file);
    } else {
        QImageWriter writer(&file, infoOf(format).ending);
        written = writer.write(view.pictureImage());
    }
    // renderSvg returns nothing, so for SVG the file's own error is the only sign of a failed
    // write.
    if (!written || file.error() != QFileDevice::NoError) {
        // The reason is read first because cancelWriting sets a write error of its own.
        const QString reason = reasonOf(file);
        file.cancelWriting();
        return pictureNotSavedMessage(path, reason);
    }
    if (!file.commit())
        return pictureNotSavedMessage(path, reasonOf(file));
    return QString();
}

void copyChartToClipboard(const ChartView& view) {
    QGuiApplication::clipboard()->setImage(view.pictureImage());
}

QRectF fittedOnPage(const QRectF& chart, const QRectF& page) {
    if (chart.isEmpty() || page.isEmpty())
        return page;
    // The tighter side decides: a chart of 800 x 400 on a page of 1000 x 1000 gets min(1.25, 2.5),
    // so it becomes 1000 x 500 with 250 free above and below.
    const double scale = std::min(page.width() / chart.width(), page.height() / chart.height());
    QRectF fitted(0, 0, chart.width() * scale, chart.height() * scale);
    fitted.moveCenter(page.center());
    return fitted;
}

void printChart(ChartView& view, QPrinter& printer) {
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF target = fittedOnPage(view.viewport()->rect(), QRectF(QPointF(0, 0), page.size()));
    view.render(&painter, target, view.viewport()->rect());
}

} // namespace zlatkor
