/*
 * Writes Paradox tables byte by byte, so that tests can read files with known content.
 * writeParadoxTable() builds the header, lays the rows out in linked blocks and encodes each value
 * with fieldBytes(), which passes long blobs to one MemoWriter shared by the whole table. The
 * result is a pair of byte arrays, .db and .mb, and saveParadoxTable() puts them on disk side by
 * side. In a record, a field of zero bytes stands for null, and the number encodings keep an
 * ordinary zero distinct from it.
 */
#include "tests/converter/paradox_writer.h"

#include "converter/module/paradox_table.h"
#include "storage/cp1250.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace zlatkor::test {

namespace {

namespace px = zlatkor::paradox;

// Chosen so that 1 January of year 1, Julian day 1721426, becomes day 1; 1 January 1970 becomes
// 719163.
constexpr qint64 DayZeroJulian = 1721425;
constexpr int Chunk = 4096;

void putWord(QByteArray& b, int at, quint16 v) {
    qToLittleEndian(v, b.data() + at);
}
void putDword(QByteArray& b, int at, quint32 v) {
    qToLittleEndian(v, b.data() + at);
}

// Big-endian with the top bit flipped, so comparing bytes gives numeric order. In two bytes, 1
// becomes 80 01, -1 becomes 7F FF and 0 becomes 80 00. Only the smallest value of a width yields
// all zeros, which is the pattern of null.
QByteArray bigEndianFlipped(quint64 value, int width) {
    QByteArray out(width, '\0');
    value ^= quint64(1) << (width * 8 - 1);
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char(value & 0xFF);
        value >>= 8;
    }
    return out;
}

QByteArray integerBytes(qint64 value, int width) {
    // Shifting a 64-bit value by 64 is undefined, so width 8 has its own mask. Narrower widths cut
    // silently: 70000 in two bytes becomes 4464.
    const quint64 mask = width == 8 ? ~quint64(0) : (quint64(1) << (width * 8)) - 1;
    return bigEndianFlipped(quint64(value) & mask, width);
}

QByteArray doubleBytes(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Negative numbers are inverted whole and others get only the sign bit set, so the bytes sort
    // like the numbers. 1.0 begins BF F0, -1.0 begins 40 0F, and 0.0 begins with 80, unlike null.
    if (bits & (quint64(1) << 63))
        bits = ~bits;
    else
        bits |= quint64(1) << 63;
    QByteArray out(8, '\0');
    for (int i = 7; i >= 0; --i) {
        out[i] = char(bits & 0xFF);
        bits >>= 8;
    }
    return out;
}

// A lead byte with sign and decimals, then 32 digits, two to a byte, inverted for negatives.
// "-12.5" with 2 decimals gets the lead 42 and the final digits 12 50, stored as ED AF. The text
// must be plain digits, and the whole part must fit in 32 minus decimals places.
QByteArray bcdBytes(const QString& text, int decimals) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString digits = text.mid(negative ? 1 : 0);
    const int point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Pads short fractions and cuts long ones without rounding: with 2 decimals "1.239" keeps
    // "23".
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'), true);
    const QString all = whole.rightJustified(32 - decimals, QLatin1Char('0')) + fraction;
    QByteArray out(17, '\0');
    out[0] = char((negative ? 0x40 : 0xC0) | decimals);
    for (int i = 0; i < 16; ++i) {
        const int high = all.at(2 * i).digitValue();
        const int low = all.at(2 * i + 1).digitValue();
        const quint8 byte = quint8((high << 4) | low);
        out[1 + i] = char(negative ? quint8(~byte) : byte);
    }
    return out;
}

qint64 days(const QDate& date) {
    return date.toJulianDay() - DayZeroJulian;
}

bool isBlob(quint8 type) {
    return type == px::Memo || type == px::Binary || type == px::FormattedMemo || type == px::Ole ||
           type == px::Graphic;
}

// For Bcd the size field holds the number of decimals, while the record always spends 17 bytes.
int widthOf(const ParadoxField& field) {
    return field.type == px::Bcd ? 17 : field.size;
}

// The .mb file as it grows: a header chunk, shared blocks of 64 slots, blocks of their own.
class MemoWriter {
public:
    // The zero chunk in front keeps every block away from offset 0, so a pointer of 0 can mean
    // that nothing is stored here.
    MemoWriter() : m_bytes(Chunk, '\0') {}

