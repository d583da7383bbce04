/*
 * Tests Fs, the wrapper over the host's file service in a tarven_context. It covers the checks
 * made at construction, the error sentence for each member, file kinds and link following, listing
 * order, digests, atomic writes, copying, offset reads, handle closing and recursive removal.
 * TestHost supplies a temporary directory and a recording file service. Its calls can be logged,
 * counted and reset, and fail_matching makes chosen members fail. BackwardsListing wraps that
 * service so the listing order seen by Fs cannot come from the host.
 */
#include "fs/fs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using test::FsMember;

class FsTest : public ::testing::Test {
protected:
    // Each call builds a new Fs over the same context, so faults set on host.fs apply to the next
    // call.
    Fs fs() { return Fs(host.context()); }

    // Counts logged calls to one member. Tests call reset_log first so only the steps that follow
    // are counted.
    int count_calls(FsMember member) const {
        int count = 0;
        for (const test::FsCall& call : host.fs.calls()) count += call.member == member ? 1 : 0;
        return count;
    }

    test::TestHost host;
};

// Fails the test if nothing is thrown, and checks both the kind and the whole message. Exceptions
// other than IoError escape.
template <class Action>
void expect_io_error(Action&& action, int kind, const std::string& sentence) {
    try {
        action();
        ADD_FAILURE() << "no IoError; expected: " << sentence;
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), kind) << sentence;
        EXPECT_EQ(std::string(error.what()), sentence);
    }
}

TEST_F(FsTest, RefusesAContextWithoutTheFileServiceItNeeds) {
    // A null context is refused with kind 5, and a missing or too-old file service with kind 4.
    expect_io_error([] { Fs{nullptr}; }, 5, "a context is required");

    test::TestHost without_fs;
    without_fs.with_fs = false;
    expect_io_error([&] { Fs{without_fs.context()}; }, 4, "the host did not provide the file system service");

    test::TestHost before_0_3;
    // A file service that declares a size of 112 is refused for lacking the directory members.
    before_0_3.fs_size = 112;
    expect_io_error([&] { Fs{before_0_3.context()}; }, 4,
                    "the host's file service does not provide the 0.3 directory members");
}

TEST_F(FsTest, FailuresNameTheVerbThePathAndTheHostsReason) {
    const std::string file = host.dir.write("f.jar", "x");
    const std::string folder = host.path("sub");
    struct Case {
        FsMember member;
        int status;
        std::function<void(const Fs&)> action;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {FsMember::stat_kind, 5, [&](const Fs& f) { f.stat(file, true); },
         "Cannot inspect " + file + ": input/output error"},
        {FsMember::list_dir, 4, [&](const Fs& f) { f.list(folder); },
         "Cannot list " + folder + ": access denied"},
        {FsMember::list_dir, 1, [&](const Fs& f) { f.has_entries(folder); },
         "Cannot list " + folder + ": no such file or folder"},
        {FsMember::make_dirs, 2, [&](const Fs& f) { f.create_folder(folder); },
         "Cannot create the folder " + folder + ": no space left on the device"},
        {FsMember::remove, 4, [&](const Fs& f) { f.remove_file(file); },
         "Cannot delete " + file + ": access denied"},
        {FsMember::remove_dir, 5, [&](const Fs& f) { f.remove_folder(folder); },
         "Cannot remove the folder " + folder + ": input/output error"},
        {FsMember::open, 3, [&](const Fs& f) { f.open_output(file, open_append); },
         "Cannot write " + file + ": in use by another program"},
        {FsMember::same_file, 5, [&](const Fs& f) { f.same_file(file, folder); },
         "Cannot compare " + file + ": input/output error"},
        {FsMember::open, 1, [&](const Fs& f) { f.read_all(file, 10); },
         "Cannot open " + file + ": no such file or folder"},
        {FsMember::read, 7, [&](const Fs& f) { f.sha256_of(file); },
         "Cannot read " + file + ": input/output error"},
        {FsMember::rename, 6, [&](const Fs& f) { f.move(file, folder, false); },
         "Cannot move " + file + " to " + folder + ": already exists"},
    };
    for (const Case& c : cases) {
        host.fs.clear_faults();
        // An empty path pattern and a count of 1 make only the next call to that member fail,
        // whatever its path. Faults from the previous case are cleared first.
        host.fs.fail_matching(c.member, "", c.status, 1);
        expect_io_error([&] { c.action(fs()); }, c.status, c.sentence);
    }
    // None of the injected failures, including those of remove and rename, changed f.jar.
    EXPECT_EQ(host.dir.read("f.jar"), "x");
}

