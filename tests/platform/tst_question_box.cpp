// The PolozDotaz question box: captions, answers by key and mouse, pictures, size.
#include "platform/linux/question_box.h"
#include "platform/linux/question_pictures.h"
#include "platform/linux/widget_message_service.h"
#include "tests/support/modal_closer.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

QImage pictureOf(const TDotaz& box) {
    const QLabel* picture = box.findChild<QLabel*>(QStringLiteral("picture"));
    return picture ? picture->pixmap().toImage() : QImage();
}

QStringList buttonCaptions(const TDotaz& box) {
    QStringList captions;
    for (const QPushButton* b : box.findChildren<QPushButton*>())
        captions << b->text();
    return captions;
}

// Records the heights the box takes while it opens.
class HeightLog : public QObject {
public:
    QList<int> heights;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const int h = static_cast<QResizeEvent*>(event)->size().height();
            if (heights.isEmpty() || heights.last() != h)
                heights << h;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestQuestionBox : public QObject {
    Q_OBJECT
private slots:
    void captionTextAndButtons();
    void answers_data();
    void answers();
    void pictures();
    void widensToFitTheMessage();
    void opensByGrowingInStepsOfTen();
};

void TestQuestionBox::captionTextAndButtons() {
    const QString message =
        QStringLiteral("V položce \"Nájem\" chybí datum ! Vložit dnešní datum ?");
    TDotaz box(QStringLiteral("Chybí datum"), message, 2, TDotaz::Opening::Immediate);
    box.show();
    QCOMPARE(box.windowTitle(), QStringLiteral("Chybí datum"));
    const QLabel* text = box.findChild<QLabel*>(QStringLiteral("message"));
    QVERIFY(text);
    QCOMPARE(text->text(), message);
    QVERIFY(text->alignment() & Qt::AlignHCenter);
    QCOMPARE(buttonCaptions(box), (QStringList{"&Ano", "&Ne"}));
    const auto buttons = box.findChildren<QPushButton*>();
    QVERIFY(buttons.at(0)->isDefault());
    QVERIFY(!buttons.at(1)->isDefault());
}

void TestQuestionBox::answers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter") << "key Return" << true;
    QTest::newRow("keypad Enter") << "key Enter" << true;
    QTest::newRow("Esc") << "key Escape" << false;
    QTest::newRow("Alt+A") << "alt A" << true;
    QTest::newRow("Alt+N") << "alt N" << false;
    QTest::newRow("A") << "key A" << true;
    QTest::newRow("N") << "key N" << false;
    QTest::newRow("click Ano") << "click Ano" << true;
    QTest::newRow("click Ne") << "click Ne" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestQuestionBox::answers() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    const QMap<QString, int> keys{{"Return", Qt::Key_Return},
                                  {"Enter", Qt::Key_Enter},
                                  {"Escape", Qt::Key_Escape},
                                  {"A", Qt::Key_A},
                                  {"N", Qt::Key_N}};
    ModalCloser closer;
    const QString what = how.section(QLatin1Char(' '), 1);
    if (how.startsWith(QLatin1String("key")))
        closer.pressKey(keys.value(what));
    else if (how.startsWith(QLatin1String("alt")))
        closer.pressKey(keys.value(what), Qt::AltModifier);
    else if (how.startsWith(QLatin1String("click")))
        closer.pressButton(what);
    else
        closer.enqueue([](QWidget* modal) { modal->close(); });

    WidgetMessageService service;
    QCOMPARE(service.PolozDotaz(QStringLiteral("Otázka"), QStringLiteral("Pokračovat ?"), 1),
             answer);
    QCOMPARE(closer.seenTitles(), QStringList{"Otázka"});
    QCOMPARE(closer.pendingActions(), 0);
}

void TestQuestionBox::pictures() {
    QList<QImage> images;
    for (int kind = 0; kind <= 3; ++kind) {
        TDotaz box(QStringLiteral("t"), QStringLiteral("m"), kind, TDotaz::Opening::Immediate);
        QCOMPARE(box.iconKind(), kind);
        const QImage image = pictureOf(box);
        QVERIFY(!image.isNull());
        for (const QImage& other : images)
            QVERIFY2(image != other,
                     qPrintable(QString("kind %1 looks like an earlier kind").arg(kind)));
        images << image;
    }
    for (int kind : {4, 9, -1}) {
        TDotaz box(QStringLiteral("t"), QStringLiteral("m"), kind, TDotaz::Opening::Immediate);
        QCOMPARE(box.iconKind(), 0);
        QCOMPARE(pictureOf(box), images.at(0));
    }
}

void TestQuestionBox::widensToFitTheMessage() {
    const QString shortText = QStringLiteral("Smazat ?");
    const QString longText =
        QStringLiteral("Chybějící datum způsobí chybné zobrazení v grafu ! "
                       "Opravdu chcete pokračovat bez vložení dnešního data ?");
    TDotaz small(QStringLiteral("t"), shortText, 1, TDotaz::Opening::Immediate);
    TDotaz wide(QStringLiteral("t"), longText, 1, TDotaz::Opening::Immediate);
    small.show();
    wide.show();
    QVERIFY(wide.width() > small.width());
    const QLabel* text = wide.findChild<QLabel*>(QStringLiteral("message"));
    QVERIFY(text->width() >= text->fontMetrics().horizontalAdvance(longText));
    QVERIFY(!text->wordWrap());
    QCOMPARE(small.height(), int(TDotaz::OpenedHeight));
    QCOMPARE(wide.height(), int(TDotaz::OpenedHeight));
}

void TestQuestionBox::opensByGrowingInStepsOfTen() {
    TDotaz box(QStringLiteral("t"), QStringLiteral("Uložit ?"), 3);
    HeightLog log;
    box.installEventFilter(&log);
    box.show();
    QTRY_COMPARE(box.height(), int(TDotaz::OpenedHeight));
    QVERIFY(!log.heights.isEmpty());
    QCOMPARE(log.heights.first(), int(TDotaz::HeightStep));
    QCOMPARE(log.heights.last(), int(TDotaz::OpenedHeight));
    for (int i = 1; i < log.heights.size(); ++i) {
        const int step = log.heights.at(i) - log.heights.at(i - 1);
        QVERIFY2(step > 0 && step <= TDotaz::HeightStep, qPrintable(QString::number(step)));
    }
    QVERIFY(log.heights.size() >= TDotaz::OpenedHeight / TDotaz::HeightStep);
}

QTEST_MAIN(TestQuestionBox)
#include "tst_question_box.moc"
