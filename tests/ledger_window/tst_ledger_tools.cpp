// The database window's tools as the user reaches them: search, wizard, hidden amount,
// supplements, the quick-text editor, and undo and redo in the window.
#include "ledger_window/auto_supplement_dialog.h"
#include "ledger_window/hidden_amount_dialog.h"
#include "ledger_window/hidden_data_lamp.h"
#include "ledger_window/ledger_grid.h"
#include "ledger_window/ledger_menus.h"
#include "ledger_window/ledger_status_bar.h"
#include "ledger_window/quick_texts_window.h"
#include "ledger_window/replace_dialog.h"
#include "ledger_window/search_dialog.h"
#include "ledger_window/supplement_dialog.h"
#include "ledger_window/text_bar.h"
#include "ledger_window/tool_openers.h"
#include "ledger_window/wizard_dialog.h"
#include "platform/linux/application.h"
#include "settings/registry.h"
#include "storage/formatting.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/user_home.h"
#include "widgets/cell_editing_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace zlatkor;
using namespace zlatkor::test;

// Drives the tools along the window's own route: commandRequested carries a command to the
// FakeDispatcher, the opener registered for that tool builds the dialog, and a callback given to
// runTool() plays the user. Each test gets a new fixture with three rows totalling 500 Kč and an
// open window, and cleanup() takes both down. Results are read afterwards from the table, the
// totals, the window's panels and the undo state. Amounts appear both in koruny and in stored
// units, 10000 units to one koruna.
class TestLedgerTools : public QObject {
    Q_OBJECT
public:
    explicit TestLedgerTools(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchFromTheWindow();
    void searchOnEmptyTableTellsAndOpensNothing();
    void undoAndRedoInTheWindow();
    void undoBringsBackADeletedRowWithItsMark();
    void activationIsNothingToUndo();
    void wizardWritesAtTheChosenPlace();
    void wizardStaysOnItsPageWithBadInput();
    void hiddenAmountDialog();
    void hiddenAmountBadInputWritesNothing();
    void supplementChangeOkAndStorno();
    void automaticSupplementAndReplace();
    void quickTextEditor();

private:
    // The tool of `kind` as the window asks for it; `act` gets each dialog the tool opens.
    void openWindow();
    // Checks made inside the callback return from the callback alone, so the rest of the test
    // still runs after one of them fails.
    void runTool(ToolWindowKind kind, const std::function<void(QDialog&)>& act);
    QAction* windowAction(const QString& name) const { return f->window->menus()->action(name); }

    Application& m_app;
    QTemporaryDir m_home;
    std::unique_ptr<LedgerFixture> f;
    // Declared after the fixture and reset before it, because the registered openers refer to the
    // fixture's ledger, quick texts and window.
    std::unique_ptr<FakeDispatcher> m_dispatcher;
};

void TestLedgerTools::initTestCase() {
    QVERIFY(m_home.isValid());
    // The redirection comes before the fixtures are built, and the next check proves that the
    // settings file lies in the temporary folder, so the tests do not write into the real user's
    // settings.
    redirectUserHome(m_home);
    QVERIFY(Registry::fileName().startsWith(m_home.path()));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestLedgerTools::init() {
    f = std::make_unique<LedgerFixture>();
    // The fixture is rebuilt for each test, so the application has to be pointed at the new
    // message service each time.
    m_app.setMessageService(&f->fakes.messages);
    // 1000 - 300 - 200 gives the total of 500 Kč that later checks start from. Only the first row
    // has a supplement; the other two are left empty for the tests that fill them.
    f->addRows({{"Plyn", QDate(2009, 1, 2), 1000, "leden"},
                {"Plynárna", QDate(2009, 1, 10), -300},
                {"Elektřina", QDate(2009, 1, 12), -200}});
    openWindow();
}

void TestLedgerTools::openWindow() {
    QVERIFY(f->open());
    m_dispatcher = std::make_unique<FakeDispatcher>();
    // Registration follows the opening because the openers receive the window. They get it as a
    // QPointer, which turns null when the window is deleted.
    ledger::registerToolOpeners(*m_dispatcher, f->host.context(), f->ledger, &f->quickTexts,
                                std::make_shared<QPointer<TForm3>>(f->window.get()));
    // The window is also the context object of the connection, so the lambda is disconnected when
    // the window goes away.
    connect(f->window.get(), &TForm3::commandRequested, f->window.get(),
            [this](const Command& command) { m_dispatcher->run(command); });
}

void TestLedgerTools::cleanup() {
    m_dispatcher.reset();
    f.reset();
}

void TestLedgerTools::runTool(ToolWindowKind kind, const std::function<void(QDialog&)>& act) {
    QVERIFY(m_dispatcher->hasTool(kind));
    // The callback stays set while the command runs, so it also receives a second dialog opened
    // from the first one. It is cleared afterwards because it captures local variables of the
    // calling test.
    m_dispatcher->onModal = act;
    emit f->window->commandRequested(toolCommand(kind));
    m_dispatcher->onModal = nullptr;
}

void TestLedgerTools::searchFromTheWindow() {
    f->ledger.table().setRecNo(3);
    // Counts completed callbacks. Were no dialog opened, or a check inside left the callback
    // early, the count would stay 0 and the comparison at the end would fail.
    int found = 0;
    runTool(ToolWindowKind::Search, [&](QDialog& dialog) {
        auto* search = qobject_cast<TFrmHledani*>(&dialog);
        QVERIFY(search);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Hledání"));
        QVERIFY(search->option(SearchField::Text)->isChecked());
        QCOMPARE(f->ledger.table().recNo(), 1); // always from the first row
        QCOMPARE(search->progressBar()->maximum(), 2);
        search->textField()->setText(QStringLiteral("plyn"));
        // The first press tests the current row too, so Plyn in row 1 is a hit without moving.
        QTest::mouseClick(search->startButton(), Qt::LeftButton);
        QCOMPARE(f->ledger.table().recNo(), 1);
        QTest::keyClick(search->textField(), Qt::Key_Return); // Enter is "Start"
        QCOMPARE(f->ledger.table().recNo(), 2);
        QCOMPARE(f->window->grid()->currentIndex().row(), 1);
        // Progress counts from 0 like the grid's rows: row 2 of the table is 1 here, and the
        // maximum for three rows is 2.
        QCOMPARE(search->progressBar()->value(), 1);
        ++found;
    });
    QCOMPARE(found, 1);
}

void TestLedgerTools::searchOnEmptyTableTellsAndOpensNothing() {
    while (!f->ledger.table().isEmpty())
        f->ledger.table().remove();
    // Messages collected so far are dropped, so the exact comparison below sees just what the
    // search tool says.
    f->fakes.messages.clear();
    runTool(ToolWindowKind::Search, [](QDialog&) { QFAIL("no dialog on an empty table"); });
    QCOMPARE(f->fakes.messages.messageTexts(),
             QStringList{QStringLiteral("Příliž málo položek k prohledání databáze !")});
}

void TestLedgerTools::undoAndRedoInTheWindow() {
    Table& table = f->ledger.table();
    QVERIFY(!windowAction(QStringLiteral("Zpet"))->isEnabled());
    QAbstractItemModel* model = f->window->grid()->model();
    // Model row 1 is Plynárna. The value is in stored units, -500 Kč, so the total becomes 1000 -
    // 500 - 200 = 300.
    QVERIFY(model->setData(model->index(1, LedgerGrid::AmountColumn), qint64(-5000000)));
    QCOMPARE(f->ledger.total(), MoneySum(Money::fromKoruny(300)));
    QVERIFY(windowAction(QStringLiteral("Zpet"))->isEnabled());

    QTest::keyClick(f->window->grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->column(ledgerField::Amount), QStringList({"10000000", "-3000000", "-2000000"}));
    QCOMPARE(f->ledger.total(), MoneySum(Money::fromKoruny(500)));
    QCOMPARE(f->window->textBar()->totalLabel()->text(), formatTotal(Money::fromKoruny(500)));
    // The cell edit was the sole step: adding the rows and opening the window left nothing to
    // undo, so one undo disables the action.
    QVERIFY(!windowAction(QStringLiteral("Zpet"))->isEnabled());
    QVERIFY(windowAction(QStringLiteral("Znovu"))->isEnabled());
    QCOMPARE(table.recNo(), 2); // the grid shows the row that changed

    QTest::keyClick(f->window->grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f->ledger.total(), MoneySum(Money::fromKoruny(300)));
    QTest::keyClick(f->window->grid(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second shortcut for redo: the undo just before it gave 500, and this
    // returns to 300.
    QTest::keyClick(f->window->grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->ledger.total(), MoneySum(Money::fromKoruny(300)));
}

void TestLedgerTools::undoBringsBackADeletedRowWithItsMark() {
    LedgerGrid* grid = f->window->grid();
    // Grid rows count from 0 and recNo() from 1, so the marked row 1 and the deleted row 2 are the
    // same one, Plynárna.
    grid->toggleMark(1);
    const QSet<Bookmark> marks = grid->marks();
    f->ledger.table().setRecNo(2);
    f->ledger.deleteRow();
    QVERIFY(grid->marks().isEmpty());
    windowAction(QStringLiteral("Zpet"))->trigger();
    QCOMPARE(f->column(ledgerField::Text), QStringList({"Plyn", "Plynárna", "Elektřina"}));
    // Marks are compared as bookmarks, so the row has to come back under the bookmark it had, not
    // merely with the same text.
    QCOMPARE(grid->marks(), marks);
    QVERIFY(grid->isRowMarked(1));
    windowAction(QStringLiteral("Zpet"))->trigger(); // the mark itself
    QVERIFY(grid->marks().isEmpty());
}

void TestLedgerTools::activationIsNothingToUndo() {
    // The setting has to be written before the activation that uses it. The filling skips leden,
    // which already has a value, and changes the two empty supplements.
    f->ini(QStringLiteral("SetMesice")).writeString(QStringLiteral("TextDop"), "Auto");
    f->window->FormActivate(); // numbers and fills the empty supplements
    QCOMPARE(f->column(ledgerField::Supplement), QStringList({"leden", "Auto", "Auto"}));
    QVERIFY(!f->ledger.table().canUndo());
}

void TestLedgerTools::wizardWritesAtTheChosenPlace() {
    f->ledger.table().setRecNo(2);
    runTool(ToolWindowKind::AddWizard, [&](QDialog& dialog) {
        auto* wizard = qobject_cast<TFrmPruvodce*>(&dialog);
        QVERIFY(wizard);
        QVERIFY(wizard->positionOption(WizardPosition::AfterLast)->isChecked());
        // With the table on row 2, Above puts the new row before Plynárna. It takes position 2 and
        // is the current row afterwards.
        wizard->positionOption(WizardPosition::Above)->setChecked(true);
        wizard->Dalsi();
        QCOMPARE(wizard->page(), 1);
        QCOMPARE(wizard->progressBar()->value(), 2);
        QCOMPARE(wizard->dateField()->text(), formatDate(f->fakes.clock.today()));
        QCOMPARE(wizard->textField()->count(), f->quickTexts.texts().size());
        wizard->dateField()->setText(QStringLiteral("3.1."));
        wizard->textField()->setEditText(QStringLiteral("Voda"));
        wizard->amountField()->setText(QStringLiteral("-450,5"));
        wizard->Dalsi();
        QCOMPARE(wizard->page(), 2);
        QCOMPARE(wizard->colourNumber()->text(), QStringLiteral("0"));
        // Replaces the colour picker with a function that answers at once, so no second dialog
        // waits for the user. Pure red is stored as 255, with red in the lowest byte.
        wizard->setColourChooser([](const QColor&, QWidget*) { return QColor(255, 0, 0); });
        wizard->chooseColour();
        QCOMPARE(wizard->colour(), 255);
        wizard->Predchozi();
        // The bar depends on the direction: going forward to page 1 showed 2, coming back to it
        // shows 1.
        QCOMPARE(wizard->progressBar()->value(), 1);
        // The first call leads from page 1 to page 2 again, the second finishes the wizard from
        // its last page.
        wizard->Dalsi();
        wizard->Dalsi();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    });
    QCOMPARE(f->column(ledgerField::Text), QStringList({"Plyn", "Voda", "Plynárna", "Elektřina"}));
    Table& table = f->ledger.table();
    QCOMPARE(table.recNo(), 2);
    QCOMPARE(table.asInteger(ledgerField::Colour), 255);
    QCOMPARE(table.asDate(ledgerField::Date).day(), 3);
    // 500 Kč less 450,5 Kč leaves 49,5 Kč, written here in units. One undo then removes the row
    // with its text, date, amount and colour together.
    QCOMPARE(f->ledger.total(), MoneySum(Money::fromUnits(5000000 - 4505000)));
    windowAction(QStringLiteral("Zpet"))->trigger();
    QCOMPARE(f->column(ledgerField::Text), QStringList({"Plyn", "Plynárna", "Elektřina"}));
}

void TestLedgerTools::wizardStaysOnItsPageWithBadInput() {
    runTool(ToolWindowKind::AddWizard, [&](QDialog& dialog) {
        auto* wizard = qobject_cast<TFrmPruvodce*>(&dialog);
        wizard->Dalsi();
        // February has no 31st day, so the page refuses to go on. Once the date is corrected, the
        // same page is held back by the amount.
        wizard->dateField()->setText(QStringLiteral("31.2."));
        wizard->Dalsi();
        QCOMPARE(wizard->page(), 1);
        wizard->dateField()->setText(QStringLiteral("1.2."));
        wizard->amountField()->setText(QStringLiteral("12 Kčs"));
        wizard->Dalsi();
        QCOMPARE(wizard->page(), 1);
    });
    // One message for each refused step, in the order of the attempts. The expected texts come
    // from the cell readers themselves, so rewording an error there does not break this test.
    QCOMPARE(f->fakes.messages.messageTexts(),
             QStringList({readDateCell(QStringLiteral("31.2."), 2009).error,
                          readAmountCell(QStringLiteral("12 Kčs")).error}));
    QCOMPARE(f->ledger.table().recordCount(), 3);
}

void TestLedgerTools::hiddenAmountDialog() {
    runTool(ToolWindowKind::HiddenAmount, [&](QDialog& dialog) {
        auto* hidden = qobject_cast<TFrmSkrCst*>(&dialog);
        QVERIFY(hidden);
        hidden->amountField()->setText(QStringLiteral("150,5"));
        QCOMPARE(hidden->hiddenResult()->text(), QStringLiteral("150,5 Kč"));
        // This total belongs to the row, 1000 + 150,5. The ledger total checked further down
        // starts from 500 and becomes 650,5 Kč.
        QCOMPARE(hidden->totalResult()->text(), QStringLiteral("1150,5 Kč"));
        hidden->noteField()->setPlainText(QStringLiteral("za zálohu"));
        hidden->accept();
    });
    Table& table = f->ledger.table();
    QCOMPARE(table.asMoney(ledgerField::HiddenAmount), Money::fromUnits(1505000));
    QCOMPARE(table.asString(ledgerField::HiddenNote), QStringLiteral("za zálohu"));
    QCOMPARE(f->ledger.total(), MoneySum(Money::fromUnits(5000000 + 1505000)));
    QCOMPARE(f->window->statusBar()->panelText(LedgerStatusBar::HiddenPanel),
             QStringLiteral("1 skrytých"));
    QVERIFY(f->window->toolBar()->lamp()->isLit());
    // The lamp follows the current row. The table has to return to row 1 before the undo, because
    // the checks after it read that row.
    table.next();
    QVERIFY(!f->window->toolBar()->lamp()->isLit());
    table.prior();
    windowAction(QStringLiteral("Zpet"))->trigger(); // note and amount in one step
    QVERIFY(table.isNull(ledgerField::HiddenNote));
    QVERIFY(!f->window->toolBar()->lamp()->isLit());
    QCOMPARE(f->window->statusBar()->panelText(LedgerStatusBar::HiddenPanel),
             QStringLiteral("0 skrytých"));
}

void TestLedgerTools::hiddenAmountBadInputWritesNothing() {
    runTool(ToolWindowKind::HiddenAmount, [&](QDialog& dialog) {
        auto* hidden = qobject_cast<TFrmSkrCst*>(&dialog);
        hidden->amountField()->setText(QStringLiteral("12abc"));
        hidden->accept();
        QVERIFY(hidden->isVisible()); // stays open
        // A QDialog's result is Rejected until it is accepted, so this shows that accept() did not
        // go through.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    });
    QCOMPARE(f->fakes.messages.messageTexts(),
             QStringList{readAmountCell(QStringLiteral("12abc")).error});
    QVERIFY(f->ledger.table().asMoney(ledgerField::HiddenAmount).isZero());
    QVERIFY(!f->ledger.table().canUndo());
}

void TestLedgerTools::supplementChangeOkAndStorno() {
    Table& table = f->ledger.table();
    runTool(ToolWindowKind::SupplementChange, [&](QDialog& dialog) {
        auto* change = qobject_cast<TZmenaMesice*>(&dialog);
        QCOMPARE(change->originalText()->text(), QStringLiteral("leden"));
        // Moves the cursor to the end without selecting, so that X is appended to leden instead of
        // replacing it.
        change->newText()->end(false);
        QTest::keyClicks(change->newText(), QStringLiteral("X"));
        dialog.reject();
    });
    // Typing goes straight into the table's open edit. Rejecting the dialog neither saves nor
    // discards it; cancelPendingEdit() brings leden back.
    QCOMPARE(table.state(), Table::State::Edit); // pending, as typed
    QCOMPARE(table.asString(ledgerField::Supplement), QStringLiteral("ledenX"));
    f->window->cancelPendingEdit();
    QCOMPARE(table.asString(ledgerField::Supplement), QStringLiteral("leden"));
    runTool(ToolWindowKind::SupplementChange, [&](QDialog& dialog) {
        auto* change = qobject_cast<TZmenaMesice*>(&dialog);
        change->newText()->selectAll();
        QTest::keyClicks(change->newText(), QStringLiteral("unor"));
        QTest::keyClick(change->newText(), Qt::Key_Return);
    });
    // Return posts the edit, so the table leaves the Edit state and the new text counts as stored.
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(f->column(ledgerField::Supplement), QStringList({"unor", "", ""}));
}

void TestLedgerTools::automaticSupplementAndReplace() {
    IniEntry section = f->ini(QStringLiteral("SetMesice"));
    section.writeString(QStringLiteral("TextDop"), QStringLiteral("ERROR"));
    runTool(ToolWindowKind::AutoSupplement, [&](QDialog& dialog) {
        // The callback runs twice, nested: the click on the automatic dialog's replace button
        // opens this second dialog before the click returns. Its first field is left as it opened,
        // and the empty supplements are the ones filled.
        if (auto* replace = qobject_cast<TFrmNahraditD*>(&dialog)) {
            replace->toField()->setText(QStringLiteral("prázdný"));
            QTest::mouseClick(replace->replaceButton(), Qt::LeftButton);
            return;
        }
        auto* automatic = qobject_cast<TFrmAutDop*>(&dialog);
        QVERIFY(automatic);
        QCOMPARE(automatic->textField()->text(), QStringLiteral("ERROR"));
        QTest::mouseClick(automatic->replaceButton(), Qt::LeftButton);
        QTest::mouseClick(automatic->okButton(), Qt::LeftButton);
    });
    QCOMPARE(f->column(ledgerField::Supplement), QStringList({"leden", "prázdný", "prázdný"}));
    QCOMPARE(section.readString(QStringLiteral("TextDop")), QStringLiteral("ERROR"));
    // No supplement is empty by now, so the activation changes none of them and the replacement is
    // still the step that undo takes back.
    f->window->FormActivate();
    QCOMPARE(f->column(ledgerField::Supplement), QStringList({"leden", "prázdný", "prázdný"}));
    windowAction(QStringLiteral("Zpet"))->trigger(); // the whole replacement at once
    QCOMPARE(f->column(ledgerField::Supplement), QStringList({"leden", "", ""}));
}

void TestLedgerTools::quickTextEditor() {
    const QStringList before = f->quickTexts.texts();
    // One prepared answer, yes, for the single question expected from Smazat().
    f->fakes.messages.queueAnswers({true});
    runTool(ToolWindowKind::InfoText, [&](QDialog& dialog) {
        auto* editor = qobject_cast<TForm8*>(&dialog);
        QVERIFY(editor);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rychlý výpis informačního textu"));
        // QApplication::focusWidget() is null while no window of the application has the focus, so
        // the dialog has to be active before the focus checks and the typing.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), editor->saveButton());
        editor->Pridat();
        // The keys go to whatever holds the focus, so this relies on Pridat() moving it into the
        // editor of the new entry.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Novy text"));
        editor->Smazat(); // writes the new text, then asks about it
        editor->Pridat();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pojistne"));
        // The entry is still being typed when the button is pressed, so saving has to take over
        // the open editor's text first.
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    });
    const auto& questions = f->fakes.messages.questions();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first().title, QStringLiteral("Smazat ?"));
    QCOMPARE(questions.first().message, QStringLiteral("Chcete smazat tuto položku ?"));
    QCOMPARE(questions.first().iconKind, 1);
    QStringList expected = before;
    // The new text goes to the front of the list; Novy text was deleted and leaves no trace.
    expected.prepend(QStringLiteral("Pojistne"));
    QCOMPARE(f->quickTexts.texts(), expected);
    f->window->FormActivate(); // the grid's pick list at its next activation
    QCOMPARE(f->window->grid()->textPickList(), expected);
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    // The test class needs the application in its constructor, which QTEST_MAIN does not provide.
    // The application is created first and so outlives the test.
    TestLedgerTools test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledger_tools.moc"
