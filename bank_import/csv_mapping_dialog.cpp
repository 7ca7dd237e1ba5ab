#include "bank_import/csv_mapping_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

constexpr int SampleRows = 6;

QComboBox* newCombo(QWidget* parent, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

int columnOf(const QComboBox* box) {
    return box->currentIndex() - 1; // the first entry is "(žádný)"
}

} // namespace

TFrmMapovaniCsv::TFrmMapovaniCsv(const QByteArray& bytes, const CsvMapping& start, QWidget* parent)
    : QDialog(parent), m_bytes(bytes.left(256 * 1024)), m_start(start) {
    setObjectName(QStringLiteral("FrmMapovaniCsv"));
    setWindowTitle(QStringLiteral("Sloupce výpisu CSV"));
    build();
    refresh();
    for (QComboBox* box : {m_date, m_text, m_amount, m_debit, m_credit, m_note})
        connect(box, &QComboBox::currentIndexChanged, m_problem, &QLabel::clear);
}

void TFrmMapovaniCsv::build() {
    m_separator = newCombo(this, {QStringLiteral("středník ;"), QStringLiteral("čárka ,"),
                                  QStringLiteral("tabulátor")});
    m_separator->setCurrentIndex(m_start.separator == QLatin1Char(',')    ? 1
                                 : m_start.separator == QLatin1Char('\t') ? 2
                                                                          : 0);
    m_encoding = newCombo(this, {QStringLiteral("UTF-8"), QStringLiteral("Windows-1250")});
    m_encoding->setCurrentIndex(m_start.encoding == CsvEncoding::Windows1250 ? 1 : 0);
    m_decimal =
        newCombo(this, {QStringLiteral("čárka (1 234,50)"), QStringLiteral("tečka (1234.50)")});
    m_decimal->setCurrentIndex(m_start.decimal == QLatin1Char('.') ? 1 : 0);
    m_dateFormat = newCombo(this, csvDateFormats());
    m_dateFormat->setEditable(true);
    m_dateFormat->setCurrentText(m_start.dateFormat);
    m_date = newCombo(this, {});
    m_text = newCombo(this, {});
    m_amount = newCombo(this, {});
    m_debit = newCombo(this, {});
    m_credit = newCombo(this, {});
    m_note = newCombo(this, {});

    auto* file = new QGroupBox(QStringLiteral("Soubor"), this);
    auto* fileForm = new QFormLayout(file);
    fileForm->addRow(QStringLiteral("&Oddělovač:"), m_separator);
    fileForm->addRow(QStringLiteral("&Kódování:"), m_encoding);
    fileForm->addRow(QStringLiteral("Desetinná &značka:"), m_decimal);
    fileForm->addRow(QStringLiteral("&Formát data:"), m_dateFormat);
    auto* columns = new QGroupBox(QStringLiteral("Sloupce"), this);
    auto* columnForm = new QFormLayout(columns);
    columnForm->addRow(QStringLiteral("&Datum:"), m_date);
    columnForm->addRow(QStringLiteral("&Text:"), m_text);
    columnForm->addRow(QStringLiteral("Čá&stka:"), m_amount);
    columnForm->addRow(QStringLiteral("nebo &výdaj:"), m_debit);
    columnForm->addRow(QStringLiteral("a &příjem:"), m_credit);
    columnForm->addRow(QStringLiteral("Dop&lněk:"), m_note);
    auto* top = new QHBoxLayout;
    top->addWidget(file);
    top->addWidget(columns);

    m_sample = new QTableWidget(this);
    m_sample->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sample->setFocusPolicy(Qt::NoFocus);
    m_sample->verticalHeader()->hide();
    m_sample->setMinimumHeight(150);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("Problem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFrmMapovaniCsv::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFrmMapovaniCsv::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Začátek souboru:"), this));
    layout->addWidget(m_sample, 1);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    resize(720, 520);

    connect(m_separator, &QComboBox::currentIndexChanged, this, &TFrmMapovaniCsv::refresh);
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &TFrmMapovaniCsv::refresh);
}

void TFrmMapovaniCsv::select(QComboBox* box, int column) {
    box->setCurrentIndex(column + 1 < box->count() ? column + 1 : 0);
}

void TFrmMapovaniCsv::refresh() {
    const CsvMapping current = mapping();
    const QVector<CsvRecord> records =
        splitCsv(decodeCsv(m_bytes, current.encoding), current.separator, SampleRows);
    const QStringList headings = records.isEmpty() ? QStringList() : records.front().fields;
    QStringList choices{QStringLiteral("(žádný)")};
    for (int i = 0; i < headings.size(); ++i)
        choices << QStringLiteral("%1: %2").arg(i + 1).arg(headings.at(i).trimmed());
    const std::pair<QComboBox*, int> boxes[] = {
        {m_date, m_start.dateColumn},     {m_text, m_start.textColumn},
        {m_amount, m_start.amountColumn}, {m_debit, m_start.debitColumn},
        {m_credit, m_start.creditColumn}, {m_note, m_start.noteColumn}};
    for (const auto& [box, column] : boxes) {
        const int kept = box->count() > 0 ? columnOf(box) : column;
        box->clear();
        box->addItems(choices);
        select(box, kept);
    }
    m_sample->clear();
    m_sample->setColumnCount(int(headings.size()));
    m_sample->setHorizontalHeaderLabels(headings);
    m_sample->setRowCount(records.isEmpty() ? 0 : int(records.size()) - 1);
    for (int r = 1; r < records.size(); ++r) {
        const QStringList& fields = records.at(r).fields;
        for (int c = 0; c < fields.size() && c < headings.size(); ++c)
            m_sample->setItem(r - 1, c, new QTableWidgetItem(fields.at(c)));
    }
    m_sample->resizeColumnsToContents();
}

CsvMapping TFrmMapovaniCsv::mapping() const {
    CsvMapping m;
    const QChar separators[] = {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')};
    m.separator = separators[qBound(0, m_separator->currentIndex(), 2)];
    m.encoding = m_encoding->currentIndex() == 1 ? CsvEncoding::Windows1250 : CsvEncoding::Utf8;
    m.decimal = m_decimal->currentIndex() == 1 ? QLatin1Char('.') : QLatin1Char(',');
    m.dateFormat = m_dateFormat->currentText().trimmed();
    m.dateColumn = columnOf(m_date);
    m.textColumn = columnOf(m_text);
    m.amountColumn = columnOf(m_amount);
    m.debitColumn = columnOf(m_debit);
    m.creditColumn = columnOf(m_credit);
    m.noteColumn = columnOf(m_note);
    return m;
}

void TFrmMapovaniCsv::accept() {
    if (!mapping().isComplete()) {
        m_problem->setText(
            QStringLiteral("Zvolte sloupec data a sloupec částky (nebo výdaje a příjmu)."));
        return;
    }
    if (mapping().dateFormat.isEmpty()) {
        m_problem->setText(QStringLiteral("Zadejte formát data."));
        return;
    }
    QDialog::accept();
}

} // namespace zlatkor
