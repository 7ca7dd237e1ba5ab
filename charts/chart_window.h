// TForm4: the chart window over one ledger table or over the year.
#pragma once

#include "charts/chart_menu.h"
#include "charts/chart_tool_bar.h"
#include "charts/module/chart_data_module.h"
#include "charts/module/chart_kinds.h"
#include "command/window_context.h"
#include "widgets/busy_cursor.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QPrinter;

namespace zlatkor {

class ChartView;
class IniEntry;
class TDataModule2;
class TDataModule23;

// Created for one chart with the kind in `kind` and the name in `NazevGrafu`; builds the chart
// in "NGraf.db" on activation unless the registry flag `FrmGraf` says it is built; on closing
// empties "NGraf.db", clears the flag and the kind and gives the ledger back.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    // The save dialog: the chosen file, empty when cancelled; `selectedFilter` in and out.
    using FileChooser = std::function<QString(QWidget* parent, const QString& proposed,
                                              const QStringList& filters, QString* selectedFilter)>;
    // The printer-setup dialog: true after OK.
    using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

    static constexpr int ZoomStep = 20;
    static constexpr int SmallestZoom = 20;

    TForm4(TDataModule2& ledger, TDataModule23& second, SharedChartKind& kind,
           const WindowContext& context, QWidget* parent = nullptr);
    ~TForm4() override;

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

    // Builds the chart unless `FrmGraf` is set; runs on every activation.
    void FormActivate();
    // Draws the rows of "NGraf.db" as they are now (after the special functions).
    void redraw();

    // The commands of the bar and the menu.
    void zoomIn();
    void zoomOut();
    void standardSize();
    void toggleFullScreen();
    void toggleMonochrome();
    void toggleButtonBar();
    void exportPicture();
    void copyToClipboard();
    void printChart();
    void showBalance();
    QDialog* SpecFunClick(); // the special functions window, shown and not modal

    const ChartKindInfo& kindInfo() const { return m_info; }
    int zoomPercent() const { return m_zoomPercent; }
    ChartView* view() const { return m_view; }
    ChartToolBar* toolBar() const { return m_toolBar; }
    ChartMenu* menu() const { return m_menu; }
    ChartDataModule& data() { return m_data; }
    int builds() const { return m_builds; }

    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    void buildContents();
    void connectParts();
    void barClicked(ChartToolBar::Button which);
    void menuTriggered(ChartMenu::Entry which);
    void fill(bool linePerRow);
    void afterDragZoom();
    void applyToggles();
    void FormClose();
    bool chartBuilt() const;
    void setChartBuilt(bool built) const;
    IniEntry settingsSection() const;

    TDataModule2& m_ledger;
    SharedChartKind& m_kind;
    WindowContext m_context;
    ChartDataModule m_data;
    ChartKindInfo m_info;
    ChartToolBar* m_toolBar = nullptr;
    ChartView* m_view = nullptr;
    ChartMenu* m_menu = nullptr;
    FileChooser m_chooseFile;
    PrinterChooser m_choosePrinter;
    BusyCursor m_busy;
    int m_zoomPercent = 100;
    int m_builds = 0;
    bool m_fullScreen = false;
    bool m_monochrome = false;
    bool m_barHidden = false;
    bool m_building = false;
    bool m_closed = false;
};

} // namespace zlatkor
