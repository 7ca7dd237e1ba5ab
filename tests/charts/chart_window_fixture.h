// Test fixture of the chart window: a program folder with ledgers, fakes, the shared kind, and
// a chart window shown and active.
#pragma once

#include "charts/chart_window.h"
#include "charts/module/chart_kinds.h"
#include "command/app_state.h"
#include "command/window_context.h"
#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "settings/registry.h"
#include "storage/ledger_module.h"
#include "storage/second_ledger_module.h"
#include "tests/charts/chart_rows.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace zlatkor::test {

class ChartFixture {
public:
    ChartFixture() : settings(QDir::currentPath()) {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
        setErrorReporter([this](const QString& message) { errors << message; });
        Registry(QStringLiteral("RunFrm")).writeBool(QStringLiteral("FrmGraf"), false);
        Registry(QStringLiteral("RunFrm")).writeBool(QStringLiteral("RunFrm"), false);
    }
    ~ChartFixture() {
        window.reset();
        setErrorReporter({});
    }
    ChartFixture(const ChartFixture&) = delete;
    ChartFixture& operator=(const ChartFixture&) = delete;

    // What the chart commands do before the window: the name, the kind, the table.
    void select(const QString& kindCode, const QString& name, const QString& file) {
        state.NazevGrafu = name;
        if (!kindCode.isEmpty())
            kind.Graf(kindCode);
        if (!file.isEmpty())
            ledger.Soubor(file);
    }

    // Creates and shows the window; false when it never became active.
    bool open() {
        window = std::make_unique<TForm4>(ledger, second, kind, context);
        window->setWindowState(Qt::WindowNoState);
        window->resize(900, 600);
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    static bool flag(const char* name) {
        return Registry(QStringLiteral("RunFrm")).readBool(QString::fromLatin1(name));
    }
    static void setFlag(const char* name, bool on) {
        Registry(QStringLiteral("RunFrm")).writeBool(QString::fromLatin1(name), on);
    }

    TempProgramFolder folder;
    FakeServices fakes;
    ProgramSettings settings;
    AppState state;
    WindowContext context;
    TDataModule2 ledger;
    TDataModule23 second;
    SharedChartKind kind;
    QStringList errors;
    std::unique_ptr<TForm4> window;
};

} // namespace zlatkor::test