    // The 4-byte pointer the record keeps for `blob`.
    quint32 add(const QByteArray& blob) {
        if (blob.size() > 2000)
            return ownBlock(blob);
        const int paragraphs = (int(blob.size()) + 15) / 16;
        // A new shared block starts when there is none yet, when its 64 slots are used up, or when
        // the blob would run past its 256 paragraphs of 16 bytes.
        if (m_shared < 0 || m_slot == 64 || m_next + paragraphs > Chunk / 16)
            startShared();
        const int slot = m_slot++;
        // Taken only after startShared(), because appending may move the buffer.
        char* entry = m_bytes.data() + m_shared + 12 + slot * 5;
        entry[0] = char(m_next);
        entry[1] = char(paragraphs);
        entry[2] = 1;
        entry[3] = 0;
        // Bytes used in the last paragraph, 1 to 16: a blob of 20 bytes takes 2 paragraphs and
        // records 4.
        entry[4] = char(blob.size() - (paragraphs - 1) * 16);
        std::memcpy(m_bytes.data() + m_shared + m_next * 16, blob.constData(), size_t(blob.size()));
        m_next += paragraphs;
        // Blocks start at multiples of 4096, so the low byte is free for the slot number, 0 to 63.
        return quint32(m_shared) | quint32(slot);
    }

    QByteArray bytes() const { return m_bytes; }

private:
    void startShared() {
        m_shared = int(m_bytes.size());
        m_bytes.append(QByteArray(Chunk, '\0'));
        m_bytes[m_shared] = 3;
        putWord(m_bytes, m_shared + 1, 1);
        m_slot = 0;
        // First paragraph behind the 12-byte head and the 64 entries of 5 bytes: these end at 332,
        // so data starts at paragraph 21, byte 336.
        m_next = (12 + 64 * 5 + 15) / 16;
    }

    quint32 ownBlock(const QByteArray& blob) {
        const int at = int(m_bytes.size());
        // Whole chunks for the 9-byte head and the data: 5000 bytes need 2. The current shared
        // block is left as it is and goes on taking small blobs.
        const int chunks = (9 + int(blob.size()) + Chunk - 1) / Chunk;
        m_bytes.append(QByteArray(chunks * Chunk, '\0'));
        m_bytes[at] = 2;
        putWord(m_bytes, at + 1, quint16(chunks));
        putDword(m_bytes, at + 3, quint32(blob.size()));
        putWord(m_bytes, at + 7, 1);
        std::memcpy(m_bytes.data() + at + 9, blob.constData(), size_t(blob.size()));
        // FF cannot be a slot number, so it marks a pointer to a block that holds a single blob.
        return quint32(at) | 0xFF;
    }

    QByteArray m_bytes;
    // No shared block yet; the first small blob creates one.
    int m_shared = -1;
    int m_slot = 0;
    int m_next = 0;
};

QByteArray blobBytes(const ParadoxField& field, const QVariant& value) {
    if (field.type == px::Memo)
        return toCp1250(value.toString());
    if (field.type == px::FormattedMemo) {
        // The length stored in the 8-byte head counts the closing zero: "ab" gives length 3 and a
        // blob of 11 bytes.
        const QByteArray text = toCp1250(value.toString()) + '\0';
        QByteArray blob(8, '\0');
        putDword(blob, 0, 1);
        putDword(blob, 4, quint32(text.size()));
        return blob + text;
    }
    return value.toByteArray();
}

QByteArray fieldBytes(const ParadoxField& field, const QVariant& value, MemoWriter& memo) {
    const int width = widthOf(field);
    QByteArray out(width, '\0');
    // Null leaves the zeros in place for every type, and a null blob adds nothing to the memo
    // file.
    if (value.isNull())
        return out;
    switch (field.type) {
    case px::Alpha: {
        // Longer text is cut at the field width, shorter text is followed by zeros, so an empty
        // string looks the same as null.
        const QByteArray text = toCp1250(value.toString()).left(width);
        std::memcpy(out.data(), text.constData(), size_t(text.size()));
        return out;
    }
    case px::Date:
        return integerBytes(days(value.toDate()), 4);
    case px::Short:
        return integerBytes(value.toLongLong(), 2);
    case px::Long:
    case px::Autoincrement:
        return integerBytes(value.toLongLong(), 4);
    case px::Money:
    case px::Number:
        return doubleBytes(value.toDouble());
    case px::Logical:
        // The high bit is set for false as well, which keeps it apart from null.
        out[0] = char(value.toBool() ? 0x81 : 0x80);
        return out;
    case px::Time:
        return integerBytes(value.toTime().msecsSinceStartOfDay(), 4);
    case px::Timestamp: {
        const QDateTime stamp = value.toDateTime();
        return doubleBytes(double(days(stamp.date())) * 86400000.0 +
                           stamp.time().msecsSinceStartOfDay());
    }
    case px::Bcd:
        return bcdBytes(value.toString(), field.size);
    case px::Bytes: {
        const QByteArray raw = value.toByteArray().left(width);
        std::memcpy(out.data(), raw.constData(), size_t(raw.size()));
        return out;
    }
    default:
        break;
    }
    const QByteArray blob = blobBytes(field, value);
    // The last 10 bytes of a blob field hold pointer, length and a counter; the rest is the
    // leader, so the size must be at least 10. With size 20, a blob of up to 10 bytes lives in the
    // record with pointer 0. A longer one goes whole to the memo file, and its first 10 bytes are
    // repeated here.
    const int leader = width - 10;
    std::memcpy(out.data(), blob.constData(), size_t(qMin<qsizetype>(leader, blob.size())));
    const quint32 pointer = blob.size() <= leader ? 0 : memo.add(blob);
    putDword(out, leader, pointer);
    putDword(out, leader + 4, quint32(blob.size()));
    putWord(out, leader + 8, 1);
    return out;
}

