/*
 * Drives the calculator window through its widgets and checks what its result label shows.
 * Expressions come in by typing, setText or button clicks and are evaluated by a button, by Enter
 * or by EvaluateExp; a value and a fault text appear in the same label. The number format comes
 * from an optional ViveDari.INI, which must be in place before the window is opened. The home
 * folder is shared by the whole run, so cleanup removes that file after each test.
 */
#include "tests/support/user_home.h"
#include "tests/tools/tool_fixture.h"
#include "tools/calculator_window.h"
#include "tools/module/infix.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

struct Fixture : ToolFixture {
    TdlgCalculator& open() {
        window = std::make_unique<TdlgCalculator>(context);
        window->show();
        return *window;
    }
    // Belongs to the derived part of the Fixture, so the window is destroyed before the context it
    // was built with.
    std::unique_ptr<TdlgCalculator> window;
};

// Asked for at each call and not kept in a constant, which would be set before initTestCase
// redirects the home.
QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The file is closed on return, so its content is on disk before a window reads it. A failed
// QVERIFY in here leaves only this helper; the calling test goes on, with the failure recorded.
void writeOptions(const QString& folder, const QByteArray& text) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("ViveDari.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Both halves are needed: the press alone evaluates nothing, as enterEvaluatesOnRelease shows.
void releaseEnter(QWidget* widget) {
    QTest::keyPress(widget, Qt::Key_Return);
    QTest::keyRelease(widget, Qt::Key_Return);
}

} // namespace

class TestCalculatorWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void typedExpressionIsEvaluatedAndCopied();
    void showsResultsAndFaults_data();
    void showsResultsAndFaults();
    void buttonsBuildTheExpression_data();
    void buttonsBuildTheExpression();
    void enterEvaluatesOnRelease();
    void refusesThe256thCharacter();
    void optionsFromViveDari_data();
    void optionsFromViveDari();
    void captionAndControls();

private:
    QTemporaryDir m_home;
};

