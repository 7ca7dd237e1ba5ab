// Screenshot scenes of the converter: the window as it opens, and after converting an old
// installation with Paradox tables (one of them refused).
#include "tests/screenshots/scene_registry.h"

#include "converter/converter_window.h"
#include "tests/converter/conversion_fixture.h"
#include "tests/converter/fake_folder_chooser.h"
#include "tests/support/fake_message_service.h"

#include <QDir>
#include <QFile>

namespace {

using namespace zlatkor;

// The installations and the fakes the window works with, kept until it is deleted.
struct ConverterSetup : QObject {
    test::ConversionFixture fixture;
    test::FakeMessageService messages;
    test::FakeFolderChooser chooser;
    test::FakeReplaceQuestion question;
};

TForm1* converterWindow(ConverterSetup* setup) {
    auto* window = new TForm1(setup->messages, setup->chooser, setup->question, QDir::homePath(),
                              QDir::homePath());
    setup->setParent(window);
    return window;
}

QWidget* before() {
    return converterWindow(new ConverterSetup);
}

QWidget* after() {
    auto* setup = new ConverterSetup;
    setup->fixture.putOldLedger(QStringLiteral("LEDEN.DB"), 120);
    setup->fixture.putOldLedger(QStringLiteral("UNOR.DB"), 95);
    setup->fixture.putOldLedger(QStringLiteral("ZAZNAM010.DB"), 7);
    setup->fixture.putOldLedger(QStringLiteral("BREZEN.DB"), 40);
    QFile::remove(QDir(setup->fixture.oldData()).filePath(QStringLiteral("BREZEN.MB")));
    setup->fixture.putOld(QStringLiteral("Zlatkor.txt"), "poznámky");
    TForm1* window = converterWindow(setup);
    setup->chooser.answers << setup->fixture.oldFolder() << setup->fixture.newFolder();
    window->AOLButton1Click();
    window->AOLButton2Click();
    window->AOLButton3Click();
    return window;
}

} // namespace

ZLATKOR_SCENE(converter_before, before);
ZLATKOR_SCENE(converter_after, after);
