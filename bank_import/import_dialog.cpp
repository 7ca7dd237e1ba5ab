#include "bank_import/import_dialog.h"

#include "bank_import/csv_mapping_dialog.h"
#include "bank_import/module/csv_mapping_store.h"
#include "bank_import/module/statement_file.h"
#include "bank_import/preview_model.h"
#include "platform/error.h"
#include "platform/message_service.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>

namespace zlatkor {

QString chooseStatementWithDialog(QWidget* parent) {
    // Statements are downloaded from the bank's web pages: the download folder first.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Import výpisu z banky"), start,
                                        QStringLiteral("Výpisy z banky (*.gpc *.abo *.xml *.csv)"));
}

std::optional<CsvMapping> askCsvMappingWithDialog(const QByteArray& bytes, const CsvMapping& start,
                                                  QWidget* parent) {
    TFrmMapovaniCsv dialog(bytes, start, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.mapping();
}

TFrmImportVypisu::TFrmImportVypisu(const ImportTarget& target, MessageService& messages,
                                   StatementChooser choose, CsvMappingAsker askMapping,
                                   QWidget* parent)
    : QDialog(parent), m_target(target), m_messages(messages), m_choose(std::move(choose)),
      m_askMapping(std::move(askMapping)), m_model(new PreviewModel(this)) {
    setObjectName(QStringLiteral("FrmImportVypisu"));
    setWindowTitle(
        target.onlyMonth > 0
            ? QStringLiteral("Import výpisu z banky – %1").arg(monthName(target.onlyMonth))
            : QStringLiteral("Import výpisu z banky"));
    build();
    clearPreview();
    m_chooseButton->setFocus();
}

TFrmImportVypisu::~TFrmImportVypisu() = default;

void TFrmImportVypisu::build() {
    m_file = new QLineEdit(this);
    m_file->setReadOnly(true);
    m_file->setFocusPolicy(Qt::NoFocus); // shows the file; the button chooses it
    m_file->setPlaceholderText(
        QStringLiteral("Zvolte soubor s výpisem (GPC, ABO, camt.053 XML, CSV)"));
    m_chooseButton = new QPushButton(QStringLiteral("&Vybrat soubor..."), this);
    m_columnsButton = new QPushButton(QStringLiteral("Sloupce &CSV..."), this);
    auto* fileLabel = new QLabel(QStringLiteral("&Soubor:"), this);
    fileLabel->setBuddy(m_chooseButton);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_chooseButton);
    fileRow->addWidget(m_columnsButton);

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("Zdroj"));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 1000);
    m_progress->setFormat(QStringLiteral("Čtení výpisu… %p %"));
    m_progress->hide();

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Nahled"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(false);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const std::pair<int, int> widths[] = {
        {PreviewModel::Month, 110},  {PreviewModel::Date, 90},        {PreviewModel::Text, 250},
        {PreviewModel::Amount, 120}, {PreviewModel::Supplement, 290}, {PreviewModel::Status, 110}};
    for (const auto& [column, width] : widths)
        m_grid->setColumnWidth(column, width);

    m_sum = new QLabel(this);
    m_sum->setObjectName(QStringLiteral("Soucet"));
    m_importButton = new QPushButton(QStringLiteral("&Importovat"), this);
    m_importButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Storno"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_sum, 1);
    bottom->addWidget(m_importButton);
    bottom->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(m_source);
    layout->addWidget(m_progress);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    resize(1020, 560);

    connect(m_chooseButton, &QPushButton::clicked, this, &TFrmImportVypisu::chooseFile);
    connect(m_columnsButton, &QPushButton::clicked, this, &TFrmImportVypisu::changeColumns);
    connect(m_importButton, &QPushButton::clicked, this, &TFrmImportVypisu::import);
    connect(m_cancelButton, &QPushButton::clicked, this, &TFrmImportVypisu::reject);
    connect(m_model, &PreviewModel::tickedChanged, this, &TFrmImportVypisu::showTicked);
    setTabOrder(m_chooseButton, m_columnsButton);
    setTabOrder(m_columnsButton, m_grid);
    setTabOrder(m_grid, m_importButton);
    setTabOrder(m_importButton, m_cancelButton);
}

void TFrmImportVypisu::clearPreview() {
    m_model->setPlan(ImportPlan());
    m_bytes.clear();
    m_mapping.reset();
    m_columnsButton->setVisible(false);
    m_source->setText(QStringLiteral("Formát: –"));
}

void TFrmImportVypisu::chooseFile() {
    const QString path = m_choose ? m_choose(this) : QString();
    if (!path.isEmpty())
        load(path);
}

