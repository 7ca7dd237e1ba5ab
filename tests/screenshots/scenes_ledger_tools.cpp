// Screenshot scenes of the database window's tools: search mid-search, the wizard's pages, the
// supplement dialogs, replace, hidden amount, the lamp red and green, the quick-text editor.
#include "tests/screenshots/scene_registry.h"

#include "ledger_window/auto_supplement_dialog.h"
#include "ledger_window/database_window.h"
#include "ledger_window/hidden_amount_dialog.h"
#include "ledger_window/ledger_grid.h"
#include "ledger_window/quick_texts_window.h"
#include "ledger_window/replace_dialog.h"
#include "ledger_window/search_dialog.h"
#include "ledger_window/supplement_dialog.h"
#include "ledger_window/wizard_dialog.h"
#include "tests/ledger_window/ledger_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace zlatkor;
using test::Row;

// Lives as long as the widget that uses its ledger.
struct ToolSetup : QObject {
    ToolSetup() {
        f.addRows({{"Výplata", QDate(2009, 1, 2), 28450, "převodem na účet"},
                   {"Nájem", QDate(2009, 1, 3), -9800, "trvalý příkaz"},
                   {"Nákup potravin Albert", QDate(2009, 1, 4), -1236, "týdenní nákup"},
                   {"Elektřina - záloha", QDate(2009, 1, 5), -1350, "ČEZ"},
                   {"Nákup potravin Lidl", QDate(2009, 1, 11), -987, ""},
                   {"Spoření dětem", QDate(2009, 1, 12), -1000, "stavební spoření", 0, 50000},
                   {"Nákup potravin Tesco", QDate(2009, 1, 18), -1522, ""},
                   {"Kino", QDate(2009, 1, 20), -260, ""}});
    }
    test::LedgerFixture f;
};

template <typename Dialog> QWidget* shown(Dialog* dialog, ToolSetup* setup) {
    setup->setParent(dialog);
    screenshots::showActive(dialog);
    return dialog;
}

QWidget* searchMidway() {
    auto* setup = new ToolSetup;
    auto* dialog = new TFrmHledani(setup->f.ledger.table(), &setup->f.host.settings);
    dialog->textField()->setText(QStringLiteral("nákup"));
    dialog->Start();
    dialog->Start();
    return shown(dialog, setup);
}

QWidget* wizardPage(int page) {
    auto* setup = new ToolSetup;
    auto* dialog =
        new TFrmPruvodce(setup->f.ledger, setup->f.fakes.messages, setup->f.quickTexts.texts(),
                         QDate(2009, 1, 21), 2009, &setup->f.host.settings);
    if (page >= 1) {
        dialog->Dalsi();
        dialog->textField()->setEditText(QStringLiteral("Nákup potravin Billa"));
        dialog->supplementField()->setText(QStringLiteral("týdenní nákup"));
        dialog->amountField()->setText(QStringLiteral("-842,50"));
    }
    if (page >= 2) {
        dialog->Dalsi();
        dialog->setColourChooser([](const QColor&, QWidget*) { return QColor(0, 128, 0); });
        dialog->chooseColour();
    }
    return shown(dialog, setup);
}

QWidget* supplementChange() {
    auto* setup = new ToolSetup;
    setup->f.ledger.table().setRecNo(2);
    auto* dialog = new TZmenaMesice(setup->f.ledger, &setup->f.host.settings);
    dialog->newText()->setText(QStringLiteral("trvalý příkaz - nová výše"));
    return shown(dialog, setup);
}

QWidget* autoSupplement() {
    auto* setup = new ToolSetup;
    auto* section = new IniEntry(setup->f.ini(QStringLiteral("SetMesice")));
    section->writeString(QStringLiteral("TextDop"), QStringLiteral("domácnost"));
    auto* dialog = new TFrmAutDop(*section, &setup->f.host.settings);
    QObject::connect(dialog, &QObject::destroyed, [section] { delete section; });
    return shown(dialog, setup);
}

QWidget* replace() {
    auto* setup = new ToolSetup;
    auto* dialog = new TFrmNahraditD(setup->f.ledger.table(), &setup->f.host.settings);
    dialog->fromField()->setText(QStringLiteral("týdenní nákup"));
    dialog->toField()->setText(QStringLiteral("nákup na týden"));
    return shown(dialog, setup);
}

QWidget* hiddenAmount() {
    auto* setup = new ToolSetup;
    Table& table = setup->f.ledger.table();
    table.setRecNo(4);
    auto* dialog =
        new TFrmSkrCst(setup->f.ledger, setup->f.fakes.messages, &setup->f.host.settings);
    dialog->amountField()->setText(QStringLiteral("150,5"));
    dialog->noteField()->setPlainText(QStringLiteral("doplatek za prosinec"));
    return shown(dialog, setup);
}

QWidget* lampWindow(int row) {
    auto* setup = new ToolSetup;
    test::LedgerFixture& f = setup->f;
    IniEntry section = f.ini(QStringLiteral("SetMesice"));
    for (const char* key : {"Doplnek", "Celkem", "BtnHledani", "BtnSipky", "BtnEditace"})
        section.writeBool(QString::fromLatin1(key), true);
    f.ini(QStringLiteral("Nastaveni")).writeBool(QStringLiteral("StatusBar1"), true);
    auto* window = new TForm3(0, f.ledger, &f.quickTexts, f.host.context());
    setup->setParent(window);
    window->setPlacementRemembered(true);
    window->resize(760, 360);
    screenshots::showActive(window);
    f.ledger.table().setRecNo(row);
    window->grid()->setFocus();
    return window;
}

QWidget* quickTexts() {
    auto* setup = new ToolSetup;
    auto* dialog =
        new TForm8(setup->f.quickTexts, setup->f.fakes.messages, &setup->f.host.settings);
    return shown(dialog, setup);
}

} // namespace

ZLATKOR_SCENE(ledger_tools_search, searchMidway);
ZLATKOR_SCENE(ledger_tools_wizard_1, [] { return wizardPage(0); });
ZLATKOR_SCENE(ledger_tools_wizard_2, [] { return wizardPage(1); });
ZLATKOR_SCENE(ledger_tools_wizard_3, [] { return wizardPage(2); });
ZLATKOR_SCENE(ledger_tools_supplement, supplementChange);
ZLATKOR_SCENE(ledger_tools_auto_supplement, autoSupplement);
ZLATKOR_SCENE(ledger_tools_replace, replace);
ZLATKOR_SCENE(ledger_tools_hidden_amount, hiddenAmount);
ZLATKOR_SCENE(ledger_tools_lamp_red, [] { return lampWindow(6); });
ZLATKOR_SCENE(ledger_tools_lamp_green, [] { return lampWindow(5); });
ZLATKOR_SCENE(ledger_tools_quick_texts, quickTexts);
