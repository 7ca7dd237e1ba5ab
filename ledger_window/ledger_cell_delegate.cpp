#include "ledger_window/ledger_cell_delegate.h"

#include "ledger_window/ledger_grid_model.h"
#include "ledger_window/pick_lists.h"
#include "platform/message_service.h"
#include "storage/formatting.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTimer>

namespace zlatkor {

namespace {

QComboBox* pickListEditor(QWidget* parent, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    combo->addItems(items);
    combo->setFrame(false);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    return combo;
}

const char* const RetryProperty = "zlatkorRetry";

QLineEdit* lineEditOf(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

} // namespace

LedgerCellDelegate::LedgerCellDelegate(const PickLists& pickLists, MessageService& messages,
                                       int ledgerYear, QObject* parent)
    : QStyledItemDelegate(parent), m_pickLists(pickLists), m_messages(messages),
      m_year(ledgerYear) {}

LedgerCellDelegate::Reading LedgerCellDelegate::read(int column, const QString& typed) const {
    switch (column) {
    case LedgerGridModel::DateColumn:
        return readDateCell(typed, m_year);
    case LedgerGridModel::AmountColumn:
        return readAmountCell(typed);
    default:
        return {typed, {}};
    }
}

QWidget* LedgerCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = nullptr;
    switch (index.column()) {
    case LedgerGridModel::DateColumn:
        editor = pickListEditor(parent, m_pickLists.dates());
        break;
    case LedgerGridModel::TextColumn:
        editor = pickListEditor(parent, m_pickLists.texts());
        break;
    default: {
        auto* line = new QLineEdit(parent);
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->setFrame(false);
        editor = line;
    }
    }
    const auto* model = qobject_cast<const LedgerGridModel*>(index.model());
    const int size = model ? model->fieldSize(index.column()) : 0;
    if (size > 0)
        lineEditOf(editor)->setMaxLength(size);
    editor->setFont(option.font);
    return editor;
}

QString LedgerCellDelegate::editText(const QModelIndex& index) const {
    return cellEditText(index.data(Qt::EditRole));
}

void LedgerCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(-1);
    QLineEdit* line = lineEditOf(editor);
    if (!line)
        return;
    const bool retry = m_retry.index.isValid() && m_retry.index == index;
    line->setText(retry ? m_retry.typed : editText(index));
    // Written again even when the cell shows it already (a new row keeps it pending).
    editor->setProperty(RetryProperty, retry);
    m_retry = {};
    if (!retry)
        line->selectAll();
}

QString LedgerCellDelegate::editorText(const QWidget* editor) {
    const QLineEdit* line = lineEditOf(const_cast<QWidget*>(editor));
    return line ? line->text() : QString();
}

void LedgerCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    const QString typed = editorText(editor);
    if (typed == editText(index) && !editor->property(RetryProperty).toBool())
        return; // nothing changed: no write
    const Reading reading = read(index.column(), typed);
    if (!reading.error.isEmpty()) {
        complain(reading.error);
        return;
    }
    m_retry = {};
    if (!model->setData(index, reading.value, Qt::EditRole))
        m_retry = {QPersistentModelIndex(index), typed};
}

void LedgerCellDelegate::complain(const QString& message) const {
    // A modal box now would take the focus from the editor while the view still
    // commits it; show it once the view has closed the editor.
    MessageService* messages = &m_messages;
    QTimer::singleShot(
        0, this, [messages, message] { messages->showMessage(message, MessageKind::Warning); });
}

void LedgerCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

} // namespace zlatkor
