// The sign-on component of an experiment scene against the development server: validation on the
// pinned secure root, the refusal box with the server's text, every failure a refusal, the retry,
// the session heartbeat, and the identity it keeps.
#include <gtest/gtest.h>

#include "../AppScene.h"
#include "../ShellServer.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "shell/SSOAuth.h"

using namespace shelltest;
using engine::Prefs;
using shell::SSOAuth;

namespace {

constexpr const char* kBackground = "SSOAuth/SSOCanvas/SSOAuthBackground";
constexpr const char* kBox = "SSOAuth/SSOCanvas/AppExpiryBox";
constexpr const char* kBoxText = "SSOAuth/SSOCanvas/AppExpiryBox/AppExpiryText";
constexpr const char* kGamePlan = "ContextualHelp/GamePlan";

// The guidance overlay's canvas order (the scene binds the background's going to its front).
int GuidanceCanvasOrder() {
    // A missing object or canvas gives -100, which differs from the orders 1 and 5 the tests
    // expect, so it shows up as a failed comparison and not as a null dereference.
    auto* help = engine::GameObject::Find("ContextualHelp");
    auto* canvas = help ? help->GetComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder : -100;
}

std::string ExperimentScenePath() {
    return std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/shell/SignOnExperiment.json";
}

class SignOn : public ShellServerTest {
  protected:
    // The time scale is global, and tests here leave it at 0: the heartbeat test sets it, and the
    // quit handler does so too. It is put back to 1 on both sides so that no test starts paused.
    // TearDown undoes the steps in reverse, with the server fixture last.
    void SetUp() override {
        ShellServerTest::SetUp();
        FreshProcess();
        engine::Time::timeScale = 1;
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        FreshProcess();
        ShellServerTest::TearDown();
    }
    // True means that an answer has arrived, not that the user was accepted: either the scene was
    // released or the refusal box is showing. The caller checks which. False means neither
    // happened within 20 seconds.
    static bool Settled(engine::testkit::TestWorld& world) {
        return world.RunUntilWall(
            [] { return !SSOAuth::instance->isSSOAuthEnable || AppScene::Visible(kBox); }, 20);
    }
};

}  // namespace

TEST_F(SignOn, AValidUserReleasesTheSceneStartsTheGuidanceAndKeepsTheIdentity) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
    world.Step();
    EXPECT_TRUE(AppScene::Visible(kBackground));
    EXPECT_TRUE(SSOAuth::instance->isSSOAuthEnable);
    EXPECT_FALSE(AppScene::Visible(kGamePlan));
    EXPECT_EQ(GuidanceCanvasOrder(), 1);

    // The text is the school and the user with a comma between them. Spaces inside a piece belong
    // to it: the stored uid is "Demo School" and the emailid "student one".
    SSOAuth::instance->DeserializeAuth("Demo School,student one");
    ASSERT_TRUE(Settled(world));
    EXPECT_FALSE(SSOAuth::instance->isSSOAuthEnable);
    EXPECT_FALSE(AppScene::Visible(kBackground));
    EXPECT_EQ(GuidanceCanvasOrder(), 5) << "the guidance comes to the front once the background goes";
    EXPECT_FALSE(AppScene::Visible(kBox));
    EXPECT_TRUE(AppScene::Visible(kGamePlan));
    // The flag is stored as the string "1" or "0", so it has to be read with GetString.
    EXPECT_EQ(Prefs::GetString("ValidateSuccess"), "1");
    EXPECT_EQ(Prefs::GetString("uid"), "Demo School");
    EXPECT_EQ(Prefs::GetString("emailid"), "student one");
    EXPECT_EQ(Prefs::GetString("macAddress"), engine::SystemInfo::deviceUniqueIdentifier());
    // The identity check went to the pinned secure listener.
    EXPECT_GE(Requests("GET /api/Account/IsSchoolUserExistsNew 200", 1), 1);
}

