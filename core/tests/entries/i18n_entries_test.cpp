/*
 * Exercises the C entry points for languages and message bundles: the supported-language list,
 * choosing a language code from a user choice and a system locale, loading a pair of bundles, and
 * looking up or formatting messages. The helpers resolve, load, message and has each wrap one
 * call, copy any output buffer into a std::string and free it, so the tests compare plain strings.
 * A loaded tarven_messages set is held by a unique_ptr whose deleter calls tarven_i18n_free, and
 * each lookup test loads first and queries the set afterwards. Refusal tests check the status, the
 * exact error message and that outputs stay empty.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "entries/python_json.hpp"

namespace {

// Holds a call's status, its copied output text and its error message, so the buffer can be freed
// before the test compares anything.
struct Result {
    int status;
    std::string text;
    std::string message;
};

// Takes raw pointers and lengths, so a caller can pass a null pointer with a nonzero length, which
// the optional overload cannot express.
Result resolve(const char* choice, uint64_t choice_length, const char* system, uint64_t system_length) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    const int status = tarven_i18n_resolve_language(choice, choice_length, system, system_length, &out, &error);
    // A null out.data gives an empty text, so refused calls can be compared without reading the
    // buffer.
    Result result{status, out.data ? std::string(out.data, out.length) : std::string(), error.message};
    tarven_buffer_free(&out);
    return result;
}

Result resolve(std::optional<std::string_view> choice, std::optional<std::string_view> system) {
    // An absent optional becomes a null pointer with length zero, which the entry treats as no
    // value rather than as a refusal.
    return resolve(choice ? choice->data() : nullptr, choice ? choice->size() : 0,
                   system ? system->data() : nullptr, system ? system->size() : 0);
}

TEST(I18nEntries, LanguagesListIsAsciiJsonInTableOrder) {
    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_i18n_languages(&out), TARVEN_OK);
    const std::string json(out.data, out.length);
    tarven_buffer_free(&out);
    EXPECT_EQ(json.rfind(R"([{"code":"ja","native_name":"\u65e5\u672c\u8a9e","rtl":false},)", 0), 0u) << json;
    tarven::test::expect_python_round_trip(json);
    // Python prints code and rtl for each entry in array order, so the expected text pins down the
    // order of all thirteen entries and that only ar is right-to-left.
    const auto codes = tarven::test::run_python_script(
        "import json,sys\nfor l in json.loads(sys.stdin.read()): print(l['code'], l['rtl'])", json);
    ASSERT_TRUE(codes);
    EXPECT_EQ(*codes,
              "ja False\nen False\nes False\nfr False\nzh False\nko False\npt-br False\nit False\n"
              "ar True\nru False\nid False\nde False\ntr False\n");
    EXPECT_EQ(tarven_i18n_languages(nullptr), TARVEN_E_INVALID_ARGUMENT);
}

TEST(I18nEntries, ResolveLanguage) {
    struct Case {
        std::optional<std::string_view> choice;
        std::optional<std::string_view> system;
        const char* expected;
    };
    // Worked cases: " DE " is trimmed and lowercased; an unknown choice "xx" or an empty choice
    // falls back to the system code; system "pt" maps to "pt-br" and "in" to "id"; an unsupported
    // system "iw", or no input at all, gives "en".
    const Case cases[] = {
        {" DE ", std::nullopt, "de"},        {"xx", "ja", "ja"},     {std::nullopt, "pt", "pt-br"},
        {std::nullopt, "in", "id"},          {std::nullopt, "iw", "en"}, {std::nullopt, std::nullopt, "en"},
        {"", "ko", "ko"},                    {"PT-BR", "en", "pt-br"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice.value_or("<none>")) + " / " + std::string(c.system.value_or("<none>")));
        const Result result = resolve(c.choice, c.system);
        EXPECT_EQ(result.status, TARVEN_OK);
        EXPECT_EQ(result.text, c.expected);
    }
    // A null choice with length 3 is refused, unlike the null-with-zero pairs above, which count
    // as absent.
    const Result refused = resolve(nullptr, 3, "ja", 2);
    EXPECT_EQ(refused.status, TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(refused.message, "the views and out_code are required");
    tarven_error error;
    tarven_error_init(&error);
    // A null out_code is refused with the same message as a bad view.
    EXPECT_EQ(tarven_i18n_resolve_language("de", 2, nullptr, 0, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "the views and out_code are required");
}

struct MessagesDeleter {
    void operator()(tarven_messages* messages) const { tarven_i18n_free(messages); }
};
using Messages = std::unique_ptr<tarven_messages, MessagesDeleter>;

// Fills failure, when one is given, with the status and the error message; on a refused load the
// out pointer must stay null, so the returned Messages is empty.
Messages load(std::string_view code, std::string_view own, std::string_view english, Result* failure = nullptr) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_messages* messages = nullptr;
    const int status = tarven_i18n_load(code.data(), code.size(), own.data(), own.size(), english.data(),
                                        english.size(), &messages, &error);
    if (failure != nullptr) *failure = {status, {}, error.message};
    if (status != TARVEN_OK) {
        EXPECT_EQ(messages, nullptr);
    }
    return Messages(messages);
}

std::string message(const tarven_messages* set, std::string_view key) {
    tarven_buffer out{nullptr, 0};
    // The error pointer is null here, and the lookup still succeeds without one.
    EXPECT_EQ(tarven_i18n_message(set, key.data(), key.size(), &out, nullptr), TARVEN_OK);
    std::string text(out.data, out.length);
    tarven_buffer_free(&out);
    return text;
}

bool has(const tarven_messages* set, std::string_view key) {
    // Starts at 7 so that a call which never writes found cannot pass as false.
    int32_t found = 7;
    EXPECT_EQ(tarven_i18n_has(set, key.data(), key.size(), &found, nullptr), TARVEN_OK);
    return found == 1;
}

// English bundle shared by the lookup tests, one key=value per line; farewell carries a {0}
// placeholder.
constexpr std::string_view english = "greeting=Hello\nfarewell=Bye {0}\n";

TEST(I18nEntries, LookupsFallBackToEnglishThenShowTheKey) {
    const Messages ja = load("ja", "greeting=\\u3053\\u3093\\u306b\\u3061\\u306f\n", english);
    ASSERT_TRUE(ja);
    EXPECT_EQ(message(ja.get(), "greeting"), "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf");
    // farewell exists only in English, so the lookup falls back to it and the placeholder comes
    // back unformatted.
    EXPECT_EQ(message(ja.get(), "farewell"), "Bye {0}");
    // A key that is missing from both bundles comes back as the key itself between the marker
    // bytes shown, while has reports false for it.
    EXPECT_EQ(message(ja.get(), "missing"), "\xe2\x80\xb9missing\xe2\x80\xba");
    EXPECT_TRUE(has(ja.get(), "farewell"));
    EXPECT_FALSE(has(ja.get(), "missing"));

    // The code is trimmed and case-folded like resolve's choice, and an empty own bundle falls
    // back to English for every key.
    const Messages en = load(" EN ", "", english);
    ASSERT_TRUE(en);
    EXPECT_EQ(message(en.get(), "greeting"), "Hello");
    const Messages de_empty = load("de", "", english);
    ASSERT_TRUE(de_empty);
    EXPECT_EQ(message(de_empty.get(), "greeting"), "Hello");
}

TEST(I18nEntries, FormatFillsNumberedPlaceholders) {
    const Messages en = load("en", "pattern={0}-{1}-{0}-{2}\n", english);
    ASSERT_TRUE(en);
    // Two arguments for a pattern that names {0}, {1} and {2}: {0} is filled twice, and {2}, which
    // has no argument, stays as written.
    const tarven_view args[] = {{"a", 1}, {"b", 1}};
    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_i18n_format(en.get(), "pattern", 7, args, 2, &out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length), "a-b-a-{2}");
    tarven_buffer_free(&out);
    // Null args with a zero count are accepted and leave every placeholder in place.
    ASSERT_EQ(tarven_i18n_format(en.get(), "pattern", 7, nullptr, 0, &out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length), "{0}-{1}-{0}-{2}");
    tarven_buffer_free(&out);
    // A null view with length 0 counts as an empty argument, so "Bye {0}" becomes "Bye ".
    const tarven_view null_arg[] = {{nullptr, 0}};
    ASSERT_EQ(tarven_i18n_format(en.get(), "farewell", 8, null_arg, 1, &out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length), "Bye ");
    tarven_buffer_free(&out);
}

TEST(I18nEntries, LoadRefusals) {
    struct Case {
        std::string_view code, own, english;
        const char* message;
    };
    // The code must be one of the 13 supported languages, empty included; bundle errors name the
    // bundle, and for a bad escape they pass on the parser's message.
    const Case cases[] = {
        {"xx", "", english, "language_code is not one of the 13 supported languages"},
        {"", "", english, "language_code is not one of the 13 supported languages"},
        {"fr", "", "a=\xff\n", "english_bundle is not valid UTF-8"},
        {"fr", "a=\\u12G4\n", english, "own_bundle: Malformed \\uxxxx encoding."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Result failure;
        EXPECT_FALSE(load(c.code, c.own, c.english, &failure));
        EXPECT_EQ(failure.status, TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(failure.message, c.message);
    }
    tarven_error error;
    tarven_error_init(&error);
    tarven_messages* messages = nullptr;
    // A null own bundle with length 4 is refused, while bundles given as "" with length 0 are
    // accepted.
    EXPECT_EQ(tarven_i18n_load("en", 2, nullptr, 4, "", 0, &messages, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "language_code, the bundles and out are required");
    // A null out pointer is refused, and messages keeps its null value.
    EXPECT_EQ(tarven_i18n_load("en", 2, "", 0, "", 0, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(messages, nullptr);
}

TEST(I18nEntries, LookupRefusals) {
    const Messages en = load("en", "", english);
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    int32_t found = 0;
    // A null set, a null key with a length, and null args with a count are each refused, with a
    // message naming that entry's required inputs.
    EXPECT_EQ(tarven_i18n_message(nullptr, "a", 1, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "messages, key and out are required");
    EXPECT_EQ(tarven_i18n_has(en.get(), nullptr, 1, &found, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "messages, key and out_has are required");
    EXPECT_EQ(tarven_i18n_format(en.get(), "a", 1, nullptr, 1, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "messages, key, args and out are required");
    // An argument with null data but length 2 is refused, and out.data stays null, so there is no
    // buffer to free.
    const tarven_view bad_arg[] = {{nullptr, 2}};
    EXPECT_EQ(tarven_i18n_format(en.get(), "a", 1, bad_arg, 1, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(out.data, nullptr);
    // Freeing a null set does nothing.
    tarven_i18n_free(nullptr);
}

}  // namespace
