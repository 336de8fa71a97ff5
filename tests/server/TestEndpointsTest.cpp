// The "/_test/" endpoints that the HTTP client's tests are built on, on both listeners.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "ServerProcess.h"

namespace servertest {
namespace {

using nlohmann::json;

class TestEndpointsTest : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() { server_ = new ServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server_->Started()) << server_->Stderr(); }

    std::unique_ptr<httplib::ClientImpl> Client() const {
        if (std::string(GetParam()) == "https") {
            auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", server_->HttpsPort());
            c->enable_server_certificate_verification(false);
            c->set_read_timeout(10);
            c->set_url_encode(false);
            return c;
        }
        auto c = std::make_unique<httplib::ClientImpl>("127.0.0.1", server_->HttpPort());
        c->set_read_timeout(10);
        c->set_url_encode(false);
        return c;
    }

    static ServerProcess* server_;
};

ServerProcess* TestEndpointsTest::server_ = nullptr;

TEST_P(TestEndpointsTest, EchoGivesBackTheRequest) {
    auto client = Client();
    auto get = client->Get("/_test/echo?name=lee%20%26%20sam&x=1%2B1&plus=a+b", {{"X-Probe", "Yes"}});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    json echo = json::parse(get->body);
    EXPECT_EQ(echo["method"], "GET");
    EXPECT_EQ(echo["path"], "/_test/echo");
    EXPECT_EQ(echo["query"], (json{{"name", "lee & sam"}, {"x", "1+1"}, {"plus", "a b"}}));
    EXPECT_EQ(echo["headers"]["x-probe"], "Yes");
    EXPECT_FALSE(echo["headers"].contains("remote_addr"));
    EXPECT_EQ(echo["form"], json::object());
    EXPECT_EQ(echo["body"], "");

    auto post = client->Post("/_test/echo", "grant_type=password&username=a%20b&password=p%26q",
                             "application/x-www-form-urlencoded");
    ASSERT_TRUE(post);
    json posted = json::parse(post->body);
    EXPECT_EQ(posted["method"], "POST");
    EXPECT_EQ(posted["form"], (json{{"grant_type", "password"}, {"username", "a b"}, {"password", "p&q"}}));
    EXPECT_EQ(posted["body"], "grant_type=password&username=a%20b&password=p%26q");
    EXPECT_EQ(posted["headers"]["content-type"], "application/x-www-form-urlencoded");

    auto raw = client->Post("/_test/echo", "{\"a\":1}", "application/json");
    ASSERT_TRUE(raw);
    EXPECT_EQ(json::parse(raw->body)["form"], json::object());

    auto head = client->Head("/_test/echo");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
    EXPECT_GT(std::stoul(head->get_header_value("Content-Length")), 0u);
}

TEST_P(TestEndpointsTest, StatusEndpointAnswersTheCode) {
    auto client = Client();
    for (int code : {200, 204, 301, 401, 404, 500, 503}) {
        SCOPED_TRACE(code);
        auto res = client->Get("/_test/status/" + std::to_string(code));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, code);
        if (code != 204 && code != 301) {
            EXPECT_EQ(res->body, "status " + std::to_string(code));
        }
    }
    auto bad = client->Get("/_test/status/99");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
}

TEST_P(TestEndpointsTest, DelayWaitsBeforeAnswering) {
    auto client = Client();
    auto start = std::chrono::steady_clock::now();
    auto res = client->Get("/_test/delay/300");
    auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "ok");
    EXPECT_GE(waited, std::chrono::milliseconds(300));
}

TEST_P(TestEndpointsTest, DropAndTruncateCutTheConnection) {
    auto client = Client();
    auto dropped = client->Get("/_test/drop");
    EXPECT_FALSE(dropped);

    auto truncated = client->Get("/_test/truncate/1000");
    EXPECT_FALSE(truncated) << "a short body must not pass as a whole reply";

    // After a cut the same client still works on a new connection.
    auto again = client->Get("/_test/status/200");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
}

TEST_P(TestEndpointsTest, BytesFollowThePatternAndHonourRanges) {
    auto client = Client();
    const size_t n = 3 * 1024 * 1024 + 17;
    auto res = client->Get("/_test/bytes/" + std::to_string(n));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    ASSERT_EQ(res->body.size(), n);
    size_t wrong = 0;
    for (size_t i = 0; i < n; ++i) wrong += static_cast<unsigned char>(res->body[i]) != i % 251;
    EXPECT_EQ(wrong, 0u);

    auto range = client->Get("/_test/bytes/1000", {{"Range", "bytes=500-509"}});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->status, 206);
    ASSERT_EQ(range->body.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(static_cast<unsigned char>(range->body[i]), (500 + i) % 251);

    auto head = client->Head("/_test/bytes/52428800");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->get_header_value("Content-Length"), "52428800");

    auto zero = client->Get("/_test/bytes/0");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->status, 200);
    EXPECT_TRUE(zero->body.empty());
}

INSTANTIATE_TEST_SUITE_P(BothListeners, TestEndpointsTest, ::testing::Values("http", "https"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace servertest
