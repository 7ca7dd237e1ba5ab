// The calculator's evaluator against SQLite computing the same arithmetic expression
// ("SELECT <expression>", prepared and stepped each time); expressions of 255 characters.
#include "tools/module/infix.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

// Decimal numbers, all four operators and brackets, cut to `length` at a whole term.
std::string expression(std::size_t length) {
    static const std::string term = "(12.5+3.75)*2.5-7.25/4.5";
    std::string text = term;
    while (text.size() + 1 + term.size() <= length)
        text += "+" + term;
    while (text.size() < length)
        text += " ";
    return text;
}

void BM_Evaluate_Infix(benchmark::State& state) {
    const std::string text = expression(std::size_t(state.range(0)));
    const std::u16string wide(text.begin(), text.end());
    for (auto _ : state) {
        const zlatkor::infix::Result result = zlatkor::infix::Evaluate(wide);
        if (result.error || result.tooLong)
            state.SkipWithError("the expression did not evaluate");
        benchmark::DoNotOptimize(result.value);
    }
}

void BM_Evaluate_Sqlite(benchmark::State& state) {
    const std::string sql = "SELECT " + expression(std::size_t(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr);
        if (sqlite3_step(statement) != SQLITE_ROW)
            state.SkipWithError("SQLite did not evaluate");
        benchmark::DoNotOptimize(sqlite3_column_double(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_Evaluate_Infix)->Arg(255)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Evaluate_Sqlite)->Arg(255)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
