#include "tools/module/infix.h"

#include <cmath>
#include <vector>

namespace zlatkor::infix {

namespace {

using Real = long double;

constexpr Real Limit = 1e37L;      // magnitudes above are overflow
constexpr Real DigitLimit = 1e36L; // a further digit is taken up to this value
constexpr int DecimalRange = 37;   // decimal magnitudes beyond +-37 overflow or vanish
constexpr int ExponentLimit = 37;  // largest exponent magnitude of a constant

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

char upper(char16_t c) {
    return static_cast<char>(c >= u'a' ? c - u'a' + u'A' : c);
}

Real log10Magnitude(Real x) {
    return std::log(std::fabs(x)) / std::log(Real(10));
}

class Parser {
public:
    explicit Parser(std::u16string_view text) : m_text(text) {}

    Result run() {
        const Real value = simpleExpression();
        if (!failed()) {
            skipBlanks();
            if (!atEnd())
                fail("Error:  expression followed by garbage");
        }
        Result result = m_result;
        if (!failed())
            result.value = value;
        return result;
    }

private:
    bool failed() const { return m_result.error || m_result.tooLong; }

    // Reading is the one place that looks at the text: never past its end, and a character
    // beyond MaxLength stops the whole evaluation.
    bool atEnd() {
        if (m_pos > m_text.size())
            return true;
        if (m_pos > std::size_t(MaxLength)) {
            if (!failed())
                m_result.tooLong = true;
            return true;
        }
        return false;
    }
    char16_t current() { return atEnd() ? u'\0' : m_text[m_pos - 1]; }
    void advance() { ++m_pos; }

    void skipBlanks() {
        while (!atEnd() && current() == u' ')
            advance();
    }

    void fail(const std::string& message) {
        if (failed())
            return;
        m_result.error = true;
        m_result.message = message;
        m_result.position = int(m_pos);
    }
    void fault(const std::string& text) { fail("Error:  " + text + "."); }

    Real simpleExpression() {
        skipBlanks();
        if (atEnd()) {
            fault("end of expression encountered where simple expression expected");
            return 0;
        }
        const char16_t sign = current();
        if (sign == u'+' || sign == u'-')
            advance();
        Real value = term();
        if (sign == u'-')
            value = -value;
        return chain(value, u'+', u'-', &Parser::term, &Parser::add, &Parser::subtract);
    }

    Real term() {
        skipBlanks();
        if (atEnd()) {
            fault("end of expression encountered where term was expected");
            return 0;
        }
        return chain(factor(), u'*', u'/', &Parser::factor, &Parser::multiply, &Parser::divide);
    }

    // Operators of one level, applied left to right: value (op operand)*.
    Real chain(Real value, char16_t first, char16_t second, Real (Parser::*operand)(),
               Real (Parser::*applyFirst)(Real, Real), Real (Parser::*applySecond)(Real, Real)) {
        while (!failed()) {
            skipBlanks();
            const char16_t op = current();
            if (op != first && op != second)
                break;
            advance();
            const Real right = (this->*operand)();
            if (failed())
                break;
            value = op == first ? (this->*applyFirst)(value, right)
                                : (this->*applySecond)(value, right);
        }
        return value;
    }

    Real factor() {
        skipBlanks();
        if (atEnd()) {
            fault("end of expression encountered where factor expected");
            return 0;
        }
        const char16_t c = current();
        if (isDigit(c))
            return unsignedNumber();
        if (isLetter(c))
            return functionCall();
        if (c != u'(') {
            fault("function, unsigned number, or \"(\" expected");
            return 0;
        }
        advance();
        const Real value = simpleExpression();
        if (failed())
            return 0;
        skipBlanks();
        if (atEnd()) {
            fault("end of expression encountered where \")\" was expected");
            return 0;
        }
        if (current() != u')') {
            fault("expression not followed by \")\"");
            return 0;
        }
        advance();
        return value;
    }

    // Digits as value * 10 + digit; one more digit only while the value is at most 10^36.
    Real digits() {
        Real value = 0;
        while (!atEnd() && isDigit(current())) {
            if (value > DigitLimit) {
                fault("constant is too big");
                return 0;
            }
            value = value * 10 + Real(current() - u'0');
            advance();
        }
        return value;
    }

    Real unsignedNumber() {
        Real value = digits();
        if (failed())
            return 0;
        if (current() == u'.') {
            advance();
            if (atEnd()) {
                fault("end of expression encountered where decimal part expected");
                return 0;
            }
            if (!isDigit(current())) {
                fault("decimal part of real number is missing");
                return 0;
            }
            Real weight = 1;
            while (!atEnd() && isDigit(current())) {
                weight *= Real(0.1L);
                value += Real(current() - u'0') * weight;
                advance();
            }
        }
        if (current() != u'E' && current() != u'e')
            return value;
        advance();
        return scaled(value);
    }

