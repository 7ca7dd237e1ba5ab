// Backup and restore of a program folder with twelve months of many rows, beside a plain
// recursive copy (as `cp -r` does it) followed by reading back and comparing every file.
#include "backup/module/backup_parts.h"
#include "backup/module/restore_session.h"
#include "storage/data_folders.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

using namespace zlatkor;
namespace fs = std::filesystem;

namespace {

constexpr BackupPart Parts[] = {BackupPart::Data, BackupPart::Contacts, BackupPart::Settings};

QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// A program folder of twelve months of `rows` rows each, one contacts table, the settings.
QString programFolder(int rows) {
    const QString root = benchDir().filePath(QStringLiteral("program-%1").arg(rows));
    if (QFileInfo::exists(root))
        return root;
    QDir().mkpath(root + QStringLiteral("/Data"));
    QDir().mkpath(root + QStringLiteral("/RiVa Data"));
    for (int month = 1; month <= 12; ++month)
        test::createLedgerFile(root + QStringLiteral("/Data/") + monthFileName(month), rows, 40);
    createTableFile(root + QStringLiteral("/RiVa Data/TextData.db"), textLayout());
    QFile ini(root + QStringLiteral("/Zlatkor.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Nastaveni]\nScr=1\n");
    return root;
}

fs::path pathOf(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

// Every file below `copy` read back and compared with its original below `original`.
bool readBackAndCompare(const QString& original, const QString& copy) {
    bool same = true;
    for (const auto& entry : fs::recursive_directory_iterator(pathOf(copy))) {
        if (!entry.is_regular_file())
            continue;
        const QString copied = QFile::decodeName(entry.path().c_str());
        QFile a(copied);
        QFile b(original + QDir(copy).relativeFilePath(copied).prepend(QLatin1Char('/')));
        same &= a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
                a.readAll() == b.readAll();
    }
    return same;
}

void plainCopy(const QString& from, const QString& to) {
    fs::copy(pathOf(from), pathOf(to),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void BM_Backup_Ours(benchmark::State& state) {
    const QString program = programFolder(int(state.range(0)));
    const QString target = benchDir().filePath(QStringLiteral("usb-ours"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        CopyReport report;
        for (BackupPart part : Parts)
            backUpPart(program, target, part, report);
        if (!report.failures.isEmpty())
            state.SkipWithError("backup failed");
    }
}

void BM_Backup_CopyAndRead(benchmark::State& state) {
    const QString program = programFolder(int(state.range(0)));
    const QString target = benchDir().filePath(QStringLiteral("usb-plain"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        plainCopy(program, target);
        if (!readBackAndCompare(program, target))
            state.SkipWithError("copy differs");
    }
}

// A backup of the folder, and a program folder restored from it again and again.
void BM_Restore_Ours(benchmark::State& state) {
    const QString program = programFolder(int(state.range(0)));
    const QString backup = benchDir().filePath(QStringLiteral("restore-source"));
    const QString target = benchDir().filePath(QStringLiteral("restore-ours"));
    QDir(backup).removeRecursively();
    plainCopy(program, backup);
    QDir(target).removeRecursively();
    plainCopy(program, target);
    QDateTime started(QDate(2026, 1, 1), QTime(0, 0));
    for (auto _ : state) {
        RestoreSession session(target, started);
        CopyReport report;
        for (BackupPart part : Parts)
            session.restorePart(backup, part, report);
        state.PauseTiming();
        if (!report.failures.isEmpty())
            state.SkipWithError("restore failed");
        QDir(session.keptFolder()).removeRecursively();
        started = started.addSecs(1);
        state.ResumeTiming();
    }
}

void BM_Restore_CopyAndRead(benchmark::State& state) {
    const QString program = programFolder(int(state.range(0)));
    const QString backup = benchDir().filePath(QStringLiteral("restore-source"));
    const QString target = benchDir().filePath(QStringLiteral("restore-plain"));
    QDir(backup).removeRecursively();
    plainCopy(program, backup);
    for (auto _ : state) {
        plainCopy(backup, target);
        if (!readBackAndCompare(backup, target))
            state.SkipWithError("copy differs");
    }
}

} // namespace

BENCHMARK(BM_Backup_Ours)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup_CopyAndRead)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore_Ours)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore_CopyAndRead)->Arg(32000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