TEST_F(FsTest, OnlyRegularFilesHaveASizeOrOpen) {
    const std::string missing = host.path("missing");
    const std::string folder = host.path("folder");
    const std::string file = host.dir.write("folder/a", "12345");
    ASSERT_EQ(symlink(file.c_str(), host.path("link").c_str()), 0);

    // Without following, the link is reported as a symlink. With following, it is reported as the
    // target's kind, and the target's size of 5 is written through the pointer.
    EXPECT_EQ(fs().stat(missing, false), FileKind::missing);
    EXPECT_EQ(fs().stat(host.path("link"), false), FileKind::symlink);
    std::uint64_t size = 0;
    EXPECT_EQ(fs().stat(host.path("link"), true, &size), FileKind::file);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(fs().regular_file_size(host.path("link")), 5u);
    EXPECT_EQ(fs().open_input(host.path("link")).size(), 5);
    // A missing path and a folder are both refused with kind 1 by regular_file_size and by
    // open_input.
    for (const std::string& path : {missing, folder}) {
        expect_io_error([&] { fs().regular_file_size(path); }, 1, "Not a regular file: " + path);
        expect_io_error([&] { fs().open_input(path); }, 1, "Not a regular file: " + path);
    }
}

TEST_F(FsTest, SameFileFollowsLinksAndCallsMissingPathsDifferent) {
    const std::string file = host.dir.write("a.jar", "x");
    const std::string other = host.dir.write("b.jar", "x");
    ASSERT_EQ(symlink(file.c_str(), host.path("l1").c_str()), 0);
    ASSERT_EQ(symlink(file.c_str(), host.path("l2").c_str()), 0);
    EXPECT_TRUE(fs().same_file(host.path("l1"), host.path("l2")));
    EXPECT_TRUE(fs().same_file(host.path("l1"), file));
    EXPECT_FALSE(fs().same_file(file, other));
    // A missing path on either side gives false instead of an IoError.
    EXPECT_FALSE(fs().same_file(file, host.path("missing")));
    EXPECT_FALSE(fs().same_file(host.path("missing"), file));
}

TEST_F(FsTest, ReadAllAcceptsExactlyItsCap) {
    const std::string file = host.dir.write("f", "0123456789");
    EXPECT_EQ(fs().read_all(file, 10), "0123456789");
    // The cap is inclusive: the 10-byte file reads with a cap of 10 and is refused with kind 5 at
    // 9, and an empty file reads with a cap of 0.
    expect_io_error([&] { fs().read_all(file, 9); }, 5, "The file is larger than 9 bytes: " + file);
    EXPECT_EQ(fs().read_all(host.dir.write("empty", ""), 0), "");
}

// A file service over another that reports every listing backwards, so that
// the order of a listing is surely not the host's.
struct BackwardsListing {
    // inner is the wrapped service that calls are passed to. record is the copy handed to a
    // context, and its user is this object, so the object must outlive that context and stay at
    // its address.
    tarven_fs_service inner;
    tarven_fs_service record;

    explicit BackwardsListing(const tarven_fs_service& wrapped) : inner(wrapped), record(wrapped) {
        record.user = this;
        // Every member except list_dir is replaced by a forwarder that calls the same member of
        // inner.
        forward<&tarven_fs_service::open>();
        forward<&tarven_fs_service::read>();
        forward<&tarven_fs_service::write>();
        forward<&tarven_fs_service::sync>();
        forward<&tarven_fs_service::close>();
        forward<&tarven_fs_service::file_size>();
        forward<&tarven_fs_service::rename>();
        forward<&tarven_fs_service::remove>();
        forward<&tarven_fs_service::make_dirs>();
        forward<&tarven_fs_service::free_space>();
        forward<&tarven_fs_service::lock>();
        forward<&tarven_fs_service::unlock>();
        forward<&tarven_fs_service::stat_kind>();
        forward<&tarven_fs_service::remove_dir>();
        forward<&tarven_fs_service::read_at>();
        forward<&tarven_fs_service::same_file>();
        record.list_dir = list_backwards;
    }

