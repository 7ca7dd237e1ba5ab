// Paradox tables of the old version: recognising a file by its header and reading its rows.
#pragma once

#include "platform/error.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace zlatkor::paradox {

enum class FileKind {
    NotParadox,
    Table, // a data file (.db), keyed or not
    Index  // a primary or secondary index of a table (.px, .xnn, .ynn …)
};

// By the first bytes of a file, whatever its name.
FileKind fileKind(const QByteArray& head);
FileKind fileKindOf(const QString& path);

// Field type codes as the header stores them.
enum FieldType : quint8 {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Money = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Binary = 0x0D,
    FormattedMemo = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    Autoincrement = 0x16,
    Bcd = 0x17,
    Bytes = 0x18
};

struct Field {
    QString name;
    quint8 type = 0;
    int size = 0;  // as declared: characters, bytes, decimal places of a BCD
    int width = 0; // bytes in the record
    bool known = true;
};

// Read values are null when empty, else: QString (alpha, memo, formatted memo, BCD as
// decimal text with a point), QDate, QTime, QDateTime, double (number, money), qint64
// (short, long, autoincrement), bool (logical), QByteArray (bytes and the binary kinds).
struct TableData {
    QVector<Field> fields;
    QVector<QVector<QVariant>> rows; // in the order of the table's list of blocks
    int codePage = 0;                // as the file declares it, 0 when it does not
    bool codePageKnown = true;       // false when 1250 had to stand in for it
    QVector<int> unreadable;         // per field: values that could not be read
};

// Why a table cannot be converted; the message names the file.
class RefusedTable : public Error {
public:
    enum class Reason { Encrypted, Damaged, MissingMemoFile };
    RefusedTable(Reason reason, const QString& message) : Error(message), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// Reads the table file `path` and, when it has memo or binary fields, the .mb file of the
// same stem (any letter case). Throws RefusedTable for an encrypted table, a damaged or
// truncated file and a missing .mb file; never reads outside what the file holds.
TableData readTable(const QString& path);

} // namespace zlatkor::paradox
