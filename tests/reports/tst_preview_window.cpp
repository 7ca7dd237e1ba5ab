// The print commands open the preview of the right table; the preview prints, asks for the
// printer and saves a PDF; the database window's export entries reach the exports.
#include "command/app_state.h"
#include "ledger_window/ledger_menus.h"
#include "platform/error_report.h"
#include "reports/module/report_form.h"
#include "reports/page_view.h"
#include "reports/preview_window.h"
#include "reports/report_openers.h"
#include "storage/data_folders.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/reports/ledger_rows_fixture.h"
#include "tests/support/fake_dispatcher.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace zlatkor;
using zlatkor::test::fileBytes;
using zlatkor::test::pdfPageCount;

namespace {

// Answers the save dialogs with the paths queued, an empty text (cancel) when none is left.
struct FakeSaveDialogs {
    QList<SaveFileRequest> asked;
    QStringList answers;
    SaveFileChooser chooser() {
        return [this](QWidget*, const SaveFileRequest& request) {
            asked << request;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
};

// The window context the openers are handed, with a main window of its own.
struct PrintHost {
    PrintHost() : settings(QDir::currentPath()) {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
        context.owner = &owner;
        fakes.clock.setToday(QDate(2009, 2, 3));
    }
    TFrmPrw* preview() const { return owner.findChild<TFrmPrw*>(); }

    test::FakeServices fakes;
    ProgramSettings settings;
    AppState state;
    QWidget owner;
    WindowContext context;
};

} // namespace

class TestPreviewWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printCommandsOpenTheirReports_data();
    void printCommandsOpenTheirReports();
    void closingThePreviewClosesTheReport();
    void emptyTableShowsNoPage();
    void printing_data();
    void printing();
    void printWithoutAPrinterAsksForOne();
    void printerThatCannotStart();
    void saveAsPdf();
    void pdfNames_data();
    void pdfNames();
    void databaseWindowExports_data();
    void databaseWindowExports();

private:
    TFrmPrw* openPreview(const Command& command);

    std::unique_ptr<test::TempProgramFolder> m_folder;
    std::unique_ptr<PrintHost> m_host;
    test::FakeDispatcher m_dispatcher;
    FakeSaveDialogs m_dialogs;
    QStringList m_errors;
};

void TestPreviewWindow::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    setErrorReporter([this](const QString& message) { m_errors << message; });
}

void TestPreviewWindow::init() {
    m_folder = std::make_unique<test::TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_host = std::make_unique<PrintHost>();
    m_dialogs = FakeSaveDialogs();
    m_errors.clear();
    reports::registerOpeners(m_dispatcher, m_host->context, nullptr, m_dialogs.chooser());
}

void TestPreviewWindow::cleanup() {
    m_host.reset(); // the previews with their owner
    m_folder.reset();
}

TFrmPrw* TestPreviewWindow::openPreview(const Command& command) {
    m_dispatcher.run(command);
    return m_host->preview();
}

void TestPreviewWindow::printCommandsOpenTheirReports_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("month %d", m) << monthPrintCommand(m) << monthFileName(m) << monthName(m);
    for (int group = 1; group <= 2; ++group)
        for (int n = 1; n <= 12; ++n) {
            const QString name = QStringLiteral("Databáze %1.%2").arg(group).arg(n);
            QTest::addRow("group %d database %d", group, n)
                << recordPrintCommand(group, n, name) << recordFileName(group, n) << name;
        }
}

