// A snapshot built on one thread and filtered on others, each thread holding
// and dropping its own handle (run under ThreadSanitizer with -DTARVEN_TSAN=ON).
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

#include "qt/album/site_files.hpp"
#include "qt/album/snapshot.hpp"

namespace tarven::qt::album {
namespace {

QByteArray generatedMaster(int cards) {
    QByteArray json = R"({"cats":[["Merrin"],["ZENTH"],["Plumet"]],"items":{)";
    for (int i = 0; i < 50; ++i) {
        json += QStringLiteral(R"("i%1":["アイテム%1","Item %1","tex%1"],)").arg(i).toUtf8();
    }
    json.chop(1);
    json += R"(},"cards":[)";
    for (int i = 0; i < cards; ++i) {
        json += QStringLiteral(R"([%1,"i%2",["i1","#x",""],1,"","さがす%3"],)")
                    .arg(i % 4)
                    .arg(i % 50)
                    .arg(i)
                    .toUtf8();
    }
    json.chop(1);
    return json + "]}";
}

TEST(SnapshotThreads, BuiltOnOneThreadFilteredOnOthers) {
    const QByteArray bytes = generatedMaster(400);
    std::promise<SnapshotHandle> built;
    std::thread builder([&] {
        Master master;
        ASSERT_TRUE(parseMaster(bytes, master));
        built.set_value(buildSnapshot(std::move(master), Overlay{}, QStringLiteral("ja")));
    });
    SnapshotHandle handle = built.get_future().get();
    ASSERT_TRUE(handle);

    std::vector<std::thread> filters;
    std::vector<qsizetype> counts(3, -1);
    for (int t = 0; t < 3; ++t) {
        filters.emplace_back([handle, t, &counts] {
            QList<int> rows;
            for (int i = 0; i < 20; ++i) {
                rows = filterCards(*handle, t - 1, QStringLiteral("アイテム1"));
            }
            counts[static_cast<size_t>(t)] = rows.size();
        });
    }
    handle.reset();  // the last filter thread releases the snapshot
    builder.join();
    for (std::thread& filter : filters) {
        filter.join();
    }
    // "アイテム1" folds to "あいてむ1": items 1 and 10..19, cards i % 50 of them.
    EXPECT_EQ(counts[0], 88);
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[2], 0);
}

}  // namespace
}  // namespace tarven::qt::album
