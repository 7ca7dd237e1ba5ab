#include "contacts/record_editor.h"

#include "contacts/module/contact_tables.h"
#include "contacts/record_navigator.h"
#include "contacts/window_look.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "storage/table.h"
#include "widgets/background_widget.h"
#include "widgets/window_background.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

RecordEditor::RecordEditor(Table& table, const EditorSetup& setup, const WindowContext& context,
                           QWidget* parent)
    : QDialog(parent), m_table(table), m_setup(setup), m_context(context) {
    setWindowTitle(m_setup.title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* content = m_context.background
                           ? static_cast<QWidget*>(new BackgroundWidget(m_context.background, this))
                           : new QWidget(this);
    outer->addWidget(content);
    buildContents(content);
    if (m_context.settings) {
        applyCaptionSettings(this, *m_context.settings);
        restorePlacement(this, *m_context.settings, m_setup.windowName);
    }

    connect(&m_table, &Table::currentRowChanged, this, &RecordEditor::showCurrent);
    connect(&m_table, &Table::dataReset, this, &RecordEditor::showCurrent);
    connect(&m_table, &Table::rowRemoved, this, &RecordEditor::showCurrent);
    showCurrent();
}

void RecordEditor::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 10, 14, 12);
    column->setSpacing(8);
    auto* heading = new QLabel(m_setup.heading, content);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    column->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < m_setup.edited.size(); ++i)
        addEdit(content, grid, i, m_setup.edited.at(i));
    grid->setColumnStretch(1, 1);
    column->addLayout(grid, 1);

    m_navigator = new RecordNavigator(m_table, false, content);
    m_add = new QPushButton(QStringLiteral("Přidat"), content);
    m_delete = new QPushButton(QStringLiteral("Smazat"), content);
    m_close = new QPushButton(m_setup.closeButton, content);
    m_close->setToolTip(m_setup.closeButtonHint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_navigator);
    buttons->addStretch(1);
    for (QPushButton* button : {m_add, m_delete, m_close}) {
        button->setAutoDefault(false); // Enter in an edit must not close the window
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &RecordEditor::addRecord);
    connect(m_delete, &QPushButton::clicked, this, &RecordEditor::deleteRecord);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void RecordEditor::addEdit(QWidget* parent, QGridLayout* grid, int row,
                           const EditorSetup::Edited& edited) {
    auto* label = new QLabel(edited.label, parent);
    label->setToolTip(m_setup.labelHint);
    const QString field = edited.field;
    QWidget* editor = nullptr;
    if (edited.multiLine) {
        auto* note = new QPlainTextEdit(parent);
        note->setTabChangesFocus(true);
        note->setMinimumHeight(80);
        connect(note, &QPlainTextEdit::textChanged, this,
                [this, note, field] { writeField(field, note->toPlainText()); });
        m_notes << note;
        m_lines << nullptr;
        editor = note;
        grid->addWidget(label, row, 0, Qt::AlignTop);
    } else {
        auto* line = new QLineEdit(parent);
        line->setMaxLength(contactFieldSize(m_setup.fileName, field));
        line->setMinimumWidth(300);
        connect(line, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { writeField(field, text); });
        m_lines << line;
        m_notes << nullptr;
        editor = line;
        grid->addWidget(label, row, 0);
    }
    editor->setToolTip(edited.hint);
    label->setBuddy(editor);
    grid->addWidget(editor, row, 1);
}

void RecordEditor::showCurrent() {
    if (m_writing) {
        // The first letter typed into an empty table makes its record; the edits keep theirs.
        m_delete->setEnabled(true);
        return;
    }
    m_showing = true;
    const bool hasRecord = m_table.isOpen() && !m_table.isEmpty();
    for (int i = 0; i < m_setup.edited.size(); ++i) {
        const QString text = hasRecord ? m_table.asString(m_setup.edited.at(i).field) : QString();
        if (QLineEdit* line = m_lines.at(i)) {
            line->setText(text);
            line->setCursorPosition(0);
        } else if (m_notes.at(i)->toPlainText() != text) {
            m_notes.at(i)->setPlainText(text);
        }
    }
    m_delete->setEnabled(hasRecord);
    m_showing = false;
}

void RecordEditor::writeField(const QString& field, const QString& text) {
    if (m_showing)
        return;
    m_writing = true;
    reported([&] {
        m_table.edit(); // on an empty table this adds the first record
        m_table.setText(field, text);
    });
    m_writing = false;
}

void RecordEditor::addRecord() {
    reported([&] { m_table.append(); });
    showCurrent();
    for (int i = 0; i < m_lines.size(); ++i) {
        if (QWidget* first = m_lines.at(i) ? static_cast<QWidget*>(m_lines.at(i)) : m_notes.at(i)) {
            first->setFocus();
            break;
        }
    }
}

void RecordEditor::deleteRecord() {
    if (!m_table.isOpen() || m_table.isEmpty())
        return;
    MessageService* messages = m_context.services.messages;
    if (!messages || !messages->PolozDotaz(m_setup.deleteTitle, m_setup.deleteMessage, 1))
        return;
    reported([&] { m_table.remove(); });
    showCurrent();
}

QLineEdit* RecordEditor::lineEdit(const QString& field) const {
    for (int i = 0; i < m_setup.edited.size(); ++i)
        if (m_setup.edited.at(i).field == field)
            return m_lines.at(i);
    return nullptr;
}

QPlainTextEdit* RecordEditor::noteEdit(const QString& field) const {
    for (int i = 0; i < m_setup.edited.size(); ++i)
        if (m_setup.edited.at(i).field == field)
            return m_notes.at(i);
    return nullptr;
}

bool RecordEditor::storeRecord() {
    try {
        if (m_table.state() == Table::State::Insert && m_table.isUntouchedNewRow())
            m_table.cancel();
        else
            m_table.post();
        return true;
    } catch (const Error& error) {
        reportError(error);
        return false;
    }
}

void RecordEditor::done(int result) {
    if (!storeRecord())
        return;
    if (m_context.settings)
        reported([&] { savePlacement(this, *m_context.settings, m_setup.windowName); });
    QDialog::done(result);
}

void RecordEditor::closeEvent(QCloseEvent* event) {
    // Stays open unless the record was written.
    event->ignore();
    done(QDialog::Rejected);
    if (!isVisible())
        event->accept();
}

} // namespace zlatkor
