// TFrmPrw: the print preview of a report, with printing, the printer dialog and a PDF copy.
#pragma once

#include "command/window_context.h"
#include "reports/save_file_chooser.h"

#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QScrollArea;

namespace zlatkor {

class PageView;
class ReportDocument;
class TForm24;

// Not modal and above the other windows; deletes itself when closed, and the report with it,
// which closes the report's table.
class TFrmPrw : public QWidget {
    Q_OBJECT
public:
    // The printer dialog: printer, copies and page range of `pageCount` pages; true when the
    // user asked to print.
    using PrintSetup = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;

    TFrmPrw(std::unique_ptr<TForm24> report, const WindowContext& context,
            SaveFileChooser chooseFile, QWidget* parent = nullptr);
    ~TFrmPrw() override;

    void setPrintSetup(PrintSetup setup) { m_printSetup = std::move(setup); }

    const TForm24& report() const { return *m_report; }
    const ReportDocument& document() const { return *m_document; }
    QPrinter& printer() { return m_printer; }
    PageView* pageView() const { return m_pages; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QAction* action(const QString& objectName) const;
    // "Strana 1 z 2": the page at the top of the view.
    QString pageLabelText() const;

    // The buttons: "Zavřít" is close().
    void print();      // "Tisk": on the chosen printer; without one, the printer dialog first
    void printSetup(); // "Nastavení tisku": the printer dialog, then printing
    bool saveAsPdf();  // "Uložit jako PDF"; true when the file was written

private:
    QAction* addButton(const QString& name, const QString& text, const QString& icon,
                       const QString& keys);
    void buildContents();
    bool printerChosen() const;
    void printNow();
    void showCurrentPage();

    std::unique_ptr<TForm24> m_report;
    const ReportDocument* m_document;
    WindowContext m_context;
    SaveFileChooser m_chooseFile;
    PrintSetup m_printSetup;
    QPrinter m_printer;
    PageView* m_pages = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_pageLabel = nullptr;
};

// Qt's print dialog, limited to `pageCount` pages.
bool runPrintDialog(QPrinter& printer, int pageCount, QWidget* parent);

} // namespace zlatkor
