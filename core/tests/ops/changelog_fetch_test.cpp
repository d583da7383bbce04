// The release-notes fetch through the C entry points: its addresses and
// request, the four result shapes, the built-in brand list when the real one
// cannot be had, the size cap, the brand check, and the cases that end failed
// without a result. Every result is checked with Python's json module.
#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entries/python_json.hpp"
#include "exchange_driver/exchange_driver.hpp"
#include "support/test_host.hpp"

namespace tarven::test {
namespace {

// The update manifest address; the fetch derives every document address beside it, under base.
constexpr std::string_view manifest_url = "https://updates.example.net/store/manifest.json";
constexpr std::string_view base = "https://updates.example.net/store/";
// The brand list and the German feed sit under changelog_feed/ next to the manifest.
const std::string brands_address = std::string(base) + "changelog_feed/brands.json";
const std::string de_feed_address = std::string(base) + "changelog_feed/de.json";

// A valid brand list with two brands, each with its own feed template.
constexpr std::string_view brand_list_document =
    R"({"schema":1,"default":"varro","brands":[{"id":"varro","name":"Varro","feed":"changelog_feed/{lang}.json"},)"
    R"({"id":"quill","name":"Quill","feed":"notes/quill-{lang}.json"}]})";
// The start of the result when the brand list cannot be had: the single built-in brand with
// from_index false, then a note. Each case appends its own reason, a closing quote and a brace.
constexpr std::string_view fallback_head =
    R"({"ok":true,"kind":"brands","brands":{"from_index":false,"default":"varro","brands":[{"id":"varro",)"
    R"("name":"Varro","feed":"changelog_feed/{lang}.json"}]},"note":"Changelog brand list unavailable, so only )"
    R"(Varro's changelog is shown: )";
// A minimal feed with one release, used wherever a readable feed is needed.
constexpr std::string_view small_feed =
    R"({"lang":"de","brand":"varro","groups":[{"label":"Dezember","releases":[{"version":"2.4",)"
    R"("sections":[{"title":"Neu","items":["Schnellere Suche"]}]}]}]})";

// A default string_view gives a view of length zero, which is how the request leaves a field
// unset.
tarven_view view(std::string_view text) { return {text.data(), static_cast<std::uint64_t>(text.size())}; }

// The defaults ask for the German feed beside manifest_url. Tests override single fields with
// designated initializers.
struct FetchRequest {
    std::uint32_t kind = TARVEN_CHANGELOG_FEED;
    std::string_view manifest = manifest_url;
    std::string_view lang = "de";
    std::string_view brand_id = {};
    std::string_view brand_name = {};
    std::string_view brand_feed = {};
    std::string_view user_agent = {};
};

// The text that a host's own reader entries give for the same document, so
// that the fetch's result can be compared with them.
std::string reader_json(bool brand_list, std::string_view document) {
    // The result buffer is freed here, after its text is copied.
    tarven_buffer out{nullptr, 0};
    const int status =
        brand_list ? tarven_changelog_brand_list(document.data(), document.size(), &out, nullptr)
                   : tarven_changelog_folder_json(document.data(), document.size(), nullptr, 0, nullptr, 0, nullptr,
                                                  0, &out, nullptr);
    EXPECT_EQ(status, TARVEN_OK);
    std::string text = out.data != nullptr ? std::string(out.data, out.length) : "";
    tarven_buffer_free(&out);
    return text;
}

// The sentence with which a reader entry refuses a document.
std::string reader_refusal(bool brand_list, std::string_view document) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    const int status =
        brand_list ? tarven_changelog_brand_list(document.data(), document.size(), &out, &error)
                   : tarven_changelog_folder_json(document.data(), document.size(), nullptr, 0, nullptr, 0, nullptr,
                                                  0, &out, &error);
    // Only parse refusals are wanted; the fetch is expected to repeat this sentence as its reason.
    EXPECT_EQ(status, TARVEN_E_PARSE);
    return error.message;
}

class ChangelogFetchTest : public ::testing::Test {
protected:
    // Frees whichever fetch the last create made.
    void TearDown() override { tarven_op_free(op_); }

