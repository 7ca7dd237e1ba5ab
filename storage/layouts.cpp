#include "storage/layouts.h"

#include "storage/data_folders.h"

#include <QRegularExpression>

namespace zlatkor {

namespace {

using T = FieldType;

FieldDef text(const char* name, int size) {
    return {QString::fromUtf8(name), T::Text, size};
}
FieldDef field(const char* name, FieldType type, int size = 0) {
    return {QString::fromUtf8(name), type, size};
}

TableLayout makeLedger() {
    return {QStringLiteral("ledger"),
            {text("Text 80", 80),
             field("Datum", T::Date),
             field("Castka", T::Money),
             text("Text 2 100", 100),
             field("Cislo", T::Number),
             field("Cena", T::Money),
             field("Kratky - Short", T::Long), // running number: 32-bit so long ledgers fit
             field("Vysoke Cislo", T::Long),
             field("BCD 2", T::Bcd, 2),
             field("BCD 3", T::Bcd, 3),
             field("BCD 5", T::Bcd, 5),
             field("BCD 10", T::Bcd, 10),
             field("Datum 2", T::Date),
             field("Cas - Time", T::Time),
             field("Time Stamp", T::Timestamp),
             field("Memo Polozka 10", T::Memo, 10),
             field("Formated Memo 10", T::FormattedMemo, 10),
             field("Graph 10", T::Graphic, 10),
             field("Ole 10", T::Ole, 10),
             field("Logical", T::Logical),
             field("Autoincrement", T::Autoincrement),
             field("Bytes 2 20", T::Bytes, 20),
             field("Binary 10", T::Binary, 10),
             field("Bytes", T::Bytes, 10)}};
}

TableLayout makeItemNames() {
    TableLayout layout{QStringLiteral("itemNames"), {text("St 0", 100)}};
    for (int n = 1; n <= 12; ++n)
        layout.fields.append({QStringLiteral("String %1").arg(n), T::Text, 100});
    layout.fields += {text("String 100 a", 100),      text("String 100 b", 100),
                      text("String 80", 80),          text("String 200", 200),
                      field("Number 10", T::Number),  field("Number 20", T::Number),
                      field("Number 50", T::Number),  field("Number 100", T::Number),
                      field("Money 100 a", T::Money), field("Money 100 b", T::Money),
                      field("Date a", T::Date),       field("Date b", T::Date)};
    return layout;
}

TableLayout makePayments() {
    TableLayout layout{QStringLiteral("payments"),
                       {text("Nazev-Pl", 150), field("K-Datum", T::Date), field("P-Datum", T::Date),
                        field("Castka", T::Money)}};
    for (int n = 1; n <= 12; ++n)
        layout.fields.append({QStringLiteral("D%1").arg(n), T::Logical, 0});
    return layout;
}

// Water, single-rate electricity and gas share one shape; only the price field differs.
TableLayout makeMeter(const char* id, const char* priceField) {
    return {QString::fromUtf8(id),
            {text("Mesic", 15), field("Pocatek", T::Number), field("Konec", T::Number),
             field("Spotreba", T::Number), field(priceField, T::Money), field("Castka", T::Money)}};
}

TableLayout makeNightElectricity() {
    return {QStringLiteral("nightElectricity"),
            {text("Mesic", 15), field("SazbaDen", T::Money), field("SazbaNoc", T::Money),
             field("Pocatek01", T::Number), field("Konec01", T::Number),
             field("Spotreba01", T::Number), field("Pocatek02", T::Number),
             field("Konec02", T::Number), field("Spotreba02", T::Number),
             field("Prikon", T::Number)}};
}

} // namespace

int TableLayout::indexOf(const QString& fieldName) const {
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name == fieldName)
            return i;
    }
    return -1;
}

const TableLayout& ledgerLayout() {
    static const TableLayout layout = makeLedger();
    return layout;
}

const TableLayout& itemNameLayout() {
    static const TableLayout layout = makeItemNames();
    return layout;
}

