// RecordEditor: the editor of a contacts table's current record, with a navigator and the
// buttons to add, delete and close. The phone list's and the address book's editors are
// configurations of it.
#pragma once

#include "command/window_context.h"
#include "contacts/record_fields.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zlatkor {

class RecordNavigator;
class Table;

struct EditorSetup {
    QString windowName; // the class name, under which the placement is remembered
    QString fileName;   // the table's file, for the sizes of its fields
    QString title;
    QString heading;
    QVector<FieldView> edited; // labels beside the edits
    QString labelHint;         // of every label; empty: none
    QString closeButton;
    QString closeButtonHint;
    QString deleteTitle;
    QString deleteMessage;
};

// Every change typed goes into the current record at once; moving to another record, "OK"
// and every other way of closing write it. A new record nobody filled in is dropped.
class RecordEditor : public QDialog {
    Q_OBJECT
public:
    RecordEditor(Table& table, const EditorSetup& setup, const WindowContext& context,
                 QWidget* parent = nullptr);

    QLineEdit* lineEdit(const QString& field) const { return m_fields.line(field); }
    QPlainTextEdit* noteEdit(const QString& field) const { return m_fields.note(field); }
    RecordNavigator* navigator() const { return m_navigator; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* closeButton() const { return m_close; }

    void addRecord();    // "Přidat"
    void deleteRecord(); // "Smazat", after the question

    // Writes the record when it is being edited or added, then closes. A failed write is
    // told and leaves the window open.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContents(QWidget* content);
    void addEdit(QWidget* parent, QGridLayout* grid, int row, const FieldView& edited);
    void showCurrent();
    void writeField(const QString& field, const QString& text);
    bool storeRecord();

    Table& m_table;
    EditorSetup m_setup;
    WindowContext m_context;
    RecordFields m_fields;
    RecordNavigator* m_navigator = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
    bool m_showing = false; // values shown, not typed
    bool m_writing = false; // a typed value going into the record
};

} // namespace zlatkor
