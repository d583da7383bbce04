/*
 * Checks that status_from_errno turns each listed errno into the expected numeric status, with
 * several errno values sharing one status and errno 0 included.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "qt/host/errno_status.hpp"

namespace {

TEST(StatusFromErrno, FollowsTheTable) {
    // Each row pairs an errno value with the status it must map to. Errno 0 is included to show
    // that it falls into the same status as EIO and EINVAL.
    const int rows[][2] = {
        {EPERM, 4},  {EACCES, 4}, {EROFS, 4}, {ENOENT, 1}, {ENOTDIR, 1}, {EEXIST, 6},
        {ENOSPC, 2}, {EDQUOT, 2}, {EIO, 5},   {EINVAL, 5}, {EISDIR, 5},  {ENOTEMPTY, 5},
        {0, 5},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(tarven::host::status_from_errno(row[0]), row[1]) << "errno " << row[0];
    }
}

}  // namespace
