#include "converter/module/paradox_memo_file.h"

#include <QtEndian>

namespace zlatkor::paradox {

namespace {

constexpr qint64 ChunkSize = 4096; // blocks of the .mb file are counted in 4 KiB chunks
constexpr quint8 OwnBlock = 2;
constexpr quint8 SharedBlock = 3;
constexpr int Slots = 64;
constexpr int SlotTable = 12; // the slot table follows a block header of 12 bytes
constexpr int SlotSize = 5;
constexpr int OwnBlockHeader = 9;

} // namespace

QByteArray MemoFile::blob(quint32 pointer, quint32 length, QString* problem) const {
    const qint64 block = qint64(pointer & 0xFFFFFF00u);
    const int slot = int(pointer & 0xFFu);
    if (block == 0 || block % ChunkSize != 0 || block + ChunkSize > m_bytes.size()) {
        *problem = QStringLiteral("odkaz mimo soubor poznámek");
        return {};
    }
    return slot == 0xFF ? blockOfItsOwn(block, length, problem)
                        : slotInBlock(block, slot, length, problem);
}

QByteArray MemoFile::blockOfItsOwn(qint64 block, quint32 length, QString* problem) const {
    const char* head = m_bytes.constData() + block;
    const quint32 stored = qFromLittleEndian<quint32>(head + 3);
    if (quint8(head[0]) != OwnBlock || stored != length ||
        block + OwnBlockHeader + qint64(length) > m_bytes.size()) {
        *problem = QStringLiteral("poškozený blok poznámky");
        return {};
    }
    return m_bytes.mid(block + OwnBlockHeader, length);
}

QByteArray MemoFile::slotInBlock(qint64 block, int slot, quint32 length, QString* problem) const {
    const char* head = m_bytes.constData() + block;
    if (quint8(head[0]) != SharedBlock || slot >= Slots) {
        *problem = QStringLiteral("poškozený blok poznámek");
        return {};
    }
    const char* entry = head + SlotTable + slot * SlotSize;
    const qint64 start = qint64(quint8(entry[0])) * 16;
    const qint64 paragraphs = quint8(entry[1]);
    if (start < SlotTable + Slots * SlotSize || paragraphs == 0 ||
        qint64(length) > paragraphs * 16 || qint64(length) <= (paragraphs - 1) * 16 ||
        start + qint64(length) > ChunkSize) {
        *problem = QStringLiteral("poškozená položka bloku poznámek");
        return {};
    }
    return m_bytes.mid(block + start, length);
}

} // namespace zlatkor::paradox
