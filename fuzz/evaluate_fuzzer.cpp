// The expression evaluator on any input. Each byte is one character, so
// NUL bytes, Latin-1 letters and every other code below 256 reach the parser.
#include "tools/module/infix.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text(data, data + size);
    const zlatkor::infix::Result result = zlatkor::infix::Evaluate(text);
    // What the calculator relies on: a fault has its text and a position within the input
    // (one past it at the end), a value is finite and within the range the checks keep.
    if (result.error) {
        if (result.message.rfind("Error:  ", 0) != 0 || result.position < 1 ||
            result.position > int(size) + 1 || result.tooLong)
            std::abort();
    } else if (!result.tooLong) {
        if (!std::isfinite(result.value) || std::fabs(result.value) > 1e37L * 1.0000001L)
            std::abort();
    }
    return 0;
}
