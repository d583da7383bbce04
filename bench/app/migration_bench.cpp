// Migrating a data folder of 2,000 files and 200 MiB (copy, byte comparison
// of the files up to 1 MiB, rename), against `cp -r` followed by `cmp` of
// the same files, in one run on the same tree. Goal: at most 1.5 times the
// anchor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt/app/settings_migration.hpp"

namespace {

constexpr int kSmallFiles = 1990;
constexpr int kLargeFiles = 10;
constexpr qint64 kLargeSize = 20 * 1024 * 1024 - 1024;  // 10 of these plus the small ones: about 200 MiB
constexpr qint64 kSmallSize = 1024 * 1024 / 1990 * 4;   // about 2 KiB each

// The older folder, made once per run.
struct Tree {
    QTemporaryDir root;
    QString home;
    QString legacy;

    Tree() : home(root.filePath("home")), legacy(root.filePath("home/.local/share/Tarven/Tarven NEXT")) {
        for (int i = 0; i < kSmallFiles + kLargeFiles; ++i) {
            const QString folder = legacy + QStringLiteral("/cache/%1").arg(i % 40);
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/file-%1.bin").arg(i));
            if (!file.open(QIODevice::WriteOnly)) continue;
            const qint64 size = i < kLargeFiles ? kLargeSize : kSmallSize;
            file.write(QByteArray(size, static_cast<char>('a' + i % 26)));
        }
    }
};

Tree& tree() {
    static Tree made;
    return made;
}

void BM_MigrateSettingsFolder(benchmark::State& state) {
    Tree& at = tree();
    for (auto _ : state) {
        const tarven::qt::SettingsMigration result = tarven::qt::migrateSettingsFolder(at.home, at.legacy);
        if (result.outcome != tarven::qt::SettingsMigration::Outcome::Migrated) {
            state.SkipWithError(result.message.toUtf8().constData());
            return;
        }
        state.PauseTiming();
        QDir(at.home + "/.tarven").removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MigrateSettingsFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyAndCmpAnchor(benchmark::State& state) {
    Tree& at = tree();
    const std::string legacy = QFile::encodeName(at.legacy).toStdString();
    const std::string copy = QFile::encodeName(at.home + "/anchor-copy").toStdString();
    const std::string command = "cp -r '" + legacy + "' '" + copy + "' && cd '" + legacy +
                                "' && find . -type f -size -1025k -exec cmp -s {} '" + copy + "/{}' \\;";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cp or cmp failed");
            return;
        }
        state.PauseTiming();
        QDir(QFile::decodeName(copy.c_str())).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyAndCmpAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