void TestCalculatorWindow::initTestCase() {
    redirectUserHome(m_home);
    // Results such as "3,00" depend on the Czech decimal comma, so the locale is fixed here and
    // not taken from the machine.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

// Runs after every data row too. Otherwise a format written for one row would change the numbers
// of the next. Removing a file that does not exist does no harm.
void TestCalculatorWindow::cleanup() {
    QFile::remove(QDir(configFolder()).filePath(QStringLiteral("ViveDari.INI")));
}

void TestCalculatorWindow::typedExpressionIsEvaluatedAndCopied() {
    Fixture f;
    TdlgCalculator& w = f.open();
    QTest::keyClicks(w.expressionEdit(), QStringLiteral("1,5*2"));
    // The comma becomes a point while typing, and the cursor must stay behind the fifth and last
    // character, or the following keys would land in the wrong place.
    QCOMPARE(w.expressionEdit()->text(), QStringLiteral("1.5*2"));
    QCOMPARE(w.expressionEdit()->cursorPosition(), 5);
    releaseEnter(w.expressionEdit());
    QCOMPARE(w.resultLabel()->text(), QStringLiteral("3.00"));

    // The point of the shown result turns into the locale's comma, in the label as well as on the
    // clipboard.
    w.button(QStringLiteral("Vlozit"))->click();
    QCOMPARE(w.resultLabel()->text(), QStringLiteral("3,00"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3,00"));

    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestCalculatorWindow::showsResultsAndFaults_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::newRow("square root") << "sqrt(2)"
                                 << "1.41";
    QTest::newRow("PI") << "PI"
                        << "3.14";
    QTest::newRow("decimals filled") << "3.5"
                                     << "3.50";
    // The sign covers the whole first term, so this is -(1/3), rounded to two decimals.
    QTest::newRow("negative third") << "-1/3"
                                    << "-0.33";
    // The answer has 18 digits, 16 of them before the point. A format limited to 15 significant
    // digits would lose the .25.
    QTest::newRow("extended precision") << "1E15+0.25"
                                        << "1000000000000000.25";
    QTest::newRow("fault") << "2+"
                           << "Error:  end of expression encountered where term was expected.";
    QTest::newRow("division by zero") << "1/0"
                                      << "Error:  division by zero attempted.";
    // This message has no full stop at its end, unlike the other faults here.
    QTest::newRow("garbage") << "2 3"
                             << "Error:  expression followed by garbage";
    QTest::newRow("unknown function") << "FOO(1)"
                                      << "Error:  the function \"FOO\" is unrecognized.";
}

void TestCalculatorWindow::showsResultsAndFaults() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    Fixture f;
    TdlgCalculator& w = f.open();
    w.expressionEdit()->setText(expression);
    w.button(QStringLiteral("btnEquals"))->click();
    QCOMPARE(w.resultLabel()->text(), shown);
}

// Buttons pressed in order; the expression they make and what "=" shows.
void TestCalculatorWindow::buttonsBuildTheExpression_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    // Worked out: (12+34)*56 is 2576 and 789/0.5 is 1578, which leaves 998. The row presses all
    // ten digits and each operator at least once.
    QTest::newRow("every key") << QStringList{"btnLeftBracket",
                                              "btn1",
                                              "btn2",
                                              "btnPlus",
                                              "btn3",
                                              "btn4",
                                              "btnRightBracket",
                                              "btnMultiply",
                                              "btn5",
                                              "btn6",
                                              "btnMinus",
                                              "btn7",
                                              "btn8",
                                              "btn9",
                                              "btnDivide",
                                              "btn0",
                                              "btnDecimal",
                                              "btn5",
                                              "btnEquals"}
                               << "(12+34)*56-789/0.5"
                               << "998.00";
    // Ends with btnEnter where the other rows use btnEquals, so both are shown to evaluate.
    QTest::newRow("back space removes the last character")
        << QStringList{"btn9", "btn8", "btnBackSpace", "btnEnter"} << "9"
        << "9.00";
    // With nothing to remove, the press must leave both texts empty and raise no fault.
    QTest::newRow("back space on nothing") << QStringList{"btnBackSpace"} << ""
                                           << "";
    QTest::newRow("C empties both") << QStringList{"btn2", "btnEquals", "btnClear"} << ""
                                    << "";
}

void TestCalculatorWindow::buttonsBuildTheExpression() {
    QFETCH(QStringList, buttons);
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    Fixture f;
    TdlgCalculator& w = f.open();
    for (const QString& name : buttons) {
        QPushButton* b = w.button(name);
        // An unknown name gives a null pointer; the check stops before the click and reports which
        // name it was.
        QVERIFY2(b, qPrintable(name));
        b->click();
    }
    QCOMPARE(w.expressionEdit()->text(), expression);
    QCOMPARE(w.resultLabel()->text(), shown);
}

void TestCalculatorWindow::enterEvaluatesOnRelease() {
    Fixture f;
    TdlgCalculator& w = f.open();
    w.expressionEdit()->setText(QStringLiteral("6*7"));
    // The press alone must neither evaluate nor, through the default button, close the window.
    QTest::keyPress(w.expressionEdit(), Qt::Key_Return);
    QCOMPARE(w.resultLabel()->text(), QString());
    QVERIFY(w.isVisible());
    QTest::keyRelease(w.expressionEdit(), Qt::Key_Return);
    QCOMPARE(w.resultLabel()->text(), QStringLiteral("42.00"));
}

void TestCalculatorWindow::refusesThe256thCharacter() {
    Fixture f;
    TdlgCalculator& w = f.open();
    w.expressionEdit()->setText(QStringLiteral("1+2"));
    // Leaves 3.00 in the label, so that the refusal below can be seen to keep the older result.
    w.EvaluateExp();
    QString tooLong = QStringLiteral("1");
    // Each turn adds two characters to an odd length, so the loop passes 255 and ends at 257
    // characters.
    while (tooLong.size() <= infix::MaxLength)
        tooLong += QStringLiteral("+1");
    w.expressionEdit()->setText(tooLong);
    w.EvaluateExp();
    // A refusal is reported in a message and not in the label. The expression is not cut either,
    // so the user can shorten it.
    QCOMPARE(w.resultLabel()->text(), QStringLiteral("3.00"));
    QCOMPARE(f.fakes.messages.messageTexts(),
             QStringList{"Výraz je příliš dlouhý, vypočítat lze nejvýše 255 znaků."});
    QCOMPARE(w.expressionEdit()->text(), tooLong);
}

// Where the file lies, what it says, and how 2/3 is then shown.
void TestCalculatorWindow::optionsFromViveDari_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    // Four decimals make "0.6667", six characters, which the width of 8 pads with two blanks on
    // the left.
    const QByteArray wide = "[Calculator Options]\nWidth=8\nNumber Of Decimals=4\n";
    QTest::newRow("none") << "" << QByteArray() << "0.67";
    QTest::newRow("config folder") << "config" << wide << "  0.6667";
    QTest::newRow("program folder") << "program" << wide << "  0.6667";
    // The general form shows 15 significant digits and the locale's comma, where the fixed form
    // shows a point.
    QTest::newRow("general form in the user's locale")
        << "config" << QByteArray("[Calculator Options]\nFormat Result=0\n") << "0,666666666666667";
    QTest::newRow("other section only") << "config" << QByteArray("[Jine]\nWidth=9\n") << "0.67";
    QTest::newRow("unreadable numbers keep the defaults")
        << "config" << QByteArray("[Calculator Options]\nWidth=x\nNumber Of Decimals=\n") << "0.67";
    // The decimals are raised from -3 to 0, so 2/3 rounds to "1", and the negative width adds no
    // padding.
    QTest::newRow("out-of-range numbers are brought in")
        << "config" << QByteArray("[Calculator Options]\nWidth=-5\nNumber Of Decimals=-3\n") << "1";
}

