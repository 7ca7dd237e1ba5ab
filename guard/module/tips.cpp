#include "guard/module/tips.h"

#include <QRandomGenerator>

namespace zlatkor::guard {

const QStringList& tipTexts() {
    static const QStringList tips = {
        QStringLiteral("Nastavíte-li pozadí obrázku například C:\\Obrázek.bmp a změníte jeho obsah "
                       "například něco přikreslíte, změna se vždy zobrazí v programu."),
        QStringLiteral("Pomocí tohoto programu můžete vypnout počítač bez otravných dotazů."),
        QStringLiteral("Můžete pracovat s databází i když máte progam minimalizovaný pomocí ikony "
                       "v pravém rohu obrazovky."),
        QStringLiteral(
            "Nechce se li vám psát stále jednu a tutéž větu do informačního textu v databázích, "
            "stačí jen nastavit informační text v menu Nastavení - Uživatelský Info Text."),
        QStringLiteral("Můžete si vybrat pozadí, buď obrázkové (z vašeho disku) nebo pozadí "
                       "stoupajících barev, které nastavíte v menu Nastavení - Vlastnosti."),
        QStringLiteral(
            "Pomocí dvou tlačítek vedle minimalizace a zavření okna můžete spustit spořič "
            "obrazovky nakonfigurovaný v ovládacích panelech, nebo vnitřní spořič obrazovky."),
        QStringLiteral(
            "V měsíční databázi můžete vložit konečný finanční stav z předešlého měsíce."),
        QStringLiteral(
            "Uživatelská databáze nemusí být zobrazena v hlavním okně , taktéž i měsíční databáze. "
            "Nastavení proveďte v Nastavení - Vlastnosti - Nastavení - Zobrazovat databázi ???."),
        QStringLiteral(
            "Grafy databází můžete tisknout, nebo si je můžete uložit do obrázku typu BMP pro vaši "
            "další práci, grafy mohou být zobrazeny i černobíle, tedy monochromaticky."),
        QStringLiteral("Grafy databází můžete zvětšovat, stačí stisknout a podržet pravé tlačítko "
                       "myši a značit místo které chcete zvětšit."),
        QStringLiteral("Grafy databází můžete zavřít dvojnásobným kliknutím na graf."),
        QStringLiteral("Můžete uložit obsah vaší databáze do souboru typu TXTpro vaše zpracování v "
                       "textovém editoru. V databází zmáčkněte pravé tlačítko myši a zvolte Uložit "
                       "obsah do TXT souboru."),
        QStringLiteral(
            "Program umí grafy zpracovávat pro lepší přehlednost do grafu typu položkového "
            "(položky se nebudou sčítat) nebo grafu klasického (položky se sčítají)."),
        QStringLiteral(
            "Nechcete-li aby se do vašich dat dostala cizí osoba, jednoduše si program "
            "zaheslujete. Heslo je uloženo ve skriptech a proto ho cizí osoba nezjistí."),
        QStringLiteral("Při editaci databáze můžete k položce přidat takzvanou \"Skrytou položku\" "
                       "a do ní vložit další údaje týkající se k položce. Částka nebude viditelná, "
                       "ale započítává se do celkové výsledné částky'."),
        QStringLiteral("Můžete přímo z editace databáze vyvolat graf kterékoli databáze patřící "
                       "pod zvolenou skupinu."),
        QStringLiteral("Si můžete v tomto programu vézt záznamy telefonů nebo adres vašich přátel "
                       "nebo zákazníků."),
        QStringLiteral("V editaci databáze můžete pro každou položku nastavit barvu a podlení "
                       "např. poznáte jaký druh výdajů to byl. Záleží jen na vás."),
        QStringLiteral("V editaci databáze při vkládání můžete používat průvodce, který vám pomůže "
                       "položku vložit jednoduše a bez námahy."),
        QStringLiteral("V editaci databáze můžete vyhledat příslušnou položku podle Data, textu, "
                       "částky pomocí vyhledávače."),
        QStringLiteral("V editaci databáze si můžete položky označit a zfiltrovat. Pak se zobrazí "
                       "jen vybrané položky."),
        QStringLiteral("Výsledet z kalkulačky můžete vložit do schránky a pak vložit do položky ze "
                       "schránky kombinací tlačítek Shift+Ins."),
        QStringLiteral("Editor adres vyvoláte stisknutím kláves CTRL+A"),
        QStringLiteral("Telefonní seznam vyvoláte stisknutím kláves CTRL+T"),
        QStringLiteral("Předvolby pro ČR vyvoláte stisknutím kláves CTRL+P"),
        QStringLiteral("Kalendář vyvoláte stisknutím kláves CTRL+K"),
        QStringLiteral("si můžete nastavit Vaše pravidelné platby a ony se budou do databáze "
                       "automaticky vkládat."),
        QStringLiteral("Můžete si zapnout budík, a pracovat s programem, nebo program "
                       "minimalizovat do ikony a v zadaném čase se objeví vaše hlášení."),
        QStringLiteral("Můžete tisknout grafy"),
        QStringLiteral("Můžete grafy uložit do obrázku typu BMP nebo rovnou do schránky"),
        QStringLiteral("Můžete v koláčovém grafu zobrazovat zůstatek."),
        QStringLiteral("Můžete v grafech použít virtuální položku pro lepší přehled."),
        QStringLiteral("Můžete tisknout celý obsah databáze v menu v položce Tisk."),
        QStringLiteral("Můžete databází exportovat do textového souboru."),
    };
    return tips;
}

TipChooser randomTipChooser() {
    return [](int count) { return int(QRandomGenerator::global()->bounded(count)); };
}

QString tipText(const QStringList& tips, const TipChooser& choose) {
    if (tips.isEmpty())
        return QStringLiteral("No more Tips found");
    return tips.at(choose(int(tips.size())));
}

} // namespace zlatkor::guard
