// TDataModule2: the current ledger table of the program, its total and its marked-rows filter.
#pragma once

#include "storage/money_sum.h"
#include "storage/table.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

namespace zlatkor {

class TDataModule2 : public QObject {
    Q_OBJECT
public:
    enum class TotalColor { Green, Red }; // green (0,128,0) above zero, red (255,0,0) otherwise

    explicit TDataModule2(QObject* parent = nullptr);

    // The one current ledger, in folder "Data"; closed until the first Soubor.
    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // Switches to another ledger ("Leden.db", "Zaznam3.db", "Data01\Leden.db" …).
    // Remembers the previous name one level deep. Throws StorageError (table stays closed).
    void Soubor(const QString& fileName);
    // Back to the name before the latest Soubor.
    void ZpetSoubor();
    QString tableName() const;
    QString rememberedName() const;

    // Recomputes the total (amounts plus hidden amounts of the visible rows) and reports it.
    void ReCalc();
    const MoneySum& total() const { return m_total; }

    // Show-only-marked filter: while on, a row passes when it is marked. Marks are the rows'
    // bookmarks: the running number is rewritten by every activation, a row's identity never.
    void setFilterOn(bool on);
    bool filterOn() const { return m_filterOn; }
    void setMarks(const QSet<Bookmark>& rows); // refilters when the filter is on
    const QSet<Bookmark>& marks() const { return m_marks; }
    bool FiltrujZaznam(const Table& table, int storedRow) const; // the filter decision

    // Undo and redo of the latest change to the ledger or its marks (the table's history,
    // which the database window switches on for its lifetime): one transaction each; the total
    // follows. A failure is announced like postRow's; then nothing changed.
    bool undo();
    bool redo();

    static TotalColor colorOf(const MoneySum& total);

    // Editing with the module's error announcements ("Chyba ve výmazu", "Chyba Editace",
    // "Chyba v potvrzování"): the message is announced, then the engine's error is rethrown.
    void deleteRow();
    void editRow();
    void postRow();
    // What `change` inserts or edits in this ledger and in `other` (another table file), all
    // written in one transaction across both files: a crash or a kill leaves all of it or
    // none. A failure is announced like postRow's; then neither table keeps any of it.
    void writeTogether(Table& other, const std::function<void()>& change);

signals:
    void statusText(const QString& text); // panel 1 of the main window's status bar
    void busyChanged(bool busy);          // stands for the hourglass cursor
    void totalCalculating();              // the total label shows "Moment..."
    void totalChanged(const QString& text, zlatkor::TDataModule2::TotalColor color);
    void errorAnnounced(const QString& message); // shown in a message box, then the error follows
    void marksRestored(const QSet<zlatkor::Bookmark>& rows); // an undo or redo set the marks

private:
    void restoreMarks(const QSet<Bookmark>& rows);
    bool undoOrRedo(bool back);
    void announceAndRethrow(const QString& message, const std::function<void()>& operation);

    Table m_table;
    QString m_rememberedName;
    MoneySum m_total;
    bool m_filterOn = false;
    QSet<Bookmark> m_marks;
};

} // namespace zlatkor
