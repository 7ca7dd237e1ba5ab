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
    while (!table.isEmpty())
        table.remove();
    for (const QStringList& row : rows) {
        table.append();
        for (int i = 0; i < fields.size(); ++i)
            table.setText(fields.at(i), row.value(i));
        table.post();
    }
    walk.commit();
}

QStringList contactColumn(const QString& fileName, const QString& field) {
    Table table;
    table.open(contactsFolder(), fileName);
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values << table.asString(field);
    return values;
}

void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void RecordingDispatcher::run(const Command& command) {
    if (command.kind == CommandKind::OutsideProgram) {
        const auto program = m_programs.find(command.program.toLower());
        if (program != m_programs.end())
            program->second(command);
        else
            startOutsideProgram(command.program);
        return;
    }
    if (command.kind == CommandKind::ToolWindow) {
        const auto tool = m_tools.find(command.tool);
        if (tool != m_tools.end()) {
            showTransitionPicture(command.picture);
            tool->second(command);
        }
        return;
    }
    const auto opener = m_openers.find(command.kind);
    if (opener != m_openers.end())
        opener->second(command);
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
    return programs && messages && startProgram(*programs, *messages, program);
}

ContactsFixture::ContactsFixture() : settings(QDir::currentPath()) {
    context.services = fakes.services();
    context.settings = &settings;
    dispatcher.programs = &fakes.programs;
    dispatcher.messages = &fakes.messages;
}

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
