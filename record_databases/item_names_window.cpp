#include "record_databases/item_names_window.h"

#include "record_databases/module/item_names_fields.h"
#include "record_databases/module/item_names_module.h"
#include "settings/program_settings.h"
#include "storage/layouts.h"
#include "widgets/background_widget.h"
#include "widgets/gradient_caption.h"
#include "widgets/hint_text.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

const int RowsPerColumn = ItemNameCount / 2;

int fieldSize(const QString& field) {
    const TableLayout& layout = itemNameLayout();
    return layout.fields.at(layout.indexOf(field)).size;
}

// "Jméno položky 1 :" with an accelerator on the single-digit numbers.
QString databaseLabel(int n) {
    const QString number = n < 10 ? QStringLiteral("&%1").arg(n) : QString::number(n);
    return QStringLiteral("Jméno položky %1 :").arg(number);
}

} // namespace

TForm13::TForm13(TDataModule12& module, ItemNameTargets& targets, const ProgramSettings& settings,
                 WindowBackground* background, QWidget* parent)
    : QDialog(parent), m_module(module), m_propagation(targets) {
    setWindowTitle(QStringLiteral("Jména položek záznamové databáze"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* content = background ? static_cast<QWidget*>(new BackgroundWidget(background, this))
                                  : new QWidget(this);
    outer->addWidget(content);
    buildContents(content);
    applyCaptionSettings(settings);

    connectPropagation();
    showStoredValues();
    m_groupName->setFocus();
}

void TForm13::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto* heading = new QLabel(QStringLiteral("Seznam jmén záznamových položek"), content);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading->setFont(headingFont);
    column->addWidget(heading);

    // Two columns of label and edit with a gap between them; the group and button names
    // span both.
    auto* names = new QGridLayout;
    names->setHorizontalSpacing(8);
    names->setVerticalSpacing(6);
    names->setColumnMinimumWidth(2, 16);
    m_groupName = addEdit(names, 0, 0, 4, QStringLiteral("Jméno &skupiny:"), groupNameField(),
                          QStringLiteral("Vložte jméno skupiny"));
    m_buttonName = addEdit(names, 1, 0, 4, QStringLiteral("Jméno &tlačítka"), buttonNameField(),
                           QStringLiteral("Vložte jméno skupiny"));
    names->setRowMinimumHeight(2, 8);
    for (int n = 1; n <= ItemNameCount; ++n) {
        const int row = 3 + (n - 1) % RowsPerColumn;
        const int col = n <= RowsPerColumn ? 0 : 3;
        m_databaseNames << addEdit(names, row, col, 1, databaseLabel(n), databaseNameField(n),
                                   QStringLiteral("Vložte název"));
    }
    column->addLayout(names);
    column->addStretch(1);

    const QString closeHint = QStringLiteral("Zavře a uloží|Zavře okno a uloží nastavení položek");
    m_close = new QPushButton(QStringLiteral("&Zavřít a uložit"), content);
    m_close->setToolTip(shortHint(closeHint));
    m_close->setStatusTip(longHint(closeHint));
    m_close->setAutoDefault(false); // Enter in an edit must not close the window
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    column->addLayout(buttons);

    setTabOrderDown();
}

QLineEdit* TForm13::addEdit(QGridLayout* grid, int row, int column, int span, const QString& label,
                            const QString& field, const QString& hint) {
    QWidget* parent = grid->parentWidget();
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(fieldSize(field));
    edit->setMinimumWidth(200);
    edit->setToolTip(hint);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1, 1, span);
    m_fields << field;
    // Only what the user types goes into the row.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { writeField(field, text); });
    return edit;
}

// The group and button names, then the left column, then the right one, then the button.
void TForm13::setTabOrderDown() {
    QList<QWidget*> order;
    for (QLineEdit* edit : allEdits())
        order << edit;
    order << m_close;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void TForm13::applyCaptionSettings(const ProgramSettings& program) {
    const IniEntry settings = program.section();
    GradientCaption* caption = GradientCaption::attachTo(this);
    caption->setCaptionOn(settings.readBool(QStringLiteral("GradientCaption1")));
    caption->setStartColor(colorFromSetting(settings.readInteger(QStringLiteral("GradientColor")),
                                            caption->startColor()));
}

// Every change of an edit goes to the captions.
void TForm13::connectPropagation() {
    for (QLineEdit* edit : allEdits()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit](const QString& text) { propagate(edit, text); });
    }
}

void TForm13::propagate(QLineEdit* edit, const QString& text) {
    if (edit == m_groupName)
        m_propagation.groupNameChanged(group(), text);
    else if (edit == m_buttonName)
        m_propagation.buttonNameChanged(group(), text);
    else
        m_propagation.databaseNameChanged(group(), m_databaseNames.indexOf(edit) + 1, text);
}

QList<QLineEdit*> TForm13::allEdits() const {
    QList<QLineEdit*> edits = {m_groupName, m_buttonName};
    for (QLineEdit* edit : m_databaseNames)
        edits << edit;
    return edits;
}

QLineEdit* TForm13::databaseNameEdit(int n) const {
    return n >= 1 && n <= m_databaseNames.size() ? m_databaseNames.at(n - 1) : nullptr;
}

int TForm13::group() const {
    return itemNameGroupOf(m_module.table().tableName());
}

// The display of a stored value counts as a change even when the edit was already
// empty, so that every caption shows the name or its placeholder.
void TForm13::showStoredValues() {
    const Table& table = m_module.table();
    const QList<QLineEdit*> edits = allEdits();
    for (int i = 0; i < edits.size(); ++i) {
        QLineEdit* edit = edits.at(i);
        {
            const QSignalBlocker quiet(edit);
            edit->setText(table.asString(m_fields.at(i)));
        }
        propagate(edit, edit->text());
    }
}

void TForm13::writeField(const QString& field, const QString& text) {
    Table& table = m_module.table();
    table.edit(); // on an empty table this appends the first row
    table.setText(field, text);
}

void TForm13::storeRow() {
    Table& table = m_module.table();
    if (table.state() == Table::State::Edit || table.state() == Table::State::Insert)
        table.post();
}

void TForm13::done(int result) {
    storeRow();
    QDialog::done(result);
}

void TForm13::closeEvent(QCloseEvent* event) {
    // Stays open unless the row was stored (done() throws when it cannot be).
    event->ignore();
    QDialog::closeEvent(event);
    if (!isVisible())
        event->accept();
}

} // namespace zlatkor
