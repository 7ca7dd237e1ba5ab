// TForm13: the window in which the user names a group of record databases.
#pragma once

#include "record_databases/module/item_names_propagation.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zlatkor {

class ProgramSettings;

class ItemNameTargets;
class TDataModule12;
class WindowBackground;

// Edits the current row of the module's table (opened by Soubor before the window is
// made). Every change shows at once in the main window's captions; every way of
// closing stores the row, there is no cancel.
class TForm13 : public QDialog {
    Q_OBJECT
public:
    // `background` may be null.
    TForm13(TDataModule12& module, ItemNameTargets& targets, const ProgramSettings& settings,
            WindowBackground* background, QWidget* parent = nullptr);

    QLineEdit* groupNameEdit() const { return m_groupName; }
    QLineEdit* buttonNameEdit() const { return m_buttonName; }
    QLineEdit* databaseNameEdit(int n) const; // n = 1..12
    QPushButton* closeButton() const { return m_close; }

    // Stores the row when it is being edited, then closes. A failed store throws
    // StorageError and leaves the window open.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContents(QWidget* content);
    QLineEdit* addEdit(QGridLayout* grid, int row, int column, int span, const QString& label,
                       const QString& field, const QString& hint);
    void setTabOrderDown();
    void applyCaptionSettings(const ProgramSettings& settings);
    void connectPropagation();
    void propagate(QLineEdit* edit, const QString& text);
    QList<QLineEdit*> allEdits() const; // group name, button name, databases 1..12
    void showStoredValues();
    void writeField(const QString& field, const QString& text);
    void storeRow();
    int group() const;

    TDataModule12& m_module;
    ItemNamePropagation m_propagation;
    QLineEdit* m_groupName = nullptr;
    QLineEdit* m_buttonName = nullptr;
    QVector<QLineEdit*> m_databaseNames; // index n - 1
    QStringList m_fields;                // field of each edit, in the order of allEdits()
    QPushButton* m_close = nullptr;
};

} // namespace zlatkor
