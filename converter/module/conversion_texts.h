// The converter's own words: its messages and the lines of the conversion summary.
#pragma once

#include <QString>

namespace zlatkor::conversion {

QString notChosenMessage();                           // "Není nastaven adresář"
QString sameFoldersMessage();                         // "Adresáře jsou totožné ! …"
QString nothingToScanMessage();                       // "Nepodařilo se naskanovat …"
QString cannotCreateMessage(const QString& shownNew); // "Nelze vytvořit adresář: …"
QString successMessage();                             // "Převod byl proveden. …"
QString failureMessage();                             // "Nepodařilo se zkopírovat soubory !"
QString noDataFolderMessage();                        // "Chyba: Cesta k datům nenalezena"
QString programRunningMessage();                      // "Zlatkor je spuštěn nad …"

// A path as the window shows it: with "\" between its parts.
QString shownPath(const QString& path);

// "1 řádek", "3 řádky", "12 řádků".
QString rowCount(int rows);

} // namespace zlatkor::conversion
