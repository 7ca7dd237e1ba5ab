#include "reports/preview_window.h"

#include "platform/error_report.h"
#include "platform/message_service.h"
#include "reports/module/report_form.h"
#include "reports/module/report_output.h"
#include "reports/page_view.h"
#include "widgets/busy_cursor.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

// Resources of a static library are registered by hand, outside any namespace.
static void initReportIcons() {
    Q_INIT_RESOURCE(report_icons);
}

namespace zlatkor {

TFrmPrw::TFrmPrw(std::unique_ptr<TForm24> report, const WindowContext& context,
                 SaveFileChooser chooseFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_report(std::move(report)),
      m_document(&m_report->document()), m_context(context), m_chooseFile(std::move(chooseFile)),
      m_printSetup(runPrintDialog), m_printer(QPrinter::HighResolution) {
    initReportIcons();
    setObjectName(QStringLiteral("FrmPrw"));
    setWindowTitle(QStringLiteral("Náhled před tiskem"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_printer.setDocName(m_report->title());
    buildContents();
}

TFrmPrw::~TFrmPrw() = default;

QAction* TFrmPrw::addButton(const QString& name, const QString& text, const QString& icon,
                            const QString& keys) {
    auto* a = new QAction(QIcon(QStringLiteral(":/reports/icons/%1.png").arg(icon)), text, this);
    a->setObjectName(name);
    a->setShortcut(QKeySequence(keys));
    a->setToolTip(text); // the hint
    a->setStatusTip(text);
    addAction(a);
    return a;
}

void TFrmPrw::buildContents() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Nastroje"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(22, 22));
    QAction* close = addButton(QStringLiteral("Zavrit"), QStringLiteral("Zavřít"),
                               QStringLiteral("system-log-out"), QStringLiteral("Esc"));
    QAction* print = addButton(QStringLiteral("Tisk"), QStringLiteral("Tisk"),
                               QStringLiteral("document-print"), QStringLiteral("Ctrl+P"));
    QAction* setup = addButton(QStringLiteral("NastaveniTisku"), QStringLiteral("Nastavení tisku"),
                               QStringLiteral("printer"), QStringLiteral("Ctrl+Shift+P"));
    QAction* pdf = addButton(QStringLiteral("UlozitPdf"), QStringLiteral("Uložit jako PDF"),
                             QStringLiteral("document-save-as"), QStringLiteral("Ctrl+S"));
    bar->addActions({close, print, setup, pdf});
    bar->addSeparator();
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("Strana"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    column->addWidget(bar);

    m_pages = new PageView(*m_document, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Nahled"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_pages);
    m_scroll->verticalScrollBar()->setSingleStep(40);
    column->addWidget(m_scroll, 1);
    m_scroll->setFocus();

    const bool hasPages = m_document->pageCount() > 0;
    print->setEnabled(hasPages);
    setup->setEnabled(hasPages);
    pdf->setEnabled(hasPages);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(print, &QAction::triggered, this, &TFrmPrw::print);
    connect(setup, &QAction::triggered, this, &TFrmPrw::printSetup);
    connect(pdf, &QAction::triggered, this, &TFrmPrw::saveAsPdf);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TFrmPrw::showCurrentPage);
    showCurrentPage();
}

QAction* TFrmPrw::action(const QString& objectName) const {
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

QString TFrmPrw::pageLabelText() const {
    return m_pageLabel->text();
}

void TFrmPrw::showCurrentPage() {
    const int count = m_document->pageCount();
    if (count == 0) {
        m_pageLabel->setText(QStringLiteral("Databáze je prázdná, sestava nemá žádnou stranu"));
        return;
    }
    // The page that fills the upper part of the view.
    const int y = m_scroll->verticalScrollBar()->value() + m_scroll->viewport()->height() / 3;
    m_pageLabel->setText(QStringLiteral("Strana %1 z %2").arg(m_pages->pageAt(y) + 1).arg(count));
}

bool TFrmPrw::printerChosen() const {
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        return !m_printer.outputFileName().isEmpty();
    return m_printer.isValid() && !m_printer.printerName().isEmpty();
}

void TFrmPrw::print() {
    if (m_document->pageCount() == 0)
        return;
    if (!printerChosen()) {
        printSetup();
        return;
    }
    printNow();
}

void TFrmPrw::printSetup() {
    if (m_document->pageCount() == 0)
        return;
    if (m_printSetup(m_printer, m_document->pageCount(), this))
        printNow();
}

void TFrmPrw::printNow() {
    int first = 1;
    int last = m_document->pageCount();
    if (m_printer.printRange() == QPrinter::PageRange && m_printer.fromPage() > 0) {
        first = m_printer.fromPage();
        last = m_printer.toPage() > 0 ? m_printer.toPage() : last;
    }
    // A printer that cannot make copies itself gets each copy painted.
    const int copies = m_printer.supportsMultipleCopies() ? 1 : m_printer.copyCount();
    BusyCursor busy;
    busy.set(true);
    const bool printed = paintReport(*m_document, m_printer, first, last, copies);
    busy.set(false);
    if (printed || !m_context.services.messages)
        return;
    const QString message =
        m_printer.outputFileName().isEmpty()
            ? QStringLiteral("Sestavu nelze vytisknout: tiskárna „%1“ není dostupná.")
                  .arg(m_printer.printerName())
            : QStringLiteral("Sestavu nelze vytisknout do souboru %1.")
                  .arg(QDir::toNativeSeparators(m_printer.outputFileName()));
    m_context.services.messages->showMessage(message, MessageKind::Error);
}

bool TFrmPrw::saveAsPdf() {
    if (m_document->pageCount() == 0)
        return false;
    const QString path = m_chooseFile(this, pdfFileRequest(m_report->title()));
    if (path.isEmpty())
        return false;
    BusyCursor busy;
    busy.set(true);
    try {
        writeReportPdf(*m_document, path);
    } catch (const Error& error) {
        busy.set(false);
        reportError(error);
        return false;
    }
    return true;
}

bool runPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Nastavení tisku"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zlatkor