void TestCalculatorWindow::optionsFromViveDari() {
    QFETCH(QString, where);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    Fixture f;
    // Written before open(), since the window has to find the file when it is built. The row
    // "none" writes nothing and so shows the default format.
    if (where == QLatin1String("config"))
        writeOptions(configFolder(), content);
    else if (where == QLatin1String("program"))
        writeOptions(f.folder.path(), content);
    const QByteArray before = content;
    TdlgCalculator& w = f.open();
    w.expressionEdit()->setText(QStringLiteral("2/3"));
    w.EvaluateExp();
    QCOMPARE(w.resultLabel()->text(), shown);
    // Closing comes before the comparison, so a write at closing time would be caught too.
    w.close();
    if (!where.isEmpty()) {
        QFile file(QDir(where == QLatin1String("config") ? configFolder() : f.folder.path())
                       .filePath(QStringLiteral("ViveDari.INI")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before); // never written
    }
}

void TestCalculatorWindow::captionAndControls() {
    Fixture f;
    TdlgCalculator& w = f.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Kalkulačka"));
    QVERIFY(w.button(QStringLiteral("btnEnter"))->isDefault());
    QCOMPARE(w.button(QStringLiteral("Vlozit"))->text(), QStringLiteral("Schránka"));
    QCOMPARE(w.button(QStringLiteral("btnAbout"))->text(), QStringLiteral("Zavřít"));
    QCOMPARE(w.button(QStringLiteral("btnBackSpace"))->text(), QStringLiteral("<----"));
    QCOMPARE(w.button(QStringLiteral("btnDecimal"))->toolTip(), QStringLiteral("desetiná čárka"));
    // Some platforms give no window the focus in a test run; the focus is then not judged.
    QVERIFY(w.expressionEdit()->hasFocus() || !QGuiApplication::focusWindow());

    // The position is remembered for the next window.
    w.move(140, 90);
    // Read back instead of assuming 140, 90, because the window system may place the window
    // elsewhere.
    const QPoint placed = w.pos();
    w.close();
    TdlgCalculator again(f.context);
    QCOMPARE(again.pos(), placed);
}

QTEST_MAIN(TestCalculatorWindow)
#include "tst_calculator_window.moc"
