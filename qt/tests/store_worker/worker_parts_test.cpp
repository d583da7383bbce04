// The worker's small rules on their own: the progress throttle, the brand
// row's byte count, the install outcome, plain names and the file reader.
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include <QJsonDocument>

#include <gtest/gtest.h>

#include "qt/tests/support/qt_printers.hpp"
#include "qt/store/brand_feeds.hpp"
#include "qt/store/brand_rows.hpp"
#include "qt/store/install_outcome.hpp"
#include "qt/store/plain_name.hpp"
#include "qt/store/progress_throttle.hpp"
#include "qt/store/regular_file.hpp"
#include "core/tests/support/temp_dir.hpp"

namespace tarven::test {
namespace {

using namespace tarven::qt;

TEST(ProgressThrottle, PassesStageChangesCompletionsAndOneReportPer100Ms) {
    // Each step is a stage, bytes done and total, a time in ms, and whether a report and a commit
    // should pass.
    const struct {
        int stage;
        std::uint64_t done, total;
        std::int64_t at;
        bool report, commit;
    } steps[] = {
        {2, 10, 100, 1000, true, false},   // a new stage
        {2, 20, 100, 1030, false, false},  // 30 ms later, same stage
        {2, 30, 100, 1099, false, false},  // 99 ms after the last pass
        {2, 100, 100, 1100, true, false},  // complete: always
        {2, 40, 100, 1199, false, false},  // 99 ms: not more than 99
        {2, 50, 100, 1200, true, false},   // 100 ms
        {5, 0, 10, 1202, true, true},      // the commit stage begins
        {5, 1, 10, 1352, true, false},     // later in it: no second commit
        {5, 2, 10, 1360, false, false},
        {8, 0, 0, 1361, true, false},      // finished
        // The next install: the state carries over.
        {8, 0, 1, 1400, false, false},     // same stage as the last, 39 ms on
        {2, 0, 50, 1401, true, false},
        {5, 0, 0, 1402, true, true},       // a new entry into the commit stage
    };
    // One throttle serves every step, so its state carries across the whole table.
    ProgressThrottle throttle;
    for (const auto& s : steps) {
        const ProgressThrottle::Verdict verdict = throttle.offer(s.stage, s.done, s.total, s.at);
        EXPECT_EQ(verdict.report, s.report) << "at " << s.at;
        EXPECT_EQ(verdict.commit, s.commit) << "at " << s.at;
    }
}

TEST(ProgressThrottle, TheFirstReportOfAStagePassesEvenAtOnce) {
    ProgressThrottle throttle;
    // Stage -1 at time 0 still passes as the first report of a stage. A second report 5 ms later
    // does not.
    EXPECT_TRUE(throttle.offer(-1, 1, 2, 0).report) << "the timer never ran";
    EXPECT_FALSE(throttle.offer(-1, 1, 2, 5).report);
}

// A whole byte count is kept; anything else becomes 0. Fractions are truncated (1234.9 gives
// 1234), and strings, negatives, infinity and NaN give 0. 2^53 (9007199254740992) is the largest
// size kept: 2^53 + 2 already gives 0.
TEST(BrandRows, FileSizeIsAWholeByteCountOrZero) {
    const struct {
        QJsonValue value;
        qint64 size;
    } cases[] = {
        {QJsonValue(1234.9), 1234},
        {QJsonValue(), 0},
        {QJsonValue("1234"), 0},
        {QJsonValue(-1.0), 0},
        {QJsonValue(9007199254740992.0), 9007199254740992LL},
        {QJsonValue(9007199254740994.0), 0},
        {QJsonValue(1e300), 0},
        {QJsonValue(std::numeric_limits<double>::infinity()), 0},
        {QJsonValue(std::nan("")), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fileSizeOf(c.value), c.size) << c.value.toDouble();
}

TEST(BrandRows, ARowHoldsExactlyTheBrandAndStateKeys) {
    const QJsonObject brand = QJsonDocument::fromJson(
        R"({"block":"merrin","mod_id":"merrin","latest":"1.3","file_name":"m.jar","file_size":1234.9,
            "project_url":"https://p","license":"MIT","source":"x"})").object();
    const QJsonObject state = QJsonDocument::fromJson(
        R"({"state":"UP_TO_DATE","installed_version":"1.3","available_version":"1.3","installed_jar":null,
            "is_update":false,"first_install_offer":false,"third_party":true,"client_only":false,
            "needs_fabric_api":true,"retired":false,"installed_copies":1})").object();
    // brandRow renames brand and state keys to camelCase and drops unknown ones such as "source"
    // and "installed_copies". The expected keys appear sorted because QVariantMap sorts them.
    const QVariantMap row = brandRow(brand, brandStateRow(state));
    EXPECT_EQ(row.keys(), (QStringList{"availableVersion", "block", "clientOnly", "fileName", "fileSize",
                                       "firstInstallOffer", "installedJar", "installedVersion", "isUpdate",
                                       "latest", "license", "modId", "needsFabricApi", "projectUrl", "retired",
                                       "state", "thirdParty"}));
    // fileSize is stored as a qint64, not as the JSON double it came from.
    EXPECT_EQ(row.value("fileSize"), QVariant(qint64(1234)));
    EXPECT_EQ(row.value("fileSize").typeId(), QMetaType::LongLong);
    // A JSON null jar becomes an empty QString.
    EXPECT_EQ(row.value("installedJar"), QVariant(QString()));
    EXPECT_EQ(row.value("thirdParty"), QVariant(true));
    // An empty state object gives the state UNAVAILABLE.
    EXPECT_EQ(brandStateRow({}).value("state"), QVariant("UNAVAILABLE"));
}

// ok comes from the result's "ok". When ok, kind is always DONE; otherwise it is the result's
// "kind", or INSTALL when that is absent. A missing message falls back to `none`, and a missing
// result to `unread` with ok false.
TEST(InstallOutcome, KindAndMessageFromTheResult) {
    const QString unread = "unread", none = "none";
    const struct {
        std::optional<QJsonObject> result;
        bool ok;
        const char* message;
        const char* kind;
    } cases[] = {
        {QJsonObject{{"ok", true}, {"message", "Installed."}, {"kind", "REFUSED"}}, true, "Installed.", "DONE"},
        {QJsonObject{{"ok", false}, {"message", "No."}}, false, "No.", "INSTALL"},
        {QJsonObject{{"ok", false}, {"message", "Stop."}, {"kind", "CANCELLED"}}, false, "Stop.", "CANCELLED"},
        {QJsonObject{{"ok", true}}, true, "none", "DONE"},
        {QJsonObject{}, false, "none", "INSTALL"},
        {std::nullopt, false, "unread", "INSTALL"},
    };
    for (const auto& c : cases) {
        const InstallOutcome outcome = installOutcome(c.result, unread, none);
        EXPECT_EQ(outcome.ok, c.ok) << c.message;
        EXPECT_EQ(outcome.message, QString(c.message));
        EXPECT_EQ(outcome.kind, QString(c.kind)) << c.message;
    }
}

TEST(BrandFeeds, FetchesEachListedBrandUntilAStop) {
    const QJsonObject list = QJsonDocument::fromJson(R"({"brands":[
        {"id":"a","name":"A"},{"id":"b","name":"B"},{"id":"c","name":"C"},{"id":"b","name":"B2"}]})").object();
    const QStringList ids{"a", "x", "b", "c"};
    const struct {
        int stopAtCall;  // the stop is seen from this call of stopRequested on (0: never)
        QStringList fetched;
        QStringList feeds;
        QStringList notes;
        bool dropped;
    } cases[] = {
        {0, {"A", "B2", "C"}, {"a"}, {"b is down", "No release notes for C."}, false},
        {1, {}, {}, {}, false},          // before the first fetch
        {3, {"A"}, {"a"}, {}, false},    // between the first and the second feed
        {4, {"A", "B2"}, {}, {}, true},  // during the second feed
    };
    for (const auto& c : cases) {
        QStringList fetched;
        int calls = 0;
        const BrandFeeds gathered = gatherBrandFeeds(
            ids, list,
            [&](const QString& id, const QJsonObject& entry, QString& reason) {
                fetched.append(entry.value("name").toString());
                if (id == "a") return QJsonObject{{"title", "A notes"}};
                if (id == "b") reason = "b is down";
                return QJsonObject();
            },
            [&] { return c.stopAtCall != 0 && ++calls >= c.stopAtCall; },
            [](const QString& name) { return "No release notes for " + name + "."; });
        SCOPED_TRACE(c.stopAtCall);
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_EQ(gathered.feeds.keys(), c.feeds);
        EXPECT_EQ(gathered.notes, c.notes);
        EXPECT_EQ(gathered.dropped, c.dropped);
    }
}

