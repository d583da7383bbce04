// The constructor entries: the shared argument checks, the versioned-record
// copy, and the download's own checks in their order.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "download_fixture.hpp"
#include "support/c_view.hpp"

namespace tarven::test {
namespace {

// Builds on DownloadTest's params_, string fields, body_, progress_ and op_.
class ConstructorTest : public DownloadTest {
protected:
    // Runs tarven_op_download on `params_` as filled; returns the status and
    // leaves the sentence in `error_`.
    int construct(const tarven_download_params* params) {
        // op_ starts as the sentinel so a refusal that writes out is caught; on refusal op_ is
        // reset to null so the later free never sees the sentinel.
        tarven_error_init(&error_);
        op_ = sentinel();
        const int status = tarven_op_download(host_.context(), params, &op_, &error_);
        if (status != TARVEN_OK) {
            EXPECT_EQ(op_, sentinel()) << "out was written on a refusal";
            op_ = nullptr;
        }
        return status;
    }
    // The views point into the strings, so they must be refilled after any string changes, as the
    // case loop does after c.change().
    void fill_views() {
        params_.url = view_of(url_);
        params_.dest_path = view_of(dest_);
        params_.sha256_hex = view_of(sha256_);
        params_.sha512_hex = view_of(sha512_);
    }
    // A non-null address used only for comparison; it is never dereferenced.
    static tarven_op* sentinel() { return reinterpret_cast<tarven_op*>(std::uintptr_t{0x5EED}); }

    tarven_error error_{};
};

TEST_F(ConstructorTest, SharedArgumentChecks) {
    fill_views();
    tarven_op* out = sentinel();
    tarven_error_init(&error_);
    EXPECT_EQ(tarven_op_download(nullptr, &params_, &out, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "ctx, params and out are required");
    EXPECT_EQ(tarven_op_download(host_.context(), &params_, nullptr, &error_),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "ctx, params and out are required");

    EXPECT_EQ(construct(nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "params is required");
    // A 3-byte record counts as no params; with 4 bytes only the start is read, dest_path stays
    // unread and counts as empty.
    params_.struct_size = 3;
    EXPECT_EQ(construct(&params_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "params is required");
    params_.struct_size = 4;
    EXPECT_EQ(construct(&params_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "dest_path is required");
}

TEST_F(ConstructorTest, AFourByteRecordWithoutFilesNamesTheMissingService) {
    // Without a file system service the four-byte record fails on the service, so that check comes
    // before dest_path.
    host_.with_fs = false;
    params_.struct_size = 4;
    EXPECT_EQ(construct(&params_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "downloads need the host file system service");
}

TEST_F(ConstructorTest, TheDownloadsChecksInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* sentence;  // null: accepted
    };
    // Each case changes one baseline value, except the tab case, which breaks both the agent and
    // the size and expects the agent's sentence.
    const std::vector<Case> cases = {
        {"128 printable bytes of user agent", [this] { agent_ = std::string(128, 'a'); }, nullptr},
        {"129 bytes of user agent", [this] { agent_ = std::string(129, 'a'); },
         "user_agent must be printable ASCII of at most 128 characters"},
        {"a tab in the user agent, checked before the size",
         [this] {
             agent_ = "Tool\t1";
             params_.expected_size = 0;
         },
         "user_agent must be printable ASCII of at most 128 characters"},
        {"no destination", [this] { dest_.clear(); }, "dest_path is required"},
        {"size zero", [this] { params_.expected_size = 0; }, "expected_size must be above zero"},
        {"63 digits", [this] { sha256_.pop_back(); }, "sha256_hex must be 64 hexadecimal digits"},
        {"not hexadecimal", [this] { sha256_[5] = 'g'; },
         "sha256_hex must be 64 hexadecimal digits"},
        {"no digest at all",
         [this] {
             // With neither digest the SHA-256 sentence is given; either digest alone is accepted.
             sha256_.clear();
             sha512_.clear();
         },
         "sha256_hex must be 64 hexadecimal digits"},
        {"only SHA-512", [this] { sha256_.clear(); }, nullptr},
        {"only SHA-256", [this] { sha512_.clear(); }, nullptr},
        {"upper case", [this] { sha256_[0] = 'A'; }, nullptr},
        {"127 digits of SHA-512", [this] { sha512_.pop_back(); },
         "sha512_hex must be 128 hexadecimal digits when present"},
    };
    // Baseline copies restored at the start of each case so one change cannot leak into the next.
    const std::string sha256 = sha256_;
    const std::string sha512 = sha512_;
    const std::string dest = dest_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sha256_ = sha256;
        sha512_ = sha512;
        dest_ = dest;
        agent_.clear();
        // A nonzero size, so only the case's own change can trip the size check.
        params_.expected_size = 5000;
        c.change();
        fill_views();
        params_.user_agent = view_of(agent_);
        const int status = construct(&params_);
        if (c.sentence == nullptr) {
            EXPECT_EQ(status, TARVEN_OK) << error_.message;
        } else {
            EXPECT_EQ(status, TARVEN_E_INVALID_ARGUMENT);
            EXPECT_STREQ(error_.message, c.sentence);
        }
        // Frees the op an accepted case built; after a refusal construct has already set op_ to
        // null.
        tarven_op_free(op_);
        op_ = nullptr;
    }
}

TEST_F(ConstructorTest, AViewWithoutAPointerButWithALengthIsRefused) {
    fill_views();
    // A null pointer with length 5 is refused; only a zero length may go without a pointer.
    params_.url = tarven_view{nullptr, 5};
    EXPECT_EQ(construct(&params_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "url needs a pointer unless its length is 0");
}

TEST_F(ConstructorTest, ARecordIsReadOnlyUpToTheSmallerOfBothSizes) {
    fill_views();
    // An older caller whose record ends before `progress`: the callback given
    // beyond its size is never called.
    params_.struct_size = offsetof(tarven_download_params, progress);
    ASSERT_EQ(construct(&params_), TARVEN_OK);
    ExchangeDriver(op_).then(Response::ok(body_)).run();
    EXPECT_TRUE(progress_.empty());

    // A newer caller's extra bytes are ignored.
    struct Newer {
        tarven_download_params known;
        unsigned char extra[48];
    } newer{};
    // A record larger than the library's type: struct_size covers the extra 48 bytes, all set to
    // 0xFF, and construction still succeeds.
    newer.known = params_;
    newer.known.struct_size = sizeof newer;
    std::memset(newer.extra, 0xFF, sizeof newer.extra);
    tarven_op_free(op_);
    op_ = nullptr;
    ASSERT_EQ(construct(&newer.known), TARVEN_OK) << error_.message;
}

}  // namespace
}  // namespace tarven::test