    template <auto Member, class Signature>
    struct Forwarder;
    // Result and Args are deduced from the member's function-pointer type, so call has exactly
    // that signature and only swaps the user pointer for inner.user.
    template <auto Member, class Result, class... Args>
    struct Forwarder<Member, Result (*)(void*, Args...)> {
        static Result call(void* user, Args... args) {
            const tarven_fs_service& wrapped = static_cast<BackwardsListing*>(user)->inner;
            return (wrapped.*Member)(wrapped.user, args...);
        }
    };

    template <auto Member>
    void forward() {
        using Signature = std::remove_reference_t<decltype(record.*Member)>;
        record.*Member = &Forwarder<Member, Signature>::call;
    }

    // The whole listing is collected from inner first, sorted by name and then kind, and replayed
    // last to first. A nonzero callback result stops the replay, and inner's status is returned
    // afterwards.
    static std::int32_t list_backwards(void* user, const char* path, std::size_t length,
                                       tarven_list_dir_fn callback, void* callback_user) {
        const tarven_fs_service& wrapped = static_cast<BackwardsListing*>(user)->inner;
        std::vector<std::pair<std::string, std::uint32_t>> entries;
        const auto collect = [](void* into, const char* name, std::size_t size,
                                std::uint32_t kind) -> std::int32_t {
            static_cast<decltype(entries)*>(into)->emplace_back(std::string(name, size), kind);
            return 0;
        };
        // collect always returns 0, so inner lists every entry before the replay.
        const std::int32_t status = wrapped.list_dir(wrapped.user, path, length, collect, &entries);
        std::sort(entries.begin(), entries.end());
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (callback(callback_user, entry->first.data(), entry->first.size(), entry->second) != 0) break;
        }
        return status;
    }
};

TEST_F(FsTest, ListingsComeInPlainByteOrderWhateverTheHostsOrder) {
    host.dir.write("b", "");
    host.dir.write("B", "");
    host.dir.write("a/x", "");
    host.dir.write("ab", "");
    host.dir.write("\xC3\xA9", "");  // above every ASCII byte when bytes are unsigned
    ASSERT_EQ(symlink("nowhere", host.path("a b").c_str()), 0);
    // Byte order puts "B" (0x42) before "a" (0x61), and "a" before "a b" before "ab", since a
    // space is below "b". The link to nowhere is listed as a symlink, not followed.
    const std::vector<DirEntry> expected = {
        {"B", FileKind::file},  {"a", FileKind::folder}, {"a b", FileKind::symlink},
        {"ab", FileKind::file}, {"b", FileKind::file},   {"\xC3\xA9", FileKind::file},
    };
    EXPECT_EQ(fs().list(host.dir.path()), expected);

    BackwardsListing backwards(host.fs.record());
    // Only the file service slot is filled, with the backwards record. The context is freed by
    // hand at the end of the test.
    const tarven_host_services services{TARVEN_HOST_SERVICES_SIZE, nullptr, nullptr, nullptr, nullptr,
                                        &backwards.record,         nullptr, nullptr, nullptr};
    tarven_context* context = nullptr;
    ASSERT_EQ(tarven_context_new(&services, &context, nullptr), TARVEN_OK);
    // The same order comes back from the reversed listing, so Fs sorts the entries itself.
    EXPECT_EQ(Fs(context).list(host.dir.path()), expected);
    tarven_context_free(context);
}

TEST_F(FsTest, HasEntriesTellsAnEmptyFolderFromAFullOne) {
    host.dir.write("full/a", "");
    host.dir.write("full/b", "");
    fs().create_folder(host.path("empty"));
    EXPECT_TRUE(fs().has_entries(host.path("full")));
    // A folder just made through create_folder reads as having no entries.
    EXPECT_FALSE(fs().has_entries(host.path("empty")));
}

// The first word that `command` prints.
std::string first_word_of(const std::string& command) {
    // Reads the command's output up to the first space or newline, which for sha256sum and
    // sha512sum is the hex digest. It returns "" if popen fails, which makes the comparison fail.
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    for (int c = fgetc(pipe); c != EOF && c != ' ' && c != '\n'; c = fgetc(pipe))
        output.push_back(static_cast<char>(c));
    pclose(pipe);
    return output;
}

