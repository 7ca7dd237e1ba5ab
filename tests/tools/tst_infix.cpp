/*
 * Checks the expression evaluator without any window, by tables of inputs and expected outcomes. A
 * result is one of three things: a value, a fault with its message and position, or a refusal for
 * length that carries neither. The first table covers grammar, number range, operations and
 * functions, and the second the length limit. Both go through one helper that hands the text over
 * as a UTF-16 view.
 */
#include "tools/module/infix.h"

#include <QString>
#include <QTest>

#include <cmath>

using namespace zlatkor;

namespace {

// The view is given its length, so a NUL inside the text does not end it. It points into text and
// is good only while text lives, which covers this call.
infix::Result evaluate(const QString& text) {
    return infix::Evaluate(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               std::size_t(text.size())));
}

// Adds the prefix with its two blanks and the closing full stop that these messages share.
QString error(const char* text) {
    return QStringLiteral("Error:  %1.").arg(QString::fromUtf8(text));
}

// Kept apart from error() because this message ends without a full stop.
const QString Garbage = QStringLiteral("Error:  expression followed by garbage");

} // namespace

class TestInfix : public QObject {
    Q_OBJECT
private slots:
    void evaluates_data();
    void evaluates();
    void refusesBeyondTheLengthLimit_data();
    void refusesBeyondTheLengthLimit();
};

