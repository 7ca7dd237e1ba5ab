/*
 * Configures the general record editor for the phone list: its captions, its three edits and its
 * question before deleting. RecordEditor does the work, on the table the caller passes in.
 */
#include "contacts/phone_editor.h"

#include "contacts/module/contact_tables.h"

namespace zlatkor {

namespace {

EditorSetup phoneEditorSetup() {
    const QString hint = QStringLiteral("Editační okno");
    EditorSetup setup;
    setup.windowName = QStringLiteral("TForm16");
    // Must name the same table as the one passed to the editor, because the edits' sizes are
    // looked up by this file name.
    setup.fileName = phoneListFileName();
    setup.title = QStringLiteral("Upravení/Přidání telefonního záznamu");
    setup.heading = QStringLiteral("Upravení záznamu");
    setup.edited = {
        {ContactField::Prijmeni, QStringLiteral("&Jméno a příjmení :"), hint},
        {ContactField::Telefon, QStringLiteral("&Telefon :"), hint},
        {ContactField::Poznamka, QStringLiteral("&Poznámka :"), hint, true},
    };
    setup.closeButton = QStringLiteral("OK");
    setup.closeButtonHint = QStringLiteral("Zavře okno");
    setup.deleteTitle = QStringLiteral("Smazat ?");
    setup.deleteMessage = QStringLiteral("Smazat tento záznam z Tel. seznamu ?");
    return setup;
}

} // namespace

TForm16::TForm16(Table& phones, const WindowContext& context, QWidget* parent)
    : RecordEditor(phones, phoneEditorSetup(), context, parent) {}

} // namespace zlatkor
