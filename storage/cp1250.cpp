#include "storage/cp1250.h"

#include <array>

namespace zlatkor {

namespace {

// Unicode of the bytes 0x80..0xFF; 0 marks a byte the code page leaves unassigned.
constexpr char16_t UpperHalf[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

char16_t unicodeOf(int byte) {
    if (byte < 0x80)
        return char16_t(byte);
    const char16_t u = UpperHalf[byte - 0x80];
    return u != 0 ? u : char16_t(byte); // unassigned: the C1 control of the same code
}

// Every character the code page holds lies below U+2123 (the trade mark sign); one byte per
// character there, 0 where the code page has none.
constexpr char16_t TableEnd = 0x2123;

const std::array<char, TableEnd>& encodingTable() {
    static const std::array<char, TableEnd> table = [] {
        std::array<char, TableEnd> t{};
        for (int b = 0x80; b <= 0xFF; ++b)
            if (unicodeOf(b) < TableEnd)
                t[unicodeOf(b)] = char(b);
        return t;
    }();
    return table;
}

} // namespace

void appendCp1250(QByteArray& out, QStringView text) {
    const std::array<char, TableEnd>& table = encodingTable();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80) {
            *to++ = char(u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the BMP, one '?'
        const char c = u < TableEnd ? table[u] : 0;
        *to++ = c != 0 ? c : '?';
    }
    out.truncate(to - out.data());
}

QByteArray toCp1250(const QString& text) {
    QByteArray out;
    appendCp1250(out, text);
    return out;
}

QString fromCp1250(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        out += QChar(unicodeOf(static_cast<unsigned char>(c)));
    return out;
}

} // namespace zlatkor
