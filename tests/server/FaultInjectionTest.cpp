// A hostile server on demand: fault rules from the command line and from "/_control/fault".
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "ServerProcess.h"

namespace servertest {
namespace {

using nlohmann::json;

// One server process serves the whole suite, and its fault rules are state that the tests share. A
// test posts a spec, sends requests that match or miss its patterns, and checks what arrives;
// TearDown posts an empty spec so that no rule reaches the next test.
class FaultInjectionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new ServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    // A fatal failure here skips the test body, so a server that did not start is reported with
    // its own error output and no test runs against it.
    void SetUp() override { ASSERT_TRUE(server_->Started()) << server_->Stderr(); }
    void TearDown() override { SetFaults(""); }

    // Returns the HTTP status, or -1 when no reply came, so a lost connection can match neither
    // the 200 nor the 400 that callers expect.
    static int SetFaults(const std::string& spec) {
        auto res = server_->Http()->Post("/_control/fault", spec, "text/plain");
        return res ? res->status : -1;
    }
    // Takes the base client so that plain and TLS connections share one request. A token is
    // fetched on each call, so a rule on the token path would affect this helper too.
    static httplib::Result Config(httplib::ClientImpl& client) {
        return client.Get(Api("Common/GetConfigSettings"), {{"Authorization", "bearer " + server_->Token()}});
    }

