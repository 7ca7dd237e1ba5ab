// RecordFields: the edits that show the fields of a table's current record, one line each or a
// note of several lines; read-only in the browsers, typed into in the editors.
#pragma once

#include <QString>
#include <QVector>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zlatkor {

class Table;

struct FieldView {
    QString field;
    QString label;
    QString hint;
    bool multiLine = false;
};

class RecordFields {
public:
    // The edit of one more field; `maxLength` 0 leaves single lines unlimited.
    QWidget* create(const FieldView& view, bool readOnly, int maxLength, QWidget* parent);

    // The current record's values; empty edits when there is none.
    void show(const Table& table);

    QLineEdit* line(const QString& field) const; // null for a note or another field
    QPlainTextEdit* note(const QString& field) const;
    QWidget* first() const; // the first edit, null when there is none

private:
    int indexOf(const QString& field) const;

    QStringList m_fields;
    QVector<QLineEdit*> m_lines;      // per field, null for notes
    QVector<QPlainTextEdit*> m_notes; // per field, null for single lines
};

} // namespace zlatkor
