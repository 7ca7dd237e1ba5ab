// Report output: the report's pages onto a printer or into a PDF file.
#pragma once

#include <QString>

class QPagedPaintDevice;

namespace zlatkor {

class ReportDocument;

// Paints pages `first` … `last` (1-based, both included, kept within the report) on `device`,
// one device page each, `copies` times in a row; the device is set to A4 portrait with the
// report's margins, and a device whose printable area is smaller gets the pages scaled down
// to fit. A report without pages paints nothing. False when painting could not start.
bool paintReport(const ReportDocument& document, QPagedPaintDevice& device, int first, int last,
                 int copies = 1);

// The whole report as a PDF file, replacing `path` only once it is complete. Throws
// zlatkor::Error when the file cannot be written or the report has no page.
void writeReportPdf(const ReportDocument& document, const QString& path);

} // namespace zlatkor