// Above the other windows, not modal, maximised, page 1 at 100 %.
void TestPreviewWindow::printCommandsOpenTheirReports() {
    QFETCH(Command, command);
    QFETCH(QString, file);
    QFETCH(QString, title);
    test::writeRows(file, test::householdRows(3));
    TFrmPrw* preview = openPreview(command);
    QVERIFY(preview);
    QCOMPARE(QFileInfo(preview->report().table().filePath()).fileName(), file);
    QCOMPARE(preview->report().title(), title);
    QCOMPARE(preview->document().rowCount(), 3);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Náhled před tiskem"));
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isModal());
    QVERIFY(preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(preview->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(preview->pageView()->zoom(), 1.0);
    QCOMPARE(preview->scrollArea()->verticalScrollBar()->value(), 0);
    QCOMPARE(preview->pageLabelText(), QStringLiteral("Strana 1 z 1"));
    QCOMPARE(preview->printer().docName(), title);
}

void TestPreviewWindow::closingThePreviewClosesTheReport() {
    test::writeRows(QStringLiteral("Leden.db"), test::householdRows(80));
    QPointer<TFrmPrw> preview = openPreview(monthPrintCommand(1));
    QVERIFY(preview);
    QCOMPARE(preview->pageLabelText(), QStringLiteral("Strana 1 z 2"));
    QPointer<const QObject> report(&preview->report());
    preview->action(QStringLiteral("Zavrit"))->trigger();
    QTRY_VERIFY(!preview);
    QVERIFY(!report);
}

void TestPreviewWindow::emptyTableShowsNoPage() {
    TFrmPrw* preview = openPreview(recordPrintCommand(1, 4, QStringLiteral("Auto")));
    QVERIFY(preview);
    QCOMPARE(preview->document().pageCount(), 0);
    for (const char* name : {"Tisk", "NastaveniTisku", "UlozitPdf"})
        QVERIFY2(!preview->action(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(preview->action(QStringLiteral("Zavrit"))->isEnabled());
    QVERIFY(preview->pageLabelText().contains(QStringLiteral("žádnou stranu")));
}

void TestPreviewWindow::printing_data() {
    QTest::addColumn<int>("from"); // 0: every page
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    QTest::newRow("whole report") << 0 << 0 << 1 << 2;
    QTest::newRow("page 2 only") << 2 << 2 << 1 << 1;
    QTest::newRow("range beyond the last page") << 2 << 9 << 1 << 1;
    QTest::newRow("two copies") << 0 << 0 << 2 << 4;
}

// Through Qt's printer, here one that prints into a PDF file.
void TestPreviewWindow::printing() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(int, pages);
    test::writeRows(QStringLiteral("Leden.db"), test::householdRows(80));
    TFrmPrw* preview = openPreview(monthPrintCommand(1));
    QVERIFY(preview);
    const QString path = m_folder->filePath(QStringLiteral("tisk.pdf"));
    QPrinter& printer = preview->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    printer.setCopyCount(copies);
    preview->action(QStringLiteral("Tisk"))->trigger();
    QCOMPARE(pdfPageCount(fileBytes(path)), pages);
    QVERIFY(m_host->fakes.messages.messages().isEmpty());
}

// The printer dialog first; printing only when it asks to print.
void TestPreviewWindow::printWithoutAPrinterAsksForOne() {
    test::writeRows(QStringLiteral("Leden.db"), test::householdRows(3));
    TFrmPrw* preview = openPreview(monthPrintCommand(1));
    QVERIFY(preview);
    const QString path = m_folder->filePath(QStringLiteral("tisk.pdf"));
    preview->printer().setOutputFormat(QPrinter::PdfFormat);
    preview->printer().setOutputFileName(QString());
    int asked = 0;
    bool answer = false;
    preview->setPrintSetup([&](QPrinter& printer, int pageCount, QWidget*) {
        ++asked;
        if (pageCount != 1)
            return false;
        printer.setOutputFileName(path);
        return answer;
    });
    preview->action(QStringLiteral("Tisk"))->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(path));
    answer = true;
    preview->action(QStringLiteral("NastaveniTisku"))->trigger();
    QCOMPARE(asked, 2);
    QCOMPARE(pdfPageCount(fileBytes(path)), 1);
}

void TestPreviewWindow::printerThatCannotStart() {
    test::writeRows(QStringLiteral("Leden.db"), test::householdRows(3));
    TFrmPrw* preview = openPreview(monthPrintCommand(1));
    QVERIFY(preview);
    const QString path = m_folder->filePath(QStringLiteral("chybi/tisk.pdf"));
    preview->printer().setOutputFormat(QPrinter::PdfFormat);
    preview->printer().setOutputFileName(path);
    preview->action(QStringLiteral("Tisk"))->trigger();
    QCOMPARE(m_host->fakes.messages.messageTexts(),
             QStringList{QStringLiteral("Sestavu nelze vytisknout do souboru %1.").arg(path)});
    QVERIFY(!QFile::exists(path));
}

void TestPreviewWindow::saveAsPdf() {
    test::writeRows(QStringLiteral("Zaznam4.db"), test::householdRows(80));
    TFrmPrw* preview = openPreview(recordPrintCommand(1, 4, QStringLiteral("Auto")));
    QVERIFY(preview);
    const QString path = m_folder->filePath(QStringLiteral("auto.pdf"));
    const QString folder = m_folder->filePath(QStringLiteral("slozka.pdf"));
    QVERIFY(QDir().mkpath(folder));
    m_dialogs.answers = {QString(), path, folder};

    QVERIFY(!preview->saveAsPdf()); // cancelled
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_dialogs.asked.size(), 1);
    const SaveFileRequest& request = m_dialogs.asked.first();
    QCOMPARE(request.title, QStringLiteral("Uložit jako PDF"));
    QCOMPARE(request.suggestedName, QStringLiteral("Auto.pdf"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));

    QVERIFY(preview->saveAsPdf());
    const QByteArray pdf = fileBytes(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPageCount(pdf), 2);

    QVERIFY(!preview->saveAsPdf()); // a folder of that name
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().startsWith(QStringLiteral("Soubor %1 nelze zapsat: ").arg(folder)),
             qPrintable(m_errors.first()));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestPreviewWindow::pdfNames_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("month") << "Leden"
                           << "Leden.pdf";
    QTest::newRow("slash and colon") << "Chata/Zahrada: 2009"
                                     << "Chata_Zahrada_ 2009.pdf";
    QTest::newRow("blank") << "  "
                           << "Sestava.pdf";
    QTest::newRow("hidden file") << ".auto"
                                 << "Sestava.auto.pdf";
}

