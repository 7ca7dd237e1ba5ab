// Without a configured locale the program uses Czech formats and Qt's Czech dialog texts.
#include "platform/czech_locale.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>

class TestCzechLocale : public QObject {
    Q_OBJECT
private slots:
    void unconfiguredLocaleBecomesCzech();
};

void TestCzechLocale::unconfiguredLocaleBecomesCzech() {
    if (QLocale::system().language() != QLocale::C)
        QSKIP("the machine has a configured locale, which the program keeps");
    zlatkor::installCzechLocale(*QCoreApplication::instance());
    QCOMPARE(QLocale().language(), QLocale::Czech);
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QString("1\u00a0234,50"));
    const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_cs.qm";
    if (!QFileInfo::exists(qtbase))
        QSKIP("Qt's Czech translations are not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Zrušit"));
}

QTEST_GUILESS_MAIN(TestCzechLocale)
#include "tst_czech_locale.moc"