    // Creates the fetch (freeing any earlier one); the status, with the
    // error message in `message` when given.
    int create(const FetchRequest& request, std::string* message = nullptr) {
        // Any earlier fetch is freed first, so a test can create several in turn. op_ is cleared
        // so that a refused create leaves it null.
        tarven_op_free(op_);
        op_ = nullptr;
        tarven_changelog_fetch_params params{};
        // struct_size is this build's full record size.
        params.struct_size = sizeof params;
        params.kind = request.kind;
        params.manifest_url = view(request.manifest);
        params.lang = view(request.lang);
        params.brand_id = view(request.brand_id);
        params.brand_name = view(request.brand_name);
        params.brand_feed = view(request.brand_feed);
        params.user_agent = view(request.user_agent);
        tarven_error error;
        tarven_error_init(&error);
        const int status = tarven_op_changelog_fetch(host_.context(), &params, &op_, &error);
        if (message != nullptr) *message = error.message;
        return status;
    }

    // Runs the created fetch against `responses`; the last step.
    RecordedStep run(std::initializer_list<Response> responses = {}) {
        // A fresh driver replaces the one from any earlier fetch. Responses are queued in the
        // order the requests should receive them.
        driver_.emplace(op_);
        for (const Response& response : responses) driver_->then(response);
        const RecordedStep last = driver_->run();
        // Every queued response must be consumed, so a fetch that asks fewer times fails the test.
        EXPECT_EQ(driver_->unused_responses(), 0u);
        return last;
    }

    // The result JSON, checked (unless `by_python` is false) to be ASCII JSON
    // in the compact form Python writes; nullopt with the entry's status 13
    // when there is none.
    std::optional<std::string> result(bool by_python = true) {
        tarven_error error;
        tarven_error_init(&error);
        tarven_buffer out{nullptr, 0};
        // Before the end, and after a failure or a cancel, the entry gives TARVEN_E_STATE with a
        // fixed sentence, and nullopt is returned.
        const int status = tarven_op_result_json(op_, &out, &error);
        if (status != TARVEN_OK) {
            EXPECT_EQ(status, TARVEN_E_STATE);
            EXPECT_STREQ(error.message,
                         "the operation has no result yet (or is not an AI chat, Agent or changelog operation)");
            return std::nullopt;
        }
        std::string text(out.data, out.length);
        tarven_buffer_free(&out);
        // Passing false skips the Python comparison, as the 8 MiB body does.
        if (by_python) expect_python_round_trip(text);
        return text;
    }

    const ExchangeDriver& driver() const { return *driver_; }

    TestHost host_;
    tarven_op* op_ = nullptr;
    std::optional<ExchangeDriver> driver_;
};

TEST_F(ChangelogFetchTest, RequestsTheDocumentBesideTheUpdateAddress) {
    struct Case {
        FetchRequest request;
        std::string address;
    };
    // A blank language falls back to en. A brand feed's path is trimmed, and each {lang} in it is
    // replaced by the language.
    const Case cases[] = {
        {{.kind = TARVEN_CHANGELOG_FEED}, de_feed_address},
        {{.kind = TARVEN_CHANGELOG_FEED, .lang = "  "}, std::string(base) + "changelog_feed/en.json"},
        {{.kind = TARVEN_CHANGELOG_BRANDS}, brands_address},
        {{.kind = TARVEN_CHANGELOG_BRAND_FEED, .brand_id = "varro", .brand_name = "Varro",
          .brand_feed = " notes/{lang}/varro-{lang}.json "},
         std::string(base) + "notes/de/varro-de.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_EQ(create(c.request), TARVEN_OK);
        // Only the first step is taken, so the request can be checked before any response.
        ASSERT_EQ(driver_.emplace(op_).next().kind, TARVEN_STEP_HTTP);
        const RecordedStep& step = driver().steps().back();
        EXPECT_EQ(step.method, "GET");
        EXPECT_EQ(step.url, c.address);
        EXPECT_EQ(step.header("Accept"), "application/json");
        // With no user_agent given, the header is TarvenStore/ followed by the library's version.
        EXPECT_EQ(step.header("User-Agent"), std::string("TarvenStore/") + tarven_version());
        // The connect, stall and total limits are all 20 seconds.
        EXPECT_EQ(step.connect_ms, 20000u);
        EXPECT_EQ(step.stall_ms, 20000u);
        EXPECT_EQ(step.total_ms, 20000u);
        EXPECT_EQ(result(), std::nullopt);  // nothing before the end
    }
}

TEST_F(ChangelogFetchTest, ReadsFeedsAndTheBrandList) {
    ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_BRANDS}), TARVEN_OK);
    // The second argument of Response::ok is the chunk size, so the document arrives in pieces and
    // must be put back together.
    EXPECT_EQ(run({Response::ok(brand_list_document, 7)}).kind, TARVEN_STEP_DONE);
    // A successful result wraps exactly what the matching reader entry gives for the same
    // document, with a null note.
    EXPECT_EQ(result(), R"({"ok":true,"kind":"brands","brands":)" + reader_json(true, brand_list_document) +
                            R"(,"note":null})");

    ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_FEED}), TARVEN_OK);
    EXPECT_EQ(run({Response::ok(small_feed, 10)}).kind, TARVEN_STEP_DONE);
    EXPECT_EQ(result(), R"({"ok":true,"kind":"feed","feed":)" + reader_json(false, small_feed) + "}");
}

