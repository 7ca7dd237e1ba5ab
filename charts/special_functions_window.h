// TFrmSpec: the special chart functions — only incomes, only expenses, a virtual item — that
// refill the chart of the chart window that owns it.
#pragma once

#include "charts/module/chart_fills.h"
#include "command/window_context.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace zlatkor {

class ChartDataModule;

// A small tool window on top, not modal. Works only on "NGraf.db" through `data`.
class TFrmSpec : public QDialog {
    Q_OBJECT
public:
    TFrmSpec(ChartDataModule& chartData, const QString& kindCode, const WindowContext& context,
             QWidget* owner);
    ~TFrmSpec() override;

    // "Použít": refills "NGraf.db" by the boxes; false when nothing was filled.
    bool Pouzit();
    // The checked state of "Použít virtuální položku" enables the amount and the date.
    void setVirtualItemOn(bool on);

    QCheckBox* Vydaje() const { return m_vydaje; }
    QCheckBox* Prijmy() const { return m_prijmy; }
    QCheckBox* VP() const { return m_vp; }
    QLineEdit* PO() const { return m_po; }
    QDateEdit* Date() const { return m_date; }
    QPushButton* applyButton() const { return m_apply; }

    void done(int result) override;

    static QString emptyTableMessage(); // "Pravěpodobně je prázdná databáze, operaci nelze …"

signals:
    void refilled();
    // Hidden with `FrmGraf` cleared and "NGraf.db" emptied: the chart builds anew.
    void closedAndEmptied();

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildContents();
    void applyCaption();
    QDate today() const;

    ChartDataModule& m_data;
    QString m_kind;
    WindowContext m_context;
    QCheckBox* m_vydaje = nullptr;
    QCheckBox* m_prijmy = nullptr;
    QCheckBox* m_vp = nullptr;
    QLineEdit* m_po = nullptr;
    QDateEdit* m_date = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace zlatkor
