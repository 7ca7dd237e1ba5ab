// Amounts and dates as the user sees and types them, in the Czech locale.
#include "storage/formatting.h"

#include <QtTest>
#include <limits>

using namespace zlatkor;

Q_DECLARE_METATYPE(zlatkor::Money)
Q_DECLARE_METATYPE(zlatkor::MoneySum)

namespace {

const QLocale Czech(QLocale::Czech, QLocale::CzechRepublic);

Money units(int64_t u) {
    return Money::fromUnits(u);
}

MoneySum sumUnits(int64_t u) {
    return Money::fromUnits(u);
}

// `count` times the same amount: sums past what one amount holds.
MoneySum sumOf(int count, int64_t u) {
    MoneySum sum;
    for (int i = 0; i < count; ++i)
        sum += Money::fromUnits(u);
    return sum;
}

// Czech text with '_' standing for the locale's own group separator and '~' for the
// no-break space that Qt's Czech currency form puts before "Kč".
QString cz(const char* text) {
    return QString::fromUtf8(text)
        .replace(QLatin1Char('_'), Czech.groupSeparator())
        .replace(QLatin1Char('~'), QChar(0x00A0));
}

} // namespace

class TestFormatting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(Czech); }

    void formats_data();
    void formats();
    void currencyMatchesQtWhereDoublesAreExact_data();
    void currencyMatchesQtWhereDoublesAreExact();
    void dateFormat();

    void parseAmount_data();
    void parseAmount();
    void plainFormReadsBack_data();
    void plainFormReadsBack();
    void parseDate_data();
    void parseDate();
    void cellEditTextReadsBack_data();
    void cellEditTextReadsBack();
};

void TestFormatting::formats_data() {
    QTest::addColumn<MoneySum>("amount");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("monthResult");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("currency");

    QTest::newRow("zero") << sumUnits(0) << cz("0,00 Kč") << "0,00"
                          << "0" << cz("0,00~Kč");
    QTest::newRow("grouped") << sumUnits(12345000) << cz("1_234,50 Kč") << "1234,50"
                             << "1234,5" << cz("1_234,50~Kč");
    QTest::newRow("negative grouped") << sumUnits(-12345000) << cz("-1_234,50 Kč") << "-1234,50"
                                      << "-1234,5" << cz("-1_234,50~Kč");
    QTest::newRow("millions") << sumUnits(12345678900000) << cz("1_234_567_890,00 Kč")
                              << "1234567890,00"
                              << "1234567890" << cz("1_234_567_890,00~Kč");
    QTest::newRow("three digits, no separator") << sumUnits(9990000) << cz("999,00 Kč") << "999,00"
                                                << "999" << cz("999,00~Kč");
    // Half away from zero on the exact value; 2.675 as a double would round down.
    QTest::newRow("half up") << sumUnits(26750) << cz("2,68 Kč") << "2,68"
                             << "2,675" << cz("2,68~Kč");
    QTest::newRow("half down negative") << sumUnits(-26750) << cz("-2,68 Kč") << "-2,68"
                                        << "-2,675" << cz("-2,68~Kč");
    QTest::newRow("below half") << sumUnits(26749) << cz("2,67 Kč") << "2,67"
                                << "2,6749" << cz("2,67~Kč");
    QTest::newRow("tiny negative shows no minus") << sumUnits(-49) << cz("0,00 Kč") << "0,00"
                                                  << "-0,0049" << cz("0,00~Kč");
    QTest::newRow("smallest unit") << sumUnits(-1) << cz("0,00 Kč") << "0,00"
                                   << "-0,0001" << cz("0,00~Kč");
    QTest::newRow("whole") << sumUnits(120000) << cz("12,00 Kč") << "12,00"
                           << "12" << cz("12,00~Kč");
    // Beyond what a double holds to the last digit.
    QTest::newRow("huge") << sumUnits(9007199254740993) << cz("900_719_925_474,10 Kč")
                          << "900719925474,10"
                          << "900719925474,0993" << cz("900_719_925_474,10~Kč");
    QTest::newRow("ten largest ledger amounts")
        << sumOf(10, 999999999999990000) << cz("999_999_999_999_990,00 Kč") << "999999999999990,00"
        << "999999999999990" << cz("999_999_999_999_990,00~Kč");
    QTest::newRow("three most negative amounts")
        << sumOf(3, std::numeric_limits<int64_t>::min()) << cz("-2_767_011_611_056_432,74 Kč")
        << "-2767011611056432,74"
        << "-2767011611056432,7424" << cz("-2_767_011_611_056_432,74~Kč");
}