TEST_F(ChangelogFetchTest, BrandListThatCannotBeHadGivesTheBuiltInListWithANote) {
    // Schema 2 is not read, so this document is refused like any unreadable one.
    const std::string unreadable = R"({"schema":2,"default":"varro","brands":[]})";
    struct Case {
        const char* name;
        std::string_view manifest;
        std::optional<Response> response;
        std::string reason;
    };
    // Without a usable address no request is made. With one, each failure of the request becomes
    // the note's reason.
    const Case cases[] = {
        {"no update address", "  ", std::nullopt,
         "No update address is configured, so the changelog address cannot be derived from it."},
        {"no path", "manifest.json", std::nullopt,
         "The update address 'manifest.json' has no path, so the changelog address cannot be derived from it."},
        {"HTTP 404", manifest_url, Response::status_only(404),
         "The changelog brand list returned HTTP 404 (" + brands_address + ")."},
        {"unreadable", manifest_url, Response::ok(unreadable), reader_refusal(true, unreadable)},
        {"unreachable", manifest_url, Response::no_answer(TARVEN_TRANSFER_CONNECT_FAILED),
         "Could not reach " + brands_address + " (the server refused the connection)."},
        {"dropped", manifest_url, Response::ok(brand_list_document).cut_after(10, TARVEN_TRANSFER_BROKEN, " reset "),
         "Could not reach " + brands_address + " (reset)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_BRANDS, .manifest = c.manifest}), TARVEN_OK);
        if (c.response) {
            EXPECT_EQ(run({*c.response}).kind, TARVEN_STEP_DONE);
        } else {
            EXPECT_EQ(run().kind, TARVEN_STEP_DONE);
        }
        // A request is made only in the cases that supply a response.
        EXPECT_EQ(driver().requests().size(), c.response ? 1u : 0u);
        // Every case still ends done with ok true and the built-in list; only the reason differs.
        EXPECT_EQ(result(), std::string(fallback_head) + c.reason + "\"}");
    }
}

TEST_F(ChangelogFetchTest, FeedThatCannotBeHadIsNotOk) {
    const std::string no_releases = R"({"groups":[]})";
    struct Case {
        const char* name;
        FetchRequest request;
        std::optional<Response> response;
        std::string message;
    };
    // Unlike the brand list, a feed that cannot be had gives ok false, with the reason as its
    // message.
    const Case cases[] = {
        {"HTTP 404", {}, Response::status_only(404),
         "The changelog address returned HTTP 404 (" + de_feed_address + ")."},
        {"unreadable", {}, Response::ok(no_releases), reader_refusal(false, no_releases)},
        {"timed out", {}, Response::no_answer(TARVEN_TRANSFER_TIMED_OUT),
         "Could not reach " + de_feed_address + " (the server did not answer in time)."},
        {"no update address", {.manifest = ""}, std::nullopt,
         "No update address is configured, so the changelog address cannot be derived from it."},
        {"feed path not beside the update address",
         {.kind = TARVEN_CHANGELOG_BRAND_FEED, .brand_id = "quill", .brand_name = "Quill",
          .brand_feed = "notes/../../x.json"},
         std::nullopt,
         "The changelog brand list gives Quill the feed 'notes/../../x.json', which is not a path beside the "
         "update address."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(create(c.request), TARVEN_OK);
        if (c.response) {
            EXPECT_EQ(run({*c.response}).kind, TARVEN_STEP_DONE);
        } else {
            EXPECT_EQ(run().kind, TARVEN_STEP_DONE);
        }
        // A brand feed path that climbs out with .. is turned away before any request, like a
        // missing address.
        EXPECT_EQ(driver().requests().size(), c.response ? 1u : 0u);
        std::string expected = R"({"ok":false,"message":")" + c.message + "\"}";
        EXPECT_EQ(result(), expected);
    }
}

TEST_F(ChangelogFetchTest, BodyIsCappedAtEightMebibytes) {
    for (const std::size_t extra : {0, 1}) {
        SCOPED_TRACE(extra);
        ASSERT_EQ(create({}), TARVEN_OK);
        // A feed whose message pads it to the cap, or one byte past it.
        std::string feed = R"({"groups":[],"message":")";
        // The length makes the whole document exactly 8388608 + extra bytes: the prefix, the x's,
        // then the two closing characters.
        feed.append(8388608 + extra - feed.size() - 2, 'x');
        feed += "\"}";
        // Chunks of 1 MiB, so the body one byte over the cap takes 9 chunks and only the last
        // holds the extra byte.
        Response response = Response::ok(feed, 1 << 20);
        EXPECT_EQ(run({response}).kind, TARVEN_STEP_DONE);
        // The Python check is skipped for the 8 MiB feed and kept for the short refusal.
        const std::optional<std::string> json = result(extra != 0);
        ASSERT_TRUE(json.has_value());
        if (extra == 0) {
            EXPECT_EQ(json->rfind(R"({"ok":true,"kind":"feed","feed":{)", 0), 0u) << json->substr(0, 200);
        } else {
            EXPECT_EQ(*json, R"({"ok":false,"message":"The changelog address is larger than 8388608 bytes ()" +
                                 de_feed_address + R"()."})");
            // The transfer is stopped at the chunk that would cross the cap.
            const std::vector<int> flows = driver().requests().at(0).data_flows;
            EXPECT_EQ(flows.back(), TARVEN_FLOW_STOP);
            // Eight full chunks are accepted; the ninth, holding the single extra byte, is
            // stopped.
            EXPECT_EQ(flows.size(), 9u);
        }
    }
}