void TestPreviewWindow::pdfNames() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(pdfFileRequest(title).suggestedName, name);
}

void TestPreviewWindow::databaseWindowExports_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("month, TXT") << 0 << "ExportTxt"
                                << "Uložit obsah jako TXT soubor"
                                << "TXT" << QByteArray("5.1.2009   N\xE1jem");
    QTest::newRow("record, TXT") << 1 << "UlozitTxt"
                                 << "Uložit obsah jako TXT soubor"
                                 << "TXT" << QByteArray("5.1.2009   N\xE1jem");
    QTest::newRow("HTML") << 1 << "ExportHtml"
                          << "Exportovat do HTML"
                          << "htm"
                          << QByteArray("<HTML>\r\n<HEAD>\r\n<TITLE>Zlatkor : Auto</TITLE>");
    QTest::newRow("CSV") << 0 << "ExportCsv"
                         << "Exportovat do CSV"
                         << "csv"
                         << QByteArray("\xEF\xBB\xBF"
                                       "Datum;Informa\xC4\x8Dn\xC3\xAD text;");
}

// From the grid menu through the dispatcher into the file; a cancelled dialog writes nothing.
void TestPreviewWindow::databaseWindowExports() {
    QFETCH(int, kind);
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, starts);
    m_folder.reset(); // the fixture makes its own program folder
    test::LedgerFixture fixture;
    fixture.host.state.JmenoDatabaze = QStringLiteral("Auto");
    fixture.addRows({{QStringLiteral("Nájem"), QDate(2009, 1, 5), -5400}});
    test::FakeDispatcher dispatcher;
    reports::registerOpeners(dispatcher, fixture.host.context(), &fixture.ledger,
                             m_dialogs.chooser());
    QVERIFY(fixture.open(kind));
    connect(fixture.window.get(), &TForm3::commandRequested, fixture.window.get(),
            [&dispatcher](const Command& command) { dispatcher.run(command); });
    QAction* entry = fixture.window->menus()->action(action);
    QVERIFY(entry);
    QVERIFY(fixture.window->menus()->gridMenu(kind)->actions().contains(entry));
    const QString path = fixture.folder.filePath(QStringLiteral("vystup"));

    entry->trigger(); // cancelled
    QVERIFY(!QFile::exists(path));
    m_dialogs.answers = {path};
    entry->trigger();
    QCOMPARE(m_dialogs.asked.size(), 2);
    QCOMPARE(m_dialogs.asked.last().title, title);
    QCOMPARE(m_dialogs.asked.last().defaultSuffix, suffix);
    QVERIFY2(fileBytes(path).startsWith(starts), fileBytes(path).left(80).constData());
    fixture.window->close();
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_preview_window.moc"
