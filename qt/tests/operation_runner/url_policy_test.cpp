/*
 * Checks the host's URL policy. is_url_allowed must let https reach any host, let plain http reach
 * only this computer's loopback names, and refuse the refused server address in every spelling
 * libcurl would connect to. The helpers url_host_view and split_url_scheme must return the host
 * and scheme these cases pin down.
 */
#include <gtest/gtest.h>

#include "qt/host/url_policy.hpp"

namespace {

using namespace tarven::host::detail;

// The https scheme matches in any case, but "HTTP" in capitals is refused. Userinfo, an unclosed
// bracket, a missing scheme or an empty scheme all make a URL fail, even when the host is
// loopback.
TEST(UrlPolicy, AllowsHttpsAnywhereAndPlainHttpOnlyToThisComputer) {
    // Built from the constant itself, so these cases follow it if it changes; neither scheme may
    // reach it.
    const std::string refused_https = "https://" + std::string(refused_server_address) + "/m.json";
    const std::string refused_http = "http://" + std::string(refused_server_address) + "/m.json";
    const struct {
        std::string url;
        bool allowed;
    } cases[] = {
        {"https://updates.example.net/m.json", true},
        {"HTTPS://h/", true},
        {"http://localhost:8080/x", true},
        {"http://LOCALHOST/", true},
        {"http://127.0.0.1/", true},
        {"http://[::1]:9/", true},
        {"http://[::1]", true},
        {"ftp://127.0.0.1/", false},
        {"http://example.org/", false},
        {"HTTP://127.0.0.1/", false},
        {"http://127.0.0.2/", false},
        {"http://localhost.evil/", false},
        {"http://user@127.0.0.1/", false},
        {"http://[::1/", false},
        {"127.0.0.1/x", false},
        {"://127.0.0.1/", false},
        {refused_https, false},
        {refused_http, false},
    };
    // The URL goes into the failure message, so a failing run names the case that broke.
    for (const auto& c : cases) EXPECT_EQ(is_url_allowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(refused_server_address.size(), 13u);
}

// libcurl connects to the same host whatever the spelling, so each is refused.
TEST(UrlPolicy, RefusesEveryOtherSpellingOfTheRefusedAddress) {
    const char* const spellings[] = {
        "203.0.113.177.",
        "203.0.113.177..",
        "0313.0.113.177",
        "0xcb.0.113.177",
        "3405803953",
        "203.0.29105",
        "203.29105",
        "[::ffff:203.0.113.177]",
        "[::FFFF:cb00:71b1]",
        "[0:0:0:0:0:ffff:203.0.113.177]",
        "[::ffff:203.0.113.177%25eth0]",
        "203%2e0.113.177",
        "user@203.0.113.177",
        "u:p@203.0.113.177:8443",
    };
    for (const char* host : spellings) {
        // Every spelling is tried with each scheme, capitals included, so the refusal cannot hang
        // on the scheme.
        for (const char* scheme : {"https", "HTTPS", "http"}) {
            const std::string url = std::string(scheme) + "://" + host + "/m.json";
            EXPECT_FALSE(is_url_allowed(url)) << url;
        }
    }
    // Neighbours stay reachable.
    for (const char* url : {"https://203.0.113.178/", "https://[::203.0.113.177]/", "https://[::ffff:203.0.113.178]/",
                            "https://203.0.113.177.example.net/", "https://example.net/203.0.113.177"})
        EXPECT_TRUE(is_url_allowed(url)) << url;
}

TEST(UrlPolicy, HostViews) {
    // The host view ends at the port, the query or the fragment, whichever comes first, and an
    // IPv6 host keeps its brackets.
    EXPECT_EQ(url_host_view("https://a.b:443/x?y#z"), "a.b");
    EXPECT_EQ(url_host_view("https://a.b?y"), "a.b");
    EXPECT_EQ(url_host_view("http://[::1]:80/"), "[::1]");
    // With userinfo before the host, the view is empty rather than the part after the '@'.
    EXPECT_EQ(url_host_view("http://u:p@h/"), "");
    // The scheme is everything before "://", so a colon inside it stays; a URL without "://" gives
    // no scheme at all.
    EXPECT_EQ(split_url_scheme("x:y://z"), "x:y");
    EXPECT_EQ(split_url_scheme("mailto:a@b"), std::nullopt);
}

}  // namespace
