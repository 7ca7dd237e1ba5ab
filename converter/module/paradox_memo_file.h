// MemoFile: the .mb file beside a Paradox table, which holds its memo and binary values.
#pragma once

#include <QByteArray>
#include <QString>

namespace zlatkor::paradox {

class MemoFile {
public:
    MemoFile() = default;
    explicit MemoFile(QByteArray bytes) : m_bytes(std::move(bytes)), m_present(true) {}

    bool isPresent() const { return m_present; }

    // The value a table field points at: `pointer` is the field's 4-byte offset (block
    // position in the high 24 bits, the slot in the low 8, 0xFF for a block of its own),
    // `length` its byte count. Empty with `problem` set when the file does not hold it.
    QByteArray blob(quint32 pointer, quint32 length, QString* problem) const;

private:
    QByteArray blockOfItsOwn(qint64 block, quint32 length, QString* problem) const;
    QByteArray slotInBlock(qint64 block, int slot, quint32 length, QString* problem) const;

    QByteArray m_bytes;
    bool m_present = false;
};

} // namespace zlatkor::paradox
