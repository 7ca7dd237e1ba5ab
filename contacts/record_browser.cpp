/*
 * Shows one record of a table beside a list of names and keeps the two in step. The table's
 * current row is the shared state: the navigator and the list move it, and the table's signals
 * lead to showCurrent(), which refreshes the values, the list and the derived window's own
 * controls. The search narrows the same table through its filter, which the switch turns on and
 * off. Captions, fields and search options come from the setup, so a derived window adds only its
 * editor and extra controls.
 */
#include "contacts/record_browser.h"

#include "contacts/record_navigator.h"
#include "contacts/window_look.h"
#include "platform/error_report.h"
#include "storage/table.h"
#include "storage/table_model.h"
#include "widgets/background_widget.h"
#include "widgets/busy_cursor.h"
#include "widgets/heading_label.h"
#include "widgets/window_background.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace zlatkor {

RecordBrowser::RecordBrowser(Table& table, const BrowserSetup& setup, const WindowContext& context,
                             QWidget* parent)
    : QDialog(parent), m_table(table), m_setup(setup), m_context(context), m_search(table) {
    setWindowTitle(m_setup.title);
    // A filter left on from earlier use would hide records while the switch shows off.
    m_table.setFiltered(false);

    // The contents come before the connections, because showCurrent() uses the model and the list.
    buildContents(contentArea(this, m_context));
    applyWindowLook(this, m_context, m_setup.windowName);

    connect(&m_table, &Table::currentRowChanged, this, &RecordBrowser::showCurrent);
    connect(&m_table, &Table::dataReset, this, &RecordBrowser::showCurrent);
    connect(&m_table, &Table::rowChanged, this, &RecordBrowser::showCurrent);
    connect(&m_table, &Table::rowRemoved, this, &RecordBrowser::showCurrent);
    m_table.first();
    // Called directly so that the window is filled whether or not first() signals a move. At this
    // point currentRecordShown() is still the empty base version, so a derived window has to fill
    // its own controls in its constructor.
    showCurrent();
    m_list->setFocus();
}

RecordBrowser::~RecordBrowser() = default;

void RecordBrowser::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 10, 14, 12);
    column->setSpacing(8);
    if (!m_setup.heading.isEmpty())
        column->addWidget(headingLabel(m_setup.heading, content));

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(buildRecordSide(content), 3);
    // The model has the list field as its single column, which is why rows are looked up in column
    // 0 later.
    m_model = new TableModel(m_table, {{m_setup.listField, QString(), false}}, this);
    m_list = new QListView(content);
    m_list->setModel(m_model);
    m_list->setToolTip(m_setup.listHint);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumWidth(200);
    m_list->setUniformItemSizes(true); // long lists lay out at once
    // Connected after setModel(), which gives the view a new selection model. If record 2 is
    // current and the user picks row 5, the rows differ and the table moves to 5; showCurrent()
    // then finds the list already there and stops, so the two do not chase each other.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid() && index.row() != m_model->currentRow())
                    reported([&] { m_model->setCurrentRow(index.row()); });
            });
    top->addWidget(m_list, 2);
    column->addLayout(top, 1);

    column->addWidget(buildSearch(content));
    m_extra = new QVBoxLayout;
    column->addLayout(m_extra);
    column->addLayout(buildButtons(content));
}

QWidget* RecordBrowser::buildRecordSide(QWidget* parent) {
    auto* side = new QWidget(parent);
    auto* fields = new QVBoxLayout(side);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(4);
    for (const FieldView& shown : m_setup.shown) {
        if (!shown.label.isEmpty())
            fields->addWidget(new QLabel(shown.label, side));
        // A multi-line field takes the spare height; the others keep their natural one.
        fields->addWidget(m_fields.create(shown, true, 0, side), shown.multiLine ? 1 : 0);
    }
    m_navigator = new RecordNavigator(m_table, m_setup.navigatorWords, side);
    const bool hasNote = std::any_of(m_setup.shown.begin(), m_setup.shown.end(),
                                     [](const FieldView& shown) { return shown.multiLine; });
    if (!hasNote)
        fields->addStretch(1); // the values stay together at the top
    fields->addSpacing(4);
    fields->addWidget(m_navigator);
    return side;
}