void TestFormatting::formats() {
    QFETCH(MoneySum, amount);
    QFETCH(QString, total);
    QFETCH(QString, monthResult);
    QFETCH(QString, plain);
    QFETCH(QString, currency);
    QCOMPARE(formatTotal(amount, Czech), total);
    QCOMPARE(formatMonthResult(amount, Czech), monthResult);
    QCOMPARE(formatPlain(amount, Czech), plain);
    QCOMPARE(formatCurrency(amount, Czech), currency);
    QCOMPARE(formatTotal(amount), total); // the default locale is used when none is given
}

void TestFormatting::currencyMatchesQtWhereDoublesAreExact_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Money>("amount");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    for (const QLocale& l : {Czech, us, de}) {
        const QByteArray name = l.name().toLatin1();
        QTest::newRow((name + " positive").constData()) << l << units(12345000);
        QTest::newRow((name + " negative").constData()) << l << units(-98765432500);
        QTest::newRow((name + " small").constData()) << l << units(2500);
    }
}

void TestFormatting::currencyMatchesQtWhereDoublesAreExact() {
    QFETCH(QLocale, locale);
    QFETCH(Money, amount);
    QCOMPARE(formatCurrency(amount, locale),
             locale.toCurrencyString(amount.toDouble(), QString(), 2));
}

void TestFormatting::dateFormat() {
    QCOMPARE(formatDate(QDate(2009, 1, 5), Czech), QStringLiteral("5.1.2009"));
    QCOMPARE(formatDate(QDate(2009, 12, 31), Czech), QStringLiteral("31.12.2009"));
    QCOMPARE(formatDate(QDate(), Czech), QString());
    QCOMPARE(formatDate(QDate(2009, 1, 5)), QStringLiteral("5.1.2009"));
}

void TestFormatting::parseAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Money>("amount");
    QTest::addColumn<QString>("error");
    const QString bad = invalidAmountMessage();
    const QString none;

    QTest::newRow("blank grouped") << "1 234,5" << true << units(12345000) << none;
    QTest::newRow("no-break grouped")
        << QString::fromUtf8("1\u00A0234,5") << true << units(12345000) << none;
    QTest::newRow("locale grouped") << cz("12_345_678,9") << true << units(123456789000) << none;
    QTest::newRow("negative") << "-80" << true << units(-800000) << none;
    QTest::newRow("price tag") << "80,-" << true << units(800000) << none;
    QTest::newRow("negative price tag") << "-80,-" << true << units(-800000) << none;
    QTest::newRow("plus") << "+12" << true << units(120000) << none;
    QTest::newRow("dot decimal") << "12.5" << true << units(125000) << none;
    QTest::newRow("currency suffix") << cz("1 234,56 Kč") << true << units(12345600) << none;
    QTest::newRow("currency suffix joined") << "-5Kč" << true << units(-50000) << none;
    QTest::newRow("surrounding blanks") << "  7,25  " << true << units(72500) << none;
    QTest::newRow("four decimals") << "-0,0001" << true << units(-1) << none;
    QTest::newRow("zeros after four decimals") << "1,500000" << true << units(15000) << none;
    QTest::newRow("leading separator") << ",5" << true << units(5000) << none;
    QTest::newRow("trailing separator") << "5," << true << units(50000) << none;
    QTest::newRow("unicode minus") << QString::fromUtf8("\u22123") << true << units(-30000) << none;

    QTest::newRow("five decimals") << "1,23456" << false << Money() << tooManyDecimalsMessage();
    QTest::newRow("empty") << "" << false << Money() << bad;
    QTest::newRow("only blanks") << "   " << false << Money() << bad;
    QTest::newRow("letters") << "abc" << false << Money() << bad;
    QTest::newRow("sign only") << "-" << false << Money() << bad;
    QTest::newRow("separator only") << "," << false << Money() << bad;
    QTest::newRow("two separators") << "1,2,3" << false << Money() << bad;
    QTest::newRow("comma and dot") << "1,2.3" << false << Money() << bad;
    QTest::newRow("two signs") << "--5" << false << Money() << bad;
    QTest::newRow("trailing minus without separator") << "80-" << false << Money() << bad;
    QTest::newRow("blank in decimals") << "1,2 5" << false << Money() << bad;
    QTest::newRow("blank before separator") << "1 ,5" << false << Money() << bad;
    QTest::newRow("text after number") << "12 korun" << false << Money() << bad;
    QTest::newRow("overflow") << "99999999999999999999" << false << Money() << bad;
}

