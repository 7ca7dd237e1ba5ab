// The phone list's and the address book's editors: adding, deleting with its question,
// writing on every way of closing, moving and the field sizes.
#include "contacts/address_editor.h"
#include "contacts/module/contact_tables.h"
#include "contacts/phone_editor.h"
#include "contacts/record_navigator.h"
#include "storage/data_folders.h"
#include "storage/table.h"
#include "tests/contacts/contacts_fixture.h"
#include "tests/support/user_home.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

enum class EditorKind { Phones, Addresses };

// Puts either editor behind the same calls. The table can be positioned between construction and
// open(), and name() needs an open editor. The editor is declared last, so it is destroyed before
// the table and the context it was given.
struct EditorUnderTest {
    explicit EditorUnderTest(EditorKind which) : kind(which) {
        if (kind == EditorKind::Phones)
            fillPhoneList();
        else
            fillAddresses();
        // The rows have to be stored before this, so that the table opens on the filled file.
        table.open(contactsFolder(), fileName());
    }
    QString fileName() const {
        return kind == EditorKind::Phones ? phoneListFileName() : addressFileName();
    }
    QString noteField() const {
        return kind == EditorKind::Phones ? ContactField::Poznamka : ContactField::PoznamkaAdresy;
    }
    void open() {
        if (kind == EditorKind::Phones)
            editor = std::make_unique<TForm16>(table, fixture.context);
        else
            editor = std::make_unique<TFrmEditAdres>(table, fixture.context);
        editor->show();
    }
    QLineEdit* name() const { return editor->lineEdit(ContactField::Prijmeni); }
    QStringList storedNames() const { return contactColumn(fileName(), ContactField::Prijmeni); }

    EditorKind kind;
    ContactsFixture fixture;
    Table table;
    std::unique_ptr<RecordEditor> editor;
};

// Adds the column alone. The caller adds further columns and then rows, each starting with the
// kind.
void addKinds() {
    QTest::addColumn<EditorKind>("kind");
}

// One row per editor, for cases alike between both.
void addBothEditors() {
    addKinds();
    QTest::newRow("phone") << EditorKind::Phones;
    QTest::newRow("address") << EditorKind::Addresses;
}

// Esc is sent to the widget that has the focus, as a user's key would be, so it must still reach
// the window from inside a text field. Any way other than the two named here takes the path of the
// window's close box.
void closeBy(RecordEditor& editor, const QString& way) {
    if (way == QLatin1String("button"))
        editor.closeButton()->click();
    else if (way == QLatin1String("Esc"))
        QTest::keyClick(editor.focusWidget(), Qt::Key_Escape);
    else
        editor.close();
}

} // namespace

// Lets QTest carry the enum in its data tables. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(EditorKind)

class TestContactEditors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void deleteAsksOnce_data();
    void deleteAsksOnce();
    void addedRecordIsKeptByEveryWayOfClosing_data();
    void addedRecordIsKeptByEveryWayOfClosing();
    void untouchedNewRecordIsDropped_data();
    void untouchedNewRecordIsDropped();
    void deletingTheLastRecordLeavesAUsableWindow_data();
    void deletingTheLastRecordLeavesAUsableWindow();
    void movingWritesTheChangedRecord_data();
    void movingWritesTheChangedRecord();
    void textsAreCutToTheFieldSizes_data();
    void textsAreCutToTheFieldSizes();

private:
    QTemporaryDir m_home;
};

// QTest runs this before the other cases, so the home folder is redirected before an editor is
// built.
void TestContactEditors::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
}

// An empty "deleted" marks the rows answered with Ne, where the stored names must stay as they
// were.
void TestContactEditors::deleteAsksOnce_data() {
    addKinds();
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("deleted");
    const QString phones = QStringLiteral("Smazat tento záznam z Tel. seznamu ?");
    const QString addresses = QStringLiteral("Smazat tento záznam z databáze Adres ?");
    QTest::newRow("phone Ano") << EditorKind::Phones << true << phones << "Jan Novák";
    QTest::newRow("phone Ne") << EditorKind::Phones << false << phones << "";
    QTest::newRow("address Ano") << EditorKind::Addresses << true << addresses << "NOVOTNÁ";
    QTest::newRow("address Ne") << EditorKind::Addresses << false << addresses << "";
}

void TestContactEditors::deleteAsksOnce() {
    QFETCH(EditorKind, kind);
    QFETCH(bool, answer);
    QFETCH(QString, message);
    QFETCH(QString, deleted);
    EditorUnderTest e(kind);
    const QStringList before = e.storedNames();
    // Records count from 1, so this is the second stored row, Jan Novák or NOVOTNÁ. It is set
    // before open(), so the editor starts on it.
    e.table.setRecNo(2);
    e.open();
    // The answer must be waiting before the click, because click() returns only after the question
    // has been dealt with.
    e.fixture.fakes.messages.queueAnswers({answer});
    e.editor->deleteButton()->click();

    const auto& questions = e.fixture.fakes.messages.questions();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first().title, QStringLiteral("Smazat ?"));
    QCOMPARE(questions.first().message, message);
    QCOMPARE(questions.first().iconKind, 1);
    QStringList expected = before;
    if (!deleted.isEmpty())
        expected.removeOne(deleted);
    QCOMPARE(e.storedNames(), expected);
    // After Ano, index 1 holds the former third name, NOVOTNÁ Eva or Janovský. After Ne it is
    // still the second one.
    QCOMPARE(e.name()->text(), expected.at(1)); // the next record shows
}

