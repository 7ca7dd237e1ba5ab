// What the user types into a grid's date and amount cells. The first byte picks the locale
// the program runs in (Czech, English, German), the rest is the typed text in UTF-8. A cell that
// reads must read back the same from what its editor then shows; one that does not must say why.
#include "storage/formatting.h"

#include <QLocale>

#include <functional>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zlatkor;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkReadsBack(const CellReading& reading,
                    const std::function<CellReading(const QString&)>& read) {
    if (!reading.error.isEmpty()) {
        check(reading.value.isNull());
        return;
    }
    const CellReading again = read(cellEditText(reading.value));
    check(again.error.isEmpty() && again.value == reading.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const QLocale locales[] = {QLocale(QLocale::Czech, QLocale::CzechRepublic),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany)};
    const QLocale& locale = locales[data[0] % std::size(locales)];
    QLocale::setDefault(locale);
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    constexpr int currentYear = 2009;
    checkReadsBack(readDateCell(typed, currentYear),
                   [](const QString& text) { return readDateCell(text, currentYear); });
    checkReadsBack(readAmountCell(typed, locale),
                   [&locale](const QString& text) { return readAmountCell(text, locale); });

    const ParseResult<Money> amount = parseAmount(typed, locale);
    if (amount.isValid()) {
        for (const QString& shown :
             {formatPlain(amount.value(), locale), formatGroupedUpTo(amount.value(), 4, locale)}) {
            const ParseResult<Money> again = parseAmount(shown, locale);
            check(again.isValid() && again.value() == amount.value());
        }
        formatTotal(amount.value(), locale);
        formatCurrency(amount.value(), locale);
    }
    return 0;
}