// An empty message is a value; any other is a fault at the index of the next unread character.
void TestInfix::evaluates_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");

    // A value row also demands position 0 and an empty message.
    const auto ok = [](const char* name, const QString& input, double value) {
        QTest::newRow(name) << input << QString() << 0 << value;
    };
    // The value is a filler here; evaluates() does not compare it for a fault.
    const auto bad = [](const char* name, const QString& input, const QString& message,
                        int position) {
        QTest::newRow(name) << input << message << position << 0.0;
    };

    // Values, precedence and order.
    ok("sum", "2+3", 5);
    ok("product before sum", "2+3*4", 14);
    ok("brackets", "(2+3)*4", 20);
    ok("division left to right", "8/4/2", 1);
    ok("subtraction left to right", "8-4-2", 2);
    ok("sign on the complete first term", "-2*3", -6);
    ok("sign then sum", "-2+3", 1);
    ok("plus sign", "+2", 2);
    // A sign is allowed at the start of a bracket but not straight after an operator, which is why
    // "2*-3" is a fault further down.
    ok("sign inside brackets", "2*(-3)", -6);
    ok("blanks around tokens", "  1 +  2 ", 3);
    ok("decimal", "1.5*2", 3);
    ok("fraction digits", "0.125", 0.125);
    ok("exponent", "2.5E3", 2500);
    ok("small exponent", "5e-3", 0.005);
    ok("exponent with plus", "1E+2", 100);
    ok("largest constant", "1E37", 1e37);
    ok("smallest kept constant", "1E-37", 1e-37);
    // The exponent -37 is itself allowed; the value 1e-39 is too small and becomes 0 without a
    // fault. 1E-38 is refused for its exponent instead.
    ok("constant below range is 0", "0.01E-37", 0);
    ok("zero times huge", "0*1E37", 0);
    ok("huge times a tenth", "1E37*0.1", 1e36);
    // The product would be 1e-40. Results that are too small turn into 0, while those that are too
    // large are faults.
    ok("product below range is 0", "1E-20*1E-20", 0);
    ok("quotient below range is 0", "1E-20/1E20", 0);
    ok("zero divided", "0/5", 0);
    ok("sum below the limit", "4E36+5E36", 9e36);
    // Functions, in any letter case.
    ok("sqrt", "sqrt(2)", std::sqrt(2.0));
    ok("SQRT", "SQRT(16)", 4);
    ok("PI", "PI", M_PI);
    ok("pi in lower case", "pi*2", 2 * M_PI);
    ok("ABS", "ABS(-2.5)", 2.5);
    ok("ARCTAN", "ARCTAN(1)*4", M_PI);
    ok("COS", "COS(0)", 1);
    ok("SIN", "SIN(PI/2)", 1);
    ok("EXP", "EXP(1)", M_E);
    ok("EXP below range is 0", "EXP(-100)", 0);
    ok("LN", "LN(EXP(2))", 2);
    ok("SQR", "SQR(-3)", 9);
    ok("SQR of 0", "SQR(0)", 0);
    // The square would be 1e-38, which is below the range just as in the product above.
    ok("SQR below range is 0", "SQR(1E-19)", 0);
    ok("nested call", "SQRT(SQR(3)+SQR(4))", 5);

    // Faults of the grammar.
    bad("empty", "", error("end of expression encountered where simple expression expected"), 1);
    // Positions count from 1, so a fault at the end of the text is at its length plus one: three
    // blanks give 4.
    bad("only blanks", "   ",
        error("end of expression encountered where simple expression expected"), 4);
    bad("plus at the end", "2+", error("end of expression encountered where term was expected"), 3);
    bad("sign alone", "-", error("end of expression encountered where term was expected"), 2);
    bad("times at the end", "2*", error("end of expression encountered where factor expected"), 3);
    // The character that does not fit stays unread, so the position is that of the point itself.
    bad("point first", ".5", error("function, unsigned number, or \"(\" expected"), 1);
    bad("sign after operator", "2*-3", error("function, unsigned number, or \"(\" expected"), 3);
    // The bracket makes the evaluator look for an argument, so the fault is the ")" at 4 and not
    // an extra argument, as it is for "PI(1)".
    bad("empty brackets of PI", "PI()", error("function, unsigned number, or \"(\" expected"), 4);
    bad("open bracket", "(",
        error("end of expression encountered where simple expression expected"), 2);
    bad("unclosed bracket", "(1", error("end of expression encountered where \")\" was expected"),
        3);
    // The blank is skipped before the check, so the position is that of the 2.
    bad("no closing bracket", "(1 2", error("expression not followed by \")\""), 4);
    bad("point at the end", "5.",
        error("end of expression encountered where decimal part expected"), 3);
    bad("no decimal digits", "1.x", error("decimal part of real number is missing"), 3);
    bad("E at the end", "1E", error("end of expression encountered where exponent expected"), 3);
    bad("exponent sign at the end", "1E+",
        error("end of expression encountered where exponent magnitude expected"), 4);
    bad("letter exponent", "1Ex", error("nonnumeric exponent encountered"), 3);
    bad("blank ends a number", "2 3", Garbage, 3);
    bad("blank before a point", "2 . 5", Garbage, 3);
    bad("closing bracket left over", "1)", Garbage, 2);
    // Only the first character is a number; the NUL must count as left-over text and not as the
    // end.
    bad("NUL byte", QString::fromUtf16(u"1\u0000", 2), Garbage, 2);
    bad("letter outside A to Z", QStringLiteral("ž"),
        error("function, unsigned number, or \"(\" expected"), 1);
    // PI is complete before the foreign letter and gives a value, so the letter is reported as
    // garbage behind it.
    bad("non-ASCII in a name ends it", QStringLiteral("PIž"), Garbage, 3);
    // Constants.
    bad("exponent 38", "1E38", error("magnitude of exponent is too large"), 5);
    // Reported after the whole exponent is read: five characters, so the next is 6.
    bad("exponent -38", "1E-38", error("magnitude of exponent is too large"), 6);
    bad("constant above range", "9E37", error("constant is too big"), 5);
    // 36 nines in extended precision already exceed 10^36, so the 37th digit is refused.
    bad("255 digits", QString(255, QLatin1Char('9')), error("constant is too big"), 37);
    // The digits of an exponent are held to the same limit as any constant. The 37th nine is
    // refused, and with "1E" in front of it that is character 39.
    bad("huge exponent", "1E" + QString(200, QLatin1Char('9')), error("constant is too big"), 39);
    // Operations.
    bad("division by zero", "1/0", error("division by zero attempted"), 4);
    bad("zero by zero", "0/0", error("division by zero attempted"), 4);
    bad("product too large", "1E37*10", error("overflow detected during multiplication"), 8);
    bad("quotient too large", "1E37/0.1", error("overflow detected during division"), 9);
    // 1E37 passes as a constant, yet adding just 1 to it is a fault, while the sum of 9E36 above
    // is accepted.
    bad("sum too large", "1E37+1", error("overflow detected during addition"), 7);
    bad("negative sum too large", "-1E37+(-1)", error("overflow detected during addition"), 11);
    bad("difference too small", "-1E37-1", error("overflow detected during subtraction"), 8);
    bad("difference too large", "1E37-(-1)", error("overflow detected during subtraction"), 10);
    // Functions.
    bad("negative square root", "SQRT(-1)", error("argument to \"SQRT\" is negative"), 9);
    bad("logarithm of 0", "LN(0)", error("argument to \"LN\" is other than positive"), 6);
    bad("EXP too large", "EXP(100)", error("overflow detected while calculating \"EXP\""), 9);
    // The square would be 1e38. The fault comes after the closing bracket is read, so nine
    // characters put it at 10.
    bad("SQR too large", "SQR(1E19)", error("overflow detected during calculation of \"SQR\""), 10);
    bad("argument to PI", "PI(1)", error("extraneous argument supplied to function \"PI\""), 6);
    // A blank between the name and the bracket is allowed; it only moves the position on by one.
    bad("argument after a blank", "PI (2)",
        error("extraneous argument supplied to function \"PI\""), 7);
    bad("two arguments", "SQRT(1,2)", error("extraneous argument supplied to function \"SQRT\""),
        10);
    bad("missing argument", "SQRT", error("argument to \"SQRT\" is missing"), 5);
    bad("unknown function", "FOO(1)", error("the function \"FOO\" is unrecognized"), 7);
    // The name is reported in capitals, whatever the letter case of the input.
    bad("unknown function in lower case", "foo", error("the function \"FOO\" is unrecognized"), 4);
    // Arguments are worked out before the name is looked up, so the division fault inside hides
    // the unknown function.
    bad("unknown reported after its arguments", "FOO(1/0)", error("division by zero attempted"), 8);
    bad("unterminated arguments", "SQRT(1",
        error("\")\" to terminate function arguments is missing"), 7);
    bad("no comma between arguments", "SQRT(1;2)", error("comma missing from function arguments"),
        7);
    // Evaluation stops at the first fault, so FOO is not reached.
    bad("first fault wins", "1/0+FOO", error("division by zero attempted"), 4);
}