QByteArray header(const QVector<ParadoxField>& fields, const ParadoxOptions& options,
                  int recordSize) {
    QByteArray names;
    for (const ParadoxField& field : fields)
        names += toCp1250(field.name) + '\0';
    const int nameLength = options.version >= 12 ? 261 : 79;
    const int infoAt = options.version >= 5 ? 0x78 : 0x58;
    // The names follow the type and size pairs, a gap of 4 bytes plus 4 per field, and the table
    // name area, whose length depends on the version.
    const int namesAt = infoAt + 2 * int(fields.size()) + 4 + 4 * int(fields.size()) + nameLength;
    const int needed = namesAt + int(names.size()) + 2 * int(fields.size()) + 16;
    // Rounded up to a multiple of 2048: 700 bytes needed give 2048, 2100 give 4096.
    const int size = (needed + 0x7FF) / 0x800 * 0x800;
    QByteArray b(size, '\0');
    putWord(b, 0x00, quint16(recordSize));
    putWord(b, 0x02, quint16(size));
    b[0x04] = 2;
    b[0x05] = char(options.blockKb);
    putWord(b, 0x21, quint16(fields.size()));
    putDword(b, 0x25, 0xFF00FF00u);
    b[0x39] = char(options.version);
    // From version 5 on the encryption value has its own place. Before that it replaces the
    // constant at 0x25, which stays when the value is 0.
    if (options.version >= 5) {
        putDword(b, 0x5C, options.encryption);
        putWord(b, 0x6A, quint16(options.codePage));
    } else if (options.encryption != 0) {
        putDword(b, 0x25, options.encryption);
    }
    for (int i = 0; i < fields.size(); ++i) {
        b[infoAt + 2 * i] = char(fields.at(i).type);
        b[infoAt + 2 * i + 1] = char(fields.at(i).size);
    }
    const QByteArray tableName("TABLE.DB");
    std::memcpy(b.data() + namesAt - nameLength, tableName.constData(), size_t(tableName.size()));
    std::memcpy(b.data() + namesAt, names.constData(), size_t(names.size()));
    return b;
}

} // namespace