TEST(PlainName, OnlyOneEntryInsideItsFolder) {
    // Inner dots are allowed; a name must be one non-empty segment that does not start with a dot
    // and has no slash, backslash or NUL.
    for (const char* good : {"merrin", "a.b", "x..y", "Vobble!"}) EXPECT_TRUE(isPlainName(good)) << good;
    for (const QString& bad : {QString(""), QString("."), QString(".."), QString(".hidden"), QString("../x"),
                               QString("a/b"), QString("a\\b"), QString("a") + QChar(u'\0') + "b"})
        EXPECT_FALSE(isPlainName(bad)) << bad.toStdString();
}

TEST(RegularFile, ReadsOnlyRegularFilesUpToTheCap) {
    const TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const QString small = QString::fromStdString(dir.write("small", "12345"));
    using Status = RegularFileRead::Status;
    // A FIFO, a directory and a missing path all report NotOpened.
    EXPECT_EQ(readRegularFile(QString::fromStdString(fifo), 100).status, Status::NotOpened);
    EXPECT_EQ(readRegularFile(QString::fromStdString(dir.path()), 100).status, Status::NotOpened);
    EXPECT_EQ(readRegularFile(QString::fromStdString(dir / "missing"), 100).status, Status::NotOpened);
    // The cap is inclusive: five bytes exceed a cap of 4 but are read with a cap of 5.
    EXPECT_EQ(readRegularFile(small, 4).status, Status::TooLarge);
    const RegularFileRead read = readRegularFile(small, 5);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes, QByteArray("12345"));
}

}  // namespace
}  // namespace tarven::test