const TableLayout& paymentLayout() {
    static const TableLayout layout = makePayments();
    return layout;
}

const TableLayout& textLayout() {
    static const TableLayout layout{QStringLiteral("text"), {text("Text", 255)}};
    return layout;
}

const TableLayout& chartDataLayout() {
    static const TableLayout layout{QStringLiteral("chartData"),
                                    {field("Castka", T::Money), field("Datum", T::Date),
                                     text("Text", 50), field("Barva", T::Number)}};
    return layout;
}

const TableLayout& yearLayout() {
    static const TableLayout layout{
        QStringLiteral("year"),
        {field("Castka", T::Money), field("Mesic", T::Date), text("Text", 200)}};
    return layout;
}

const TableLayout& waterLayout() {
    static const TableLayout layout = makeMeter("water", "Kc/m3");
    return layout;
}

const TableLayout& electricityLayout() {
    static const TableLayout layout = makeMeter("electricity", "Kc/KWh");
    return layout;
}

const TableLayout& nightElectricityLayout() {
    static const TableLayout layout = makeNightElectricity();
    return layout;
}

const TableLayout& gasLayout() {
    static const TableLayout layout = makeMeter("gas", "Kc/m3");
    return layout;
}

const TableLayout& phoneLayout() {
    static const TableLayout layout{QStringLiteral("phone"),
                                    {text("Prijmeni", 100), text("Predvolba", 80),
                                     text("Telefon", 200), text("Poznamka", 250), text("A", 100)}};
    return layout;
}

const TableLayout& areaCodeLayout() {
    static const TableLayout layout{QStringLiteral("areaCodes"),
                                    {text("Mesto", 150), text("Predvolba", 30)}};
    return layout;
}

const TableLayout& addressLayout() {
    static const TableLayout layout{QStringLiteral("addresses"),
                                    {text("Prijmeni", 100), text("Jmeno", 100), text("Ulice", 100),
                                     text("Mesto", 100), text("PSC", 10), text("Poznámka", 255)}};
    return layout;
}

QVector<DeliveredTable> deliveredTables() {
    const QString data = dataFolder();
    const QString contacts = contactsFolder();
    QVector<DeliveredTable> tables;
    for (int month = 1; month <= 12; ++month)
        tables.append({data, monthFileName(month), &ledgerLayout()});
    for (int group = 1; group <= 2; ++group) {
        for (int number = 1; number <= 12; ++number)
            tables.append({data, recordFileName(group, number), &ledgerLayout()});
    }
    for (int group = 1; group <= 2; ++group)
        tables.append({data, itemNameFileName(group), &itemNameLayout()});
    for (int list = 1; list <= 3; ++list)
        tables.append({data, paymentFileName(list), &paymentLayout()});
    tables += {{data, QStringLiteral("NGraf.db"), &chartDataLayout()},
               {data, QStringLiteral("Rocni.db"), &yearLayout()},
               {data, QStringLiteral("Spvodat.DB"), &waterLayout()},
               {data, QStringLiteral("SPVodaS.db"), &waterLayout()},
               {data, QStringLiteral("SPELEKTR.DB"), &electricityLayout()},
               {data, QStringLiteral("SpElNoc.DB"), &nightElectricityLayout()},
               {data, QStringLiteral("SPPlyn.db"), &gasLayout()},
               {contacts, QStringLiteral("TextData.db"), &textLayout()},
               {contacts, QStringLiteral("TelSez.DB"), &phoneLayout()},
               {contacts, QStringLiteral("Predvlby.db"), &areaCodeLayout()},
               {contacts, QStringLiteral("Adresy.db"), &addressLayout()}};
    return tables;
}

const TableLayout* deliveredLayoutOf(const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QString file = name.section(separators, -1).toCaseFolded();
    for (const DeliveredTable& table : deliveredTables()) {
        if (table.fileName.toCaseFolded() == file)
            return table.layout;
    }
    return nullptr;
}

} // namespace zlatkor
