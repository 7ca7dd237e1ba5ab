// The default error box: errors thrown from event handlers are shown and the program goes on.
#include "platform/error.h"
#include "platform/linux/application.h"
#include "tests/support/fake_message_service.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

using namespace zlatkor;
using namespace zlatkor::test;

// Throws errors of several types inside timers and button clicks and checks that the application
// catches them, passes their text to the message service and keeps running. One fake service is
// shared by the tests, so init empties it and sets it again before each of them. reportError is
// also called directly, once with the service and once without it, where the text goes to the log
// instead.
class TestApplicationErrors : public QObject {
    Q_OBJECT
public:
    explicit TestApplicationErrors(Application& app) : m_app(app) {}

private slots:
    void init();
    void thrownFromEventHandler_data();
    void thrownFromEventHandler();
    void thrownFromWidgetHandler();
    void reportedDirectly();
    void withoutServiceGoesToLog();

private:
    Application& m_app;
    FakeMessageService m_messages;
};

void TestApplicationErrors::init() {
    m_messages.clear();
    m_app.setMessageService(&m_messages);
}

// The number picks the type to throw, since a table row can't hold a throw expression. An int
// carries no text, so the last row expects the fixed message for unknown errors.
void TestApplicationErrors::thrownFromEventHandler_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("storage error") << 0 << QStringLiteral("Tabulku Leden.db nelze otevřít");
    QTest::newRow("settings error") << 1 << QStringLiteral("Soubor Zlatkor.ini nelze zapsat");
    QTest::newRow("std::exception") << 2 << QStringLiteral("disk full");
    QTest::newRow("anything else") << 3 << QStringLiteral("Neznámá chyba");
}

void TestApplicationErrors::thrownFromEventHandler() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    int laterTimerRan = 0;
    // The throw has to happen inside the event loop; thrown straight from the test function, it
    // would never pass through the application's handling.
    QTimer::singleShot(0, &m_app, [kind, shown] {
        switch (kind) {
        case 0:
            throw StorageError(shown);
        case 1:
            throw SettingsError(shown);
        case 2:
            throw std::runtime_error(shown.toStdString());
        default:
            throw 42;
        }
    });
    // Due after the throwing timer, so its run shows that the loop still delivers events after the
    // error.
    QTimer::singleShot(20, &m_app, [&] { ++laterTimerRan; });
    QTRY_COMPARE(laterTimerRan, 1); // the loop survived the throw and went on

    QCOMPARE(m_messages.messages().size(), 1);
    QCOMPARE(m_messages.messages().first().text, shown);
    QCOMPARE(m_messages.messages().first().kind, MessageKind::Error);
}

void TestApplicationErrors::thrownFromWidgetHandler() {
    QPushButton button(QStringLiteral("Zapsat"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        // Counted before the throw, so the counter shows that the handler ran even though it never
        // finishes.
        ++clicks;
        throw StorageError(QStringLiteral("Chyba v potvrzování"));
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton); // the button still works after the first error
    QCOMPARE(clicks, 2);
    QCOMPARE(m_messages.messageTexts(),
             (QStringList{"Chyba v potvrzování", "Chyba v potvrzování"}));
}

void TestApplicationErrors::reportedDirectly() {
    reportError(StorageError(QStringLiteral("Chyba ve výmazu")));
    QCOMPARE(m_messages.messageTexts(), QStringList{"Chyba ve výmazu"});
    QCOMPARE(m_messages.messages().first().kind, MessageKind::Error);
}

void TestApplicationErrors::withoutServiceGoesToLog() {
    m_app.setMessageService(nullptr);
    // The expected warning must be announced before it is logged; Qt Test fails the test if the
    // warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "Chyba Editace");
    reportError(Error(QStringLiteral("Chyba Editace")));
    QVERIFY(m_messages.messages().isEmpty());
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestApplicationErrors test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application_errors.moc"