ParadoxFiles writeParadoxTable(const QVector<ParadoxField>& fields,
                               const QVector<QVector<QVariant>>& rows,
                               const ParadoxOptions& options) {
    int recordSize = 0;
    bool blobs = false;
    for (const ParadoxField& field : fields) {
        recordSize += widthOf(field);
        blobs = blobs || isBlob(field.type);
    }
    const int blockSize = options.blockKb * 1024;
    // Six bytes of each block are its head. The ledger record has 433 bytes, so a 2 KB block takes
    // (2048 - 6) / 433 = 4 rows. At least one record must fit, or the division below is by zero.
    const int fits = (blockSize - 6) / recordSize;
    const int perBlock = options.rowsPerBlock > 0 ? qMin(options.rowsPerBlock, fits) : fits;
    const int blocks = (int(rows.size()) + perBlock - 1) / perBlock;
    QByteArray db = header(fields, options, recordSize);
    const int headerSize = int(db.size());
    putDword(db, 0x06, quint32(rows.size()));
    putWord(db, 0x0A, quint16(blocks));
    putWord(db, 0x0C, quint16(blocks));
    // Turns a logical index from 0 into a block number from 1, leaving 0 free for "no block".
    // Reversed, three blocks get the numbers 3, 2, 1, so a reader must follow the links to see the
    // rows in order.
    const auto physical = [&](int logical) {
        return options.reversedBlocks ? blocks - logical : logical + 1;
    };
    putWord(db, 0x0E, quint16(blocks > 0 ? physical(0) : 0));
    putWord(db, 0x10, quint16(blocks > 0 ? physical(blocks - 1) : 0));
    db.append(QByteArray(qint64(blocks) * blockSize, '\0'));
    MemoWriter memo;
    for (int logical = 0; logical < blocks; ++logical) {
        const int at = headerSize + (physical(logical) - 1) * blockSize;
        const int first = logical * perBlock;
        const int count = qMin(perBlock, int(rows.size()) - first);
        putWord(db, at, quint16(logical + 1 < blocks ? physical(logical + 1) : 0));
        putWord(db, at + 2, quint16(logical > 0 ? physical(logical - 1) : 0));
        // The offset of the last record, not the number of rows: 4 ledger rows give 3 * 433 =
        // 1299, a single row gives 0.
        putWord(db, at + 4, quint16(qint16((count - 1) * recordSize)));
        int offset = at + 6;
        for (int r = first; r < first + count; ++r) {
            for (int f = 0; f < fields.size(); ++f) {
                // value(f) yields a null for a row shorter than the field list, so trailing fields
                // may be left out.
                const QByteArray bytes = fieldBytes(fields.at(f), rows.at(r).value(f), memo);
                std::memcpy(db.data() + offset, bytes.constData(), size_t(bytes.size()));
                offset += int(bytes.size());
            }
        }
    }
    // One blob field is enough for a memo file, even if all its values fitted into the records.
    return {db, blobs ? memo.bytes() : QByteArray()};
}

void saveParadoxTable(const QString& dbPath, const ParadoxFiles& files) {
    QFile db(dbPath);
    if (!db.open(QIODevice::WriteOnly) || db.write(files.db) != files.db.size())
        qFatal("cannot write %s", qPrintable(dbPath));
    if (files.mb.isEmpty())
        return;
    const QFileInfo info(dbPath);
    // The memo file follows the case of the table's suffix: "A.DB" gets "A.MB", "a.db" gets
    // "a.mb".
    const QString suffix =
        info.suffix() == info.suffix().toUpper() ? QStringLiteral(".MB") : QStringLiteral(".mb");
    QFile mb(info.dir().filePath(info.completeBaseName() + suffix));
    if (!mb.open(QIODevice::WriteOnly) || mb.write(files.mb) != files.mb.size())
        qFatal("cannot write the memo file of %s", qPrintable(dbPath));
}

// The order matters: fixtureLedgerRows() fills these columns by position, for example 6 for the
// short number and 15 for the memo. Bcd sizes are decimals, and blob sizes include the 10 bytes
// behind the leader.
QVector<ParadoxField> ledgerParadoxFields() {
    return {{QStringLiteral("Text 80"), px::Alpha, 80},
            {QStringLiteral("Datum"), px::Date, 4},
            {QStringLiteral("Castka"), px::Money, 8},
            {QStringLiteral("Text 2 100"), px::Alpha, 100},
            {QStringLiteral("Cislo"), px::Number, 8},
            {QStringLiteral("Cena"), px::Money, 8},
            {QStringLiteral("Kratky - Short"), px::Short, 2},
            {QStringLiteral("Vysoke Cislo"), px::Long, 4},
            {QStringLiteral("BCD 2"), px::Bcd, 2},
            {QStringLiteral("BCD 3"), px::Bcd, 3},
            {QStringLiteral("BCD 5"), px::Bcd, 5},
            {QStringLiteral("BCD 10"), px::Bcd, 10},
            {QStringLiteral("Datum 2"), px::Date, 4},
            {QStringLiteral("Cas - Time"), px::Time, 4},
            {QStringLiteral("Time Stamp"), px::Timestamp, 8},
            {QStringLiteral("Memo Polozka 10"), px::Memo, 20},
            {QStringLiteral("Formated Memo 10"), px::FormattedMemo, 20},
            {QStringLiteral("Graph 10"), px::Graphic, 20},
            {QStringLiteral("Ole 10"), px::Ole, 20},
            {QStringLiteral("Logical"), px::Logical, 1},
            {QStringLiteral("Autoincrement"), px::Autoincrement, 4},
            {QStringLiteral("Bytes 2 20"), px::Bytes, 20},
            {QStringLiteral("Binary 10"), px::Binary, 20},
            {QStringLiteral("Bytes"), px::Bytes, 10}};
}

} // namespace zlatkor::test
