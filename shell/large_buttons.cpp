#include "shell/large_buttons.h"

#include <QtGlobal>

namespace zlatkor {

LargeButtonText largeButtonText(int n) {
    static const LargeButtonText texts[] = {
        {QStringLiteral("Spořič    "),
         QStringLiteral("Aktivuje spořič obrazovky|Aktivuje spořič obrazovky nastavený v "
                        "ovládacích panelech")},
        {QStringLiteral("Vypnout    "),
         QStringLiteral("Zavře všechny programy a vypne počítač |Zavře všechny programy a vypne "
                        "váš počítač")},
        {QStringLiteral("Databáze  "),
         QStringLiteral("Měsíční databáze|Otevře menu pro měsíční záznamovou databázi")},
        {QStringLiteral("Skupina dat. 1"), QStringLiteral("Databáze|Otevře menu s databází")},
        {QStringLiteral("Grafy     "),
         QStringLiteral("Grafy databáze|Otevře menu s grafy databáze")},
        {QStringLiteral("Grafy     "),
         QStringLiteral("Grafy databáze|Otevře menu s grafy databáze")},
        {QStringLiteral("Konec    "), QStringLiteral("Zavře program|Zavře tento program")},
        {QStringLiteral("Spořič    "),
         QStringLiteral("Aktivuje vnitřní spořič|Aktivuje vnitřní spořič obrazovky")},
        {QStringLiteral("Skupina dat. 2"), QStringLiteral("Databáze 2|Otevře menu s Databází č.2")},
        {QStringLiteral("Grafy     "),
         QStringLiteral("Grafy Databáze 2|Otevře menu s grafy Databáze 2")},
        {QStringLiteral("Adresy    "), QStringLiteral("Seznam adres")},
        {QStringLiteral("Tel. seznam  "), QStringLiteral("Telefonní seznam")},
    };
    Q_ASSERT(n >= 1 && n <= 12);
    return texts[n - 1];
}

} // namespace zlatkor
