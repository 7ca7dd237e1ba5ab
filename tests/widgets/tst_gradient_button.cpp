#include "widgets/button_look.h"
#include "widgets/gradient_button.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

using namespace zlatkor;

namespace {

// Leftmost column holding a pixel of the (dark) caption text.
int textLeft(GradientButton& button) {
    const QImage img = button.grab().toImage();
    for (int x = 3; x < img.width() - 3; ++x)
        for (int y = 5; y < img.height() - 5; ++y)
            if (qGray(img.pixel(x, y)) < 90)
                return x;
    return -1;
}

Gradient lightLook() {
    return {GradientStyle::Horizontal, QColor(255, 230, 120), QColor(240, 190, 60), 32};
}

} // namespace

class TestGradientButton : public QObject {
    Q_OBJECT
private slots:
    void trailingBlanksPushTheCaption();
    void hintSplits_data();
    void hintSplits();
    void hoverOffersLongHint();
    void keyboardActivates_data();
    void keyboardActivates();
    void sharedLookRepaintsAllButtons();
    void textContrastsWithLook();
};

void TestGradientButton::trailingBlanksPushTheCaption() {
    ButtonLook look;
    look.setGradient(lightLook());
    GradientButton plain(&look, QStringLiteral("Konec"));
    GradientButton padded(&look, QStringLiteral("Konec    "));
    QCOMPARE(padded.text(), QStringLiteral("Konec    "));
    QCOMPARE(padded.size(), QSize(130, 50));
    QVERIFY(padded.captionRect().width() > plain.captionRect().width());
    const int plainLeft = textLeft(plain);
    const int paddedLeft = textLeft(padded);
    QVERIFY(plainLeft > 0);
    QVERIFY2(paddedLeft < plainLeft - 5,
             qPrintable(QStringLiteral("%1 vs %2").arg(paddedLeft).arg(plainLeft)));
}

void TestGradientButton::hintSplits_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("status");
    QTest::newRow("short and long")
        << QStringLiteral("Zavře program|Zavře tento program") << QStringLiteral("Zavře program")
        << QStringLiteral("Zavře tento program");
    QTest::newRow("no bar") << QStringLiteral("Seznam adres") << QStringLiteral("Seznam adres")
                            << QStringLiteral("Seznam adres");
    QTest::newRow("trailing blank kept")
        << QStringLiteral("Vypne počítač |Vypne") << QStringLiteral("Vypne počítač ")
        << QStringLiteral("Vypne");
    QTest::newRow("second bar belongs to long")
        << QStringLiteral("a|b|c") << QStringLiteral("a") << QStringLiteral("b|c");
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestGradientButton::hintSplits() {
    QFETCH(QString, hint);
    QFETCH(QString, tip);
    QFETCH(QString, status);
    ButtonLook look;
    GradientButton button(&look, QStringLiteral("Konec    "));
    button.setHint(hint);
    QCOMPARE(button.hint(), hint);
    QCOMPARE(button.toolTip(), tip);
    QCOMPARE(button.longHint(), status);
    QCOMPARE(button.statusTip(), status);
}

void TestGradientButton::hoverOffersLongHint() {
    ButtonLook look;
    GradientButton button(&look, QStringLiteral("Spořič    "));
    button.setHint(QStringLiteral("Aktivuje spořič obrazovky|Aktivuje spořič obrazovky nastavený"));
    QSignalSpy hovered(&button, &GradientButton::hovered);
    QSignalSpy unhovered(&button, &GradientButton::unhovered);
    const QImage before = button.grab().toImage();

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(hovered.first().first().toString(),
             QStringLiteral("Aktivuje spořič obrazovky nastavený"));
    QVERIFY(button.isHovered());
    QVERIFY(button.grab().toImage() != before);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(unhovered.count(), 1);
    QVERIFY(!button.isHovered());
    QCOMPARE(button.grab().toImage(), before);
}

void TestGradientButton::keyboardActivates_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void TestGradientButton::keyboardActivates() {
    QFETCH(int, key);
    ButtonLook look;
    GradientButton button(&look, QStringLiteral("Konec    "));
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::keyClick(&button, Qt::Key(key));
    QTRY_COMPARE(clicked.count(), 1);
}

void TestGradientButton::sharedLookRepaintsAllButtons() {
    ButtonLook look;
    look.setGradient(lightLook());
    QWidget window;
    auto* a = new GradientButton(&look, QStringLiteral("Grafy     "), &window);
    auto* b = new GradientButton(&look, QStringLiteral("Adresy    "), &window);
    b->move(136, 0);
    QSignalSpy changed(&look, &ButtonLook::changed);
    look.setGradient(lightLook());
    QCOMPARE(changed.count(), 0);

    const Gradient green{GradientStyle::Vertical, QColor(0, 160, 0), QColor(0, 100, 0), 2};
    look.setGradient(green);
    QCOMPARE(changed.count(), 1);
    for (GradientButton* button : {a, b}) {
        const QImage img = button->grab().toImage();
        QCOMPARE(img.pixelColor(10, 5), QColor(0, 160, 0));
        QCOMPARE(img.pixelColor(10, 45), QColor(0, 100, 0));
    }
}

void TestGradientButton::textContrastsWithLook() {
    ButtonLook look;
    GradientButton button(&look, QStringLiteral("Konec    "));
    look.setGradient({GradientStyle::Horizontal, QColor(10, 20, 80), QColor(30, 40, 120), 20});
    QCOMPARE(button.textColor(), QColor(Qt::white));
    look.setGradient(lightLook());
    QVERIFY(qGray(button.textColor().rgb()) < 80);
    button.setEnabled(false);
    QVERIFY(qGray(button.textColor().rgb()) > 80);
}

QTEST_MAIN(TestGradientButton)
#include "tst_gradient_button.moc"