TEST_F(SignOn, EveryRefusalAndFailureKeepsTheSceneBlockedWithAText) {
    struct Case {
        const char* what;
        const char* fault;
        const char* user;
        std::string text;
    };
    // The first two rows expect the server's own text in the box. The next four get a reply
    // without a usable text and fall back to kNotValidatedMessage; only the dropped connection,
    // with no reply at all, gives kUnreachableMessage.
    const Case cases[] = {
        {"refused by the server", "", "expired student",
         "Your subscription has ended. Please ask your school to renew it."},
        {"unknown user", "", "nobody",
         "We could not find this user in the school. Please check the user name."},
        {"error status without a text", "IsSchoolUserExistsNew=status:500", "student one",
         SSOAuth::kNotValidatedMessage},
        {"error status with an empty record", "IsSchoolUserExistsNew=status:401", "student one",
         SSOAuth::kNotValidatedMessage},
        {"a web page instead of a record", "IsSchoolUserExistsNew=html", "student one",
         SSOAuth::kNotValidatedMessage},
        {"null", "IsSchoolUserExistsNew=null", "student one", SSOAuth::kNotValidatedMessage},
        {"no reply", "IsSchoolUserExistsNew=drop", "student one", SSOAuth::kUnreachableMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty fault also clears the one set before, so the rows without a fault work wherever
        // they stand in the table.
        SetFault(c.fault);
        engine::testkit::TestWorld world;
        ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
        world.Step();
        SSOAuth::instance->DeserializeAuth(std::string("Demo School,") + c.user);
        ASSERT_TRUE(Settled(world));
        EXPECT_TRUE(AppScene::Visible(kBox));
        EXPECT_EQ(AppScene::TextOf(kBoxText), c.text);
        EXPECT_TRUE(AppScene::Visible(kBackground));
        EXPECT_TRUE(SSOAuth::instance->isSSOAuthEnable);
        EXPECT_FALSE(AppScene::Visible(kGamePlan));
        // A failure writes "0" and does not merely leave the key out, so a later scene can't take
        // the user for validated.
        EXPECT_EQ(Prefs::GetString("ValidateSuccess"), "0");
    }
}

TEST_F(SignOn, RetryAfterAFailureValidatesWithTheStoredIdentity) {
    SetFault("IsSchoolUserExistsNew=status:503");
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
    world.Step();
    SSOAuth::instance->DeserializeAuth("Demo School,student one");
    ASSERT_TRUE(Settled(world));
    // Settled() is also true for a released scene, so the box is checked separately before its
    // button is pressed.
    ASSERT_TRUE(AppScene::Visible(kBox));
    // The fault must be gone before the press, or the retry would meet the 503 again.
    SetFault("");
    AppScene::Press("SSOAuth/SSOCanvas/AppExpiryBox/RetryButton");
    // Settled() would not do here: the box may still be visible just after the press, and it would
    // return at once. No identity is passed again, so a release shows that the retry used the
    // stored one.
    ASSERT_TRUE(world.RunUntilWall([] { return !SSOAuth::instance->isSSOAuthEnable; }, 20));
    EXPECT_FALSE(AppScene::Visible(kBox));
    EXPECT_TRUE(AppScene::Visible(kGamePlan));
}

TEST_F(SignOn, AnotherUserReplacesTheStoredIdentity) {
    {
        engine::testkit::TestWorld world;
        ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
        world.Step();
        SSOAuth::instance->DeserializeAuth("Demo School,student one");
        ASSERT_TRUE(Settled(world));
        // The second launch of the same process (same store) with another user.
        ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
        world.Step();
        // An ampersand separates fields in a URL query, so this name reaches the server whole only
        // if it is escaped. The stored emailid must be the plain text again.
        SSOAuth::instance->DeserializeAuth("Demo School,lee & sam");
        ASSERT_TRUE(Settled(world));
        EXPECT_FALSE(SSOAuth::instance->isSSOAuthEnable);
        EXPECT_EQ(Prefs::GetString("uid"), "Demo School");
        EXPECT_EQ(Prefs::GetString("emailid"), "lee & sam");
    }
}

TEST_F(SignOn, TheHeartbeatKeepsTheSessionEvery270SecondsWhateverTheTimeScale) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
    world.Step();
    SSOAuth::instance->DeserializeAuth("Demo School,student one");
    ASSERT_TRUE(Settled(world));
    ASSERT_FALSE(SSOAuth::instance->isSSOAuthEnable);
    const std::string session = "GET /api/Account/UpdateUsersActiveSession";
    // Session calls are counted from here, so one made during sign-on would not upset the
    // comparisons below.
    const int before = Requests(session);
    engine::Time::timeScale = 0;  // a paused experiment
    // 268 seconds stop 2 short of the interval. The 2.5 further down bring the total to 270.5,
    // just past it, so the first call must fall between the two checks.
    world.RunFor(268, 0.5f);
    // The condition is never true, so this simply lets 0.2 seconds of real time pass, in which a
    // call sent too early could still reach the server. The tiny frame step adds little scene
    // time.
    world.RunUntilWall([] { return false; }, 0.2, 0.001f);
    EXPECT_EQ(Requests(session), before) << "the first session call came before 270 s";
    world.RunFor(2.5f, 0.5f);
    ASSERT_TRUE(world.RunUntilWall([&] { return world.log().Contains("session continue"); }, 10, 0.001f));
    EXPECT_EQ(Requests(session + " 200", before + 1), before + 1);
    // The server ends the session: only the log says so.
    httplib::Client(("127.0.0.1"), Server().httpPort())
        .Get("/api/Account/LogOut?schoolName=Demo%20School&userName=student%20one&MACAddress=" +
             engine::SystemInfo::deviceUniqueIdentifier());
    // From about 270.5 seconds, another 270 lead to about 540.5, past the second call at 540.
    world.RunFor(270, 0.5f);
    ASSERT_TRUE(world.RunUntilWall([&] { return world.log().Contains("session failed"); }, 10, 0.001f));
    // A session that has ended does not block the scene again: no box appears and the sign-on
    // stays released.
    EXPECT_FALSE(AppScene::Visible(kBox));
    EXPECT_FALSE(SSOAuth::instance->isSSOAuthEnable);
}

