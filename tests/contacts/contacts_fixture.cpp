/*
 * Fills the contacts tables with known rows, reads columns back, and serves commands in place of
 * the program's dispatcher. Tests fill the tables first and open windows afterwards. A command
 * given to run() is looked up among the registered openers, and a dialog given to showModal() has
 * its class name recorded and passes through the hook before its event loop starts.
 */
#include "tests/contacts/contacts_fixture.h"

#include "contacts/module/contact_tables.h"
#include "platform/program_starter.h"
#include "storage/data_folders.h"
#include "storage/table.h"

#include <QDir>
#include <QTest>

namespace zlatkor::test {

void fillContactTable(const QString& fileName, const QStringList& fields,
                      const QVector<QStringList>& rows) {
    Table table;
    table.open(contactsFolder(), fileName);
    BulkWalk walk(table);
    // Relies on remove() leaving another record current until the table is empty.
    while (!table.isEmpty())
        table.remove();
    for (const QStringList& row : rows) {
        table.append();
        // A row shorter than the field list leaves its last fields empty, because value(i) past
        // the end gives an empty text.
        for (int i = 0; i < fields.size(); ++i)
            table.setText(fields.at(i), row.value(i));
        table.post();
    }
    walk.commit();
}

// Opens a Table of its own, so tests can compare what is stored with what a window's table shows.
QStringList contactColumn(const QString& fileName, const QString& field) {
    Table table;
    table.open(contactsFolder(), fileName);
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values << table.asString(field);
    return values;
}

// Each character travels as the text of an unknown key, so a letter such as ř needs no key code.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

namespace {

// Gives a pointer into the map, or null for an unregistered key. The pointer stays valid when
// other openers are registered later, since std::map does not move its nodes.
template <typename Map, typename Key>
const Dispatcher::Opener* found(const Map& openers, const Key& key) {
    const auto it = openers.find(key);
    return it == openers.end() ? nullptr : &it->second;
}

} // namespace

const Dispatcher::Opener* RecordingDispatcher::openerOf(const Command& command) const {
    switch (command.kind) {
    case CommandKind::ToolWindow:
        return found(m_tools, command.tool);
    case CommandKind::OutsideProgram:
        // Lowered here as in registerProgram(), so the case of a program name does not matter.
        return found(m_programs, command.program.toLower());
    default:
        return found(m_openers, command.kind);
    }
}

// A command without an opener does nothing, except an outside program, which is then started
// directly. The transition picture comes before the opener and is left out when a tool has none.
void RecordingDispatcher::run(const Command& command) {
    const Opener* opener = openerOf(command);
    if (opener && command.kind == CommandKind::ToolWindow)
        showTransitionPicture(command.picture);
    if (opener)
        (*opener)(command);
    else if (command.kind == CommandKind::OutsideProgram)
        startOutsideProgram(command.program);
}

int RecordingDispatcher::showModal(QDialog& window) {
    shown << QString::fromLatin1(window.metaObject()->className())
                 .remove(QStringLiteral("zlatkor::"));
    if (!beforeShow)
        return QDialog::Rejected; // nobody would close it
    beforeShow(window);
    return window.exec();
}

bool RecordingDispatcher::startOutsideProgram(const QString& program) {
    // Gives false without starting anything while either service is unset.
    return programs && messages && startProgram(*programs, *messages, program);
}

// Members are built in the order declared, so the folder exists before the settings take the
// current directory.
ContactsFixture::ContactsFixture() : settings(QDir::currentPath()) {
    context.services = fakes.services();
    context.settings = &settings;
    dispatcher.programs = &fakes.programs;
    dispatcher.messages = &fakes.messages;
}

// Tests address these rows by number, so their order counts: record 2 starts with +420 and record
// 5 has no number.
void fillPhoneList() {
    using namespace ContactField;
    fillContactTable(phoneListFileName(), {Prijmeni, Telefon, Poznamka},
                     {{"Novák Jan", "602 123 456", "Bratranec z Brna"},
                      {"Jan Novák", "+420 602 555 111", "Soused"},
                      {"NOVOTNÁ Eva", "777 888 999", ""},
                      {"Čermák Petr", "602 987 654", "Práce"},
                      {"O'Brien Kate", "", "Bez telefonu"},
                      {"Šťastná Žofie", "224 111 222", ""}});
}

// Janovský holds "nov" inside the name, which shows that a search matches from the start.
void fillAddresses() {
    using namespace ContactField;
    fillContactTable(addressFileName(), {Jmeno, Prijmeni, Ulice, Mesto, PSC, PoznamkaAdresy},
                     {{"Jan", "Novák", "Husova 12", "Brno", "602 00", "Bratranec"},
                      {"Eva", "NOVOTNÁ", "Dlouhá 5", "Praha 1", "110 00", ""},
                      {"Karel", "Janovský", "Nádražní 1", "Kolín", "280 02", ""},
                      {"Žofie", "Šťastná", "Zahradní 3", "Tábor", "390 01", "Teta"},
                      {"Kate", "O'Brien", "Dublin Road 7", "Plzeň", "301 00", ""}});
}

void fillAreaCodes() {
    using namespace ContactField;
    fillContactTable(areaCodeFileName(), {Mesto, Predvolba},
                     {{"Brno", "05"},
                      {"Česká Lípa", "0425"},
                      {"České Budějovice", "038"},
                      {"Ústí nad Labem", "047"},
                      {"Ústí nad Orlicí", "0465"},
                      {"Praha", "02"}});
}

} // namespace zlatkor::test
