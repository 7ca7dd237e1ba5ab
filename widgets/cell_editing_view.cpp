#include "widgets/cell_editing_view.h"

namespace zlatkor {

bool CellEditingView::isEditingCell() const {
    return state() == QAbstractItemView::EditingState;
}

void CellEditingView::commitPendingEdit() {
    QWidget* editor = isEditingCell() ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CellEditingView::cancelPendingEdit() {
    QWidget* editor = isEditingCell() ? indexWidget(currentIndex()) : nullptr;
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

} // namespace zlatkor
