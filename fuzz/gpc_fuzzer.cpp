// libFuzzer target: the GPC (ABO) reader on any bytes.
#include "bank_import/module/gpc_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)zlatkor::looksLikeGpc(bytes);
    const zlatkor::Statement statement = zlatkor::readGpc(bytes);
    // What the import relies on: a good item has a date and an amount of at most twelve digits
    // of haléře; every item names a line of the input.
    constexpr int64_t largest = 999999999999LL * 100;
    for (const zlatkor::StatementItem& item : statement.items) {
        if (item.line < 1 ||
            (!item.isBad() && (!item.date.isValid() || item.amount.units() > largest ||
                               item.amount.units() < -largest)))
            std::abort();
    }
    return 0;
}
