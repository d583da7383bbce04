// A writer killed at random moments never leaves a mix of two values under a
// key: every read, by another process and by the cache, is one whole value.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "qt/album/disk_cache.hpp"
#include "cache_files.hpp"
#include "child_process.hpp"

namespace tarven::qt::album {
namespace {

// Larger than any file these tests put in a cache.
constexpr qint64 anySize = qint64{16} << 20;

// The hex SHA-256 of a file as sha256sum computes it.
std::string sha256sumOf(const QString& path) {
    const std::string command = "sha256sum '" + path.toStdString() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    char digest[65] = {};
    const size_t got = std::fread(digest, 1, 64, pipe);
    ::pclose(pipe);
    return std::string(digest, got);
}

QByteArray patterned(qsizetype size, char seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + i * 7 + (i >> 12));
    }
    return bytes;
}

TEST(DiskCacheCrash, KilledWritersLeaveWholeValues) {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.bin");
    const QString second = dir.filePath("second.bin");
    test::putFile(first, patterned(4 << 20, 'a'));
    test::putFile(second, patterned(3 << 20, 'b'));
    const std::set<std::string> whole{sha256sumOf(first), sha256sumOf(second)};
    ASSERT_EQ(whole.size(), 2u);
    ASSERT_EQ(whole.begin()->size(), 64u);

    const QString root = dir.filePath("cache");
    const QString key = QStringLiteral("data/recipes.json");
    AlbumDiskCache cache(root, 33554432);
    ASSERT_TRUE(cache.write(key, test::fileBytes(first)));

    const QString reads = dir.filePath("reads.txt");
    const QString stop = dir.filePath("stop");
    test::ChildProcess reader({"/usr/bin/python3", TARVEN_TEST_SOURCE_DIR "/cache_reader.py",
                               cache.pathFor(key).toStdString(), reads.toStdString(),
                               stop.toStdString()});
    ASSERT_TRUE(reader.started());

    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    for (int round = 0; round < 24; ++round) {
        // Each round starts with the other value, and is killed only after its
        // first write, so the file is really replaced round after round.
        test::ChildProcess writer({TARVEN_ALBUM_CACHE_WRITER, root.toStdString(),
                                   key.toStdString(), first.toStdString(),
                                   second.toStdString(), std::to_string(1 - round % 2)},
                                  true);
        ASSERT_TRUE(writer.started());
        ASSERT_EQ(writer.readByte(), 'w') << "the writer failed in round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        const int status = writer.killAndWait(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;

        const std::optional<QByteArray> now = cache.read(key, anySize);
        ASSERT_TRUE(now) << "round " << round;
        const QByteArray digest = QCryptographicHash::hash(*now, QCryptographicHash::Sha256);
        EXPECT_TRUE(whole.count(digest.toHex().toStdString())) << "round " << round;
    }

    test::putFile(stop, {});
    reader.wait();
    const QList<QByteArray> lines = test::fileBytes(reads).split('\n');
    int counted = 0;
    int mixed = 0;
    for (const QByteArray& line : lines) {
        if (!line.isEmpty()) {
            ++counted;
            mixed += whole.count(line.toStdString()) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(counted, 0);
    EXPECT_EQ(mixed, 0) << "of " << counted << " reads by the other process";
}

}  // namespace
}  // namespace tarven::qt::album
