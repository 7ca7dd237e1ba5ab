// StartMenu: the pull-out start-menu panel with its drop-down buttons for months and groups.
#pragma once

#include <QFrame>

class QLabel;
class QMenu;
class QPushButton;

namespace zlatkor {

// Three rows, each a database button, an arrow "->" and a chart button, then "Storno".
// Each button drops its menu down to its right.
class StartMenu : public QFrame {
    Q_OBJECT
public:
    enum Row { Months = 0, Group1 = 1, Group2 = 2, RowCount = 3 };

    explicit StartMenu(QWidget* parent = nullptr);

    void setRowMenus(Row row, QMenu* databases, QMenu* charts);
    // Hides the row's two buttons and its arrow (`DatabazeMesic`, `DatabazeUzv`, `DatabazeUzv2`).
    void setRowVisible(Row row, bool visible);
    bool isRowVisible(Row row) const;
    // Caption of a group's database button, copied from large buttons 4 and 9.
    void setGroupCaption(Row row, const QString& caption);

    QPushButton* databaseButton(Row row) const { return m_rows[row].databases; }
    QPushButton* chartButton(Row row) const { return m_rows[row].charts; }
    QLabel* arrow(Row row) const { return m_rows[row].arrow; }
    QPushButton* stornoButton() const { return m_storno; }

signals:
    void stornoClicked();

private:
    struct RowWidgets {
        QPushButton* databases = nullptr;
        QLabel* arrow = nullptr;
        QPushButton* charts = nullptr;
        QMenu* databaseMenu = nullptr;
        QMenu* chartMenu = nullptr;
    };
    QPushButton* addButton(const QString& caption);
    void dropDown(QPushButton* button, QMenu* menu);

    RowWidgets m_rows[RowCount];
    QPushButton* m_storno = nullptr;
};

} // namespace zlatkor
