// Message boxes and questions open in sight: above a window that stays on top (the loading
// window at start-up) and over it, without staying on top when no such window shows.
#include "platform/linux/widget_message_service.h"
#include "tests/support/modal_closer.h"

#include <QtTest>

using namespace zlatkor;
using zlatkor::test::ModalCloser;

class TestMessageBoxesInSight : public QObject {
    Q_OBJECT
private slots:
    void boxesOpenInSight_data();
    void boxesOpenInSight();
};

void TestMessageBoxesInSight::boxesOpenInSight_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("onTopWindowShows");
    QTest::newRow("message while the loading window shows") << false << true;
    QTest::newRow("question while the loading window shows") << true << true;
    QTest::newRow("message with no window on top") << false << false;
    QTest::newRow("question with no window on top") << true << false;
}

void TestMessageBoxesInSight::boxesOpenInSight() {
    QFETCH(bool, question);
    QFETCH(bool, onTopWindowShows);
    // Like the loading window: on top, frameless, never the active window.
    QWidget loading(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen);
    loading.setAttribute(Qt::WA_ShowWithoutActivating);
    loading.resize(380, 200);
    if (onTopWindowShows) {
        loading.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loading));
    }

    bool staysOnTop = false;
    QWidget* over = nullptr;
    ModalCloser closer;
    closer.enqueue([&](QWidget* box) {
        staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        over = box->parentWidget();
        ModalCloser::closeModal(box);
    });
    WidgetMessageService messages(TDotaz::Opening::Immediate);
    if (question)
        messages.PolozDotaz(QStringLiteral("Zlatkor"), QStringLiteral("Pokračovat ?"), 1);
    else
        messages.showMessage(QStringLiteral("Nastavení nelze zapsat."), MessageKind::Error);
    QCOMPARE(closer.pendingActions(), 0);
    QCOMPARE(staysOnTop, onTopWindowShows);
    QCOMPARE(over, onTopWindowShows ? &loading : nullptr);
}

QTEST_MAIN(TestMessageBoxesInSight)
#include "tst_message_boxes_in_sight.moc"
