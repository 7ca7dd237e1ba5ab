// MeterGrid: the grid of one consumption table; every move of its cursor computes the row left.
#pragma once

#include <QTableView>

namespace zlatkor {
class MessageService;
}

namespace zlatkor::consumption {

class MeterGridModel;
class MeterTable;

class MeterGrid : public QTableView {
    Q_OBJECT
public:
    static QString refusedInsertionMessage(); // "Zde nemůžete vkládat další položky !"

    // Shows the table of `meter` (the grid never opens or closes it); `messages` shows what
    // cannot be typed or computed.
    MeterGrid(MeterTable& meter, MessageService& messages, QWidget* parent = nullptr);
    ~MeterGrid() override;

    MeterGridModel* gridModel() const { return m_model; }

    // Typing is possible unless the table is read-only.
    void followReadOnly();
    // The cell being edited is written as typed.
    bool isEditingCell() const { return state() == QAbstractItemView::EditingState; }
    void commitPendingEdit();
    // How many rows show without scrolling (the height follows).
    void setVisibleRows(int rows);

    QSize sizeHint() const override;

signals:
    // The focus came into the grid from another control of its window.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void setUpLook();
    void followTable();
    void refuseInsertion(bool leavesRow);
    void showError(const QString& message);
    void onFocusChanged(QWidget* old, QWidget* now);
    bool ownsWidget(const QWidget* widget) const;
    int contentWidth() const;

    MeterTable& m_meter;
    MessageService& m_messages;
    MeterGridModel* m_model = nullptr;
    QMetaObject::Connection m_focusWatch;
    bool m_syncing = false;
    int m_visibleRows = 12;
};

} // namespace zlatkor::consumption
