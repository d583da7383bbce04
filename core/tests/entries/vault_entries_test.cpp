/*
 * Tests the vault entry points (put, get and delete) against a TestHost whose `secrets` map is
 * keyed by service and account, can be told to fail, or can be left out of the context. The
 * VaultEntries fixture resets one shared error record in SetUp. It wraps put and get so each
 * returns its status together with a copy of the message taken right after the call. The tests
 * cover a round trip, length queries, name and value limits, a missing service or context, and a
 * failing keyring.
 */
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "support/test_host.hpp"

namespace {

// The message is copied, so later calls that rewrite `error` don't change an Outcome already
// taken.
struct Outcome {
    int status;
    std::string message;
};

class VaultEntries : public ::testing::Test {
protected:
    tarven::test::TestHost host;
    // Shared by every call in a test; each entry overwrites it.
    tarven_error error{};

    void SetUp() override { tarven_error_init(&error); }

    // Names go in as pointer and length with no terminator needed; the value's length is separate
    // so a null value with length 0 can be expressed.
    Outcome put(std::string_view service, std::string_view account, const char* value, uint64_t length) {
        const int status = tarven_vault_put(host.context(), service.data(), service.size(), account.data(),
                                            account.size(), value, length, &error);
        return {status, error.message};
    }
    // capacity is the buffer size in bytes; *length receives the stored value's size.
    Outcome get(std::string_view service, std::string_view account, char* buffer, uint64_t capacity,
                uint64_t* length) {
        const int status = tarven_vault_get(host.context(), service.data(), service.size(), account.data(),
                                            account.size(), buffer, capacity, length, &error);
        return {status, error.message};
    }
};

TEST_F(VaultEntries, StoresReadsAndDeletes) {
    ASSERT_EQ(put("store", "token", "s3cret", 6).status, TARVEN_OK);
    char buffer[16] = {};
    // Starting at 99 shows that get overwrites it with 6.
    uint64_t length = 99;
    ASSERT_EQ(get("store", "token", buffer, sizeof buffer, &length).status, TARVEN_OK);
    EXPECT_EQ(std::string(buffer, length), "s3cret");
    ASSERT_EQ(tarven_vault_delete(host.context(), "store", 5, "token", 5, &error), TARVEN_OK);
    // After the delete, get reports not found and sets the length to 0.
    const Outcome missing = get("store", "token", buffer, sizeof buffer, &length);
    EXPECT_EQ(missing.status, TARVEN_E_NOT_FOUND);
    EXPECT_EQ(missing.message, "vault get: not found");
    EXPECT_EQ(length, 0u);
    // Deleting what is already gone is also not found, with its own message.
    EXPECT_EQ(tarven_vault_delete(host.context(), "store", 5, "token", 5, &error), TARVEN_E_NOT_FOUND);
    EXPECT_STREQ(error.message, "vault delete: not found");
}

TEST_F(VaultEntries, ANullBufferAsksForTheLength) {
    ASSERT_EQ(put("store", "token", "s3cret", 6).status, TARVEN_OK);
    uint64_t length = 0;
    // A null buffer with capacity 0 is allowed: the call answers buffer too small and gives the
    // needed length, here 6 for the six-byte secret.
    const Outcome outcome = get("store", "token", nullptr, 0, &length);
    EXPECT_EQ(outcome.status, TARVEN_E_BUFFER_TOO_SMALL);
    EXPECT_EQ(outcome.message, "vault get: buffer too small");
    EXPECT_EQ(length, 6u);
    // The secret itself never reaches a message.
    EXPECT_EQ(outcome.message.find("s3cret"), std::string::npos);
}

// Names up to 1024 bytes are accepted and 1025 refused; values up to 2048 bytes are accepted.
TEST_F(VaultEntries, NameAndValueLimits) {
    const std::string longest(1024, 'a');
    const std::string too_long(1025, 'a');
    const std::string value(2048, 'v');
    EXPECT_EQ(put("store", longest, value.data(), value.size()).status, TARVEN_OK);
    EXPECT_EQ(host.secrets.values.at({"store", longest}), value);

    // Three different refusals share one message: a too-long name, an empty service, and a null
    // value with a non-zero length.
    const std::string put_refusal = "service and account are required; value needs a pointer unless its length is 0";
    EXPECT_EQ(put("store", too_long, "v", 1).message, put_refusal);
    EXPECT_EQ(put("", "token", "v", 1).message, put_refusal);
    EXPECT_EQ(put("store", "token", nullptr, 1).message, put_refusal);
    const std::string oversize(2049, 'v');
    const Outcome refused = put("store", "token", oversize.data(), oversize.size());
    EXPECT_EQ(refused.status, TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(refused.message, "a vault value may hold at most 2048 bytes");
    EXPECT_EQ(host.secrets.values.count({"store", "token"}), 0u);

    // A null value is allowed when its length is 0, and it stores the empty string.
    ASSERT_EQ(put("store", "empty", nullptr, 0).status, TARVEN_OK);
    EXPECT_EQ(host.secrets.values.at({"store", "empty"}), "");

    uint64_t length = 0;
    char buffer[4];
    const std::string get_refusal =
        "service, account and out_length are required; buffer needs a pointer unless capacity is 0";
    EXPECT_EQ(get("store", too_long, buffer, sizeof buffer, &length).message, get_refusal);
    // A null buffer is refused when capacity is 4, unlike the capacity-0 query above.
    EXPECT_EQ(get("store", "empty", nullptr, 4, &length).message, get_refusal);
    EXPECT_EQ(get("store", "empty", buffer, sizeof buffer, nullptr).message, get_refusal);
    // Delete takes no value or buffer, so its refusal message is shorter.
    EXPECT_EQ(tarven_vault_delete(host.context(), "", 0, "token", 5, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "service and account are required");
}

TEST_F(VaultEntries, MissingVaultOrContext) {
    // The context is built without the secret vault service.
    host.with_secrets = false;
    char buffer[4];
    uint64_t length = 0;
    // The missing service is reported before the arguments are looked at.
    EXPECT_EQ(get("", "", buffer, 4, &length).status, TARVEN_E_UNSUPPORTED);
    EXPECT_STREQ(error.message, "the host did not provide the secret vault service");
    EXPECT_EQ(put("s", "a", "v", 1).status, TARVEN_E_UNSUPPORTED);
    EXPECT_EQ(tarven_vault_delete(host.context(), "s", 1, "a", 1, &error), TARVEN_E_UNSUPPORTED);
    EXPECT_STREQ(error.message, "the host did not provide the secret vault service");
    // A null context outranks the missing service and gives invalid argument.
    EXPECT_EQ(tarven_vault_delete(nullptr, "s", 1, "a", 1, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "ctx is required");
}

TEST_F(VaultEntries, AFailingKeyringIsAnInputOutputError) {
    // A failing keyring is reported as TARVEN_E_IO with a fixed message.
    host.secrets.fail = true;
    EXPECT_EQ(put("s", "a", "v", 1).status, TARVEN_E_IO);
    EXPECT_STREQ(error.message, "vault put: I/O error");
}

}  // namespace
