// Chart export: the chart as a picture file (BMP, PNG, SVG), on the clipboard and on paper.
#pragma once

#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;
class QRectF;

namespace zlatkor {

class ChartView;

enum class PictureFormat { Bmp, Png, Svg };

// The save dialog's filters, BMP first ("Obrázek *.BMP").
QStringList pictureFilters();
// The format of a chosen file: by its ending, else by the filter chosen in the dialog.
PictureFormat pictureFormatOf(const QString& path, const QString& selectedFilter);
// The name with the format's ending when it has none of the three endings.
QString withPictureEnding(const QString& path, PictureFormat format);

// Writes the chart at its size into `path` through a side file that replaces `path` only
// when complete. Returns the Czech message to show, empty on success.
QString saveChartPicture(ChartView& view, const QString& path, PictureFormat format);
// A Czech message about a picture that could not be written.
QString pictureNotSavedMessage(const QString& path, const QString& reason);

// The chart as a bitmap on the clipboard.
void copyChartToClipboard(const ChartView& view);

// The chart on one page of `printer`, as large as the page allows, keeping its proportions.
void printChart(ChartView& view, QPrinter& printer);
QRectF fittedOnPage(const QRectF& chart, const QRectF& page);

} // namespace zlatkor
