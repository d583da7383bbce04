// The keyring's value form, checked against RFC 4648's vectors and Python's
// base64 module.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt/host/vault_text.hpp"

namespace {

using namespace tarven::host::detail;

// Wraps encode_vault_text for std::string; the encoded text is copied out of the SecretBuffer.
std::string encode(const std::string& value) {
    const SecretBuffer text =
        encode_vault_text(reinterpret_cast<const unsigned char*>(value.data()), value.size());
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// nullopt means decode_vault_text refused the text; any accepted text comes back as its raw bytes.
std::optional<std::string> decode(const std::string& text) {
    const auto value = decode_vault_text(text.data(), text.size());
    if (!value) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value->data()), value->size());
}

TEST(VaultText, EncodesTheRfcVectorsAndDecodesThemBack) {
    // Each value encodes to the "b64:" prefix plus standard padded base64, and the empty value
    // encodes to the bare prefix.
    const std::pair<std::string, std::string> vectors[] = {
        {"", "b64:"},          {"f", "b64:Zg=="},         {"fo", "b64:Zm8="},
        {"foo", "b64:Zm9v"},   {"foob", "b64:Zm9vYg=="},  {"fooba", "b64:Zm9vYmE="},
        {"foobar", "b64:Zm9vYmFy"}, {std::string("\0\xff", 2), "b64:AP8="},
    };
    for (const auto& [value, text] : vectors) {
        EXPECT_EQ(encode(value), text);
        EXPECT_EQ(decode(text), value) << text;
    }
}

TEST(VaultText, RefusesEveryOtherForm) {
    // The refused forms are a missing or differently cased prefix, other text, lengths that are
    // not a multiple of four, padding out of place or followed by more, the url-safe '-', and any
    // newline or space.
    const char* refused[] = {
        "",         "b64",       "B64:Zm9v",  "x64:Zm9v",  "hunter2",   "b64:abc",
        "b64:Zm9v=", "b64:Zm=v", "b64:=m9v",  "b64:Z===",  "b64:Zg==Zm9v",
        "b64:Zm9vYmE=Zm9v",      "b64:Zm9-",  "b64:Zm9v\n", "b64:Zm 9",
    };
    for (const char* text : refused) EXPECT_EQ(decode(text), std::nullopt) << text;
}

TEST(VaultText, AgreesWithPythonOnRandomValues) {
    // The fixed seed 17 makes the 300 values, each 0 to 39 bytes long, the same on every run.
    std::mt19937 random(17);
    std::vector<std::string> values;
    for (int i = 0; i < 300; ++i) {
        std::string value(random() % 40, '\0');
        for (char& c : value) c = static_cast<char>(random());
        values.push_back(value);
    }
    std::string script = "import base64,sys\nfor h in sys.argv[1:]:\n"
                         "    print(base64.b64encode(bytes.fromhex(h[1:])).decode())\n";
    std::string command = "/usr/bin/python3 -c '" + script + "'";
    for (const std::string& value : values) {
        // Each value is passed as 'x' plus its hex, so an empty value is still one argument; the
        // script drops that first character with h[1:].
        command += " x";
        for (unsigned char c : value) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", c);
            command += hex;
        }
    }
    FILE* python = ::popen(command.c_str(), "r");
    ASSERT_NE(python, nullptr);
    char line[128];
    for (const std::string& value : values) {
        ASSERT_NE(std::fgets(line, sizeof line, python), nullptr);
        // fgets keeps the newline, which pop_back removes; 39 bytes encode to 52 characters, which
        // fits the 128-byte line.
        std::string expected = std::string("b64:") + line;
        expected.pop_back();
        EXPECT_EQ(encode(value), expected);
        EXPECT_EQ(decode(expected), value);
    }
    // pclose returns 0 only if python3 ran and exited with status 0.
    EXPECT_EQ(::pclose(python), 0);
}

TEST(SecretBuffer, WipeClearsTheBytes) {
    unsigned char bytes[5] = {1, 2, 3, 4, 5};
    secure_wipe(bytes, sizeof bytes);
    for (unsigned char b : bytes) EXPECT_EQ(b, 0);
    secure_wipe(nullptr, 5);  // nothing to do
}

}  // namespace
