// Test fixture of the database window: a program folder, a ledger with rows, fakes and a host.
#pragma once

#include "command/app_state.h"
#include "command/window_context.h"
#include "ledger_window/database_window.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/quick_texts_module.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QMenu>
#include <QTest>

#include <memory>
#include <optional>

namespace zlatkor::test {

// What the window is handed instead of the main window; records what it asked of it.
class FakeLedgerHost {
public:
    explicit FakeLedgerHost(const Services& services) : settings(QDir::currentPath()) {
        state.JmenoDatabaze = QStringLiteral("Měsíc Leden");
        for (QMenu*& m : m_chartMenus)
            m = new QMenu;
        m_context.services = services;
        m_context.settings = &settings;
        m_context.state = &state;
        m_context.mainStatusText = [this](const QString& text) { mainStatus = text; };
        m_context.chartMenu = [this](int kind) { return chartMenu(kind); };
    }
    ~FakeLedgerHost() {
        for (QMenu* m : m_chartMenus)
            delete m;
    }
    FakeLedgerHost(const FakeLedgerHost&) = delete;
    FakeLedgerHost& operator=(const FakeLedgerHost&) = delete;

    const WindowContext& context() const { return m_context; }
    QMenu* chartMenu(int kind) const {
        return kind >= 0 && kind <= 2 ? m_chartMenus[kind] : nullptr;
    }
    bool dtVis() const { return state.databaseWindowShows(); }

    ProgramSettings settings;
    AppState state;
    QString mainStatus;

private:
    WindowContext m_context;
    QMenu* m_chartMenus[3];
};

// One ledger row as a test writes it.
struct Row {
    QString text;
    QDate date;
    qint64 koruny = 0;
    QString supplement;
    int number = 0;
    qint64 hiddenHalere = 0; // hundredths
    int colour = 0;
};

class LedgerFixture {
public:
    explicit LedgerFixture(const QString& file = QStringLiteral("Leden.db"))
        : host(fakes.services()) {
        ini(QStringLiteral("SetMesice"))
            .writeString(QStringLiteral("TextDop"), QStringLiteral("ERROR"));
        ini(QStringLiteral("SetUziv1"))
            .writeString(QStringLiteral("TextDop"), QStringLiteral("ERROR"));
        ledger.Soubor(file);
    }

    IniEntry ini(const QString& section) const {
        return IniEntry(QDir::current().filePath(QStringLiteral("Zlatkor.ini")), section);
    }

    void addRows(const QList<Row>& rows) {
        Table& t = ledger.table();
        for (const Row& r : rows) {
            t.append();
            t.setText(ledgerField::Text, r.text);
            t.setDate(ledgerField::Date, r.date);
            t.setMoney(ledgerField::Amount, Money::fromKoruny(r.koruny));
            t.setText(ledgerField::Supplement, r.supplement);
            t.setInteger(ledgerField::Number, r.number);
            t.setMoney(ledgerField::HiddenAmount, Money::fromUnits(r.hiddenHalere * 100));
            t.setInteger(ledgerField::Colour, r.colour);
            t.post();
        }
        t.first();
    }

    // Creates and shows the window of `kind`; false when it never became active.
    bool open(int kind = 0) {
        window = std::make_unique<TForm3>(kind, ledger, &quickTexts, host.context());
        window->setPlacementRemembered(true);
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    QStringList column(const QString& field) const {
        QStringList values;
        const Table& t = ledger.table();
        for (int row = 0; row < t.storedRowCount(); ++row)
            values << t.valueAt(row, field).toString();
        return values;
    }

    TempProgramFolder folder;
    FakeServices fakes;
    FakeLedgerHost host;
    TDataModule2 ledger;
    TDataModule6 quickTexts;
    std::unique_ptr<TForm3> window;
};

} // namespace zlatkor::test
