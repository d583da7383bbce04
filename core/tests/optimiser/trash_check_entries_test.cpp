// The entry points behind the Trash move's second look at a scratch file:
// which folders no walk enters, and when a file counts as old.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <tarven/tarven.h>

#include "support/temp_dir.hpp"

namespace {

struct SparedFolders {
    explicit SparedFolders(const std::string& extra) {
        const char* folders[] = {extra.c_str()};
        EXPECT_EQ(tarven_sys_spared_folders_new(folders, 1, &handle, nullptr), TARVEN_OK);
    }
    ~SparedFolders() { tarven_sys_spared_folders_free(handle); }
    SparedFolders(const SparedFolders&) = delete;
    SparedFolders& operator=(const SparedFolders&) = delete;

    // 1 or 0 as the entry answers for the folder at `path`, judged under
    // `name` (none: as a walk's root).
    int32_t spared(const std::string& path, const char* name) const {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) return -1;
        int32_t answer = -1;
        const uint64_t length = name == nullptr ? 0 : std::string_view(name).size();
        EXPECT_EQ(tarven_sys_spared_folder(handle, name, length, status.st_dev, status.st_ino, &answer, nullptr),
                  TARVEN_OK);
        return answer;
    }

    tarven_sys_spared_folders* handle = nullptr;
};

TEST(TrashCheckEntries, SparedFoldersByIdentityAndByName) {
    const tarven::test::TempDir dir;
    dir.write("own/keep.txt", "x");
    dir.write("plain/file", "x");
    const std::string own = dir / "own";
    const std::string plain = dir / "plain";
    const SparedFolders folders(own);
    struct Case {
        std::string path;
        const char* name;
        int32_t spared;
    };
    const Case cases[] = {
        {own, nullptr, 1},           // the folder the caller named, as a root
        {own, "own", 1},             // and below a root, whatever its name
        {plain, nullptr, 0},         // a root is judged by identity alone
        {plain, "plain", 0},
        {plain, ".Trash", 1},        // every Trash by its name
        {plain, ".Trash-1000", 1},
        {plain, ".Trash-", 0},
        {plain, ".Trash-10x", 0},
        {plain, "com.apple.caches", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folders.spared(c.path, c.name), c.spared) << c.path << " as " << (c.name ? c.name : "(root)");
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        struct stat status {};
        if (::stat(home, &status) == 0 && S_ISDIR(status.st_mode)) {
            EXPECT_EQ(folders.spared(home, nullptr), 1) << home;
        }
    }
}

TEST(TrashCheckEntries, AFileIsOldAfterSevenWholeDays) {
    constexpr int64_t now = 1'700'000'000;
    constexpr int64_t week = 7 * 86400;
    struct Case {
        int64_t read_time;
        int64_t change_time;
        int32_t old;
    };
    const Case cases[] = {
        {now - week - 1, now - week - 1, 1},
        {now - week, now - week - 1, 0},      // exactly a week since the read
        {now - week - 1, now - week, 0},      // exactly a week since the change
        {now - 30 * 86400, now - 60, 0},      // changed a minute ago
        {now - 60, now - 30 * 86400, 0},      // read a minute ago
        {now + 86400, 0, 0},                  // a time in the future is not old
        {INT64_MIN, INT64_MIN, 1},
    };
    for (const Case& c : cases) {
        int32_t old = -1;
        EXPECT_EQ(tarven_sys_scratch_file_old(c.read_time, c.change_time, now, &old, nullptr), TARVEN_OK);
        EXPECT_EQ(old, c.old) << c.read_time << " " << c.change_time;
    }
    int32_t old = -1;
    EXPECT_EQ(tarven_sys_scratch_file_old(0, 0, INT64_MIN, &old, nullptr), TARVEN_OK);
    EXPECT_EQ(old, 0) << "nothing lies a week before the earliest moment";
}

TEST(TrashCheckEntries, RequiredPointers) {
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_sys_spared_folders_new(nullptr, 0, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out is required");
    tarven_sys_spared_folders* folders = nullptr;
    EXPECT_EQ(tarven_sys_spared_folders_new(nullptr, 2, &folders, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "spared_folders is required");
    EXPECT_EQ(folders, nullptr);
    ASSERT_EQ(tarven_sys_spared_folders_new(nullptr, 0, &folders, &error), TARVEN_OK);
    int32_t spared = -1;
    EXPECT_EQ(tarven_sys_spared_folder(nullptr, nullptr, 0, 1, 2, &spared, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "folders and out_spared are required");
    EXPECT_EQ(tarven_sys_spared_folder(folders, nullptr, 0, 1, 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_sys_spared_folder(folders, nullptr, 3, 1, 2, &spared, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(spared, -1);
    tarven_sys_spared_folders_free(folders);
    tarven_sys_spared_folders_free(nullptr);
    EXPECT_EQ(tarven_sys_scratch_file_old(0, 0, 0, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_old is required");
}

}  // namespace