TEST_F(ChangelogFetchTest, BrandFeedMustBeThatBrands) {
    const FetchRequest varro{.kind = TARVEN_CHANGELOG_BRAND_FEED, .brand_id = "varro", .brand_name = "Varro",
                             .brand_feed = "notes/varro-{lang}.json"};
    const std::string address = std::string(base) + "notes/varro-de.json";

    ASSERT_EQ(create(varro), TARVEN_OK);
    // The feed's brand is trimmed and compared without case. ' Quill ' does not match Varro, and
    // the refusal names the brand by brand_name.
    EXPECT_EQ(run({Response::ok(R"({"brand":" Quill ","groups":[],"message":"Nothing yet."})")}).kind,
              TARVEN_STEP_DONE);
    EXPECT_EQ(result(), R"({"ok":false,"message":"The changelog feed at )" + address +
                            R"( is for 'Quill', not for Varro."})");

    // A missing brand member and a brand differing only in case both pass.
    for (std::string_view brand_member : {"", R"("brand":"VARRO",)"}) {
        SCOPED_TRACE(std::string(brand_member));
        const std::string feed = "{" + std::string(brand_member) + R"("groups":[],"message":"Nothing yet."})";
        ASSERT_EQ(create(varro), TARVEN_OK);
        EXPECT_EQ(run({Response::ok(feed)}).kind, TARVEN_STEP_DONE);
        EXPECT_EQ(result(), R"({"ok":true,"kind":"feed","feed":)" + reader_json(false, feed) + "}");
    }

    // A feed of a language is not checked against any brand.
    ASSERT_EQ(create({}), TARVEN_OK);
    EXPECT_EQ(run({Response::ok(R"({"brand":"quill","groups":[],"message":"Nothing yet."})")}).kind,
              TARVEN_STEP_DONE);
    // Only the start is checked, since the point is that no brand check is made.
    EXPECT_EQ(result()->rfind(R"({"ok":true,"kind":"feed")", 0), 0u);
}

