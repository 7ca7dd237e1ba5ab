// libFuzzer target: the camt.053 reader on any bytes.
#include "bank_import/module/camt_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)zlatkor::looksLikeCamt(bytes);
    const zlatkor::Statement statement = zlatkor::readCamt(bytes);
    // A refused document has no items; a good item has its date and a currency.
    if (!statement.error.isEmpty() && !statement.items.isEmpty())
        std::abort();
    for (const zlatkor::StatementItem& item : statement.items) {
        if (!item.isBad() && (!item.date.isValid() || item.currency.isEmpty()))
            std::abort();
    }
    return 0;
}
