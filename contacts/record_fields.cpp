#include "contacts/record_fields.h"

#include "storage/table.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zlatkor {

QWidget* RecordFields::create(const FieldView& view, bool readOnly, int maxLength,
                              QWidget* parent) {
    QWidget* editor = nullptr;
    if (view.multiLine) {
        auto* note = new QPlainTextEdit(parent);
        note->setReadOnly(readOnly);
        note->setTabChangesFocus(true);
        note->setMinimumHeight(75);
        m_notes << note;
        m_lines << nullptr;
        editor = note;
    } else {
        auto* line = new QLineEdit(parent);
        line->setReadOnly(readOnly);
        if (maxLength > 0)
            line->setMaxLength(maxLength);
        line->setMinimumWidth(280);
        m_lines << line;
        m_notes << nullptr;
        editor = line;
    }
    editor->setToolTip(view.hint);
    m_fields << view.field;
    return editor;
}

void RecordFields::show(const Table& table) {
    const bool hasRecord = table.isOpen() && !table.isEmpty();
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString text = hasRecord ? table.asString(m_fields.at(i)) : QString();
        if (QLineEdit* line = m_lines.at(i)) {
            line->setText(text);
            line->setCursorPosition(0);
        } else if (m_notes.at(i)->toPlainText() != text) {
            m_notes.at(i)->setPlainText(text);
        }
    }
}

int RecordFields::indexOf(const QString& field) const {
    return int(m_fields.indexOf(field));
}

QLineEdit* RecordFields::line(const QString& field) const {
    const int i = indexOf(field);
    return i < 0 ? nullptr : m_lines.at(i);
}

QPlainTextEdit* RecordFields::note(const QString& field) const {
    const int i = indexOf(field);
    return i < 0 ? nullptr : m_notes.at(i);
}

QWidget* RecordFields::first() const {
    if (m_fields.isEmpty())
        return nullptr;
    return m_lines.first() ? static_cast<QWidget*>(m_lines.first()) : m_notes.first();
}

} // namespace zlatkor
