/*
 * Edits the current record of a table in place: each change in an edit goes straight into the
 * table's row, and the row is posted when the window closes. Two flags keep the directions apart.
 * While m_showing is set, filling the edits writes nothing back; while m_writing is set, signals
 * from the table do not refill the edits under the user's cursor. Closing by any route goes
 * through done(), which refuses to close when the record cannot be stored.
 */
#include "contacts/record_editor.h"

#include "contacts/module/contact_tables.h"
#include "contacts/record_navigator.h"
#include "contacts/window_look.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "storage/table.h"
#include "widgets/heading_label.h"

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
    buildContents(contentArea(this, m_context));
    applyWindowLook(this, m_context, m_setup.windowName);

    // Changed values are not listened for, since the edits here are themselves the source of them.
    connect(&m_table, &Table::currentRowChanged, this, &RecordEditor::showCurrent);
    connect(&m_table, &Table::dataReset, this, &RecordEditor::showCurrent);
    connect(&m_table, &Table::rowRemoved, this, &RecordEditor::showCurrent);
    showCurrent();
}

void RecordEditor::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 10, 14, 12);
    column->setSpacing(8);
    column->addWidget(headingLabel(m_setup.heading, content));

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

void RecordEditor::addEdit(QWidget* parent, QGridLayout* grid, int row, const FieldView& edited) {
    auto* label = new QLabel(edited.label, parent);
    label->setToolTip(m_setup.labelHint);
    // The edit gets the field's size from the delivered layout, found by the setup's file name; it
    // is 0 when the field is not found there.
    QWidget* editor =
        m_fields.create(edited, false, contactFieldSize(m_setup.fileName, edited.field), parent);
    const QString field = edited.field;
    // A note sends textChanged also when it is filled by the program, which m_showing catches in
    // writeField(). A line edit's textEdited comes from the user's typing alone.
    if (auto* note = qobject_cast<QPlainTextEdit*>(editor)) {
        connect(note, &QPlainTextEdit::textChanged, this,
                [this, note, field] { writeField(field, note->toPlainText()); });
        note->setMinimumHeight(80);
    } else {
        connect(static_cast<QLineEdit*>(editor), &QLineEdit::textEdited, this,
                [this, field](const QString& text) { writeField(field, text); });
    }
    label->setBuddy(editor);
    grid->addWidget(label, row, 0, edited.multiLine ? Qt::AlignTop : Qt::Alignment());
    grid->addWidget(editor, row, 1);
}

void RecordEditor::showCurrent() {
    if (m_writing) {
        // The first letter typed into an empty table makes its record; the edits keep theirs.
        m_delete->setEnabled(true);
        return;
    }
    // Set before the edits are filled and cleared after, so that showing a record does not put it
    // into editing.
    m_showing = true;
    m_fields.show(m_table);
    m_delete->setEnabled(m_table.isOpen() && !m_table.isEmpty());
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

// Shows the new row even if append() sends no signal, then puts the cursor into the first edit.
void RecordEditor::addRecord() {
    reported([&] { m_table.append(); });
    showCurrent();
    if (QWidget* first = m_fields.first())
        first->setFocus();
}

// Deletes only after a yes; without a message service nobody can be asked, so nothing is deleted.
void RecordEditor::deleteRecord() {
    if (!m_table.isOpen() || m_table.isEmpty())
        return;
    MessageService* messages = m_context.services.messages;
    if (!messages || !messages->PolozDotaz(m_setup.deleteTitle, m_setup.deleteMessage, 1))
        return;
    reported([&] { m_table.remove(); });
    showCurrent();
}

bool RecordEditor::storeRecord() {
    try {
        // A new row nobody typed into is dropped, so pressing the add button and closing leaves no
        // empty record behind.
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

// Reached with OK and with Esc alike, so both store the record; neither discards what was typed.
// After a failed store the window stays open with the text still in it.
void RecordEditor::done(int result) {
    if (!storeRecord())
        return;
    savePlacement(this, m_context, m_setup.windowName);
    QDialog::done(result);
}

// Since done() returns nothing, visibility tells the outcome: a hidden window has stored its
// record, and only then is the event accepted.
void RecordEditor::closeEvent(QCloseEvent* event) {
    // Stays open unless the record was written.
    event->ignore();
    done(QDialog::Rejected);
    if (!isVisible())
        event->accept();
}

} // namespace zlatkor