void TestInfix::evaluates() {
    QFETCH(QString, input);
    QFETCH(QString, message);
    QFETCH(int, position);
    QFETCH(double, value);
    const infix::Result result = evaluate(input);
    QVERIFY(!result.tooLong);
    QCOMPARE(QString::fromStdString(result.message), message);
    // The flag and the message must agree: one without the other would fail here.
    QCOMPARE(result.error, !message.isEmpty());
    QCOMPARE(result.position, position);
    if (!result.error) {
        // Relative above 1 and absolute below it: 2500 may be off by 2.5e-12, 0.125 by 1e-15. Some
        // room is needed because the expected values are doubles, while the result is compared as
        // long double.
        const long double tolerance = 1e-15L * std::max(1.0L, std::fabs(result.value));
        QVERIFY2(std::fabs(result.value - value) <= tolerance,
                 qPrintable(QString::number(double(result.value), 'g', 20)));
    }
}

void TestInfix::refusesBeyondTheLengthLimit_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("refused");

    QString longest = QStringLiteral("1");
    // One digit and 127 times "+1" make exactly 255 characters with the value 128, which the test
    // below relies on.
    while (longest.size() < infix::MaxLength)
        longest += QStringLiteral("+1");
    QTest::newRow("255 characters") << longest << false;
    // The last term becomes 11, so the text is valid and only its length can be the reason for the
    // refusal.
    QTest::newRow("256 characters") << longest + QLatin1Char('1') << true;
    // Blanks count towards the length: looking for more text after the 1 runs past the limit.
    QTest::newRow("blanks up to the 256th") << "1" + QString(300, QLatin1Char(' ')) << true;
    // The fault is found at position 4, long before the limit, so it is reported and the length is
    // not. The limit applies to what is read, not to the size of the text.
    QTest::newRow("fault before the 256th") << "1/0" + QString(300, QLatin1Char(' ')) << false;
    // The length limit also bounds the nesting, so deep brackets end in a refusal and not in an
    // exhausted stack.
    QTest::newRow("10 000 brackets") << QString(10000, QLatin1Char('(')) << true;
    // Each pair of brackets becomes a bracket and a sign, which gives 5000 nested signed
    // expressions.
    QTest::newRow("10 000 signs in brackets")
        << QString(10000, QLatin1Char('(')).replace(QStringLiteral("(("), QStringLiteral("(-"))
        << true;
}

void TestInfix::refusesBeyondTheLengthLimit() {
    QFETCH(QString, input);
    QFETCH(bool, refused);
    const infix::Result result = evaluate(input);
    QCOMPARE(result.tooLong, refused);
    // A refusal is told by tooLong alone; callers must look at it separately, since error stays
    // false and the message empty.
    if (refused) {
        QVERIFY(!result.error);
        QVERIFY(result.message.empty());
    } else {
        // Covers both accepted rows: the division by zero is a fault, and the 128 ones add up
        // exactly, so no tolerance is needed.
        QVERIFY(result.error || result.value == 128);
    }
}

// Needs no graphical application, so these tests also run where there is no display.
QTEST_GUILESS_MAIN(TestInfix)
#include "tst_infix.moc"