void TestContactEditors::addedRecordIsKeptByEveryWayOfClosing_data() {
    addKinds();
    QTest::addColumn<QString>("way");
    // Three ways for two editors give six rows, named after both.
    for (const char* way : {"button", "Esc", "close box"}) {
        QTest::addRow("phone, %s", way) << EditorKind::Phones << QString::fromLatin1(way);
        QTest::addRow("address, %s", way) << EditorKind::Addresses << QString::fromLatin1(way);
    }
}

void TestContactEditors::addedRecordIsKeptByEveryWayOfClosing() {
    QFETCH(EditorKind, kind);
    QFETCH(QString, way);
    EditorUnderTest e(kind);
    const QStringList before = e.storedNames();
    e.open();
    e.editor->addButton()->click();
    QVERIFY(e.name()->text().isEmpty());
    typeText(e.name(), QStringLiteral("Čermáková Žaneta"));
    typeText(e.editor->noteEdit(e.noteField()), QStringLiteral("Nová"));
    closeBy(*e.editor, way);

    // The editor object outlives its closing, since the fixture owns it, so it can still be asked.
    QVERIFY(!e.editor->isVisible());
    // The new record is expected behind the existing ones, which is why last() finds its note on
    // the next line.
    QCOMPARE(e.storedNames(), before + QStringList{"Čermáková Žaneta"});
    QCOMPARE(contactColumn(e.fileName(), e.noteField()).last(), QStringLiteral("Nová"));
    // Back in Browse means the closing finished the insert and left no record half written.
    QCOMPARE(e.table.state(), Table::State::Browse);
}

void TestContactEditors::untouchedNewRecordIsDropped_data() {
    addBothEditors();
}

// Differs from the case above by typing nothing between adding and closing, so no blank row may
// stay behind.
void TestContactEditors::untouchedNewRecordIsDropped() {
    QFETCH(EditorKind, kind);
    EditorUnderTest e(kind);
    const QStringList before = e.storedNames();
    e.open();
    e.editor->addButton()->click();
    e.editor->closeButton()->click();
    QCOMPARE(e.storedNames(), before);
}

void TestContactEditors::deletingTheLastRecordLeavesAUsableWindow_data() {
    addBothEditors();
}

void TestContactEditors::deletingTheLastRecordLeavesAUsableWindow() {
    QFETCH(EditorKind, kind);
    EditorUnderTest e(kind);
    fillContactTable(e.fileName(), {ContactField::Prijmeni}, {{"Jediný"}});
    // The line above rewrote the file through another Table, so this one has to catch up before
    // the editor shows its record.
    e.table.refresh();
    e.open();
    e.fixture.fakes.messages.queueAnswers({true});
    e.editor->deleteButton()->click();
    QVERIFY(e.table.isEmpty());
    QVERIFY(e.name()->text().isEmpty());
    QVERIFY(!e.editor->deleteButton()->isEnabled());
    e.editor->deleteButton()->click(); // nothing to delete, nothing asked
    // Still the one question from the first click. click() on a disabled button has no effect, so
    // no second answer needs queueing.
    QCOMPARE(e.fixture.fakes.messages.questions().size(), 1);

    // Typing into the empty table must start a record by itself, without the add button.
    typeText(e.name(), QStringLiteral("Nový"));
    e.editor->closeButton()->click();
    QCOMPARE(e.storedNames(), QStringList{"Nový"});
}

void TestContactEditors::movingWritesTheChangedRecord_data() {
    addBothEditors();
}

void TestContactEditors::movingWritesTheChangedRecord() {
    QFETCH(EditorKind, kind);
    EditorUnderTest e(kind);
    e.open();
    // With the old name selected, the first typed letter replaces it.
    e.name()->selectAll();
    typeText(e.name(), QStringLiteral("Přepsáno"));
    e.editor->navigator()->button(RecordNavigator::Next)->click();
    // Read while the editor is still open, so it is the move that must have stored the name and
    // not the closing.
    QCOMPARE(e.storedNames().first(), QStringLiteral("Přepsáno"));
    QCOMPARE(e.name()->text(), e.storedNames().at(1));
    e.editor->navigator()->button(RecordNavigator::First)->click();
    QCOMPARE(e.name()->text(), QStringLiteral("Přepsáno"));
}

void TestContactEditors::textsAreCutToTheFieldSizes_data() {
    addKinds();
    QTest::addColumn<int>("nameSize");
    QTest::addColumn<int>("noteSize");
    // The names share one limit, but the notes differ: 250 characters for the phone list and 255
    // for the address book.
    QTest::newRow("phone") << EditorKind::Phones << 100 << 250;
    QTest::newRow("address") << EditorKind::Addresses << 100 << 255;
}

void TestContactEditors::textsAreCutToTheFieldSizes() {
    QFETCH(EditorKind, kind);
    QFETCH(int, nameSize);
    QFETCH(int, noteSize);
    EditorUnderTest e(kind);
    e.open();
    QCOMPARE(e.name()->maxLength(), nameSize);
    // 400 exceeds both limits, and text set this way passes no key handling, so the cut cannot
    // depend on typing. The letter ř takes two bytes in UTF-8, which shows that the limit counts
    // characters.
    e.editor->noteEdit(e.noteField())->setPlainText(QString(400, QChar(u'ř')));
    e.editor->closeButton()->click();
    QCOMPARE(contactColumn(e.fileName(), e.noteField()).first(), QString(noteSize, QChar(u'ř')));
}

QTEST_MAIN(TestContactEditors)
#include "tst_contact_editors.moc"
