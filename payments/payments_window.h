// TForm17: the window in which the user keeps the three lists of regular payments.
#pragma once

#include "command/window_context.h"
#include "payments/module/payments_module.h"

#include <QDialog>
#include <QSet>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zlatkor {

class PaymentGrid;

// Opens on the month list. Every store of a row and every activation lists the expired
// payments of all three lists; closing stores the row being typed (a refused row keeps the
// window open).
class TForm17 : public QDialog {
    Q_OBJECT
public:
    // `group1` and `group2` are the current names of the record-database groups.
    TForm17(const WindowContext& context, const QString& group1, const QString& group2,
            QWidget* parent = nullptr);
    ~TForm17() override;

    // "Zkontroluj": stores the row being typed, then the expiry scan.
    void Zkontroluj();
    // "Smazat položku": stores the row being typed, then asks and deletes.
    void deletePayment();
    // The label over the flag row: the help message.
    void showFlagHelp();
    // Lists the expired payments of the three lists; a list that cannot be read is reported
    // once while it stays so.
    void scanExpired();
    // The group choice changed to `index`: stores the row, then opens its list.
    void chooseGroup(int index);

    PaymentsModule& module() { return m_module; }
    PaymentGrid* grid() const { return m_grid; }
    QTableWidget* flagRow() const { return m_flags; }
    QTableWidget* expiredList() const { return m_expired; }
    QComboBox* groupChoice() const { return m_groups; }
    QLabel* flagLabel() const { return m_flagLabel; }
    QPushButton* checkButton() const { return m_check; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* closeButton() const { return m_close; }

    // Stores the row being typed first; a refused or failed store keeps the window open.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContents(QWidget* content);
    QWidget* buildFlagRow(QWidget* parent);
    QWidget* buildExpiredList(QWidget* parent);
    bool storeRow(); // false when the row was refused or could not be written
    void showFlags();
    void flagEdited();
    void openList(int list);
    QDate today() const;

    WindowContext m_context;
    QString m_group1;
    QString m_group2;
    PaymentsModule m_module;
    PaymentGrid* m_grid = nullptr;
    QComboBox* m_groups = nullptr;
    QLabel* m_flagLabel = nullptr;
    QTableWidget* m_flags = nullptr;
    QTableWidget* m_expired = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
    QSet<QString> m_reportedFailures;
    int m_shownChoice = 0;
    bool m_showingFlags = false;
};

} // namespace zlatkor
