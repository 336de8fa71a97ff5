/*
 * Pins down the text handling of Url by table and by example: escaping and its reverse, query
 * building, path splitting and address parsing. The calls are pure text work, so the tests need no
 * server and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace engine {
namespace {

// Each row is read both ways, so escaping must lose nothing: what EscapeDataString writes,
// Unescape has to turn back into the same bytes.
TEST(UrlTest, EscapeDataStringKeepsOnlyUnreserved) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // The row with a zero byte gives its length, 5, because a string built from the bare literal
    // would stop at "nul".
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Ann Lee & Co", "Ann%20Lee%20%26%20Co"},
        {"a+b=c?d/e#f", "a%2Bb%3Dc%3Fd%2Fe%23f"},
        {"100%", "100%25"},
        {"M\xC3\xBCller", "M%C3%BCller"},  // UTF-8 bytes, upper-case hex
        {std::string("nul\0x", 5), "nul%00x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Url::EscapeDataString(c.text), c.escaped) << c.text;
        EXPECT_EQ(Url::Unescape(c.escaped), c.text) << c.escaped;
    }
}

TEST(UrlTest, UnescapeLeavesBrokenSequencesAndPlusAlone) {
    EXPECT_EQ(Url::Unescape("a+b"), "a+b");
    EXPECT_EQ(Url::Unescape("%4"), "%4");
    // The bad "%zz" stays as it is and decoding goes on after it, so "%41" still becomes "A".
    EXPECT_EQ(Url::Unescape("%zz%41"), "%zzA");
    EXPECT_EQ(Url::Unescape("%e2%82%ac"), "\xE2\x82\xAC");
}

TEST(UrlTest, BuildQueryKeepsOrderAndEscapesEveryValue) {
    EXPECT_EQ(Url::BuildQuery({{"schoolName", "St Mary's"}, {"MACAddress", "ab:cd"}, {"userName", "a&b=c"}}),
              "schoolName=St%20Mary%27s&MACAddress=ab%3Acd&userName=a%26b%3Dc");
    EXPECT_EQ(Url::BuildQuery({}), "");
    EXPECT_EQ(Url::BuildQuery({{"empty", ""}}), "empty=");
}

TEST(UrlTest, SplitPathKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Url::SplitPath("https://host/a/b/c"), (Pieces{"https:", "", "host", "a", "b", "c"}));
    // The scheme and the empty piece between the two slashes count too: "scheme:" is 0, "" is 1,
    // "host" is 2, so "p3" is 5.
    EXPECT_EQ(Url::SplitPath("scheme://host/p1/p2/p3/p4")[5], "p3");
    EXPECT_EQ(Url::SplitPath("scheme://host/a/"), (Pieces{"scheme:", "", "host", "a", ""}));
    EXPECT_EQ(Url::SplitPath(""), (Pieces{""}));
    EXPECT_EQ(Url::SplitPath("no-slash"), (Pieces{"no-slash"}));
}

TEST(UrlTest, ParseSplitsAddressIntoParts) {
    struct Case {
        std::string text;
        std::string scheme, host;
        int port;
        std::string path, query;
    };
    // A missing port comes from the scheme, 443 or 80, and is 0 for ftp. The scheme is lowered but
    // the host keeps its case; fragment, user part and IPv6 brackets are dropped.
    const Case cases[] = {
        {"https://api.example.test/", "https", "api.example.test", 443, "/", ""},
        {"http://api.example.test:90/token", "http", "api.example.test", 90, "/token", ""},
        {"HTTP://Host/a/b?x=1&y=%20#frag", "http", "Host", 80, "/a/b", "x=1&y=%20"},
        {"https://host?q", "https", "host", 443, "/", "q"},
        {"http://user:pw@host:8080/p", "http", "host", 8080, "/p", ""},
        {"http://[::1]:8443/v6", "http", "::1", 8443, "/v6", ""},
        {"ftp://files.test/x", "ftp", "files.test", 0, "/x", ""},
    };
    for (const auto& c : cases) {
        auto url = Url::Parse(c.text);
        ASSERT_TRUE(url.has_value()) << c.text;
        EXPECT_EQ(url->scheme, c.scheme) << c.text;
        EXPECT_EQ(url->host, c.host) << c.text;
        EXPECT_EQ(url->port, c.port) << c.text;
        EXPECT_EQ(url->path, c.path) << c.text;
        EXPECT_EQ(url->query, c.query) << c.text;
    }
}

TEST(UrlTest, ParseRefusesTextThatIsNoAddress) {
    for (const char* text : {"", "host/path", "://host", "http://", "http://host:99999/", "http://host:8a/",
                             "http://[::1/", "ht tp://host/"}) {
        EXPECT_FALSE(Url::Parse(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine
