/*
 * Translates a kind code and a chart name into the series to draw and the texts that go with it.
 * The codes are compared one after another, and one of two helpers builds the result, depending on
 * whether the chart covers one table or the year.
 */
#include "charts/module/chart_kinds.h"

namespace zlatkor {

namespace {

// Charts of one table: the caption stem (the main window's `JmenoGrafu`, `JmenoGrafu2`,
// `JmenoGrafu3`) and the picture's prefix.
ChartKindInfo tableChart(ChartSeries series, const QString& stem, const QString& prefix,
                         const QString& name) {
    // For the line kind and the name "Leden" the caption is "Křivkový Graf - Leden", the title
    // "Leden" and the picture "KGraf_Leden.bmp".
    return {series, false, stem + name, name, prefix + name + QStringLiteral(".bmp")};
}

ChartKindInfo yearChart(ChartSeries series, const QString& caption, const QString& picture) {
    // The caption doubles as the title; the chart name plays no part in year charts.
    return {series, true, caption, caption, picture};
}

} // namespace

ChartKindInfo chartKindInfo(const QString& code, const QString& name) {
    const QString line = QStringLiteral("Křivkový Graf - ");
    const QString column = QStringLiteral("Sloupcový Graf - ");
    if (code == chartKind::Line)
        return tableChart(ChartSeries::Line, line, QStringLiteral("KGraf_"), name);
    if (code == chartKind::Column3D)
        return tableChart(ChartSeries::Bar, column, QStringLiteral("SGraf_"), name);
    if (code == chartKind::Pie)
        return tableChart(ChartSeries::Pie, QStringLiteral("Koláčový Graf - "),
                          QStringLiteral("KlGraf_"), name);
    if (code == chartKind::YearLine)
        return yearChart(ChartSeries::Line, QStringLiteral("Křivkový roční Graf"),
                         QStringLiteral("KRGraf.bmp"));
    if (code == chartKind::YearColumn)
        return yearChart(ChartSeries::Area, QStringLiteral("Sloupcový roční Graf"),
                         QStringLiteral("SlRGraf.bmp"));
    if (code == chartKind::YearColumn3D)
        return yearChart(ChartSeries::Bar, QStringLiteral("Sloupcový roční Graf 3D"),
                         QStringLiteral("Sl3DRGraf.bmp"));
    if (code == chartKind::YearPie)
        return yearChart(ChartSeries::Pie, QStringLiteral("Koláčový roční Graf"),
                         QStringLiteral("KlRGraf.bmp"));
    // Reached by the empty column code and by unknown ones. It shares caption stem and picture
    // prefix with the 3D column kind, and differs from it in the series.
    return tableChart(ChartSeries::Area, column, QStringLiteral("SGraf_"), name);
}

} // namespace zlatkor