    static ServerProcess* server_;
};

ServerProcess* FaultInjectionTest::server_ = nullptr;

TEST_F(FaultInjectionTest, EachKindShapesTheReply) {
    struct Case {
        const char* kind;
        bool reply;  // whether an HTTP reply arrives at all
        int status;
        const char* body;  // exact body, or nullptr to check `parses`
        bool parses;
    };
    // For "drop" and "truncate" the client reports an error and no response, so their status, body
    // and parses values are never read.
    const Case cases[] = {
        {"status:503", true, 503, "fault: status 503", false},
        {"malformed", true, 200, nullptr, false},
        {"null", true, 200, "null", true},
        {"empty", true, 200, "", false},
        {"drop", false, 0, nullptr, false},
        {"truncate", false, 0, nullptr, false},
        {"records:3", true, 200, "[{},{},{}]", true},
        {"records:0", true, 200, "[]", true},
        {"object", true, 200, "{}", true},
        {"message", true, 200, R"({"Message":"fault: a record with only a Message"})", true},
        {"numbers", true, 200, "[1,2]", true},
        {"nulls", true, 200, "[null,null]", true},
        {"lists", true, 200, "[[]]", true},
        {"nested:3", true, 200, "[[[]]]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A rule is a path pattern, "=", then a kind with an optional argument. The "$" ties the
        // pattern to the end of the path: "GetConfigSettings$=status:503" faults the settings call
        // only.
        ASSERT_EQ(SetFaults(std::string("GetConfigSettings$=") + c.kind), 200);
        for (bool tls : {false, true}) {
            std::unique_ptr<httplib::ClientImpl> client;
            if (tls) {
                client = server_->Https();
            } else {
                client = server_->Http();
            }
            auto res = Config(*client);
            ASSERT_EQ(static_cast<bool>(res), c.reply);
            // Without a reply the result holds no response, and reading its status or body below
            // would be invalid.
            if (!c.reply) continue;
            EXPECT_EQ(res->status, c.status);
            if (c.body != nullptr) {
                EXPECT_EQ(res->body, c.body);
            }
            // accept only tests the syntax and does not throw. An empty body is not JSON, while
            // the bare word null is.
            EXPECT_EQ(json::accept(res->body), c.parses);
        }
    }

    ASSERT_EQ(SetFaults("GetConfigSettings$=html"), 200);
    auto html = Config(*server_->Http());
    ASSERT_TRUE(html);
    EXPECT_EQ(html->status, 200);
    // Only the start is compared, so a charset after the media type is allowed.
    EXPECT_EQ(html->get_header_value("Content-Type").rfind("text/html", 0), 0u);
    EXPECT_FALSE(json::accept(html->body));

    ASSERT_EQ(SetFaults("GetConfigSettings$=huge:100000"), 200);
    auto huge = Config(*server_->Http());
    ASSERT_TRUE(huge);
    // The size counts the whole body, including the quotes that make it a JSON string.
    EXPECT_EQ(huge->body.size(), 100000u);
    EXPECT_TRUE(json::parse(huge->body).is_string());
}

// Bundles whose one scene no tablet could build: a zip that stays small whatever the scene holds.
TEST_F(FaultInjectionTest, BundleKindsServeAZipOfOneHostileScene) {
    for (const char* kind : {"deep-scene:13400", "many-objects:700000", "big-scene:40000000"}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(SetFaults(std::string("^/files/bundles/=") + kind), 200);
        auto res = server_->Http()->Get("/files/bundles/diver.bundle");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        // These four bytes open a zip's first local file header. Entry names are stored
        // uncompressed, so the next check can find the scene's name in the raw body.
        EXPECT_EQ(res->body.substr(0, 4), std::string("PK\x03\x04"));
        EXPECT_NE(res->body.find("scenes/Hostile.json"), std::string::npos);
        EXPECT_LT(res->body.size(), 1u << 20);
    }
}

TEST_F(FaultInjectionTest, RedirectHttpSendsTheSamePathToThePlainListener) {
    ASSERT_EQ(SetFaults("GetConfigSettings$=redirect-http"), 200);
    // The client does not follow redirects unless told to, so the 302 itself can be examined. The
    // Location must keep the query and change to the plain listener's port.
    auto res = server_->Https()->Get(Api("Common/GetConfigSettings?x=1"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 302);
    EXPECT_EQ(res->get_header_value("Location"), "http://localhost:" + std::to_string(server_->HttpPort()) +
                                                     Api("Common/GetConfigSettings?x=1"));
}

// A reply that announces far more than it sends, then holds the line without a byte.
TEST_F(FaultInjectionTest, ClaimAnnouncesMoreThanItSends) {
    ASSERT_EQ(SetFaults("^/files/bundles/=claim:536870912"), 200);
    auto client = server_->Http();
    // The server goes silent without closing, so this one-second read timeout is what ends the
    // request, well inside the ten-second limit below.
    client->set_read_timeout(1, 0);
    std::string length;
    size_t received = 0;
    const auto start = std::chrono::steady_clock::now();
    // The body goes through a receiver because the request ends in an error and gives back no
    // response; the header and the byte count must be captured on the way.
    auto res = client->Get(
        "/files/bundles/diver.bundle",
        [&](const httplib::Response& r) {
            length = r.get_header_value("Content-Length");
            return true;
        },
        [&](const char*, size_t n) {
            received += n;
            return true;
        });
    EXPECT_FALSE(res) << "the body never ends";
    EXPECT_EQ(length, "536870912");
    EXPECT_GT(received, 0u);
    EXPECT_LT(received, 1u << 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(FaultInjectionTest, RulesMatchByPathAndClearOnAnEmptySpec) {
    // Two rules in one spec, split by ";". The space after it does not become part of the second
    // pattern, yet the control endpoint must later return the spec exactly as posted.
    ASSERT_EQ(SetFaults("/api/token$=status:500; IsSchoolExists=null"), 200);
    // The token call now gets a 500, so the helper has no token to return.
    EXPECT_TRUE(server_->Token().empty());
    auto school = server_->Http()->Get(Api("School/IsSchoolExists?schoolName=Demo%20School"));
    ASSERT_TRUE(school);
    EXPECT_EQ(school->body, "null");
    // A path the rules do not name is untouched.
    auto other = server_->Http()->Get(
        Api("Account/IsSchoolUserExistsNew?schoolName=Demo%20School&MACAddress=d&userName=student%20one"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200);
    // Test endpoints are never faulted.
    auto echo = server_->Http()->Get("/_test/echo?token=1");
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->status, 200);

    auto current = server_->Http()->Get("/_control/fault");
    ASSERT_TRUE(current);
    EXPECT_EQ(current->body, "/api/token$=status:500; IsSchoolExists=null");

    ASSERT_EQ(SetFaults(""), 200);
    EXPECT_FALSE(server_->Token().empty());
}

TEST_F(FaultInjectionTest, DelayAddsToTheRuleThatDecides) {
    // Both rules match the same path. The delay does not settle the reply, so the search goes on
    // to the status rule: the client waits 300 ms and then gets the 502.
    ASSERT_EQ(SetFaults("IsSchoolExists=delay:300;IsSchoolExists=status:502"), 200);
    auto start = std::chrono::steady_clock::now();
    auto res = server_->Http()->Get(Api("School/IsSchoolExists?schoolName=Demo%20School"));
    ASSERT_TRUE(res);
    // Only a lower bound is checked, because a busy machine may take longer but must never answer
    // sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(res->status, 502);
}

TEST_F(FaultInjectionTest, SlowPacesTheWholeReply) {
    auto plain = Config(*server_->Http());
    ASSERT_TRUE(plain);
    ASSERT_EQ(SetFaults("GetConfigSettings$=slow:2048"), 200);
    auto start = std::chrono::steady_clock::now();
    auto slow = Config(*server_->Http());
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->status, 200);
    EXPECT_EQ(slow->body, plain->body);
    EXPECT_EQ(slow->get_header_value("Content-Type"), plain->get_header_value("Content-Type"));
    // The paced reply must carry the original type once, not gain a second header.
    EXPECT_EQ(slow->get_header_value_count("Content-Type"), 1u);
    // 100-byte slices every 50 ms.
    const auto slices = static_cast<long>(plain->body.size() / 102);
    // 2048 bytes a second is about 102 bytes every 50 ms. A body of 1020 bytes gives 10 slices and
    // so at least 500 ms; integer division drops a partial slice, which keeps the bound from being
    // too strict.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50 * slices));

    // Below 20 bytes a second, a byte at a time.
    ASSERT_EQ(SetFaults("GetConfigSettings$=slow:4"), 200);
    auto client = server_->Http();
    // At 4 bytes a second a byte is due about every 250 ms, so two seconds without one means the
    // reply has really stalled.
    client->set_read_timeout(2, 0);
    size_t received = 0;
    const auto trickle = std::chrono::steady_clock::now();
    client->Get(
        Api("Common/GetConfigSettings"), {{"Authorization", "bearer " + server_->Token()}},
        [&](const httplib::Response&) { return true; },
        [&](const char*, size_t n) {
            received += n;
            // Returning false cancels the transfer, but this is only asked when data arrives. With
            // bytes 250 ms apart, the first one after 1100 ms comes near 1250 ms, making about
            // five or six in all; the limits of 3 and 7 leave room for timing.
            return std::chrono::steady_clock::now() - trickle < std::chrono::milliseconds(1100);
        });
    EXPECT_GE(received, 3u);
    EXPECT_LE(received, 7u);
}

TEST_F(FaultInjectionTest, BadSpecIsRefusedAndTheOldPlanKept) {
    ASSERT_EQ(SetFaults("IsSchoolExists=status:500"), 200);
    // The list covers a missing kind, an empty pattern, a pattern that does not compile, unknown
    // kinds, arguments missing or out of range, and arguments given to kinds that take none.
    for (auto bad :
         {"IsSchoolExists", "=status:500", "x=status", "x=status:99", "x=bogus", "x=null:3", "(=null",
          "x=huge:99999999999", "x=delay:-1", "x=slow", "x=slow:0", "x=records", "x=records:20000001",
          "x=object:1", "x=nested:0", "x=redirect-http:1", "x=deep-scene:1000001"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(SetFaults(bad), 400);
    }
    // The rule set before the loop must still answer with 500, which shows that a refused spec
    // neither replaces nor clears the active one.
    auto res = server_->Http()->Get(Api("School/IsSchoolExists?schoolName=Demo%20School"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
}

TEST(FaultFlagTest, FaultGivenAtStartAppliesToApiAndFiles) {
    // Repeated flags add rules instead of replacing each other. "bundles/" is not anchored, so it
    // matches anywhere in a path, but the icon's path does not contain it.
    ServerProcess server({"--fault", "GetConfigSettings=status:503", "--fault", "bundles/=status:404"});
    ASSERT_TRUE(server.Started()) << server.Stderr();
    auto res =
        server.Http()->Get(Api("Common/GetConfigSettings"), {{"Authorization", "bearer " + server.Token()}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    auto icon = server.Http()->Get("/files/icons/physics.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->status, 200);
    auto bundle = server.Http()->Get("/files/bundles/anything.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 404);
}

TEST(FaultFlagTest, BadFaultFlagStopsTheStart) {
    ServerProcess server({"--fault", "x=explode"});
    EXPECT_FALSE(server.Started());
    // A bad rule ends the process with exit code 1 before it serves; it is not skipped with a
    // warning.
    EXPECT_EQ(server.Stop(), 1);
    EXPECT_NE(server.Stderr().find("unknown kind \"explode\""), std::string::npos) << server.Stderr();
}

}  // namespace
}  // namespace servertest
