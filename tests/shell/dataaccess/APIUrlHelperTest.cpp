// The blocking data-access calls against the development server.
#include <gtest/gtest.h>

#include <chrono>

#include "../ShellServer.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "shell/dataaccess/APIUrlHelper.h"
#include "shell/dataaccess/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"
#include "shell/dataaccess/School.h"

using Morvane::DataAccess::APIUrlHelper;

namespace {

class APIUrlHelperTest : public shelltest::ShellServerTest {};

// Runs f on the calling thread, so the result covers the whole blocking call. The steady clock
// keeps a change of the system time out of the measurement.
double SecondsOf(const std::function<void()>& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Names are passed in raw, because WithQuery does the encoding; encoding them here as well would
// encode them twice.
std::string UserQuery(const std::string& school, const std::string& user) {
    return APIUrlHelper::WithQuery("Account/IsSchoolUserExistsNew",
                                   {{"schoolName", school}, {"MACAddress", "device-1"}, {"userName", user}});
}

}  // namespace

TEST_F(APIUrlHelperTest, EnvironmentKeysChooseTheRoot) {
    const auto s = Settings();
    struct Case {
        std::string key;
        std::string root;
    };
    // A key that is not one of the three known ones falls back to the secure root: both "" and
    // "Production" give serverRoots[2].
    const Case cases[] = {{"Secure URL", s.serverRoots[2]},  {"Insecure URL", s.serverRoots[1]},
                          {"Staging URL", s.serverRoots[0]}, {"", s.serverRoots[2]},
                          {"secure url", s.serverRoots[2]},  {"Production", s.serverRoots[2]}};
    for (const auto& c : cases) EXPECT_EQ(APIUrlHelper::GetBaseAPIUrl(c.key), c.root) << c.key;
}

TEST_F(APIUrlHelperTest, AuthorisedCallsReturnTheBodyOrNothing) {
    // Shows first that a token can be had with these settings, so an empty result further down
    // points to the data call.
    EXPECT_NE(APIUrlHelper::GetToken(Settings().serverRoots[1]), "");
    const std::string config = APIUrlHelper::GetResultSet("Insecure URL", "Common/GetConfigSettings");
    EXPECT_NE(config.find("\"AndroidVersion\""), std::string::npos) << config;

    // Both plans name the data request, so the token request still succeeds and just the data
    // reply fails. The caller gets "" for 401 and 500 alike and cannot tell them apart.
    for (const char* fault : {"GetConfigSettings=status:401", "GetConfigSettings=status:500"}) {
        SetFault(fault);
        EXPECT_EQ(APIUrlHelper::GetResultSet("Insecure URL", "Common/GetConfigSettings"), "") << fault;
    }
}

TEST_F(APIUrlHelperTest, ExistenceCheckFollowsTheStatus) {
    EXPECT_TRUE(
        APIUrlHelper::IsRecordExists("Insecure URL", "School/IsSchoolExists?schoolName=Demo%20School"));
    EXPECT_FALSE(APIUrlHelper::IsRecordExists("Insecure URL", "School/IsSchoolExists?schoolName=Nowhere"));
    // The same unknown school turns from false to true once the status is forced to 204, so the
    // status decides and no body is needed.
    SetFault("IsSchoolExists=status:204");
    EXPECT_TRUE(APIUrlHelper::IsRecordExists("Insecure URL", "School/IsSchoolExists?schoolName=Nowhere"));
    // A dropped connection brings no status at all, which reads as "does not exist" even for a
    // school that does.
    SetFault("IsSchoolExists=drop");
    EXPECT_FALSE(
        APIUrlHelper::IsRecordExists("Insecure URL", "School/IsSchoolExists?schoolName=Demo%20School"));
}

TEST_F(APIUrlHelperTest, QueryValuesWithSpacesAndAmpersandsArriveUnchanged) {
    // Values are encoded while the "=" and "&" that join the pairs stay bare: "x=y?" becomes
    // "x%3Dy%3F".
    EXPECT_EQ(APIUrlHelper::WithQuery("E", {{"a", "lee & sam"}, {"b", "x=y?"}}),
              "E?a=lee%20%26%20sam&b=x%3Dy%3F");
    std::string error;
    auto school = shell::School::FromJson(
        APIUrlHelper::GetResultSet("Insecure URL", UserQuery("Demo School", "lee & sam")), error);
    ASSERT_TRUE(school) << error;
    EXPECT_TRUE(school->IsSchool);
    // Were the "&" taken as a separator, the user would be "lee " and not found.
    EXPECT_EQ(APIUrlHelper::GetResultSet("Insecure URL", UserQuery("Demo School", "lee ")), "");
}

TEST_F(APIUrlHelperTest, ASilentServerIsATimeOutNotAFreeze) {
    auto s = Settings();
    // A 1 s time-out against an 8 s delay: finishing in under 4 s means the call gave up instead
    // of waiting for the reply.
    s.httpTimeoutSeconds = 1;
    engine::BuildSettings::Apply(s);
    SetFault("IsSchoolExists=delay:8000");
    // Starts as true so that the false checked below must come from the call; body starts as "x"
    // for the same reason.
    bool exists = true;
    EXPECT_LT(SecondsOf([&] {
                  exists = APIUrlHelper::IsRecordExists("Insecure URL",
                                                        "School/IsSchoolExists?schoolName=Demo%20School");
              }),
              4);
    EXPECT_FALSE(exists);

    // A token that never comes: the data call is not sent at all, so one time-out is the whole wait.
    SetFault("/api/token$=delay:8000");
    std::string body = "x";
    EXPECT_LT(
        SecondsOf([&] { body = APIUrlHelper::GetResultSet("Insecure URL", "Common/GetConfigSettings"); }),
        2.5);
    EXPECT_EQ(body, "");
}

// Covers a call that succeeds, a data call refused with 401 and a token request refused with 400,
// since failures may log other text than successes.
TEST_F(APIUrlHelperTest, SecretsNeverReachTheLog) {
    engine::Log::Capture log;
    const std::string token = APIUrlHelper::GetToken(Settings().serverRoots[1]);
    // find reports an empty string at position 0 of any line, so the search below makes sense only
    // with a real token.
    ASSERT_FALSE(token.empty());
    APIUrlHelper::GetResultSet("Insecure URL", "Common/GetConfigSettings");
    SetFault("GetConfigSettings=status:401");
    APIUrlHelper::GetResultSet("Insecure URL", "Common/GetConfigSettings");
    SetFault("/api/token$=status:400");
    APIUrlHelper::GetResultSet("Insecure URL", "Common/GetConfigSettings");
    // Without a captured line the loop would check nothing and still pass.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find(shelltest::kTokenPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

TEST_F(APIUrlHelperTest, PinnedRequestsAcceptOnlyThePinnedKey) {
    using shell::AcceptAllCertificatesSignedWithASpecificKeyPublicKey;
    const std::string url = Server().HttpsUrl("/_test/status/200");
    // Handler is asked for again after each Apply, so that the request is judged by the pin now in
    // the settings.
    auto ok =
        engine::HttpClient::Get(url, {}, 5, AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler());
    EXPECT_TRUE(ok.IsSuccess()) << ok.error;

    auto s = Settings();
    // The wrong pin has the length of the right one, so the refusal cannot come from a difference
    // in length.
    s.pinnedKey = std::string(s.pinnedKey.size(), 'A');
    engine::BuildSettings::Apply(s);
    auto refused =
        engine::HttpClient::Get(url, {}, 5, AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler());
    // A refused key shows up as a transport failure, before there is any HTTP status to look at.
    EXPECT_FALSE(refused.transportOk);
    // Ordinal comparison: the pin in another case is a different key.
    s.pinnedKey = Settings().pinnedKey;
    // This yields a different pin only if the real one holds an upper-case letter. The cast to
    // unsigned char is needed because tolower is undefined for negative values.
    for (char& c : s.pinnedKey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    engine::BuildSettings::Apply(s);
    EXPECT_FALSE(
        engine::HttpClient::Get(url, {}, 5, AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler())
            .transportOk);
}
