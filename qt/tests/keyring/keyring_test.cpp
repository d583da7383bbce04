// The secret members against a real Secret Service (gnome-keyring in a
// private session bus), and against a bus where nothing answers.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include "qt/host/linux_secret_service.hpp"
#include "qt/host/vault_schema.hpp"

namespace {

using namespace tarven::host::detail;

// An unset variable reads as empty, which matches neither "running" nor "absent", so every test
// here skips.
std::string keyring_state() {
    const char* state = std::getenv("TARVEN_TEST_KEYRING");
    return state == nullptr ? "" : state;
}

// Passes a null user and each text as pointer and length, so values with NUL bytes reach the
// member whole.
std::int32_t put(const std::string& service, const std::string& account, const std::string& value) {
    return secret_put(nullptr, service.data(), service.size(), account.data(), account.size(),
                      value.data(), value.size());
}

// The result of one read: the status, the length the member reported, and the value, which is
// filled only on status 0.
struct Got {
    std::int32_t status;
    std::size_t length;
    std::string value;
};

Got get(const std::string& service, const std::string& account, std::size_t capacity = 256) {
    // The buffer is filled with 0x55 bytes and the result starts at -1 and 9999, so a field the
    // member never writes stays visibly wrong.
    std::string buffer(capacity, '\x55');
    Got got{-1, 9999, {}};
    got.status = secret_get(nullptr, service.data(), service.size(), account.data(),
                            account.size(), buffer.data(), capacity, &got.length);
    // For example, a 7-byte value read into 256 bytes keeps only the first 7.
    if (got.status == 0) got.value = buffer.substr(0, got.length);
    return got;
}

std::int32_t remove(const std::string& service, const std::string& account) {
    return secret_delete(nullptr, service.data(), service.size(), account.data(), account.size());
}

// Stores a raw text under the host's schema, as another program might.
void plant(const std::string& service, const std::string& account, const std::string& raw) {
    GError* error = nullptr;
    // Goes straight to libsecret under the vault schema, bypassing secret_put's encoding. The item
    // text is stored exactly as given.
    ASSERT_TRUE(secret_password_store_sync(vault_schema(), SECRET_COLLECTION_DEFAULT, "planted",
                                           raw.c_str(), nullptr, &error, "service",
                                           service.c_str(), "account", account.c_str(), nullptr));
    ASSERT_EQ(error, nullptr);
}

std::string raw_text(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    gchar* text = secret_password_lookup_sync(vault_schema(), nullptr, &error, "service",
                                              service.c_str(), "account", account.c_str(), nullptr);
    if (error != nullptr) g_error_free(error);
    std::string copy = text == nullptr ? "<none>" : text;
    secret_password_free(text);
    return copy;
}

class KeyringRunning : public ::testing::Test {
protected:
    void SetUp() override {
        // Needs TARVEN_TEST_KEYRING set to "running" by the harness that started gnome-keyring.
        if (keyring_state() != "running") {
            GTEST_SKIP() << "gnome-keyring could not be started in a private session bus";
        }
    }
};

TEST_F(KeyringRunning, PutGetDeleteRoundTrip) {
    // The length constructor is needed because the embedded NUL would end a plain literal. The
    // value also holds bytes above 0x7f.
    const std::string value("a\0b\xff\x80 z", 7);
    ASSERT_EQ(put("tarven-test", "alice", value), 0);
    Got got = get("tarven-test", "alice");
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.length, 7u);
    EXPECT_EQ(got.value, value);
    // The stored item is text beginning with "b64:", not the raw bytes.
    EXPECT_EQ(raw_text("tarven-test", "alice"), "b64:YQBi/4Ageg==");

    ASSERT_EQ(put("tarven-test", "alice", "second"), 0) << "replaces the earlier item";
    EXPECT_EQ(get("tarven-test", "alice").value, "second");
    EXPECT_EQ(get("tarven-test", "bob").status, 1);

    // "second" is 6 bytes and the buffer holds 5, so the read gives status 7 and reports the 6
    // bytes it needs in length.
    const Got short_buffer = get("tarven-test", "alice", 5);
    EXPECT_EQ(short_buffer.status, 7);
    EXPECT_EQ(short_buffer.length, 6u);

    EXPECT_EQ(remove("tarven-test", "alice"), 0);
    EXPECT_EQ(get("tarven-test", "alice").status, 1);
    // Deleting an item that is already gone reports 1, the same status as reading an absent one.
    EXPECT_EQ(remove("tarven-test", "alice"), 1);
}

TEST_F(KeyringRunning, EmptyValueComesBackEmpty) {
    ASSERT_EQ(put("tarven-test", "empty", ""), 0);
    EXPECT_EQ(raw_text("tarven-test", "empty"), "b64:");
    // A zero capacity is enough for an empty value and still succeeds.
    const Got got = get("tarven-test", "empty", 0);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.length, 0u);
    EXPECT_EQ(remove("tarven-test", "empty"), 0);
}

TEST_F(KeyringRunning, ItemsInAnotherFormAreFailuresAndStayAsTheyWere) {
    // Each text was planted by another writer in a form the member rejects. The read fails with 5
    // and leaves the item untouched.
    for (const std::string raw : {"hunter2", "b64:abc", "b64:Zg=a"}) {
        plant("tarven-test", "foreign", raw);
        EXPECT_EQ(get("tarven-test", "foreign").status, 5) << raw;
        EXPECT_EQ(raw_text("tarven-test", "foreign"), raw);
    }
    EXPECT_EQ(remove("tarven-test", "foreign"), 0);
}

TEST_F(KeyringRunning, ItemsCarryTheLabelAndSchema) {
    ASSERT_EQ(put("label-check", "carol", "x"), 0);
    GError* error = nullptr;
    // Searches by the same two attributes that put() uses. The one matching item shows its label
    // and the stored schema name.
    GHashTable* attributes = secret_attributes_build(vault_schema(), "service", "label-check",
                                                     "account", "carol", nullptr);
    GList* items = secret_service_search_sync(nullptr, vault_schema(), attributes,
                                              SECRET_SEARCH_ALL, nullptr, &error);
    g_hash_table_unref(attributes);
    ASSERT_EQ(error, nullptr);
    ASSERT_EQ(g_list_length(items), 1u);
    auto* item = static_cast<SecretItem*>(items->data);
    gchar* label = secret_item_get_label(item);
    EXPECT_STREQ(label, "Tarven label-check");
    g_free(label);
    GHashTable* stored = secret_item_get_attributes(item);
    EXPECT_STREQ(static_cast<const char*>(g_hash_table_lookup(stored, "xdg:schema")),
                 "net.tarven.vault");
    g_hash_table_unref(stored);
    // The search list owns a reference to each item, so each is unreffed as the list is freed.
    g_list_free_full(items, g_object_unref);
    EXPECT_EQ(remove("label-check", "carol"), 0);
}

TEST(KeyringAbsent, EveryMemberReportsAnIoError) {
    // Runs only under the harness entry that sets TARVEN_TEST_KEYRING to "absent", where no Secret
    // Service answers on the bus.
    if (keyring_state() != "absent") GTEST_SKIP() << "run through ctest's keyring.absent entry";
    EXPECT_EQ(put("tarven-test", "alice", "v"), 5);
    EXPECT_EQ(get("tarven-test", "alice").status, 5);
    EXPECT_EQ(remove("tarven-test", "alice"), 5);
}

}  // namespace