TEST_F(SignOn, AnIncompleteUserTextIsRefusedWithADiagnostic) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
    world.Step();
    // Without a comma there is one piece where two are needed. The refusal is there after a single
    // step, so there is no wait for a server reply.
    SSOAuth::instance->DeserializeAuth("Demo School");
    world.Step();
    EXPECT_TRUE(AppScene::Visible(kBox));
    EXPECT_EQ(AppScene::TextOf(kBoxText), SSOAuth::kIncompleteMessage);
    EXPECT_TRUE(world.log().Contains("1 piece(s), 2 are needed"));
    EXPECT_TRUE(SSOAuth::instance->isSSOAuthEnable);
}

TEST_F(SignOn, OffAndroidAndTheBrowserNothingIsValidated) {
    auto s = Settings();
    s.platform = engine::RuntimePlatform::LinuxPlayer;
    engine::BuildSettings::Apply(s);
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
    world.Step();
    SSOAuth::instance->DeserializeAuth("Demo School,student one");
    // Nothing is expected to happen, so there is no condition to wait for. The 0.3 seconds give a
    // validation started by mistake time to show itself.
    world.RunUntilWall([] { return false; }, 0.3);
    // The scene stays blocked without a refusal box, and the identity isn't stored either, so
    // DeserializeAuth has no lasting effect on this platform.
    EXPECT_TRUE(SSOAuth::instance->isSSOAuthEnable);
    EXPECT_FALSE(AppScene::Visible(kBox));
    EXPECT_FALSE(Prefs::HasKey("uid"));
}

TEST_F(SignOn, AnEarlierValidationHidesTheBackgroundButStartsNoGuidanceAndQuitWipesTheIdentity) {
    engine::testkit::TestWorld world;
    // The stored values have to be in place before the scene loads, as they stand for a validation
    // made in an earlier scene.
    Prefs::SetString("ValidateSuccess", "1");
    Prefs::SetString("uid", "Demo School");
    ASSERT_TRUE(world.LoadSceneFile(ExperimentScenePath()).ok);
    world.RunFor(0.5f);
    EXPECT_FALSE(AppScene::Visible(kBackground));
    EXPECT_FALSE(AppScene::Visible(kGamePlan));

    // The handler is called directly, so the test goes on and can read what it left behind. The
    // uid key is removed altogether, while ValidateSuccess stays and is set to "0".
    SSOAuth::instance->OnApplicationQuit();
    EXPECT_FALSE(Prefs::HasKey("uid"));
    EXPECT_EQ(Prefs::GetString("ValidateSuccess"), "0");
    EXPECT_EQ(Prefs::GetInt("showOrNotGamPlanWindow"), 1);
    // Quitting leaves the time scale at 0; TearDown sets it back to 1 for the next test.
    EXPECT_EQ(engine::Time::timeScale, 0.f);
}