QGroupBox* RecordBrowser::buildSearch(QWidget* parent) {
    auto* group = new QGroupBox(m_setup.searchGroup, parent);
    group->setToolTip(m_setup.searchGroupHint);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);

    m_switch = new QCheckBox(m_setup.switchCaption, group);
    m_switch->setToolTip(m_setup.switchHint);
    m_switch->setAccessibleName(m_setup.switchHint);
    grid->addWidget(m_switch, 0, 0);

    auto* options = new QButtonGroup(group);
    auto* optionRow = new QHBoxLayout;
    // The radio buttons are stored in the order of the setup's options, so a button's index also
    // finds the field to search.
    for (const BrowserSetup::Option& option : m_setup.options) {
        auto* radio = new QRadioButton(option.caption, group);
        radio->setToolTip(option.hint);
        options->addButton(radio);
        optionRow->addWidget(radio);
        m_options << radio;
    }
    optionRow->addStretch(1);
    grid->addLayout(optionRow, 0, 1, 1, 2);
    // An index outside the options yields null, and then no option is chosen.
    if (QRadioButton* chosen = m_options.value(m_setup.defaultOption))
        chosen->setChecked(true);

    m_searchText = new QLineEdit(group);
    m_searchText->setToolTip(m_setup.searchTextHint);
    m_searchText->setClearButtonEnabled(true);
    grid->addWidget(m_searchText, 1, 0, 1, 2);
    m_searchButton = new QPushButton(m_setup.searchButton, group);
    m_searchButton->setToolTip(m_setup.searchButtonHint);
    m_searchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_searchButton->setAutoDefault(false);
    grid->addWidget(m_searchButton, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(m_searchButton, &QPushButton::clicked, this, &RecordBrowser::runSearch);
    // The text can stay editable while the switch is off, so Enter must obey the same condition as
    // the button.
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] {
        if (m_searchButton->isEnabled())
            runSearch();
    });
    connect(m_switch, &QCheckBox::toggled, this, &RecordBrowser::setSwitch);
    // An unchecked box sends no toggled signal at the start, so the off state is set by hand. The
    // search button and text must exist by now.
    setSwitch(false);
    return group;
}

QBoxLayout* RecordBrowser::buildButtons(QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // Without a caption no button is made and editButton() returns null.
    if (!m_setup.editButton.isEmpty()) {
        m_editButton = new QPushButton(m_setup.editButton, parent);
        m_editButton->setToolTip(m_setup.editButtonHint);
        m_editButton->setAutoDefault(false);
        connect(m_editButton, &QPushButton::clicked, this, [this] { openEditor(); });
        row->addWidget(m_editButton);
    }
    m_closeButton = new QPushButton(m_setup.closeButton, parent);
    m_closeButton->setToolTip(m_setup.closeButtonHint);
    // In a QDialog, Enter in an edit would otherwise press an auto-default button, so a search
    // could also close the window.
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(m_closeButton);
    return row;
}

// Does nothing when no option is chosen. If the field is missing, search() throws before first()
// is reached, so the current record is not moved.
void RecordBrowser::runSearch() {
    const int option = chosenOption();
    if (option < 0)
        return;
    BusyCursor busy;
    busy.set(true);
    reported([&] {
        m_search.search(m_setup.options.at(option).field, m_searchText->text());
        m_table.first(); // the first record found shows
    });
}

// Turning the switch on brings back the last search that was run, not the text now in the edit.
// After a search for "No", switching off shows all records and switching on shows those with "No"
// again, even if "Ma" has been typed meanwhile.
void RecordBrowser::setSwitch(bool on) {
    m_searchButton->setEnabled(on);
    // Without a picture while it cannot be pressed.
    m_searchButton->setIcon(on ? style()->standardIcon(QStyle::SP_FileDialogContentsView)
                               : QIcon());
    if (m_setup.switchEnablesText)
        m_searchText->setEnabled(on);
    // Skipped when the filter already agrees, as it does while the window is being built.
    if (m_search.isOn() != on)
        reported([&] { m_search.setOn(on); });
}

int RecordBrowser::chosenOption() const {
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options.at(i)->isChecked())
            return i;
    return -1;
}

// Runs after moves, resets, changed values and removals. The derived window's hook comes last,
// when the fields and the list are already up to date.
void RecordBrowser::showCurrent() {
    m_fields.show(m_table);
    followCurrentInList();
    currentRecordShown();
}

void RecordBrowser::followCurrentInList() {
    // A negative row means no current record; the invalid index then clears the list's current
    // item.
    const int row = m_model->currentRow();
    const QModelIndex index = row >= 0 ? m_model->index(row, 0) : QModelIndex();
    if (index == m_list->currentIndex())
        return;
    m_list->setCurrentIndex(index); // the list's own change is then no move
    if (index.isValid())
        m_list->scrollTo(index);
}

// The close button, Esc and the title bar all arrive here through reject(), so the placement is
// stored for each of them, before the window hides.
void RecordBrowser::done(int result) {
    savePlacement(this, m_context, m_setup.windowName);
    QDialog::done(result);
}

} // namespace zlatkor
