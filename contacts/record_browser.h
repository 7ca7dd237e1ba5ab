// RecordBrowser: a table shown one record at a time beside a list of its names, with a
// navigator, a prefix search behind a switch and a button to its editor. The phone list,
// the area codes and the address book are configurations of it.
#pragma once

#include "command/window_context.h"
#include "contacts/module/prefix_search.h"
#include "contacts/record_fields.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zlatkor {

class RecordNavigator;
class Table;
class TableModel;

struct BrowserSetup {
    struct Option {
        QString caption;
        QString hint;
        QString field;
    };

    QString windowName; // the class name, under which the placement is remembered
    QString title;
    QString heading;
    QVector<FieldView> shown; // labels above the values
    QString listField;
    QString listHint;
    bool navigatorWords = false;
    QString searchGroup;
    QString searchGroupHint;
    QString switchCaption;
    QString switchHint;
    bool switchEnablesText = true; // otherwise the search text is always editable
    QVector<Option> options;
    int defaultOption = 0;
    QString searchTextHint;
    QString searchButton;
    QString searchButtonHint;
    QString editButton; // empty: the window has no editor
    QString editButtonHint;
    QString closeButton;
    QString closeButtonHint;
};

// Works on an open table; the caller opens it before and closes it after the window.
// The switch starts off and the search on its default option.
class RecordBrowser : public QDialog {
    Q_OBJECT
public:
    RecordBrowser(Table& table, const BrowserSetup& setup, const WindowContext& context,
                  QWidget* parent = nullptr);
    ~RecordBrowser() override;

    Table& table() const { return m_table; }
    QLineEdit* shownEdit(const QString& field) const { return m_fields.line(field); }
    QPlainTextEdit* shownNote(const QString& field) const { return m_fields.note(field); }
    QListView* nameList() const { return m_list; }
    RecordNavigator* navigator() const { return m_navigator; }
    QCheckBox* searchSwitch() const { return m_switch; }
    QRadioButton* option(int index) const { return m_options.value(index); }
    QLineEdit* searchText() const { return m_searchText; }
    QPushButton* searchButton() const { return m_searchButton; }
    QPushButton* editButton() const { return m_editButton; }
    QPushButton* closeButton() const { return m_closeButton; }

    // Runs the search with the option chosen now ("Hledat").
    void runSearch();

    void done(int result) override;

protected:
    const WindowContext& context() const { return m_context; }
    // Room below the search for a window's own controls.
    QBoxLayout* extraArea() const { return m_extra; }
    // Opens the window's editor; called by the edit button.
    virtual void openEditor() {}
    // After every change of the current record or its values.
    virtual void currentRecordShown() {}

private:
    void buildContents(QWidget* content);
    QWidget* buildRecordSide(QWidget* parent);
    QGroupBox* buildSearch(QWidget* parent);
    QBoxLayout* buildButtons(QWidget* parent);
    void setSwitch(bool on);
    void showCurrent();
    void followCurrentInList();
    int chosenOption() const;

    Table& m_table;
    BrowserSetup m_setup;
    WindowContext m_context;
    PrefixSearch m_search;
    TableModel* m_model = nullptr;
    RecordFields m_fields;
    QListView* m_list = nullptr;
    RecordNavigator* m_navigator = nullptr;
    QCheckBox* m_switch = nullptr;
    QVector<QRadioButton*> m_options;
    QLineEdit* m_searchText = nullptr;
    QPushButton* m_searchButton = nullptr;
    QBoxLayout* m_extra = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace zlatkor
