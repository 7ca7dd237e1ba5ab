#include "storage/ledger_walks.h"

#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/table.h"

namespace zlatkor {

namespace {

const QString NoSupplementMarker = QStringLiteral("ERROR");

// A walk over every stored row: notifications held back and the filter lifted, so rows
// hidden by the filter are walked too; both come back when the walk ends, even on error.
class AllRowsWalk {
public:
    explicit AllRowsWalk(Table& table) : m_table(table), m_wasFiltered(table.isFiltered()) {
        m_table.disableControls();
        try {
            m_table.post();
            m_table.setFiltered(false);
        } catch (...) {
            m_table.enableControls();
            throw;
        }
    }
    ~AllRowsWalk() {
        try {
            m_table.setFiltered(m_wasFiltered);
        } catch (...) {
        }
        m_table.enableControls();
    }
    AllRowsWalk(const AllRowsWalk&) = delete;
    AllRowsWalk& operator=(const AllRowsWalk&) = delete;

private:
    Table& m_table;
    bool m_wasFiltered;
};

// Makes a stored row current; inside AllRowsWalk every stored row is visible.
void moveToStored(Table& table, int storedRow) {
    table.setRecNo(table.visibleRowOfStored(storedRow) + 1);
}

template <typename Visit> void forEachVisible(const Table& table, Visit visit) {
    const int count = table.recordCount();
    for (int row = 0; row < count; ++row)
        visit(table.storedRowOfVisible(row));
}

// The writes of the activation walk: running numbers 1..N in stored order, automatic and
// cleared supplements; rows already right are left alone.
QVector<Table::CellWrite> activationWrites(const Table& table, const QString& automatic) {
    const int numberField = table.fieldIndex(ledgerField::Number);
    const int supplementField = table.fieldIndex(ledgerField::Supplement);
    QVector<Table::CellWrite> writes;
    for (int row = 0; row < table.storedRowCount(); ++row) {
        const QVariant number = table.valueAt(row, numberField);
        if (number.isNull() || number.toLongLong() != row + 1)
            writes.append({row, numberField, QVariant(qint64(row) + 1)});
        const QString supplement = table.valueAt(row, supplementField).toString();
        if (supplement.isEmpty() && !automatic.isEmpty())
            writes.append({row, supplementField, automatic});
        else if (supplement == NoSupplementMarker)
            writes.append({row, supplementField, QVariant()});
    }
    return writes;
}

QString missingDateQuestion(const QString& text) {
    return QStringLiteral("V položce \"%1\" chybí datum ! Vložit dnešní datum ?").arg(text);
}

} // namespace

MoneySum visibleTotal(const Table& table) {
    if (!table.isOpen())
        return {};
    const int amountField = table.fieldIndex(ledgerField::Amount);
    const int hiddenField = table.fieldIndex(ledgerField::HiddenAmount);
    MoneySum total;
    forEachVisible(table, [&](int row) {
        total += Money::fromUnits(table.valueAt(row, amountField).toLongLong());
        total += Money::fromUnits(table.valueAt(row, hiddenField).toLongLong());
    });
    return total;
}

bool hasHiddenData(const Table& table, int storedRow) {
    return table.valueAt(storedRow, ledgerField::HiddenAmount).toLongLong() != 0 ||
           !table.valueAt(storedRow, ledgerField::HiddenNote).toString().isEmpty();
}

int countHiddenRows(const Table& table) {
    if (!table.isOpen())
        return 0;
    int count = 0;
    forEachVisible(table, [&](int row) { count += hasHiddenData(table, row) ? 1 : 0; });
    return count;
}

void activationWalk(Table& table, const QString& automaticSupplement) {
    const QString automatic =
        automaticSupplement == NoSupplementMarker ? QString() : automaticSupplement;
    AllRowsWalk walk(table);
    table.writeCells(activationWrites(table, automatic)); // one transaction
    table.first();
}

bool askMissingDates(Table& table, QDate today, const AskQuestion& ask, const TellMessage& tell) {
    AllRowsWalk walk(table);
    const int dateField = table.fieldIndex(ledgerField::Date);
    const int textField = table.fieldIndex(ledgerField::Text);
    bool wrote = false;
    bool again = true;
    while (again) {
        bool lastAnswer = false;
        bool asked = false;
        for (int row = 0; row < table.storedRowCount(); ++row) {
            if (!table.valueAt(row, dateField).isNull())
                continue;
            asked = true;
            const QString text = table.valueAt(row, textField).toString();
            lastAnswer = ask(QStringLiteral("Chybí datum"), missingDateQuestion(text), 2);
            if (lastAnswer) {
                moveToStored(table, row);
                table.edit();
                table.setDate(ledgerField::Date, today);
                table.post();
                wrote = true;
            } else {
                tell(QStringLiteral("Chybějící datum způsobí chybné zobrazení v grafu !"));
            }
        }
        again = asked && lastAnswer;
    }
    table.first();
    return wrote;
}

void setRowColour(Table& table, int colourValue) {
    table.edit(); // an empty table starts a new row
    table.setDouble(ledgerField::Colour, double(colourValue));
    table.post();
}

QString emptyDatabaseMessage() {
    return QStringLiteral("Pravděpodobně je prázdná databáze, nelze mazat");
}

DeleteResult deleteCurrentRow(TDataModule2& module) {
    const Table& table = module.table();
    if (!table.isOpen() || table.isEmpty())
        return {false, emptyDatabaseMessage()};
    try {
        module.deleteRow();
    } catch (const StorageError&) {
        return {false, emptyDatabaseMessage()};
    }
    return {true, QString()};
}

} // namespace zlatkor
