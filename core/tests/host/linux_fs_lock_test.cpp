// The lock is checked against util-linux flock(1) as the other process.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"
#include "support/fs_calls.hpp"
#include "support/temp_dir.hpp"

namespace {

// std::system returns 0 only when the shell ran flock --version and it exited with 0; its output
// is discarded.
bool have_flock_command() { return std::system("flock --version >/dev/null 2>&1") == 0; }

// Exit code of `flock -n <path> true`: 0 when flock(1) could take the lock.
int flock_command_try(const std::string& path) {
    // -n makes flock(1) give up at once instead of waiting; while the lock is held elsewhere it
    // exits with 1, as the tests expect. A child that did not exit normally maps to -1.
    const int status = std::system(("flock -n '" + path + "' true").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// flock(1) holding the lock in another process until this object is gone.
class FlockHolder {
public:
    // The child runs flock(1) with stdin on to_child and stdout on from_child; once it holds the
    // lock, sh prints "held" and blocks on `read line`. The parent keeps the write end of to_child
    // as release_ and reads four bytes to learn the lock was taken. If a pipe fails, pid_ stays -1
    // and held_ false; if exec fails the child exits with 127 and the read finds no "held".
    explicit FlockHolder(const std::string& path) {
        int to_child[2];
        int from_child[2];
        if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(to_child[0], 0);
            ::dup2(from_child[1], 1);
            ::close(to_child[1]);
            ::close(from_child[0]);
            ::execlp("flock", "flock", "-n", path.c_str(), "sh", "-c", "echo held; read line",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(to_child[0]);
        ::close(from_child[1]);
        release_ = to_child[1];
        char answer[5] = {};
        // answer is one byte longer than the read, so the four bytes stay zero-terminated for
        // std::string.
        held_ = ::read(from_child[0], answer, 4) == 4 && std::string(answer) == "held";
        ::close(from_child[0]);
    }
    // Waiting for the child means the lock is free by the time the destructor returns, which the
    // lock call after the inner block relies on.
    ~FlockHolder() {
        if (release_ != -1) ::close(release_);  // `read line` ends, flock(1) lets go
        int status = 0;
        if (pid_ > 0) ::waitpid(pid_, &status, 0);
    }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

class LinuxFsLock : public testing::Test {
protected:
    void SetUp() override {
        if (!have_flock_command()) GTEST_SKIP() << "util-linux flock(1) is not installed";
    }
    tarven_fs_service service = tarven::host::make_linux_fs_service();
    tarven::test::FsCalls fs{service};
    tarven::test::TempDir dir;
};

TEST_F(LinuxFsLock, TwoHoldersInOneProcessConflict) {
    void* first = nullptr;
    void* second = nullptr;
    // A second lock on the same path in the same process gets 3, the same code as when another
    // process holds it; after unlock the path can be locked again, and the lock file stays behind.
    ASSERT_EQ(fs.lock(dir / ".lock", &first), 0);
    EXPECT_EQ(fs.lock(dir / ".lock", &second), 3);
    fs.unlock(first);
    ASSERT_EQ(fs.lock(dir / ".lock", &second), 0);
    fs.unlock(second);
    EXPECT_TRUE(dir.exists(".lock"));
}

TEST_F(LinuxFsLock, ExcludesAnotherProcessAndIsFreedByUnlock) {
    void* handle = nullptr;
    ASSERT_EQ(fs.lock(dir / ".lock", &handle), 0);
    EXPECT_EQ(flock_command_try(dir / ".lock"), 1);
    fs.unlock(handle);
    EXPECT_EQ(flock_command_try(dir / ".lock"), 0);
}

TEST_F(LinuxFsLock, IsRefusedWhileAnotherProcessHoldsIt) {
    dir.write(".lock", "");
    void* handle = nullptr;
    {
        // Leaving the inner block destroys FlockHolder, ending the other process's hold before the
        // next lock call.
        FlockHolder other(dir / ".lock");
        ASSERT_TRUE(other.held());
        EXPECT_EQ(fs.lock(dir / ".lock", &handle), 3);
    }
    ASSERT_EQ(fs.lock(dir / ".lock", &handle), 0);
    fs.unlock(handle);
}

TEST_F(LinuxFsLock, AMissingFolderIsNotFound) {
    void* handle = nullptr;
    // The lock call does not make missing parent folders; it returns 1.
    EXPECT_EQ(fs.lock(dir / "missing/.lock", &handle), 1);
}

}  // namespace