TEST_F(FsTest, DigestsAgreeWithCoreutilsAcrossChunkEdges) {
    // The sizes cover an empty file, one byte, one byte either side of 262144, exactly 262144, and
    // three such spans plus 7. A digest that mishandles reads around that size would then differ
    // from the coreutils tools.
    for (const std::size_t size : {0u, 1u, 262143u, 262144u, 262145u, 3u * 262144u + 7u}) {
        std::string content(size, '\0');
        // A pattern that does not repeat within a short stretch. For example, byte 1000 is (131000
        // + 1) & 0xFF = 185.
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
        const std::string file = host.dir.write("data-" + std::to_string(size), content);
        EXPECT_EQ(fs().sha256_of(file), first_word_of("sha256sum '" + file + "'")) << size;
        EXPECT_EQ(fs().sha512_of(file), first_word_of("sha512sum '" + file + "'")) << size;
        // The exact cap, equal to the file size, also reads these larger files whole.
        EXPECT_EQ(fs().read_all(file, size), content) << size;
    }
}

TEST_F(FsTest, AtomicWriteReplacesTheTargetWhole) {
    const std::string target = host.dir.write("mods/state.json", "old");
    fs().write_atomically(target, "new content");
    EXPECT_EQ(host.dir.read("mods/state.json"), "new content");
    // The temporary file beside the target is gone once the write succeeds.
    EXPECT_FALSE(host.dir.exists("mods/state.json.tarven-tmp"));

    host.fs.reset_log();
    // Empty content makes no write call but is still flushed once before the move.
    fs().write_atomically(target, "");
    EXPECT_EQ(host.dir.read("mods/state.json"), "");
    EXPECT_EQ(count_calls(FsMember::write), 0);
    EXPECT_EQ(count_calls(FsMember::sync), 1);
}

TEST_F(FsTest, FailedAtomicWriteKeepsTheOldTargetAndNoTemporary) {
    const std::string target = host.dir.write("mods/state.json", "old bytes");
    const std::string temporary = target + ".tarven-tmp";
    struct Case {
        FsMember member;
        int status;
        std::string sentence;
    };
    // One case for each step. A failed open names the temporary, and a failed rename names both
    // paths. Failures of write, sync and close name no path.
    const std::vector<Case> cases = {
        {FsMember::rename, 4, "Cannot move " + temporary + " to " + target + ": access denied"},
        {FsMember::write, 2, "The file could not be written: no space left on the device"},
        {FsMember::sync, 5, "The file could not be flushed to disk: input/output error"},
        {FsMember::close, 5, "The file could not be closed: input/output error"},
        {FsMember::open, 4, "Cannot write " + temporary + ": access denied"},
    };
    for (const Case& c : cases) {
        host.fs.clear_faults();
        host.fs.fail_matching(c.member, "", c.status, 1);
        expect_io_error([&] { fs().write_atomically(target, "new bytes"); }, c.status, c.sentence);
        // Whichever step fails, the target keeps its old bytes and the temporary is removed.
        EXPECT_EQ(host.dir.read("mods/state.json"), "old bytes") << c.sentence;
        EXPECT_FALSE(host.dir.exists("mods/state.json.tarven-tmp")) << c.sentence;
    }
}

TEST_F(FsTest, CopyCreatesTheDestinationBeforeReadingTheSource) {
    const std::string from = host.dir.write("a.jar", std::string(300000, 'j'));
    const std::string to = host.path("b.jar");
    host.fs.reset_log();
    // The 300000-byte copy is flushed to disk with exactly one sync.
    fs().copy_file(from, to, true);
    EXPECT_EQ(host.dir.read("b.jar"), host.dir.read("a.jar"));
    EXPECT_EQ(count_calls(FsMember::sync), 1);

    const std::string missing = host.path("missing.jar");
    expect_io_error([&] { fs().copy_file(missing, host.path("c.jar"), false); }, 1,
                    "Cannot open " + missing + ": no such file or folder");
    // The destination exists, empty, even though the source could not be opened.
    EXPECT_EQ(host.dir.read("c.jar"), "");
}