bool TFrmImportVypisu::load(const QString& path) {
    clearPreview();
    m_path = path;
    m_file->setText(QDir::toNativeSeparators(path));
    StatementBytes file = readStatementBytes(path);
    if (!file.error.isEmpty()) {
        m_messages.showMessage(file.error, MessageKind::Error);
        return false;
    }
    const StatementFormat format = detectStatementFormat(file.bytes);
    if (format == StatementFormat::Unknown) {
        m_messages.showMessage(unknownFormatMessage(), MessageKind::Error);
        return false;
    }
    CsvMapping mapping;
    if (format == StatementFormat::Csv) {
        const CsvMapping start = csvMappingFor(file.bytes);
        const CsvEncoding encoding = start.encoding;
        // A heading mapped before is read at once; any other is asked for.
        const std::optional<CsvMapping> kept =
            rememberedCsvMapping(csvHeaderLine(file.bytes, encoding));
        std::optional<CsvMapping> asked = kept;
        if (!kept)
            asked = m_askMapping ? m_askMapping(file.bytes, start, this) : std::nullopt;
        if (!asked)
            return false;
        mapping = *asked;
        if (!kept) {
            try {
                rememberCsvMapping(csvHeaderLine(file.bytes, mapping.encoding), mapping);
            } catch (const Error& e) {
                m_messages.showMessage(e.message(), MessageKind::Warning);
            }
        }
        m_mapping = mapping;
    }
    m_bytes = std::move(file.bytes);
    return readAndPlan(m_bytes, mapping);
}

// Reading and the duplicate check run beside the window, which shows the progress meanwhile.
bool TFrmImportVypisu::readAndPlan(const QByteArray& bytes, const CsvMapping& mapping) {
    std::atomic<qint64> done{0};
    Statement statement;
    ImportPlan plan;
    QString failure;
    const ImportTarget target = m_target;
    QThread* worker = QThread::create([&] {
        try {
            statement = readStatement(bytes, &mapping, [&done](qint64 at, qint64) { done = at; });
            if (statement.error.isEmpty())
                plan = planImport(statement, target.dataFolder, target.year, target.onlyMonth);
        } catch (const Error& e) {
            failure = e.message();
        }
    });
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(50);
    connect(&tick, &QTimer::timeout, this,
            [&] { m_progress->setValue(bytes.isEmpty() ? 0 : int(done * 1000 / bytes.size())); });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    for (QWidget* w : std::initializer_list<QWidget*>{m_chooseButton, m_columnsButton, m_grid,
                                                      m_importButton, m_cancelButton})
        w->setEnabled(false);
    m_progress->setValue(0);
    m_progress->setVisible(bytes.size() > 1024 * 1024);
    worker->start(QThread::LowPriority);
    tick.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    m_progress->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{m_chooseButton, m_columnsButton, m_grid,
                                                      m_importButton, m_cancelButton})
        w->setEnabled(true);
    if (failure.isEmpty())
        failure = statement.error;
    if (!failure.isEmpty()) {
        m_messages.showMessage(failure, MessageKind::Error);
        return false;
    }
    m_source->setText(QStringLiteral("Formát: %1%2")
                          .arg(formatName(statement.format),
                               statement.account.isEmpty()
                                   ? QString()
                                   : QStringLiteral("     Účet: %1").arg(statement.account)));
    m_columnsButton->setVisible(statement.format == StatementFormat::Csv);
    m_model->setPlan(std::move(plan));
    return true;
}

void TFrmImportVypisu::changeColumns() {
    if (!m_mapping || m_bytes.isEmpty() || !m_askMapping)
        return;
    const std::optional<CsvMapping> asked = m_askMapping(m_bytes, *m_mapping, this);
    if (!asked)
        return;
    try {
        rememberCsvMapping(csvHeaderLine(m_bytes, asked->encoding), *asked);
    } catch (const Error& e) {
        m_messages.showMessage(e.message(), MessageKind::Warning);
    }
    m_mapping = asked;
    readAndPlan(m_bytes, *asked);
}

void TFrmImportVypisu::showTicked() {
    const ImportPlan& plan = m_model->plan();
    m_sum->setText(QStringLiteral("Označeno řádků: %1     Součet označených: %2")
                       .arg(plan.tickedCount())
                       .arg(formatTotal(plan.tickedSum())));
    m_importButton->setEnabled(plan.tickedCount() > 0);
}

void TFrmImportVypisu::import() {
    const ImportPlan& plan = m_model->plan();
    if (plan.tickedCount() == 0)
        return;
    m_outcome = writeImport(plan, m_target.dataFolder, m_target.open);
    QStringList months;
    for (const MonthImport& m : m_outcome.written)
        months << QStringLiteral("%1: %2 (%3)")
                      .arg(monthName(m.month))
                      .arg(m.rows)
                      .arg(formatTotal(m.sum));
    if (!m_outcome.error.isEmpty()) {
        m_messages.showMessage(
            QStringLiteral("Import se nepodařil dokončit: %1\nZapsané měsíce: %2")
                .arg(m_outcome.error, months.isEmpty() ? QStringLiteral("žádné")
                                                       : months.join(QStringLiteral(", "))),
            MessageKind::Error);
        if (m_outcome.written.isEmpty())
            return;
    }
    accept();
}

} // namespace zlatkor