void TestFormatting::parseAmount() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Money, amount);
    QFETCH(QString, error);
    const ParseResult<Money> r = zlatkor::parseAmount(text, Czech);
    QCOMPARE(r.isValid(), valid);
    QCOMPARE(r.error(), error);
    if (valid)
        QCOMPARE(r.value().units(), amount.units());
}

void TestFormatting::plainFormReadsBack_data() {
    QTest::addColumn<Money>("amount");
    for (int64_t u : {int64_t(0), int64_t(1), int64_t(-1), int64_t(125000), int64_t(-54000000),
                      int64_t(123456789012345), int64_t(-9999)})
        QTest::newRow(QByteArray::number(qlonglong(u)).constData()) << units(u);
}

void TestFormatting::plainFormReadsBack() {
    QFETCH(Money, amount);
    const ParseResult<Money> r = zlatkor::parseAmount(formatPlain(amount, Czech), Czech);
    QVERIFY(r.isValid());
    QCOMPARE(r.value().units(), amount.units());
    const ParseResult<Money> c =
        zlatkor::parseAmount(formatCurrency(amount.rounded(2), Czech), Czech);
    QVERIFY(c.isValid());
    QCOMPARE(c.value().units(), amount.rounded(2).units());
}

void TestFormatting::parseDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // null: rejected

    QTest::newRow("plain") << "5.1.2009" << QDate(2009, 1, 5);
    QTest::newRow("leading zeros") << "05.01.2009" << QDate(2009, 1, 5);
    QTest::newRow("day and month only") << "5.1." << QDate(2011, 1, 5);
    QTest::newRow("day and month, no dot") << "24.12" << QDate(2011, 12, 24);
    QTest::newRow("two-digit year") << "5.1.09" << QDate(2009, 1, 5);
    QTest::newRow("blanks") << " 5. 1. 2009 " << QDate(2009, 1, 5);
    QTest::newRow("leap day") << "29.2.2008" << QDate(2008, 2, 29);

    QTest::newRow("31 February") << "31.2.2009" << QDate();
    QTest::newRow("29 February, common year") << "29.2.2009" << QDate();
    QTest::newRow("day zero") << "0.1.2009" << QDate();
    QTest::newRow("month 13") << "1.13.2009" << QDate();
    QTest::newRow("three-digit year") << "1.1.209" << QDate();
    QTest::newRow("ISO") << "2009-01-05" << QDate();
    QTest::newRow("letters") << "pondělí" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("day only") << "5" << QDate();
}

void TestFormatting::parseDate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const ParseResult<QDate> r = zlatkor::parseDate(text, 2011);
    QCOMPARE(r.isValid(), date.isValid());
    if (date.isValid()) {
        QCOMPARE(r.value(), date);
        QVERIFY(r.error().isEmpty());
    } else {
        QCOMPARE(r.error(), invalidDateMessage());
    }
}

// What a grid cell's editor shows reads back as the cell's value in any locale the program
// may run in.
void TestFormatting::cellEditTextReadsBack_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QVariant>("value");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const QLocale& locale : {Czech, english, german}) {
        const QByteArray name = QLocale::languageToCode(locale.language()).toLatin1();
        QTest::newRow(name + " date") << locale << QVariant(QDate(1999, 3, 8));
        QTest::newRow(name + " amount") << locale << QVariant(qint64(-12345678));
    }
}

void TestFormatting::cellEditTextReadsBack() {
    QFETCH(QLocale, locale);
    QFETCH(QVariant, value);
    QLocale::setDefault(locale);
    const QString shown = cellEditText(value);
    const CellReading reading = value.typeId() == QMetaType::QDate ? readDateCell(shown, 2009)
                                                                   : readAmountCell(shown, locale);
    QLocale::setDefault(Czech);
    QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
    QCOMPARE(reading.value, value);
}

QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