TEST_F(FsTest, ReadExactReadsAtOffsetsAndRefusesToPassTheEnd) {
    const std::string file = host.dir.write("f", "0123456789");
    const InputFile input = fs().open_input(file);
    std::string buffer(4, '\0');
    // Reads 4 bytes starting at offset 3.
    input.read_exact(3, buffer.data(), 4);
    EXPECT_EQ(buffer, "3456");

    host.fs.reset_log();
    // A zero-length read at the end of the file makes no read_at call.
    input.read_exact(10, buffer.data(), 0);
    EXPECT_EQ(count_calls(FsMember::read_at), 0);
    // A read running past the end (8 + 4 > 10) is refused rather than returning fewer bytes.
    expect_io_error([&] { input.read_exact(8, buffer.data(), 4); }, 5, "unexpected end of file");
    host.fs.fail_matching(FsMember::read_at, "", 5, 1);
    expect_io_error([&] { input.read_exact(0, buffer.data(), 1); }, 5,
                    "The file could not be read: input/output error");
}

TEST_F(FsTest, HandlesAreClosedExactlyOnce) {
    {
        OutputFile output = fs().open_output(host.path("out"), open_truncate);
        output.write("abc");
        host.fs.fail_matching(FsMember::close, "", 5, 1);
        expect_io_error([&] { output.close(); }, 5, "The file could not be closed: input/output error");
        // A handle whose close failed counts as closed. This second close and the destructor make
        // no further close call.
        output.close();
    }
    {
        const InputFile input = fs().open_input(host.path("out"));
        OutputFile output = fs().open_output(host.path("out2"), open_exclusive);
    }
    // Three close calls in all: the failed one, then one for each handle in the second block when
    // it ends.
    EXPECT_EQ(count_calls(FsMember::close), 3);
    // The bytes written before the failed close are in the file.
    EXPECT_EQ(host.dir.read("out"), "abc");
    // out2 was created by the exclusive open above, so a second exclusive open fails with kind 6.
    expect_io_error([&] { fs().open_output(host.path("out2"), open_exclusive); }, 6,
                    "Cannot write " + host.path("out2") + ": already exists");
}

TEST_F(FsTest, RemoveAllTakesLinksAsThemselves) {
    host.dir.write("keep/inside.txt", "precious");
    host.dir.write("tree/b/deep/x", "");
    host.dir.write("tree/a", "");
    ASSERT_EQ(symlink(host.path("keep").c_str(), host.path("tree/link").c_str()), 0);
    host.fs.reset_log();
    // Entries are removed in byte order and depth first, each folder after its contents. The link
    // is removed as itself, so the folder it points to is never entered.
    fs().remove_all(host.path("tree"));
    EXPECT_FALSE(host.dir.exists("tree"));
    EXPECT_EQ(host.dir.read("keep/inside.txt"), "precious");
    std::vector<std::string> removed;
    for (const test::FsCall& call : host.fs.mutating_calls()) removed.push_back(call.path);
    const std::vector<std::string> in_order = {host.path("tree/a"),      host.path("tree/b/deep/x"),
                                               host.path("tree/b/deep"), host.path("tree/b"),
                                               host.path("tree/link"),   host.path("tree")};
    EXPECT_EQ(removed, in_order);

    host.fs.reset_log();
    // Removing a tree that is already gone makes no mutating call and throws nothing.
    fs().remove_all(host.path("tree"));
    EXPECT_TRUE(host.fs.mutating_calls().empty());
}

// On Linux "..\victim.txt" is one name, but joined it reads "tree/../victim.txt".
// Such an entry is passed over, so the folder holding it stays, and nothing
// outside the tree is reached.
TEST_F(FsTest, RemoveAllNeverLeavesTheTreeThroughANameWithBackslashes) {
    host.dir.write("victim.txt", "outside");
    host.dir.write("tree/..\\victim.txt", "odd");
    host.dir.write("tree/plain.txt", "");
    host.dir.write("tree/sub/..\\..\\victim.txt", "odd below");
    // remove_all deletes what it can and then throws. plain.txt is gone, while the tree and sub
    // remain because each still holds its backslash entry.
    EXPECT_THROW(fs().remove_all(host.path("tree")), IoError);
    const test::FolderSnapshot expected = {{"tree", "folder"},
                                           {"tree/..\\victim.txt", "file:odd"},
                                           {"tree/sub", "folder"},
                                           {"tree/sub/..\\..\\victim.txt", "file:odd below"},
                                           {"victim.txt", "file:outside"}};
    EXPECT_EQ(test::snapshot_of(host.dir.path()), expected);
}

}  // namespace
}  // namespace tarven::inst
