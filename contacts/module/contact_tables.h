// The contacts' tables: file names in the contacts folder and their fields.
#pragma once

#include <QString>

namespace zlatkor {

class Table;

QString phoneListFileName(); // "TelSez.DB"
QString areaCodeFileName();  // "Predvlby.db"
QString addressFileName();   // "Adresy.db"

// Fields of the phone list, the area codes and the address book.
namespace ContactField {
inline const QString Prijmeni = QStringLiteral("Prijmeni");
inline const QString Jmeno = QStringLiteral("Jmeno");
inline const QString Telefon = QStringLiteral("Telefon");
inline const QString Poznamka = QStringLiteral("Poznamka");
inline const QString Mesto = QStringLiteral("Mesto");
inline const QString Predvolba = QStringLiteral("Predvolba");
inline const QString Ulice = QStringLiteral("Ulice");
inline const QString PSC = QStringLiteral("PSC");
inline const QString PoznamkaAdresy = QStringLiteral("Poznámka"); // the address book's note
} // namespace ContactField

// Opens `fileName` of the contacts folder in `table` unless it is open already, with its
// filter off. Throws StorageError when it cannot be opened.
void openContactTable(Table& table, const QString& fileName);

// The size in characters of a field of a contacts table (0 when the table has no such field).
int contactFieldSize(const QString& fileName, const QString& field);

} // namespace zlatkor
