// The settings dialog: each kind of control from the click until the main window has repainted,
// a theme applied until repainted, and a theme saved beside plain SQLite writing the same pairs
// in one transaction (the floor of writing them to disk).
#include "bench/plain_sqlite.h"
#include "platform/linux/application.h"
#include "settings_dialog/module/shown_look.h"
#include "shell/main_window.h"
#include "shell/settings_link.h"
#include "tests/settings_dialog/dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zlatkor;
using zlatkor::bench::PlainDb;

namespace {

// One fixture for the run: making a main window costs far more than anything measured here.
test::DialogFixture& fixture() {
    // Built at the first call, which must come after main() has made the Application, since
    // widgets need one. The benchmarks make that call before their timed loops. The object is held
    // by pointer and never deleted, so no widget is destroyed after the Application has gone.
    static test::DialogFixture* f = [] {
        auto* made = new test::DialogFixture;
        made->start();
        // repaint() does nothing on a hidden widget, so the dialog has to be shown for its
        // painting to be measured.
        made->dialog().show();
        return made;
    }();
    return *f;
}

// repaint() paints at once, while update() would only queue a paint event that no event loop here
// would deliver within the pass.
void repaintAll() {
    fixture().main().repaint();
    fixture().dialog().repaint();
}

// setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so it is
// emitted by hand to run what a real pick would run.
void pickFrom(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Each click turns the box over, so passes alternate between on and off. The fixture is shared:
// after an odd number of passes the box stays changed for the benchmarks that follow.
void BM_Control_Check(benchmark::State& state, const char* key) {
    QCheckBox* box = fixture().dialog().checkBox(QString::fromLatin1(key));
    for (auto _ : state) {
        box->click();
        repaintAll();
    }
}

void BM_Control_ColorBox(benchmark::State& state, const char* key) {
    QComboBox* box = fixture().dialog().colorBox(QString::fromLatin1(key))->box();
    int i = 0;
    for (auto _ : state) {
        // Passes 0, 2, 4 pick "Žlutá" and passes 1, 3, 5 "Modrá", so the colour differs from that
        // of the pass before. The lookup by text is part of the timed work.
        pickFrom(box, (i++ % 2) ? box->findText("Modrá") : box->findText("Žlutá"));
        repaintAll();
    }
}

void BM_Control_Style(benchmark::State& state, const char* key) {
    QComboBox* combo = fixture().dialog().comboBox(QString::fromLatin1(key));
    int i = 0;
    for (auto _ : state) {
        // Goes round the whole list: with three styles the indexes are 0, 1, 2, 0. The list must
        // not be empty, as its count is the divisor.
        pickFrom(combo, i++ % combo->count());
        repaintAll();
    }
}

void BM_Control_ColorCount(benchmark::State& state, const char* key) {
    QSpinBox* spin = fixture().dialog().countSpin(QString::fromLatin1(key));
    QPushButton* set = nullptr;
    // The button is found by its place: same parent, text starting with "Nastav", and a top edge
    // less than one spin box height away. For a spin box at y 100 and 22 high that means y 79 to
    // 121. If several fit, the last one found is used, and the loop below relies on there being
    // one.
    for (QPushButton* b : spin->parentWidget()->findChildren<QPushButton*>())
        if (b->text().startsWith("Nastav") && qAbs(b->y() - spin->y()) < spin->height())
            set = b;
    int i = 0;
    for (auto _ : state) {
        // 200 and 30 take turns, starting with 200, so the button has a new number to apply in
        // each pass.
        spin->setValue((i++ % 2) ? 30 : 200);
        set->click();
        repaintAll();
    }
}

void BM_ThemeApply_Ours(benchmark::State& state) {
    test::DialogFixture& f = fixture();
    const QString themes[] = {f.folder.filePath("Noc.vzd"), f.folder.filePath("Obloha.vzd")};
    int i = 0;
    for (auto _ : state) {
        // otevritTema() takes no path, so the answer must be in place before the call. The two
        // themes alternate, so each pass applies a look other than the last one.
        f.openAnswer = themes[i++ % 2];
        f.dialog().otevritTema();
        repaintAll();
    }
}

void BM_ThemeSave_Ours(benchmark::State& state) {
    test::DialogFixture& f = fixture();
    // The look is read once, before the loop, so a pass measures only the saving; each pass writes
    // to the same path.
    const ShownLook look = SettingsLink(f.main()).shownLook();
    const QString theme = f.folder.filePath("Mereni.vzd");
    for (auto _ : state)
        UlozVzhledDoTematu(look, theme, f.settings.settingsFile());
}

void BM_ThemeSave_Sqlite(benchmark::State& state) {
    test::DialogFixture& f = fixture();
    const KeyValues values =
        lookKeyValues(SettingsLink(f.main()).shownLook(), f.settings.section());
    const QString path = f.folder.filePath("mereni.sqlite");
    {
        PlainDb create(path); // the file must exist before the connection opens it
    }
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    // The library may call this function several times to settle the number of passes, so the
    // table may be there already. It is made over a separate connection, closed before the
    // measured one opens, because a statement naming a missing table cannot be prepared.
    sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS theme(key TEXT PRIMARY KEY, value TEXT)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);
    PlainDb db(path);
    // The keys are the same in every pass, so a plain INSERT would break the primary key from the
    // second pass on.
    sqlite3_stmt* upsert = db.prepare("INSERT OR REPLACE INTO theme VALUES(?, ?)");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        for (const auto& [key, value] : values) {
            const QByteArray k = key.toUtf8();
            const QByteArray v = value.toUtf8();
            // k and v last only for this turn of the loop, while a binding outlives the reset;
            // SQLITE_TRANSIENT makes SQLite take its own copy.
            sqlite3_bind_text(upsert, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(upsert, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        db.exec("COMMIT");
    }
}

} // namespace

// The first name becomes the suffix of the benchmark's name, the string the key passed to the
// function.
BENCHMARK_CAPTURE(BM_Control_Check, DatabazeMesic, "DatabazeMesic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_Check, RychloTl, "RychloTl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_Check, StatusBar1, "StatusBar1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_Check, GradientCaption1, "GradientCaption1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_Check, GradientBckg1, "GradientBckg1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_ColorBox, BkgStartColor, "BkgStartColor")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_ColorBox, BtnColor1, "BtnColor1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_ColorBox, OknoCl1, "OknoCl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_Style, BtnStyl, "BtnStyl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_Style, OknoStyl, "OknoStyl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Control_ColorCount, BckgColors, "BckgColors")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeApply_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeSave_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeSave_Sqlite)->Unit(benchmark::kMillisecond);

// The environment has to be complete before the Application is built, since Qt picks its platform
// there.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a throwaway home instead of the user's own. Declared before the Application,
    // it is removed after the Application is destroyed.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
