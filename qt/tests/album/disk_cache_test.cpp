// The disk cache: its key rule, the bounded read, the cap, eviction, and
// planted links.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "qt/album/disk_cache.hpp"
#include "qt/album/site_files.hpp"
#include "cache_files.hpp"
#include "qstring_printer.hpp"

namespace tarven::qt::album {
namespace {

// Larger than any file these tests put in a cache.
constexpr qint64 anySize = qint64{16} << 20;

using test::fileBytes;
using test::listTree;
using test::putFile;
using test::setModified;

// Each test gets a fresh temporary folder, removed with everything in it afterwards; at() builds a
// path inside it.
class DiskCache : public testing::Test {
protected:
    QString at(const QString& relative) const { return dir_.filePath(relative); }

    QTemporaryDir dir_;
};

TEST_F(DiskCache, KeyRule) {
    // 128 characters is the longest name accepted after the folder; the cases show 129 refused.
    const QString longest(128, u'n');
    const struct {
        QString key;
        bool valid;
    } cases[] = {
        {"data/recipes.json", true},
        {"images/oak_log.png", true},
        {"data/" + overlayPath("pt-br"), false},
        {overlayPath("pt-br"), true},
        {"images/" + longest, true},
        {"images/" + longest + u'n', false},
        {"Data/recipes.json", false},
        {"IMAGES/oak.png", false},
        {"cache/oak.png", false},
        {"data/", false},
        {"data/.hidden", false},
        {"data/-dash", false},
        {"data/name.", false},
        {"data/a..b", false},
        {"data/a/b", false},
        {"/data/x", false},
        {"data/x\n", false},
        {"data", false},
        {"", false},
    };
    const AlbumDiskCache cache(dir_.path(), 1000);
    for (const auto& c : cases) {
        EXPECT_EQ(AlbumDiskCache::isValidKey(c.key), c.valid) << c.key.toStdString();
        // pathFor must give an empty path exactly for the keys the static rule refuses.
        EXPECT_EQ(cache.pathFor(c.key).isEmpty(), !c.valid) << c.key.toStdString();
    }
    // A valid key maps to the root joined with the key, unchanged.
    EXPECT_EQ(cache.pathFor("images/oak.png"), dir_.path() + "/images/oak.png");
}

TEST_F(DiskCache, HostileTexturesAndLanguagesTouchNothing) {
    AlbumDiskCache cache(at("cache"), 1000);
    // Each hostile name is tried both as a language, through overlayPath, and as a picture name.
    for (const QString hostile : {"..", "../x", "a/b", ".x"}) {
        for (const QString& key :
             {overlayPath(hostile), QStringLiteral("images/%1.png").arg(hostile)}) {
            EXPECT_FALSE(AlbumDiskCache::isValidKey(key)) << key.toStdString();
            EXPECT_TRUE(cache.pathFor(key).isEmpty()) << key.toStdString();
            EXPECT_FALSE(cache.read(key, anySize)) << key.toStdString();
            EXPECT_FALSE(cache.write(key, "x")) << key.toStdString();
        }
    }
    // Nothing may be created, not even the cache folder itself.
    EXPECT_EQ(listTree(dir_.path()), QStringList());
}

TEST_F(DiskCache, MissingFolderThenFirstWriteMakesIt) {
    // The root is normalized, with '..', doubled and trailing slashes resolved, while the folder
    // does not yet exist.
    AlbumDiskCache cache(at("a/../cache//"), 1000);
    EXPECT_EQ(cache.root(), at("cache"));
    EXPECT_FALSE(cache.read("data/recipes.json", anySize));
    // A failed read must not create the folder; only the first write does.
    EXPECT_FALSE(QFileInfo::exists(at("cache")));
    ASSERT_TRUE(cache.write("images/oak.png", "png bytes"));
    EXPECT_EQ(cache.read("images/oak.png", anySize), QByteArray("png bytes"));
    // An empty value is a valid write and reads back as present but empty, unlike a failed read.
    ASSERT_TRUE(cache.write("images/oak.png", QByteArray()));
    EXPECT_EQ(cache.read("images/oak.png", anySize), QByteArray());
    EXPECT_EQ(listTree(at("cache")), QStringList({"images", "images/oak.png"}));
}

// The size check has to come before any reading. The 6 GiB sparse file must be refused with a 16
// MiB limit without being read, and 16 bytes pass at limit 16 while 17 fail.
TEST_F(DiskCache, ReadsOnlyARegularFileWithinTheLimit) {
    const AlbumDiskCache cache(dir_.path(), 1000);
    putFile(at("data/exact"), QByteArray(16, 'e'));
    putFile(at("data/over"), QByteArray(17, 'o'));
    ASSERT_TRUE(QDir().mkpath(at("data/folder")));
    {
        QFile huge(at("data/huge"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64{6} << 30));  // sparse: 6 GiB that take no room
    }
    EXPECT_EQ(cache.read("data/exact", 16), QByteArray(16, 'e'));
    EXPECT_FALSE(cache.read("data/over", 16));
    EXPECT_FALSE(cache.read("data/folder", 16));
    EXPECT_FALSE(cache.read("data/huge", 16777216));
    EXPECT_FALSE(cache.read("data/missing", 16));

    // Nobody writes this FIFO: opening it to read must not wait for a writer.
    const QByteArray fifo = QFile::encodeName(at("data/fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The read runs on another thread, so an open that blocks is caught by the timeout instead of
    // hanging the test.
    auto read = std::async(std::launch::async, [&cache] { return cache.read("data/fifo", 16); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Free the blocked reader with a writer, so that the test can end.
        const int writer = ::open(fifo.constData(), O_WRONLY);
        ::close(writer);
        FAIL() << "reading a FIFO in the cache waited for a writer";
    }
    EXPECT_FALSE(read.get());
}

// With cap 100, the cache holds 10 + 40 bytes. A 101-byte value exceeds the cap on its own, so it
// is refused and both files stay. A 100-byte value fits exactly; with data/other's 10 bytes that
// makes 110, so data/other is evicted.
TEST_F(DiskCache, ExactlyTheCapFitsAndOneMoreChangesNothing) {
    AlbumDiskCache cache(dir_.path(), 100);
    ASSERT_TRUE(cache.write("data/other", QByteArray(10, 'o')));
    ASSERT_TRUE(cache.write("data/key", QByteArray(40, 'k')));
    EXPECT_FALSE(cache.write("data/key", QByteArray(101, 'n')));
    EXPECT_EQ(cache.read("data/key", anySize), QByteArray(40, 'k'));
    EXPECT_EQ(cache.read("data/other", anySize), QByteArray(10, 'o'));

    ASSERT_TRUE(cache.write("data/key", QByteArray(100, 'c')));
    EXPECT_EQ(cache.read("data/key", anySize), QByteArray(100, 'c'));
    EXPECT_EQ(listTree(dir_.path()), QStringList({"data", "data/key"}));
}

// Counted are 30 + 10 + 30 + 30 = 100 bytes. The hidden file's 50 bytes are not counted, and
// although its time of 10 is the oldest it is never evicted. foreign.bin is counted and evicted
// like any other file.
TEST_F(DiskCache, EvictsOldestFirstAndIgnoresHiddenFiles) {
    AlbumDiskCache cache(dir_.path(), 100);
    putFile(at("images/b.png"), QByteArray(30, 'b'));
    putFile(at("images/foreign.bin"), QByteArray(10, 'f'));
    putFile(at("data/c"), QByteArray(30, 'c'));
    putFile(at("data/a"), QByteArray(30, 'a'));
    putFile(at("data/.hidden"), QByteArray(50, 'h'));
    setModified(at("images/b.png"), 1000);
    setModified(at("images/foreign.bin"), 1500);
    setModified(at("data/c"), 2000);
    setModified(at("data/a"), 3000);
    setModified(at("data/.hidden"), 10);

    // 100 bytes counted (the hidden file is not): at the cap, nothing goes.
    ASSERT_TRUE(cache.write("data/same", QByteArray()));
    EXPECT_TRUE(QFileInfo::exists(at("images/b.png")));

    // 100 + 20 = 120 is over the cap, so the oldest file, b.png at time 1000, goes, leaving 90.
    ASSERT_TRUE(cache.write("data/d", QByteArray(20, 'd')));
    EXPECT_EQ(listTree(dir_.path()), QStringList({"data", "data/.hidden", "data/a", "data/c",
                                                  "data/d", "data/same", "images",
                                                  "images/foreign.bin"}));

    // 90 + 11 = 101 is over again, so foreign.bin, at time 1500, goes next, leaving 91.
    ASSERT_TRUE(cache.write("data/e", QByteArray(11, 'e')));
    EXPECT_EQ(listTree(dir_.path()), QStringList({"data", "data/.hidden", "data/a", "data/c",
                                                  "data/d", "data/e", "data/same", "images"}));
}

TEST_F(DiskCache, TheFileJustWrittenSurvivesWhenItIsTheOldest) {
    AlbumDiskCache cache(dir_.path(), 100);
    ASSERT_TRUE(cache.write("data/early", QByteArray(30, 'x')));
    ASSERT_TRUE(cache.write("data/late", QByteArray(30, 'y')));
    // The clock was set back since: both files now look newer than any write.
    const std::time_t future = std::time(nullptr) + 86400;
    setModified(at("data/early"), future);
    setModified(at("data/late"), future + 1);

    // 30 + 30 + 60 = 120. data/early (future) goes before data/late (future + 1), leaving 90, and
    // data/fresh is kept although it looks oldest.
    ASSERT_TRUE(cache.write("data/fresh", QByteArray(60, 'z')));
    EXPECT_EQ(listTree(dir_.path()), QStringList({"data", "data/fresh", "data/late"}));

    // 100 + 30 = 130 over the cap, so data/late goes and the fresh file alone fills the cap
    // exactly.
    ASSERT_TRUE(cache.write("data/fresh", QByteArray(100, 'w')));
    EXPECT_EQ(listTree(dir_.path()), QStringList({"data", "data/fresh"}));
}

// Removing a file needs a folder this process may not write to; root may
// write anywhere, so as root the test runs itself again as "nobody".
constexpr char unprivilegedDirVariable[] = "TARVEN_ALBUM_UNPRIVILEGED_DIR";
constexpr uid_t nobody = 65534;

// stuck.png is the oldest file, but its folder loses write permission, so unlinking it fails. 40 +
// 40 + 40 = 120: eviction must pass over it and remove data/mid, leaving 80. The second write, 40
// + 70 = 110, leaves only the stuck file to evict; the write must still succeed.
void evictAroundAFileThatCannotBeRemoved(const QString& root) {
    AlbumDiskCache cache(root, 100);
    putFile(root + "/images/stuck.png", QByteArray(40, 's'));
    putFile(root + "/data/mid", QByteArray(40, 'm'));
    setModified(root + "/images/stuck.png", 1000);
    setModified(root + "/data/mid", 2000);
    ASSERT_TRUE(QFile::setPermissions(root + "/images",
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(cache.write("data/new", QByteArray(40, 'n')));
    EXPECT_TRUE(QFileInfo::exists(root + "/images/stuck.png"));
    EXPECT_FALSE(QFileInfo::exists(root + "/data/mid"));
    EXPECT_EQ(cache.read("data/new", anySize), QByteArray(40, 'n'));
    // Over the cap again, and nothing left that may go but the stuck file.
    ASSERT_TRUE(cache.write("data/new", QByteArray(70, 'n')));
    EXPECT_TRUE(QFileInfo::exists(root + "/images/stuck.png"));
}

// Without root the case runs here, in the folder the variable names when this is the re-run child.
// Otherwise it uses its own temporary folder. As root it re-runs this same program through setpriv
// as uid 65534, limited to this suite, and reads the child's log.
TEST(DiskCacheUnprivileged, SkipsAFileThatCannotBeRemoved) {
    if (::geteuid() != 0) {
        const QByteArray given = qgetenv(unprivilegedDirVariable);
        QTemporaryDir own;
        evictAroundAFileThatCannotBeRemoved(given.isEmpty() ? own.path() : QString(given));
        return;
    }
    // command -v returns non-zero when setpriv cannot be found.
    const int found = std::system("command -v setpriv > /dev/null 2>&1");
    if (found != 0) {
        GTEST_SKIP() << "Running as root and setpriv is missing: root removes any file, so "
                        "the case needs an unprivileged user.";
    }
    QTemporaryDir dir;
    // The child runs as uid 65534 and must own the folder in order to plant files and change
    // permissions there.
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), nobody, nobody), 0);
    const QString command =
        QStringLiteral("%1='%2' setpriv --reuid=%3 --regid=%3 --clear-groups "
                       "'%4' --gtest_filter=DiskCacheUnprivileged.* > '%2.log' 2>&1")
            .arg(QLatin1String(unprivilegedDirVariable), dir.path())
            .arg(nobody)
            .arg(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    const int status = std::system(command.toLocal8Bit().constData());
    const QByteArray log = fileBytes(dir.path() + ".log");
    QFile::remove(dir.path() + ".log");
    // Let root tidy up the folder the child made read-only.
    QFile::setPermissions(dir.path() + "/images", QFileDevice::ReadOwner |
                                                      QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
    // A non-zero status with no test ever started means the program never ran as that user, so the
    // case is skipped rather than failed.
    if (status != 0 && !log.contains("[ RUN      ]")) {
        GTEST_SKIP() << "The test program could not run as uid 65534 (is its folder closed to "
                        "other users?): "
                     << log.toStdString();
    }
    ASSERT_EQ(status, 0) << log.toStdString();
    // The log must show the one case passing, not merely a zero exit status.
    EXPECT_TRUE(log.contains("[  PASSED  ] 1 test")) << log.toStdString();
}

// A link planted inside the cache is treated as absent. A linked folder gives no path and is
// neither read nor written through. A linked file is not read, and a refused write leaves the link
// itself in place. The root itself being a link is allowed and followed.
TEST_F(DiskCache, PlantedLinksAreAbsentAndNeverWrittenThrough) {
    putFile(at("outside/victim.png"), "precious");
    const QString victim = at("outside/victim.png");

    AlbumDiskCache linkedFolder(at("one"), 1000);
    ASSERT_TRUE(QDir().mkpath(at("one")));
    ASSERT_TRUE(QFile::link(at("outside"), at("one/images")));
    EXPECT_TRUE(linkedFolder.pathFor("images/victim.png").isEmpty());
    EXPECT_FALSE(linkedFolder.read("images/victim.png", anySize));
    EXPECT_FALSE(linkedFolder.write("images/victim.png", "evil"));
    EXPECT_FALSE(linkedFolder.write("images/new.png", "evil"));

    AlbumDiskCache linkedFile(at("two"), 1000);
    ASSERT_TRUE(QDir().mkpath(at("two/data")));
    ASSERT_TRUE(QFile::link(victim, at("two/data/recipes.json")));
    EXPECT_FALSE(linkedFile.read("data/recipes.json", anySize));
    EXPECT_FALSE(linkedFile.write("data/recipes.json", "evil"));
    EXPECT_TRUE(QFileInfo(at("two/data/recipes.json")).isSymbolicLink());

    // The file outside is unchanged and nothing new appeared next to it.
    EXPECT_EQ(fileBytes(victim), QByteArray("precious"));
    EXPECT_EQ(listTree(at("outside")), QStringList({"victim.png"}));

    // The cache folder itself may be a link.
    ASSERT_TRUE(QDir().mkpath(at("real")));
    ASSERT_TRUE(QFile::link(at("real"), at("three")));
    AlbumDiskCache linkedRoot(at("three"), 1000);
    ASSERT_TRUE(linkedRoot.write("data/recipes.json", "{}"));
    EXPECT_EQ(linkedRoot.read("data/recipes.json", anySize), QByteArray("{}"));
    // The write through the linked root landed in the real folder.
    EXPECT_EQ(fileBytes(at("real/data/recipes.json")), QByteArray("{}"));
}

}  // namespace
}  // namespace tarven::qt::album
