// The school API as the app's shell uses it, over plain HTTP and TLS.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerProcess.h"

namespace servertest {
namespace {

using nlohmann::json;

class SchoolApiTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new ServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server_->Started()) << server_->Stderr(); }

    static httplib::Headers Bearer(const std::string& token, const std::string& scheme = "Bearer") {
        return {{"Authorization", scheme + " " + token}};
    }
    static std::string UserQuery(const std::string& school, const std::string& device,
                                 const std::string& user) {
        return "?schoolName=" + Encode(school) + "&MACAddress=" + Encode(device) +
               "&userName=" + Encode(user);
    }
    static std::string SessionQuery(const std::string& school, const std::string& user,
                                    const std::string& device) {
        return "?schoolName=" + Encode(school) + "&userName=" + Encode(user) +
               "&MACAddress=" + Encode(device);
    }

    static ServerProcess* server_;
};

ServerProcess* SchoolApiTest::server_ = nullptr;

TEST_F(SchoolApiTest, TokenGrantAcceptsOnlyTheAccount) {
    struct Case {
        const char* body;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"grant_type=password&username=quillet-app&password=Lab2Learn", 200, ""},
        {"grant_type=password&username=quillet-app&password=lab2learn", 400, "invalid_grant"},
        {"grant_type=password&username=Quillet-app&password=Lab2Learn", 400, "invalid_grant"},
        {"grant_type=password&username=quillet-app", 400, "invalid_grant"},
        {"grant_type=client_credentials&username=quillet-app&password=Lab2Learn", 400,
         "unsupported_grant_type"},
        {"username=quillet-app&password=Lab2Learn", 400, "unsupported_grant_type"},
    };
    auto client = server_->Http();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto res = client->Post(Api("token"), c.body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        json reply = json::parse(res->body);
        if (c.status == 200) {
            EXPECT_FALSE(reply["access_token"].get<std::string>().empty());
            EXPECT_EQ(reply["token_type"], "bearer");
            EXPECT_GT(reply["expires_in"].get<int>(), 0);
        } else {
            EXPECT_EQ(reply["error"], c.error);
            EXPECT_FALSE(reply.contains("access_token"));
        }
    }
    auto get = client->Get(Api("token"));
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
}

TEST_F(SchoolApiTest, ConfigurationNeedsAValidBearerToken) {
    std::string token = server_->Token();
    ASSERT_FALSE(token.empty());
    struct Case {
        httplib::Headers headers;
        int status;
    };
    const Case cases[] = {
        {Bearer(token, "bearer"), 200},  // the start-up's lower-case scheme word
        {Bearer(token, "Bearer"), 200},       {{}, 401},
        {Bearer("not-a-token"), 401},         {Bearer(token, "Basic"), 401},
        {{{"Authorization", "bearer"}}, 401},
    };
    for (auto scheme : {"http", "https"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(scheme) + " " + std::to_string(c.status));
            auto res = std::string(scheme) == "http"
                           ? server_->Http()->Get(Api("Common/GetConfigSettings"), c.headers)
                           : server_->Https()->Get(Api("Common/GetConfigSettings"), c.headers);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, c.status);
            json reply = json::parse(res->body);
            if (c.status == 200) {
                for (auto key : {"ApplicationVersion", "WindowsAppUrl", "MacAppUrl", "AndroidVersion",
                                 "WindowsVersion", "MACVersion"}) {
                    EXPECT_TRUE(reply[key].is_string()) << key;
                }
                EXPECT_EQ(reply["AndroidVersion"], "1.0.0");
                // Addresses point back at the listener that answered.
                std::string port = std::to_string(std::string(scheme) == "http" ? server_->HttpPort()
                                                                                : server_->HttpsPort());
                EXPECT_EQ(reply["WindowsAppUrl"].get<std::string>().rfind(
                              std::string(scheme) + "://127.0.0.1:" + port + "/files/", 0),
                          0u);
            } else {
                EXPECT_EQ(reply["Message"], "Authorization has been denied for this request.");
            }
        }
    }
}

TEST_F(SchoolApiTest, SchoolExistenceCheck) {
    struct Case {
        const char* school;
        int status;
    };
    const Case cases[] = {
        {"Demo School", 200}, {"demo school", 200}, {"Demo  School", 404}, {"Nowhere", 404}, {"", 404}};
    auto client = server_->Http();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.school);
        auto res = client->Get(Api("School/IsSchoolExists?schoolName=") + Encode(c.school));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
    }
    auto noKey = client->Get(Api("School/IsSchoolExists"));
    ASSERT_TRUE(noKey);
    EXPECT_EQ(noKey->status, 404);
}

