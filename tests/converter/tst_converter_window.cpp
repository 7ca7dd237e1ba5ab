// The window "Převod dat": its controls, the folder choice with its labels and blinking, the
// conversion with its messages and summary, and "Storno".
#include "converter/converter_window.h"
#include "converter/module/conversion_texts.h"
#include "tests/converter/conversion_fixture.h"
#include "tests/converter/fake_folder_chooser.h"
#include "tests/support/fake_message_service.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

struct Window {
    FakeMessageService messages;
    FakeFolderChooser chooser;
    FakeReplaceQuestion question;
    TForm1 form{messages, chooser, question, QStringLiteral("/home/hana"),
                QStringLiteral("/opt/novy")};
};

QString caption(QPushButton* button) {
    return button->text().remove(QLatin1Char('&'));
}

} // namespace

class TestConverterWindow : public QObject {
    Q_OBJECT
private slots:
    void controls() {
        Window w;
        QCOMPARE(w.form.windowTitle(),
                 QStringLiteral("Převod dat Zlatkor 2001 pro náhled ve Zlatkor 2002"));
        QCOMPARE(caption(w.form.AOLButton1()), QStringLiteral("Vybrat složku Zlatkor 2001"));
        QCOMPARE(caption(w.form.AOLButton2()), QStringLiteral("Vybrat složku Zlatkor 2002"));
        QCOMPARE(caption(w.form.AOLButton3()), QStringLiteral("Převést data"));
        QCOMPARE(caption(w.form.AOLButton4()), QStringLiteral("Storno"));
        for (QLabel* label :
             {w.form.Dir2001(), w.form.Dir2001Data(), w.form.Dir2002(), w.form.Dir2002Data()})
            QCOMPARE(label->text(), QStringLiteral("..."));
        QCOMPARE(w.form.Dat1OK()->text(), QStringLiteral("Složka s daty:"));
        QCOMPARE(w.form.Dat2OK()->text(), QStringLiteral("Složka s daty:"));
        QVERIFY(!w.form.isBlinking(1) && !w.form.isBlinking(2));
    }

    void convertBeforeChoosing() {
        Window w;
        w.form.AOLButton3()->click();
        QCOMPARE(w.messages.messageTexts(), QStringList{conversion::notChosenMessage()});
    }

    void choosingFolders() {
        ConversionFixture fixture;
        Window w;
        w.chooser.answers << QString() << fixture.oldFolder() << fixture.newFolder() + "/Data";
        w.form.AOLButton1()->click(); // cancelled: nothing changes
        QCOMPARE(w.form.Dir2001()->text(), QStringLiteral("..."));
        QVERIFY(!w.form.isBlinking(1));
        w.form.AOLButton1()->click();
        QCOMPARE(w.chooser.titles.value(1),
                 QStringLiteral("Vyberte složku kde se nachází Zlatkor 2001"));
        QCOMPARE(w.chooser.proposals, QStringList({"/home/hana", "/home/hana"}));
        QCOMPARE(w.form.Dir2001()->text(), conversion::shownPath(fixture.oldFolder()));
        QVERIFY(w.form.Dir2001()->text().contains(QLatin1Char('\\')));
        QCOMPARE(w.form.Dir2001Data()->text(), conversion::shownPath(fixture.oldData()));
        QVERIFY(w.form.isBlinking(1));
        const QColor before = w.form.Dat1OK()->palette().color(QPalette::WindowText);
        QTest::qWait(350);
        QVERIFY(w.form.Dat1OK()->palette().color(QPalette::WindowText) != before);
        QVERIFY(w.messages.messageTexts().isEmpty());
        // A folder without Data: told at once, the data label keeps what it showed.
        w.form.AOLButton2()->click();
        QCOMPARE(w.chooser.titles.value(2),
                 QStringLiteral("Vyberte složku kde se nachází Zlatkor 2002"));
        QCOMPARE(w.chooser.proposals.value(2), QStringLiteral("/opt/novy"));
        QCOMPARE(w.messages.messageTexts(), QStringList{conversion::noDataFolderMessage()});
        QCOMPARE(w.form.Dir2002Data()->text(), QStringLiteral("..."));
        QVERIFY(w.form.isBlinking(2));
    }

    void conversionShowsItsSummary() {
        ConversionFixture fixture;
        fixture.putOldLedger(QStringLiteral("LEDEN.DB"), 3);
        fixture.putOld(QStringLiteral("Zlatkor.txt"), "x");
        Window w;
        w.chooser.answers << fixture.oldFolder() << fixture.newFolder();
        w.form.AOLButton1()->click();
        w.form.AOLButton2()->click();
        w.form.AOLButton3()->click();
        QCOMPARE(w.messages.messageTexts(), QStringList{conversion::successMessage()});
        QCOMPARE(w.form.Prehled()->toPlainText(),
                 QStringLiteral("Leden.db – převedena tabulka Paradox „LEDEN.DB“, 3 řádky\n"
                                "Zlatkor.txt – zkopírován"));
        QCOMPARE(fixture.targetFiles(),
                 QStringList({QStringLiteral("Leden.db"), QStringLiteral("Zlatkor.txt")}));
        // Again: the folder exists, each file is asked about.
        w.messages.clear();
        w.question.answers << ReplaceAnswer::NoToAll;
        w.form.AOLButton3()->click();
        QCOMPARE(w.question.asked, QStringList{QStringLiteral("Leden.db")});
        QCOMPARE(w.messages.messageTexts().size(), 2);
        QCOMPARE(w.form.Prehled()->toPlainText(),
                 QStringLiteral("Leden.db – ponechán dosavadní soubor\n"
                                "Zlatkor.txt – ponechán dosavadní soubor"));
    }

    void stornoCloses() {
        Window w;
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.form.AOLButton4()->click();
        QVERIFY(!w.form.isVisible());
    }
};

QTEST_MAIN(TestConverterWindow)
#include "tst_converter_window.moc"
