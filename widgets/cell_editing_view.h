// CellEditingView: a table view whose open cell editor can be written or dropped from outside.
#pragma once

#include <QTableView>

namespace zlatkor {

class CellEditingView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    bool isEditingCell() const;
    // The open cell editor's text goes into the model as when leaving the cell, or is dropped.
    void commitPendingEdit();
    void cancelPendingEdit();
};

} // namespace zlatkor
