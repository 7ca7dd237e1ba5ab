// Infix: the calculator's expression evaluator, a recursive-descent parser that computes while
// it parses, in extended precision, with a range check on every operation.
#pragma once

#include <string>
#include <string_view>

namespace zlatkor::infix {

// The longest expression evaluated; reading a character beyond it refuses the evaluation.
inline constexpr int MaxLength = 255;

struct Result {
    long double value = 0;
    bool error = false;
    // "Error:  " + fault text + "." (the garbage fault without the point); empty without fault.
    std::string message;
    // 1-based index of the next unread character when the fault was found; 0 without fault.
    int position = 0;
    // The expression reached beyond MaxLength characters; no fault text, no value.
    bool tooLong = false;
};

// Any input is safe: the text is read only within its length and never beyond MaxLength.
Result Evaluate(std::u16string_view expression);

} // namespace zlatkor::infix