TEST_F(ChangelogFetchTest, NoteAndMessageAreAsciiJsonStrings) {
    // An update address without a '/' whose text holds a tab, a line feed, a
    // carriage return, another control character, an e with an accent and a
    // character beyond the first 65536.
    const std::string address = "caf\xc3\xa9\t\x01\r\n\xf0\x9f\x98\x80.json";
    const std::string reason =
        "The update address '" + address + "' has no path, so the changelog address cannot be derived from it.";
    const std::string escaped = R"(caf\u00e9\t\u0001\r\n\ud83d\ude00.json)";
    const std::string escaped_reason =
        "The update address '" + escaped + "' has no path, so the changelog address cannot be derived from it.";

    ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_BRANDS, .manifest = address}), TARVEN_OK);
    EXPECT_EQ(run().kind, TARVEN_STEP_DONE);
    const std::optional<std::string> brands = result();
    EXPECT_EQ(brands, std::string(fallback_head) + escaped_reason + "\"}");
    // Python decodes the note back to the original text, showing that the escaping loses nothing.
    EXPECT_EQ(run_python_script("import json,sys\nsys.stdout.buffer.write(json.loads(sys.stdin.read())['note']"
                                ".encode('utf-8'))",
                                brands.value_or("")),
              "Changelog brand list unavailable, so only Varro's changelog is shown: " + reason);

    // The feed gives the same escaped reason, as its message with ok false.
    ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_FEED, .manifest = address}), TARVEN_OK);
    EXPECT_EQ(run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(result(), R"({"ok":false,"message":")" + escaped_reason + "\"}");
}

TEST_F(ChangelogFetchTest, EndsFailedWithoutAResult) {
    // Plain http is refused, even for a loopback address.
    ASSERT_EQ(create({.manifest = "http://127.0.0.1/store/manifest.json"}), TARVEN_OK);
    RecordedStep last = run();
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    // The refusal names the derived feed address, not the manifest.
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(last.message, "Refusing to fetch the changelog over non-HTTPS URL: "
                            "http://127.0.0.1/store/changelog_feed/de.json (only https:// is allowed)");
    EXPECT_EQ(result(), std::nullopt);

    ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_BRANDS}), TARVEN_OK);
    Response cancelled_midway = Response::ok(brand_list_document, 8);
    // Cancels from inside the transfer once a chunk has arrived.
    cancelled_midway.after_chunk = [](tarven_op* handle, std::size_t) { tarven_op_cancel(handle); };
    last = run({cancelled_midway});
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(last.message, "Changelog fetch from " + brands_address + " was cancelled.");
    EXPECT_EQ(result(), std::nullopt);

    // Even a result settled at creation is withdrawn by a cancel.
    ASSERT_EQ(create({.kind = TARVEN_CHANGELOG_BRANDS, .manifest = ""}), TARVEN_OK);
    // An empty manifest settles the fallback result at creation, yet a cancel before the first
    // step still makes the run end failed.
    tarven_op_cancel(op_);
    last = run();
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(result(), std::nullopt);

    ASSERT_EQ(create({}), TARVEN_OK);
    // A response declaring a gzip content encoding is refused rather than read.
    last = run({Response::ok(small_feed).header("Content-Encoding", "gzip")});
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(result(), std::nullopt);

    ASSERT_EQ(create({}), TARVEN_OK);
    // A redirect, here to a plain http address, fails the fetch with the redirect code.
    last = run({Response::status_only(302).header("Location", "http://updates.example.net/x.json")});
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REDIRECT);
    EXPECT_EQ(result(), std::nullopt);
}

TEST_F(ChangelogFetchTest, RefusedParameters) {
    struct Case {
        FetchRequest request;
        const char* message;
    };
    // Kinds 0 and 4 are both refused.
    const Case cases[] = {
        {{.kind = 0}, "kind must be one of TARVEN_CHANGELOG_*"},
        {{.kind = 4}, "kind must be one of TARVEN_CHANGELOG_*"},
        // The user agent is looked at before the kind.
        {{.kind = 4, .user_agent = "tab\there"}, "user_agent must be printable ASCII of at most 128 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string message;
        EXPECT_EQ(create(c.request, &message), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(message, c.message);
        // A refused create leaves no handle behind.
        EXPECT_EQ(op_, nullptr);
    }
}

}  // namespace
}  // namespace tarven::test
