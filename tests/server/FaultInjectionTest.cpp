// A hostile server on demand: fault rules from the command line and from "/_control/fault".
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "ServerProcess.h"

namespace servertest {
namespace {

using nlohmann::json;

class FaultInjectionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new ServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server_->Started()) << server_->Stderr(); }
    void TearDown() override { SetFaults(""); }

    static int SetFaults(const std::string& spec) {
        auto res = server_->Http()->Post("/_control/fault", spec, "text/plain");
        return res ? res->status : -1;
    }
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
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
            if (!c.reply) continue;
            EXPECT_EQ(res->status, c.status);
            if (c.body != nullptr) {
                EXPECT_EQ(res->body, c.body);
            }
            EXPECT_EQ(json::accept(res->body), c.parses);
        }
    }

    ASSERT_EQ(SetFaults("GetConfigSettings$=html"), 200);
    auto html = Config(*server_->Http());
    ASSERT_TRUE(html);
    EXPECT_EQ(html->status, 200);
    EXPECT_EQ(html->get_header_value("Content-Type").rfind("text/html", 0), 0u);
    EXPECT_FALSE(json::accept(html->body));

    ASSERT_EQ(SetFaults("GetConfigSettings$=huge:100000"), 200);
    auto huge = Config(*server_->Http());
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->body.size(), 100000u);
    EXPECT_TRUE(json::parse(huge->body).is_string());
}

TEST_F(FaultInjectionTest, RulesMatchByPathAndClearOnAnEmptySpec) {
    ASSERT_EQ(SetFaults("/api/token$=status:500; IsSchoolExists=null"), 200);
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
    ASSERT_EQ(SetFaults("IsSchoolExists=delay:300;IsSchoolExists=status:502"), 200);
    auto start = std::chrono::steady_clock::now();
    auto res = server_->Http()->Get(Api("School/IsSchoolExists?schoolName=Demo%20School"));
    ASSERT_TRUE(res);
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
    EXPECT_EQ(slow->get_header_value_count("Content-Type"), 1u);
    // 100-byte slices every 50 ms.
    const auto slices = static_cast<long>(plain->body.size() / 102);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50 * slices));
}

TEST_F(FaultInjectionTest, BadSpecIsRefusedAndTheOldPlanKept) {
    ASSERT_EQ(SetFaults("IsSchoolExists=status:500"), 200);
    for (auto bad : {"IsSchoolExists", "=status:500", "x=status", "x=status:99", "x=bogus", "x=null:3",
                     "(=null", "x=huge:99999999999", "x=delay:-1", "x=slow", "x=slow:10", "x=records",
                     "x=records:20000001", "x=object:1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(SetFaults(bad), 400);
    }
    auto res = server_->Http()->Get(Api("School/IsSchoolExists?schoolName=Demo%20School"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
}

TEST(FaultFlagTest, FaultGivenAtStartAppliesToApiAndFiles) {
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
    EXPECT_EQ(server.Stop(), 1);
    EXPECT_NE(server.Stderr().find("unknown kind \"explode\""), std::string::npos) << server.Stderr();
}

}  // namespace
}  // namespace servertest