TEST_F(SchoolApiTest, SchoolUserCheckAnswersBothReaders) {
    struct Case {
        const char* school;
        const char* device;
        const char* user;
        int status;
        const char* message;  // nullptr: Message is JSON null
    };
    const Case cases[] = {
        {"Demo School", "device-1", "student one", 200, nullptr},
        {"demo school", "device-1", "Student One", 200, nullptr},
        {"Demo School", "device-1", "lee & sam", 200, nullptr},
        {"Demo School", "demo-tablet-1", "tablet student", 200, nullptr},
        {"Demo School", "device-1", "tablet student", 403, "This user is registered on another device."},
        {"Demo School", "device-1", "expired student", 403,
         "Your subscription has ended. Please ask your school to renew it."},
        {"Demo School", "device-1", "nobody", 404,
         "We could not find this user in the school. Please check the user name."},
        {"Demo School", "device-1", "", 404,
         "We could not find this user in the school. Please check the user name."},
        {"Nowhere", "device-1", "student one", 404,
         "We could not find this school. Please check the school name."},
    };
    std::string token = server_->Token();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.school) + "/" + c.user);
        // The sign-on component sends no token, the sign-in form a bearer token: same answer.
        for (bool withToken : {false, true}) {
            auto res = server_->Https()->Get(
                Api("Account/IsSchoolUserExistsNew") + UserQuery(c.school, c.device, c.user),
                withToken ? Bearer(token) : httplib::Headers{});
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, c.status);
            json reply = json::parse(res->body);
            ASSERT_TRUE(reply.is_object());
            ASSERT_TRUE(reply.contains("Message"));
            if (c.message == nullptr) {
                EXPECT_TRUE(reply["Message"].is_null());
                EXPECT_EQ(reply["Name"], "Demo School");
                EXPECT_EQ(reply["IsSchool"], true);
                for (auto key : {"Description", "Board", "Id", "IsDeleted", "PerformedBy", "PerformedOn"}) {
                    EXPECT_TRUE(reply.contains(key)) << key;
                }
            } else {
                EXPECT_EQ(reply["Message"], c.message);
            }
        }
    }
    auto badToken = server_->Http()->Get(
        Api("Account/IsSchoolUserExistsNew") + UserQuery("Demo School", "device-1", "student one"),
        Bearer("stale"));
    ASSERT_TRUE(badToken);
    EXPECT_EQ(badToken->status, 401);
}

TEST_F(SchoolApiTest, QueryValuesWithSpacesAndAmpersandsArriveWhole) {
    // "lee & sam" must not split into a user "lee " and a stray key " sam".
    auto res = server_->Http()->Get(
        Api("BoardSubject/GetBoardSubjectsBySchoolUser") + UserQuery("Demo School", "a&b=c d", "lee & sam"),
        Bearer(server_->Token()));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(json::parse(res->body).is_array());

    auto plus = server_->Http()->Get(Api("School/IsSchoolExists?schoolName=Demo+School"));
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->status, 200);
}

