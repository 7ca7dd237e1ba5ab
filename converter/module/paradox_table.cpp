#include "converter/module/paradox_table.h"

#include "converter/module/paradox_memo_file.h"
#include "converter/module/paradox_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

namespace zlatkor::paradox {

namespace {

// Offsets in the header of a table file.
constexpr int RecordSizeAt = 0x00;
constexpr int HeaderSizeAt = 0x02;
constexpr int FileTypeAt = 0x04;
constexpr int BlockSizeAt = 0x05;
constexpr int RecordCountAt = 0x06;
constexpr int FileBlocksAt = 0x0C;
constexpr int FirstBlockAt = 0x0E;
constexpr int FieldCountAt = 0x21;
constexpr int Encryption1At = 0x25;
constexpr int VersionAt = 0x39;
constexpr int Encryption2At = 0x5C;
constexpr int CodePageAt = 0x6A;
constexpr int BaseHeader = 0x58; // fields follow here up to version 4.0
constexpr int DataHeader = 0x78; // and here from 4.0 on, after the data header
constexpr int BlockHeader = 6;   // next block, previous block, offset of the last record
constexpr int BcdWidth = 17;
constexpr quint32 NotEncrypted = 0xFF00FF00u; // what version 3 files carry when open

quint16 word(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 dword(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isDataFile(quint8 type) {
    return type == 0 || type == 2;
}

bool knownType(quint8 type) {
    switch (type) {
    case Alpha:
    case Date:
    case Short:
    case Long:
    case Money:
    case Number:
    case Logical:
    case Memo:
    case Binary:
    case FormattedMemo:
    case Ole:
    case Graphic:
    case Time:
    case Timestamp:
    case Autoincrement:
    case Bcd:
    case Bytes:
        return true;
    default:
        return false;
    }
}

bool isBlob(quint8 type) {
    return type == Memo || type == Binary || type == FormattedMemo || type == Ole ||
           type == Graphic;
}

int fieldWidth(quint8 type, int size) {
    return type == Bcd ? BcdWidth : size;
}

QString shownName(const QString& path) {
    return QFileInfo(path).fileName();
}

[[noreturn]] void refuse(RefusedTable::Reason reason, const QString& path, const QString& why) {
    const QString name = shownName(path);
    switch (reason) {
    case RefusedTable::Reason::Encrypted:
        throw RefusedTable(reason, QStringLiteral("Tabulka „%1“ je zašifrovaná (chráněná heslem), "
                                                  "nelze ji převést.")
                                       .arg(name));
    case RefusedTable::Reason::MissingMemoFile:
        throw RefusedTable(reason, QStringLiteral("K tabulce „%1“ chybí soubor poznámek „%2“, "
                                                  "nelze ji převést.")
                                       .arg(name, why));
    case RefusedTable::Reason::Damaged:
        break;
    }
    throw RefusedTable(reason, QStringLiteral("Tabulka „%1“ je poškozená nebo neúplná (%2), "
                                              "nelze ji převést.")
                                   .arg(name, why));
}

struct Header {
    int recordSize = 0;
    int headerSize = 0;
    int blockSize = 0;
    qint64 recordCount = 0;
    int fileBlocks = 0;
    int firstBlock = 0;
    int fieldCount = 0;
    int version = 0;
};

// The reader of one table file; every offset it follows is checked against the file.
class Reader {
public:
    Reader(const QString& path, QByteArray bytes) : m_path(path), m_bytes(std::move(bytes)) {}

    TableData read() {
        readHeader();
        readFields();
        openMemoFile();
        readBlocks();
        return std::move(m_data);
    }

private:
    [[noreturn]] void damaged(const QString& why) const {
        refuse(RefusedTable::Reason::Damaged, m_path, why);
    }

    void readHeader() {
        if (fileKind(m_bytes) != FileKind::Table)
            damaged(QStringLiteral("hlavička neodpovídá tabulce"));
        m_header.recordSize = word(m_bytes, RecordSizeAt);
        m_header.headerSize = word(m_bytes, HeaderSizeAt);
        m_header.blockSize = quint8(m_bytes.at(BlockSizeAt)) * 1024;
        m_header.recordCount = dword(m_bytes, RecordCountAt);
        m_header.fileBlocks = word(m_bytes, FileBlocksAt);
        m_header.firstBlock = word(m_bytes, FirstBlockAt);
        m_header.fieldCount = qint16(word(m_bytes, FieldCountAt));
        m_header.version = quint8(m_bytes.at(VersionAt));
        if (m_bytes.size() < m_header.headerSize)
            damaged(QStringLiteral("soubor je kratší než jeho hlavička"));
        const bool extended = m_header.version >= 5;
        const quint32 encryption1 = dword(m_bytes, Encryption1At);
        const bool encrypted = extended ? dword(m_bytes, Encryption2At) != 0
                                        : encryption1 != 0 && encryption1 != NotEncrypted;
        if (encrypted)
            refuse(RefusedTable::Reason::Encrypted, m_path, {});
        m_data.codePage = extended ? word(m_bytes, CodePageAt) : 0;
        const qint64 needed =
            qint64(m_header.headerSize) + qint64(m_header.fileBlocks) * m_header.blockSize;
        if (m_bytes.size() < needed)
            damaged(QStringLiteral("soubor je zkrácený"));
    }

    void readFields() {
        m_decoder = TextDecoder(m_data.codePage);
        m_data.codePageKnown = m_decoder.isNative();
        const int count = m_header.fieldCount;
        const int infoAt = m_header.version >= 5 ? DataHeader : BaseHeader;
        int widths = 0;
        for (int i = 0; i < count; ++i) {
            Field field;
            field.type = quint8(m_bytes.at(infoAt + 2 * i));
            field.size = quint8(m_bytes.at(infoAt + 2 * i + 1));
            field.width = fieldWidth(field.type, field.size);
            field.known = knownType(field.type);
            if (field.width <= 0 || (isBlob(field.type) && field.width < 10))
                damaged(QStringLiteral("neplatný popis pole"));
            widths += field.width;
            m_data.fields.append(field);
        }
        if (widths != m_header.recordSize)
            damaged(QStringLiteral("délka řádku neodpovídá polím"));
        // The table name pointer, one name pointer per field, then the table's own name.
        const int namePointers = infoAt + 2 * count + 4 + 4 * count;
        int at = namePointers + tableNameLength(namePointers);
        for (Field& field : m_data.fields) {
            const int end = m_bytes.indexOf('\0', at);
            if (end < 0 || end >= m_header.headerSize || end == at)
                damaged(QStringLiteral("chybí názvy polí"));
            field.name = m_decoder.decode(m_bytes.mid(at, end - at));
            at = end + 1;
        }
        m_data.unreadable.fill(0, count);
    }

    // 79 bytes up to version 5, 261 bytes in version 7 files; a name where the other
    // length expects one decides for files that do not say.
    int tableNameLength(int at) const {
        const int expected = m_header.version >= 12 ? 261 : 79;
        const int other = expected == 79 ? 261 : 79;
        const auto nameStartsAt = [&](int length) {
            const int start = at + length;
            return start < m_header.headerSize && m_bytes.at(start) != 0 &&
                   m_bytes.at(start - 1) == 0;
        };
        return nameStartsAt(expected) || !nameStartsAt(other) ? expected : other;
    }

    void openMemoFile() {
        bool needsMemo = false;
        for (const Field& field : m_data.fields)
            needsMemo = needsMemo || isBlob(field.type);
        if (!needsMemo)
            return;
        const QFileInfo info(m_path);
        const bool upper = info.suffix() == info.suffix().toUpper();
        const QString wanted =
            info.completeBaseName() + (upper ? QStringLiteral(".MB") : QStringLiteral(".mb"));
        const QStringList found =
            info.dir().entryList({wanted}, QDir::Files | QDir::Hidden, QDir::Name);
        QString memoPath;
        for (const QString& name : found) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
                memoPath = info.dir().filePath(name);
                break;
            }
        }
        QFile file(memoPath);
        if (memoPath.isEmpty() || !file.open(QIODevice::ReadOnly))
            refuse(RefusedTable::Reason::MissingMemoFile, m_path, wanted);
        m_memo = MemoFile(file.readAll());
    }

    void readBlocks() {
        QSet<int> seen;
        int block = m_header.firstBlock;
        int previous = 0;
        const int perBlock = (m_header.blockSize - BlockHeader) / m_header.recordSize;
        m_data.rows.reserve(int(qMin<qint64>(m_header.recordCount, 10'000'000)));
        while (block != 0) {
            if (block > m_header.fileBlocks || seen.contains(block))
                damaged(QStringLiteral("porušený seznam bloků"));
            seen.insert(block);
            const qint64 at = m_header.headerSize + qint64(block - 1) * m_header.blockSize;
            const int next = word(m_bytes, int(at));
            const int prior = word(m_bytes, int(at + 2));
            const int lastOffset = qint16(word(m_bytes, int(at + 4)));
            if (prior != previous || lastOffset < -m_header.recordSize ||
                lastOffset % m_header.recordSize != 0)
                damaged(QStringLiteral("porušený blok %1").arg(block));
            const int records = lastOffset / m_header.recordSize + 1;
            if (records > perBlock)
                damaged(QStringLiteral("porušený blok %1").arg(block));
            for (int r = 0; r < records; ++r)
                readRecord(m_bytes.constData() + at + BlockHeader +
                           qint64(r) * m_header.recordSize);
            previous = block;
            block = next;
        }
        if (m_data.rows.size() != m_header.recordCount)
            damaged(QStringLiteral("počet řádků neodpovídá hlavičce"));
    }

    void readRecord(const char* record) {
        QVector<QVariant> values(m_data.fields.size());
        int at = 0;
        for (int i = 0; i < m_data.fields.size(); ++i) {
            const Field& field = m_data.fields.at(i);
            if (field.known) {
                bool ok = true;
                values[i] = readValue(field, record + at, &ok);
                if (!ok)
                    ++m_data.unreadable[i];
            }
            at += field.width;
        }
        m_data.rows.append(std::move(values));
    }

    QVariant readValue(const Field& field, const char* bytes, bool* ok) {
        switch (field.type) {
        case Alpha:
            return textOrNull(alphaBytes(bytes, field.width));
        case Date:
            return optional(decodeInteger(bytes, 4), [&](qint64 days) {
                const QDate date = dateFromDays(days);
                *ok = date.isValid();
                return date.isValid() ? QVariant(date) : QVariant();
            });
        case Time:
            return optional(decodeInteger(bytes, 4), [&](qint64 ms) {
                const QTime time = timeFromMilliseconds(ms);
                *ok = time.isValid();
                return time.isValid() ? QVariant(time) : QVariant();
            });
        case Timestamp:
            return optional(decodeDouble(bytes), [&](double ms) {
                const QDateTime stamp = timestampFromMilliseconds(ms);
                *ok = stamp.isValid();
                return stamp.isValid() ? QVariant(stamp) : QVariant();
            });
        case Short:
            return optional(decodeInteger(bytes, 2), [](qint64 v) { return QVariant(v); });
        case Long:
        case Autoincrement:
            return optional(decodeInteger(bytes, 4), [](qint64 v) { return QVariant(v); });
        case Money:
        case Number:
            return optional(decodeDouble(bytes), [&](double v) {
                *ok = std::isfinite(v);
                return *ok ? QVariant(v) : QVariant();
            });
        case Logical: {
            const quint8 b = quint8(bytes[0]);
            *ok = b == 0 || b == 0x80 || b == 0x81;
            return b == 0x80 || b == 0x81 ? QVariant(b == 0x81) : QVariant();
        }
        case Bcd: {
            const std::optional<QString> text = decodeBcd(bytes, field.size, ok);
            return text ? QVariant(*text) : QVariant();
        }
        case Bytes: {
            const QByteArray raw(bytes, field.width);
            return raw.count('\0') == raw.size() ? QVariant() : QVariant(raw);
        }
        default:
            return blobValue(field, bytes, ok);
        }
    }

    QVariant blobValue(const Field& field, const char* bytes, bool* ok) {
        const int leader = field.width - 10;
        const quint32 pointer = qFromLittleEndian<quint32>(bytes + leader);
        const quint32 length = qFromLittleEndian<quint32>(bytes + leader + 4);
        if (length == 0)
            return {};
        QByteArray blob;
        if (pointer == 0) {
            // Short enough to live in the record alone.
            if (length > quint32(leader))
                damaged(QStringLiteral("poznámka delší než její místo v řádku"));
            blob = QByteArray(bytes, int(length));
        } else {
            QString problem;
            blob = m_memo.blob(pointer, length, &problem);
            if (!problem.isEmpty())
                damaged(QStringLiteral("soubor poznámek: %1").arg(problem));
        }
        if (field.type == Memo)
            return textOrNull(blob);
        if (field.type == FormattedMemo) {
            const std::optional<QByteArray> text = formattedMemoText(blob);
            *ok = text.has_value();
            return text ? textOrNull(*text) : QVariant();
        }
        return blob;
    }

    QVariant textOrNull(const QByteArray& bytes) {
        if (bytes.isEmpty())
            return {};
        return m_decoder.decode(bytes);
    }

    template <typename T, typename F> static QVariant optional(const std::optional<T>& v, F f) {
        return v ? f(*v) : QVariant();
    }

    QString m_path;
    QByteArray m_bytes;
    Header m_header;
    TableData m_data;
    MemoFile m_memo;
    TextDecoder m_decoder{0};
};

} // namespace

FileKind fileKind(const QByteArray& head) {
    if (head.size() < BaseHeader)
        return FileKind::NotParadox;
    const int recordSize = word(head, RecordSizeAt);
    const int headerSize = word(head, HeaderSizeAt);
    const quint8 type = quint8(head.at(FileTypeAt));
    const int blockKb = quint8(head.at(BlockSizeAt));
    const int version = quint8(head.at(VersionAt));
    const bool blockOk = blockKb == 1 || blockKb == 2 || blockKb == 3 || blockKb == 4 ||
                         blockKb == 8 || blockKb == 16 || blockKb == 32;
    if (recordSize == 0 || headerSize < BaseHeader || type > 8 || !blockOk || version < 3 ||
        version > 12)
        return FileKind::NotParadox;
    if (!isDataFile(type))
        return FileKind::Index;
    const int fields = qint16(word(head, FieldCountAt));
    const int infoAt = version >= 5 ? DataHeader : BaseHeader;
    if (fields < 1 || infoAt + 2 * fields > headerSize || recordSize > blockKb * 1024 - BlockHeader)
        return FileKind::NotParadox;
    return FileKind::Table;
}

FileKind fileKindOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::NotParadox;
    return fileKind(file.read(DataHeader));
}

TableData readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(RefusedTable::Reason::Damaged, path, QStringLiteral("soubor nelze číst"));
    Reader reader(path, file.readAll());
    return reader.read();
}

} // namespace zlatkor::paradox
