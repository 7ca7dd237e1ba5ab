// Table layouts: field names, kinds and sizes of every delivered table, kept once in code.
#pragma once

#include <QString>
#include <QVector>

namespace zlatkor {

enum class FieldType {
    Text,          // TEXT, cut to `size` characters when written
    Date,          // TEXT "YYYY-MM-DD" or NULL
    Money,         // INTEGER ten-thousandths of a koruna
    Number,        // REAL
    Short,         // INTEGER, 16-bit signed range
    Long,          // INTEGER, 32-bit signed range
    Bcd,           // TEXT decimal with `size` decimal places
    Time,          // TEXT "HH:MM:SS"
    Timestamp,     // TEXT "YYYY-MM-DDTHH:MM:SS"
    Memo,          // TEXT, unlimited
    FormattedMemo, // TEXT, unlimited
    Graphic,       // BLOB
    Ole,           // BLOB
    Logical,       // INTEGER 0/1
    Autoincrement, // INTEGER, numbered by the engine on insert
    Bytes,         // BLOB
    Binary         // BLOB
};

struct FieldDef {
    QString name;
    FieldType type;
    int size = 0; // characters for text, decimals for BCD, declared bytes for memo/binary
};

struct TableLayout {
    QString id; // short name for messages and the generator, e.g. "ledger"
    QVector<FieldDef> fields;

    int indexOf(const QString& fieldName) const; // exact name, -1 when absent
};

const TableLayout& ledgerLayout();           // months, record databases, previous year
const TableLayout& itemNameLayout();         // Položky1.db, Položky2.db
const TableLayout& paymentLayout();          // PravPl1..3.db
const TableLayout& textLayout();             // TextData.db
const TableLayout& chartDataLayout();        // NGraf.db
const TableLayout& yearLayout();             // Rocni.db
const TableLayout& waterLayout();            // Spvodat.DB, SPVodaS.db
const TableLayout& electricityLayout();      // SPELEKTR.DB
const TableLayout& nightElectricityLayout(); // SpElNoc.DB
const TableLayout& gasLayout();              // SPPlyn.db
const TableLayout& phoneLayout();            // TelSez.DB
const TableLayout& areaCodeLayout();         // Predvlby.db
const TableLayout& addressLayout();          // Adresy.db

// One table file of the installation template.
struct DeliveredTable {
    QString folder;   // "Data" or "RiVa Data"
    QString fileName; // canonical spelling, e.g. "Zaznam010.db"
    const TableLayout* layout;
};

// Every table file the template carries (Data/Data01 is not delivered).
QVector<DeliveredTable> deliveredTables();

// The layout of the delivered table with that file name (any folder prefix, any letter case);
// null for a file the template does not carry.
const TableLayout* deliveredLayoutOf(const QString& name);

} // namespace zlatkor
