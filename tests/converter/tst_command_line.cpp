// The command line `converter --from OLD --to NEW [--yes]`: its arguments, its output and its
// exit code.
#include "converter/command_line.h"
#include "converter/module/conversion_texts.h"
#include "tests/converter/conversion_fixture.h"

#include <QTest>
#include <QTextStream>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

struct Output {
    QString text;
    int code = -1;
};

Output run(const QStringList& arguments) {
    Output output;
    QTextStream out(&output.text);
    output.code = runConverterCommandLine(parseConverterArguments(arguments), out);
    return output;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("yes");
        QTest::newRow("none: the window") << QStringList{} << false << true << false;
        QTest::newRow("both") << QStringList{"--from", "a", "--to", "b"} << true << true << false;
        QTest::newRow("yes first")
            << QStringList{"--yes", "--to", "b", "--from", "a"} << true << true << true;
        QTest::newRow("no --to") << QStringList{"--from", "a"} << true << false << false;
        QTest::newRow("value missing")
            << QStringList{"--from", "a", "--to"} << true << false << false;
        QTest::newRow("unknown") << QStringList{"--from", "a", "--to", "b", "-y"} << true << false
                                 << false;
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, commandLine);
        QFETCH(bool, valid);
        QFETCH(bool, yes);
        const ConverterArguments parsed = parseConverterArguments(arguments);
        QCOMPARE(parsed.commandLine, commandLine);
        QCOMPARE(parsed.error.isEmpty(), valid);
        QCOMPARE(parsed.replaceAll, yes);
        if (valid && commandLine) {
            QCOMPARE(parsed.from, QStringLiteral("a"));
            QCOMPARE(parsed.to, QStringLiteral("b"));
        }
    }

    void successThenKeptThenReplaced() {
        ConversionFixture fixture;
        fixture.putOldLedger(QStringLiteral("Leden.db"), 2);
        const QStringList both = {"--from", fixture.oldFolder(), "--to", fixture.newFolder()};
        const Output first = run(both);
        QCOMPARE(first.code, 0);
        QCOMPARE(first.text, QStringLiteral("Leden.db – převedena tabulka Paradox „Leden.db“, "
                                            "2 řádky\n") +
                                 conversion::successMessage() + QLatin1Char('\n'));
        const QString warning =
            conversion::cannotCreateMessage(conversion::shownPath(fixture.newFolder())) +
            QLatin1Char('\n');
        const Output kept = run(both);
        QCOMPARE(kept.code, 0);
        QCOMPARE(kept.text, warning + QStringLiteral("Leden.db – ponechán dosavadní soubor\n") +
                                conversion::successMessage() + QLatin1Char('\n'));
        const Output replaced = run(both + QStringList{"--yes"});
        QCOMPARE(replaced.code, 0);
        QVERIFY(replaced.text.contains(QStringLiteral("Leden.db – převedena tabulka")));
    }

    void failuresExitWithOne() {
        ConversionFixture fixture;
        const Output empty = run({"--from", fixture.oldFolder(), "--to", fixture.newFolder()});
        QCOMPARE(empty.code, 1);
        QCOMPARE(empty.text, conversion::nothingToScanMessage() + QLatin1Char('\n'));
        fixture.putOld(QStringLiteral("Leden.db"), QByteArray());
        fixture.putOldLedger(QStringLiteral("Unor.db"), 2);
        QFile cut(QDir(fixture.oldData()).filePath(QStringLiteral("Unor.db")));
        QVERIFY(cut.resize(cut.size() - 1));
        const Output damaged = run({"--from", fixture.oldFolder(), "--to", fixture.newFolder()});
        QCOMPARE(damaged.code, 1);
        QVERIFY(damaged.text.endsWith(conversion::failureMessage() + QLatin1Char('\n')));
        QVERIFY(damaged.text.contains(QStringLiteral("Unor.db – nepřevedeno: Tabulka „Unor.db“")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
