// Chart kinds: the kind codes of the chart window and what each one draws and is called.
#pragma once

#include <QString>

namespace zlatkor {

// The kind codes (`TForm4.Graf`); the column chart of one table has the empty code.
namespace chartKind {
inline const QString Line = QStringLiteral("Krivkovy");
inline const QString Column = QString();
inline const QString Column3D = QStringLiteral("Sl3D");
inline const QString Pie = QStringLiteral("KOLAC");
inline const QString YearLine = QStringLiteral("RKrivkovy");
inline const QString YearColumn = QStringLiteral("RSloupcovy");
inline const QString YearColumn3D = QStringLiteral("RSloupcovy3D");
inline const QString YearPie = QStringLiteral("RKOLAC");
} // namespace chartKind

// The four series of the chart; exactly one is active.
enum class ChartSeries { Line, Area, Bar, Pie };

struct ChartKindInfo {
    ChartSeries series = ChartSeries::Area;
    bool year = false;       // twelve month totals rather than the rows of one table
    QString caption;         // the window's caption
    QString title;           // the chart's title
    QString pictureFileName; // default name of the saved picture
};

// What kind `code` draws for the chart named `name` (`NazevGrafu`); an unknown code is
// taken for the column chart, as the empty one.
ChartKindInfo chartKindInfo(const QString& code, const QString& name);

// The shared kind code of all chart windows: set by the chart commands (`Graf`), read by
// the window and the special functions (`GetTyp`), emptied when a chart window closes.
class SharedChartKind {
public:
    void Graf(const QString& code) { m_code = code; }
    const QString& GetTyp() const { return m_code; }
    void clear() { m_code.clear(); }

private:
    QString m_code;
};

} // namespace zlatkor