TEST_F(SchoolApiTest, CatalogueHasTheRecordShape) {
    auto client = server_->Http();
    auto refused = client->Get(Api("BoardSubject/GetBoardSubjectsBySchoolUser") +
                               UserQuery("Demo School", "device-1", "student one"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);

    auto res = client->Get(Api("BoardSubject/GetBoardSubjectsBySchoolUser") +
                               UserQuery("Demo School", "device-1", "student one"),
                           Bearer(server_->Token()));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    json subjects = json::parse(res->body);
    ASSERT_TRUE(subjects.is_array());
    ASSERT_EQ(subjects.size(), 3u);
    std::string base = "http://127.0.0.1:" + std::to_string(server_->HttpPort()) + "/files/";
    std::vector<std::string> names;
    int tiles = 0;
    for (const auto& subject : subjects) {
        names.push_back(subject["Subject"]);
        EXPECT_TRUE(subject["Board"].is_string());
        EXPECT_TRUE(subject["Standard"].is_number_integer());
        EXPECT_EQ(subject["IconUrl"].get<std::string>().rfind(base + "icons/", 0), 0u);
        ASSERT_TRUE(subject["UseCases"].is_array());
        EXPECT_GE(subject["UseCases"].size(), 1u);
        for (const auto& useCase : subject["UseCases"]) {
            SCOPED_TRACE(useCase.value("Module", "?"));
            for (auto key : {"Module", "Url", "LinuxUrl", "Topics", "Description", "InAppVideoUrl",
                             "AssessmentUrl", "SimulationImageUrl", "AndroidVersion", "MACVersion", "Version",
                             "IconUrl", "MACUrl", "AndroidUrl"}) {
                EXPECT_TRUE(useCase[key].is_string()) << key;
            }
            EXPECT_TRUE(useCase["IsReady"].is_boolean());
            EXPECT_TRUE(useCase["IsDeleted"].is_boolean());
            EXPECT_TRUE(useCase["Id"].is_number_integer());
            EXPECT_TRUE(useCase["ComingSoonText"].is_null() || useCase["ComingSoonText"].is_string());
            EXPECT_EQ(std::stoul(useCase["Version"].get<std::string>(), nullptr, 16) <= 0xFFFF, true);
            EXPECT_EQ(useCase["AndroidUrl"].get<std::string>().rfind(base + "bundles/", 0), 0u);
            ASSERT_TRUE(useCase["UseCaseQuestions"].is_array());
            for (const auto& question : useCase["UseCaseQuestions"]) {
                for (auto key : {"Question", "Explanation", "ImageUrl"})
                    EXPECT_TRUE(question[key].is_string());
                for (const auto& answer : question["UseCaseQuestionAnswers"]) {
                    EXPECT_TRUE(answer["Answer"].is_string());
                    EXPECT_TRUE(answer["isCorrect"].is_boolean());
                    EXPECT_TRUE(answer["ImageUrl"].is_string());
                }
            }
            if (useCase["ComingSoonText"].is_null()) ++tiles;

            // Every picture the catalogue names is served.
            for (auto key : {"IconUrl", "SimulationImageUrl"}) {
                std::string path = useCase[key].get<std::string>().substr(base.size() - 7);
                auto picture = client->Get(path);
                ASSERT_TRUE(picture);
                EXPECT_EQ(picture->status, 200) << path;
                EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
                EXPECT_EQ(picture->body.substr(0, 8), "\x89PNG\r\n\x1a\n");
            }
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Physics", "Chemistry", "Biology"}));
    EXPECT_GE(tiles, 3);

    auto unknown = client->Get(Api("BoardSubject/GetBoardSubjectsBySchoolUser") +
                                   UserQuery("Demo School", "device-1", "expired student"),
                               Bearer(server_->Token()));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 403);
}

TEST_F(SchoolApiTest, DeepLinkTokenNamesItsUserOrNull) {
    auto client = server_->Https();
    std::string token = server_->Token();
    auto known = client->Get(Api("User/ValidateUsersToken?token=demo-link-token"), Bearer(token));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->status, 200);
    EXPECT_EQ(json::parse(known->body), (json{{"UID", "Demo School"}, {"UserName", "student one"}}));

    for (auto link : {"no-such-token", ""}) {
        auto unknown = client->Get(Api("User/ValidateUsersToken?token=") + link, Bearer(token));
        ASSERT_TRUE(unknown);
        EXPECT_EQ(unknown->status, 200);
        EXPECT_EQ(unknown->body, "null");
    }
    auto noToken = client->Get(Api("User/ValidateUsersToken?token=demo-link-token"));
    ASSERT_TRUE(noToken);
    EXPECT_EQ(noToken->status, 401);
}

TEST_F(SchoolApiTest, SessionGoesOnUntilLogOut) {
    auto client = server_->Https();
    const std::string school = "Demo School", user = "student one", device = "session-device";
    auto heartbeat = [&] {
        return client->Get(Api("Account/UpdateUsersActiveSession") + SessionQuery(school, user, device));
    };

    auto before = heartbeat();
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->body.empty()) << "no session yet";

    auto check = client->Get(Api("Account/IsSchoolUserExistsNew") + UserQuery(school, device, user));
    ASSERT_TRUE(check);
    ASSERT_EQ(check->status, 200);

    auto during = heartbeat();
    ASSERT_TRUE(during);
    EXPECT_EQ(during->status, 200);
    EXPECT_EQ(during->body, "");

    auto logout = client->Get(Api("Account/LogOut") + SessionQuery(school, user, device));
    ASSERT_TRUE(logout);
    EXPECT_EQ(logout->status, 200);

    auto after = heartbeat();
    ASSERT_TRUE(after);
    EXPECT_EQ(json::parse(after->body)["Message"], "Your session has ended. Please sign in again.");

    auto stranger =
        client->Get(Api("Account/UpdateUsersActiveSession") + SessionQuery(school, "nobody", device));
    ASSERT_TRUE(stranger);
    EXPECT_FALSE(stranger->body.empty());
}

TEST_F(SchoolApiTest, EndpointPathsIgnoreCaseAndUnknownOnesAre404) {
    auto client = server_->Http();
    auto lower = client->Get(Api("school/isschoolexists?schoolName=Demo%20School"));
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->status, 200);
    auto unknown = client->Get(Api("School/Nothing"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    auto outside = client->Get("/School/IsSchoolExists?schoolName=Demo%20School");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
}

}  // namespace
}  // namespace servertest
