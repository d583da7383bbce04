// Workers made at the same moment on several threads register the snapshot
// type exactly once (run under ThreadSanitizer with -DTARVEN_TSAN=ON).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <QTemporaryDir>

#include "qt/album/album_worker.hpp"

namespace tarven::qt::album {
namespace {

TEST(AlbumWorkerThreadsTest, ConcurrentConstructionRegistersTheSnapshotTypeOnce) {
    QTemporaryDir cache;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&cache] {
            AlbumWorker worker(cache.path(), AlbumSite{QUrl(QStringLiteral("https://127.0.0.1/")), false},
                               33554432, nullptr);
        });
    }
    for (std::thread& thread : threads) thread.join();
    const QMetaType byName = QMetaType::fromName("tarven::qt::album::SnapshotHandle");
    ASSERT_TRUE(byName.isValid());
    EXPECT_EQ(byName.id(), QMetaType::fromType<SnapshotHandle>().id());
}

}  // namespace
}  // namespace tarven::qt::album