    Real scaled(Real value) {
        if (atEnd()) {
            fault("end of expression encountered where exponent expected");
            return 0;
        }
        const char16_t sign = current();
        if (sign == u'+' || sign == u'-') {
            advance();
            if (atEnd()) {
                fault("end of expression encountered where exponent magnitude expected");
                return 0;
            }
        }
        if (!isDigit(current())) {
            fault("nonnumeric exponent encountered");
            return 0;
        }
        const Real exponent = digits();
        if (failed())
            return 0;
        if (exponent > ExponentLimit) {
            fault("magnitude of exponent is too large");
            return 0;
        }
        Real scale = 1;
        for (int i = 0; i < int(exponent); ++i)
            scale *= 10;
        if (sign == u'-')
            scale = 1 / scale;
        if (value == 0)
            return 0;
        const Real magnitude = log10Magnitude(value) + log10Magnitude(scale);
        if (magnitude > DecimalRange) {
            fault("constant is too big");
            return 0;
        }
        if (magnitude < -DecimalRange)
            return 0;
        return value * scale;
    }

    Real functionCall() {
        std::string name;
        while (!atEnd() && isLetter(current())) {
            name += upper(current());
            advance();
        }
        std::vector<Real> arguments;
        skipBlanks();
        if (current() == u'(') {
            advance();
            argumentList(arguments);
            if (failed())
                return 0;
        }
        return apply(name, arguments);
    }

    void argumentList(std::vector<Real>& arguments) {
        for (;;) {
            arguments.push_back(simpleExpression());
            if (failed())
                return;
            skipBlanks();
            if (atEnd()) {
                fault("\")\" to terminate function arguments is missing");
                return;
            }
            if (current() == u')') {
                advance();
                return;
            }
            if (current() != u',') {
                fault("comma missing from function arguments");
                return;
            }
            advance();
        }
    }

    Real apply(const std::string& name, const std::vector<Real>& arguments) {
        static const char* const known[] = {"ABS", "ARCTAN", "COS", "EXP", "LN",
                                            "PI",  "SIN",    "SQR", "SQRT"};
        bool recognised = false;
        for (const char* k : known)
            recognised = recognised || name == k;
        if (!recognised) {
            fault("the function \"" + name + "\" is unrecognized");
            return 0;
        }
        const std::size_t wanted = name == "PI" ? 0 : 1;
        if (arguments.size() < wanted) {
            fault("argument to \"" + name + "\" is missing");
            return 0;
        }
        if (arguments.size() > wanted) {
            fault("extraneous argument supplied to function \"" + name + "\"");
            return 0;
        }
        if (name == "PI")
            return 4 * std::atan(Real(1));
        return function(name, arguments.front());
    }

    Real function(const std::string& name, Real x) {
        if (name == "ABS")
            return std::fabs(x);
        if (name == "ARCTAN")
            return std::atan(x);
        if (name == "COS")
            return std::cos(x);
        if (name == "SIN")
            return std::sin(x);
        if (name == "EXP")
            return exponential(x);
        if (name == "LN") {
            if (x <= 0) {
                fault("argument to \"LN\" is other than positive");
                return 0;
            }
            return std::log(x);
        }
        if (name == "SQR")
            return square(x);
        if (x < 0) { // SQRT
            fault("argument to \"SQRT\" is negative");
            return 0;
        }
        return std::sqrt(x);
    }

    Real exponential(Real x) {
        const Real magnitude = x / std::log(Real(10));
        if (magnitude > DecimalRange) {
            fault("overflow detected while calculating \"EXP\"");
            return 0;
        }
        return magnitude < -DecimalRange ? 0 : std::exp(x);
    }

    Real square(Real x) {
        if (x == 0)
            return 0;
        const Real magnitude = 2 * log10Magnitude(x);
        if (magnitude > DecimalRange) {
            fault("overflow detected during calculation of \"SQR\"");
            return 0;
        }
        return magnitude < -DecimalRange ? 0 : x * x;
    }

    Real add(Real l, Real r) {
        if ((l > 0 && r > 0 && l > Limit - r) || (l < 0 && r < 0 && l + r < -Limit)) {
            fault("overflow detected during addition");
            return 0;
        }
        return l + r;
    }

    Real subtract(Real l, Real r) {
        if ((l < 0 && 0 < r && l - r < -Limit) || (r < 0 && 0 < l && l - r > Limit)) {
            fault("overflow detected during subtraction");
            return 0;
        }
        return l - r;
    }

    // The decimal magnitude is checked before the operation, so nothing ever overflows.
    Real multiply(Real l, Real r) {
        if (l == 0 || r == 0)
            return 0;
        const Real magnitude = log10Magnitude(l) + log10Magnitude(r);
        if (magnitude > DecimalRange) {
            fault("overflow detected during multiplication");
            return 0;
        }
        return magnitude < -DecimalRange ? 0 : l * r;
    }

    Real divide(Real l, Real r) {
        if (r == 0) {
            fault("division by zero attempted");
            return 0;
        }
        if (l == 0)
            return 0;
        const Real magnitude = log10Magnitude(l) - log10Magnitude(r);
        if (magnitude > DecimalRange) {
            fault("overflow detected during division");
            return 0;
        }
        return magnitude < -DecimalRange ? 0 : l / r;
    }

    std::u16string_view m_text;
    std::size_t m_pos = 1;
    Result m_result;
};

} // namespace

Result Evaluate(std::u16string_view expression) {
    return Parser(expression).run();
}

} // namespace zlatkor::infix
