#include "converter/module/conversion_texts.h"

namespace zlatkor::conversion {

QString notChosenMessage() {
    return QStringLiteral("Není nastaven adresář");
}

QString sameFoldersMessage() {
    return QStringLiteral("Adresáře jsou totožné ! Nelze kopírovat sam na sebe. ");
}

QString nothingToScanMessage() {
    return QStringLiteral("Nepodařilo se naskanovat soubory ve složce ...\\Data. Zdroj dat: 2001");
}

QString cannotCreateMessage(const QString& shownNew) {
    return QStringLiteral("Nelze vytvořit adresář: ") + shownNew +
           QStringLiteral("\\Data\\Data01  Možná již existuje.");
}

QString successMessage() {
    return QStringLiteral("Převod byl proveden. Aby byla data viditelná je třeba je nastavit v "
                          "programu Zlatkor v nastavení. (zobrazovat loňskou databázi)");
}

QString failureMessage() {
    return QStringLiteral("Nepodařilo se zkopírovat soubory !");
}

QString programRunningMessage() {
    return QStringLiteral("Zlatkor je spuštěn nad složkou nové instalace. Zavřete ho a převod "
                          "spusťte znovu.");
}

QString noDataFolderMessage() {
    return QStringLiteral("Chyba: Cesta k datům nenalezena");
}

QString shownPath(const QString& path) {
    QString shown = path;
    return shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString rowCount(int rows) {
    if (rows == 1)
        return QStringLiteral("1 řádek");
    if (rows >= 2 && rows <= 4)
        return QStringLiteral("%1 řádky").arg(rows);
    return QStringLiteral("%1 řádků").arg(rows);
}

} // namespace zlatkor::conversion
