// The roads a student walks from the first scene to the catalogue, against the development server
// with the demo school, and every failure on the way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "../AppScene.h"
#include "../ShellServer.h"
#include "engine/input/HeadlessInput.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;
using namespace shelltest;
using engine::Prefs;

namespace {

// Runs the whole app scene against a local server. A test shapes the road by the build settings,
// by a fault set on one request, or by the stored login and start-up link, then steps the scene
// until the awaited screen or box shows. The settings outlive a scene, so tests with several cases
// call FreshProcess before each one and build a new AppScene for it.
class SignInRoad : public ShellServerTest {
  protected:
    void SetUp() override {
        // The server comes first, since the roots set below are addresses on it.
        ShellServerTest::SetUp();
        FreshProcess();
        // The scene asks for the secure environment; on loopback every root is the plain listener.
        auto s = Settings();
        // All three roots are filled, so the environment the scene picks makes no difference. The
        // key pinning test later replaces the one at index 2 by the HTTPS address.
        s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
        engine::BuildSettings::Apply(s);
    }
    void TearDown() override {
        FreshProcess();
        ShellServerTest::TearDown();
    }

    // Changes a copy of the settings in force, not a new set, so the loopback roots from SetUp
    // stay in place. Whatever the start-up road reads must be changed before the scene starts to
    // run.
    static void Configure(const std::function<void(engine::BuildSettings&)>& change) {
        auto s = engine::BuildSettings::Current();
        change(s);
        engine::BuildSettings::Apply(s);
    }

    // Requests the server has logged so far whose line matches, e.g. "POST /api/token".

    static void SignInByForm(AppScene& app, const std::string& school, const std::string& user) {
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on and fails at its own next wait.
        ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen")) << "shown: " << AppScene::ShownScreen();
        AppScene::Type(AppScene::kSchoolField, school);
        AppScene::Type(AppScene::kUserField, user);
        AppScene::Press(AppScene::kSignIn);
    }
};

}  // namespace

TEST_F(SignInRoad, FormSignInShowsTheCatalogueAndASubjectOpensItsExperiments) {
    AppScene app;
    SignInByForm(app, "Demo School", "student one");
    ASSERT_TRUE(app.RunUntilShown("MainScreen")) << "shown: " << AppScene::ShownScreen();
    // The wait ends as soon as the screen shows; this gives the catalogue a moment to fill before
    // its texts and tiles are read.
    app.Settle(0.1);
    EXPECT_EQ(AppScene::TextOf(AppScene::kBoard), "Board : CBSE");
    // The tiles run by name, while the numbers in the icon files below run Physics 0, Chemistry 1,
    // Biology 2. That is why the Physics tile pressed later is tiles[2].
    EXPECT_EQ(AppScene::TileTitles(), (std::vector<std::string>{"9-Biology", "9-Chemistry", "9-Physics"}));
    EXPECT_FALSE(AppScene::Visible(AppScene::kNoSubjects));
    EXPECT_FALSE(AppScene::Visible(AppScene::kBusyPage));
    EXPECT_EQ(AppScene::TextOf("LoadingScreen/UICanvas/ViewContent/VersionText"), "Quillet 1.0.0");

    EXPECT_EQ(Prefs::GetInt("loginStatus"), 1);
    EXPECT_EQ(Prefs::GetInt("IsSchool"), 1);
    // unique_id holds the school's name as typed. Together with userName and loginStatus it is the
    // stored login that a later start signs in with.
    EXPECT_EQ(Prefs::GetString("unique_id"), "Demo School");
    EXPECT_EQ(Prefs::GetString("userName"), "student one");
    EXPECT_EQ(Prefs::GetString("macAddress"), engine::SystemInfo::deviceUniqueIdentifier());
    const fs::path data = engine::AppFolders::PersistentDataPath();
    auto file = engine::ReadFile(data / "quillet_data.mrv");
    ASSERT_TRUE(file);
    // The quotes are part of the search: the name must stand in the file as one whole JSON string,
    // comma included.
    EXPECT_NE(file->find("\"Work, Energy and Power\""), std::string::npos);

    // Each tile gets its icon, downloaded once into the cache.
    ASSERT_TRUE(app.RunUntil([] {
        for (auto* tile : AppScene::Tiles())
            if (!tile->GetComponentInChildren<engine::RawImage>(true)->texture) return false;
        // With no tiles the loop would end here at once. The titles read above show that the tiles
        // are there by now.
        return true;
    }));
    for (const char* icon : {"9-Physics-0.mrv", "9-Chemistry-1.mrv", "9-Biology-2.mrv"})
        EXPECT_TRUE(fs::exists(data / "Icons" / icon)) << icon;

    auto tiles = AppScene::Tiles();
    // An ASSERT, since tiles[2] would be out of range in a shorter list.
    ASSERT_EQ(tiles.size(), 3u);
    tiles[2]->GetComponent<engine::Button>()->Press();
    app.Settle(0.05);
    EXPECT_EQ(AppScene::ShownScreen(), "PhysicsScreen");
    EXPECT_EQ(Prefs::GetString("selectedSubject"), "9-Physics");
    const std::string experiments = Prefs::GetString("moduleDetails");
    // The subject's experiments, numbered from 101 in the catalogue's order.
    EXPECT_EQ(experiments.rfind("[{\"Id\":101,", 0), 0u) << experiments;
    EXPECT_NE(experiments.find("\"Module\":\"Diver: Potential and Kinetic Energy\""), std::string::npos)
        << experiments;
    // The list is stored as compact JSON on one line, which the exact beginning compared above
    // relies on too.
    EXPECT_EQ(experiments.find('\n'), std::string::npos);
    EXPECT_EQ(shell::ViewController::instance->viewQueue.size(), 5u);

    // Back from the experiment list: the catalogue again, and the appended entry is dropped.
    AppScene::Press("PhysicsScreen/UICanvas/ViewContent/BackButton");
    app.Settle(0.05);
    EXPECT_EQ(AppScene::ShownScreen(), "MainScreen");
    EXPECT_EQ(shell::ViewController::instance->viewQueue.size(), 4u);
}

TEST_F(SignInRoad, ReturnInTheSchoolFieldSignsInAsTheButtonDoes) {
    AppScene app;
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    // The user name goes in first, so that the school field is the last one chosen and receives
    // the Return.
    AppScene::Type(AppScene::kUserField, "student one");
    auto* school = AppScene::Obj(AppScene::kSchoolField)->GetComponent<engine::InputField>();
    school->Select();
    // A frame passes between choosing the field and typing, so the field has taken the focus
    // before the text and the key arrive.
    app.world.Step();
    school->AppendText("Demo School");
    engine::HeadlessInput::TapKey(engine::KeyCode::Return);
    ASSERT_TRUE(app.RunUntilShown("MainScreen"));
    EXPECT_EQ(Prefs::GetString("unique_id"), "Demo School");
}

TEST_F(SignInRoad, TheStoredLoginSignsInOnTheNextStart) {
    // Both starts share this folder as the device's storage. It stands outside the block so that
    // it outlives the first app, which must be gone before the second starts.
    engine::testkit::TempFolder device;
    {
        AppScene first(device.path());
        SignInByForm(first, "Demo School", "student one");
        ASSERT_TRUE(first.RunUntilShown("MainScreen"));
        // Every icon cached before the first start ends, or the second would rightly fetch it.
        ASSERT_TRUE(first.RunUntil([] {
            const fs::path icons = fs::path(engine::AppFolders::PersistentDataPath()) / "Icons";
            for (const char* icon : {"9-Physics-0.mrv", "9-Chemistry-1.mrv", "9-Biology-2.mrv"})
                if (!fs::exists(icons / icon)) return false;
            return true;
        }));
        first.Settle(0.2);
    }
    FreshProcess();
    // Counted after the first app has ended and before the second begins, so an equal count at the
    // end means the second start fetched no icon.
    const int iconDownloads = Requests("GET /files/icons/");
    AppScene second(device.path());
    ASSERT_TRUE(second.RunUntilShown("MainScreen")) << "shown: " << AppScene::ShownScreen();
    EXPECT_FALSE(AppScene::Visible(AppScene::kRefusalBox));
    EXPECT_EQ(AppScene::TileTitles(), (std::vector<std::string>{"9-Biology", "9-Chemistry", "9-Physics"}));
    // The icons come from the cache this time.
    ASSERT_TRUE(second.RunUntil([] {
        for (auto* tile : AppScene::Tiles())
            if (!tile->GetComponentInChildren<engine::RawImage>(true)->texture) return false;
        // Before the catalogue is built there are no tiles and the loop finds nothing missing.
        // Without this condition the wait could end too early and the download count would prove
        // nothing.
        return !AppScene::Tiles().empty();
    }));
    EXPECT_EQ(Requests("GET /files/icons/"), iconDownloads);
}

TEST_F(SignInRoad, AStoredLoginThatIsNoLongerValidShowsTheFormWithTheRefusal) {
    AppScene app;
    // Written once the scene exists but before the road is run, so the start-up finds a login that
    // looks valid and tries it.
    Prefs::SetInt("loginStatus", 1);
    Prefs::SetString("unique_id", "Demo School");
    Prefs::SetString("userName", "expired student");
    ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kRefusalBox); }));
    EXPECT_EQ(AppScene::ShownScreen(), "SchoolSelectionScreen");
    EXPECT_EQ(AppScene::TextOf(AppScene::kRefusalText), kRefusal);
    // The refusal leaves the stored login in place, so the status stays 1. A refusal of a login
    // typed into the form leaves it at 0, as it was.
    EXPECT_EQ(Prefs::GetInt("loginStatus"), 1);
}

TEST_F(SignInRoad, ADeepLinkSignsInByTheTokenInItsSixthPiece) {
    // Split at "/", the link gives "https:", an empty piece, the host, "app", "signin" and then
    // the token as the sixth. It must be set before the scene starts.
    engine::Application::SetStartupURL("https://www.quillet.example/app/signin/demo-link-token");
    AppScene app;
    // A stored login of someone else: the link wins.
    Prefs::SetInt("loginStatus", 1);
    // This user can sign in too, so reaching the catalogue would not show which login was used.
    // Only the user name checked below tells the link's login from the stored one.
    Prefs::SetString("unique_id", "Demo School");
    Prefs::SetString("userName", "lee & sam");
    ASSERT_TRUE(app.RunUntilShown("MainScreen")) << "shown: " << AppScene::ShownScreen();
    EXPECT_EQ(Prefs::GetString("unique_id"), "Demo School");
    EXPECT_EQ(Prefs::GetString("userName"), "student one");
    EXPECT_EQ(AppScene::TileTitles().size(), 3u);
    // The link's token never reaches the log.
    for (const auto& line : app.world.log().Lines())
        EXPECT_EQ(line.find("demo-link-token"), std::string::npos) << line;
    // Shows that the link was logged at all; otherwise the search for its token above would pass
    // on a log that says nothing about it.
    EXPECT_TRUE(app.world.log().Contains("deep link url :"));
}

TEST_F(SignInRoad, ADeepLinkThatIsNotValidShowsTheAuthorisationMessage) {
    const char* links[] = {
        "https://www.quillet.example/app/signin/not-a-token",
        "https://www.quillet.example/signin",  // fewer than six pieces: no token at all
    };
    for (const char* link : links) {
        FreshProcess();
        engine::Application::SetStartupURL(link);
        AppScene app;
        ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kErrorBox); })) << link;
        EXPECT_EQ(AppScene::TextOf(AppScene::kErrorText), kNotAuthorized) << link;
        // A refused link ends on the loading screen with the error box, unlike a refused stored
        // login, which leads to the form.
        EXPECT_EQ(AppScene::ShownScreen(), "LoadingScreen") << link;
        EXPECT_EQ(Prefs::GetInt("loginStatus"), 0) << link;
    }
}

TEST_F(SignInRoad, NoInternetShowsTheFormWithTheInternetMessageAndAsksTheServerNothing) {
    struct Case {
        const char* name;
        std::string website;
    };
    // A 204 counts as no internet although it is a success status, so an answer alone is not
    // enough for the probe. The delayed answer comes after 7 s, 2 s past the probe's limit.
    const Case cases[] = {
        {"204", Http("/_test/status/204")},   {"503", Http("/_test/status/503")},
        {"dropped", Http("/_test/drop")},     {"past the 5 s probe", Http("/_test/delay/7000")},
        {"no server", "http://127.0.0.1:9/"},
    };
    for (const auto& c : cases) {
        FreshProcess();
        Configure([&](engine::BuildSettings& s) { s.website = c.website; });
        // The server runs on through all the cases, so its count is compared with the one before
        // this start, not with zero.
        const int tokens = Requests("POST /api/token");
        AppScene app;
        ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kInternetMessage); })) << c.name;
        EXPECT_EQ(AppScene::ShownScreen(), "SchoolSelectionScreen") << c.name;
        EXPECT_EQ(AppScene::TextOf(AppScene::kInternetMessage), kNoInternet) << c.name;
        EXPECT_EQ(Requests("POST /api/token"), tokens) << c.name;
    }
}

TEST_F(SignInRoad, NoInternetWhenSigningInShowsTheMessageAndTheFormAgain) {
    AppScene app;
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    // Changed only once the form is up: the probe at start-up has passed by then, and the one made
    // on signing in fails.
    Configure([&](engine::BuildSettings& s) { s.website = Http("/_test/status/503"); });
    AppScene::Type(AppScene::kSchoolField, "Demo School");
    AppScene::Type(AppScene::kUserField, "student one");
    AppScene::Press(AppScene::kSignIn);
    // Checked straight after the press, with no frame in between: the busy page must be up before
    // the probe has an answer.
    EXPECT_TRUE(AppScene::Visible(AppScene::kBusyPage));
    ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kInternetMessage); }));
    EXPECT_FALSE(AppScene::Visible(AppScene::kBusyPage));
    EXPECT_EQ(AppScene::ShownScreen(), "SchoolSelectionScreen");
    EXPECT_TRUE(app.world.log().Contains("Error. Internet is not working"));
    EXPECT_EQ(Prefs::GetInt("loginStatus"), 0);
}

TEST_F(SignInRoad, AVersionTheServerDoesNotListIsRefused) {
    struct Case {
        std::string version;
        bool supported;
    };
    const Case cases[] = {
        {"1.0.0", true}, {"1.0", false}, {"1.0.0.0", false}, {"2.0.0", false}, {"1.0.0-beta", false}};
    for (const auto& c : cases) {
        FreshProcess();
        Configure([&](engine::BuildSettings& s) { s.appVersion = c.version; });
        AppScene app;
        // Waits for either outcome, so a wrong one is reported by the check below and not as a
        // wait that ran out.
        ASSERT_TRUE(app.RunUntil([] {
            return AppScene::Visible(AppScene::kErrorBox) ||
                   AppScene::ShownScreen() == "SchoolSelectionScreen";
        })) << c.version;
        EXPECT_EQ(AppScene::Visible(AppScene::kErrorBox), !c.supported) << c.version;
        if (!c.supported) {
            EXPECT_EQ(AppScene::TextOf(AppScene::kErrorText),
                      "It looks like you're using Quillet " + c.version +
                          ", which is no longer supported by us. Please install a freshly updated version of "
                          "Quillet. "
                          "It's easy.");
        }
    }
}

TEST_F(SignInRoad, TheVersionIsCheckedOnEveryPlatform) {
    using P = engine::RuntimePlatform;
    // Four platforms by two versions make eight starts. The platform comes from the settings, so
    // every one of them is tried on whatever machine runs the test.
    for (P platform : {P::LinuxPlayer, P::WindowsPlayer, P::OSXPlayer, P::Android}) {
        for (const char* version : {"1.0.0", "0.9.0"}) {
            const bool supported = std::string(version) == "1.0.0";
            FreshProcess();
            Configure([&](engine::BuildSettings& s) {
                s.appVersion = version;
                s.platform = platform;
            });
            AppScene app;
            ASSERT_TRUE(app.RunUntil([] {
                return AppScene::Visible(AppScene::kErrorBox) ||
                       AppScene::ShownScreen() == "SchoolSelectionScreen";
            })) << static_cast<int>(platform)
                << " " << version;
            EXPECT_EQ(AppScene::Visible(AppScene::kErrorBox), !supported)
                << static_cast<int>(platform) << " " << version;
        }
    }
}

TEST_F(SignInRoad, TheRetryButtonStartsTheRoadAgain) {
    // Only the configuration request fails, so the road stops at the loading screen. The fault is
    // lifted before the retry, or the second round would end at the same box.
    SetFault("GetConfigSettings=status:503");
    AppScene app;
    ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kErrorBox); }));
    EXPECT_EQ(AppScene::ShownScreen(), "LoadingScreen");
    SetFault("");
    AppScene::Press("LoadingScreen/UICanvas/ViewContent/AppErrorBox/RetryButton");
    // The press itself closes the box; no frame has run since.
    EXPECT_FALSE(AppScene::Visible(AppScene::kErrorBox));
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
}

TEST_F(SignInRoad, EveryRefusalShowsTheFormsRefusalTextAndTheServersReasonGoesToTheLog) {
    struct Case {
        const char* school;
        const char* user;
        const char* reason;  // the server's own text, logged only
    };
    // Whatever the cause, the student reads the same text. A reason is given only where the
    // server's own words are expected in the log; with nullptr the log is not looked at.
    const Case cases[] = {
        {"Nowhere School", "student one", nullptr},  // the school check fails
        {"", "student one", nullptr},
        {"Demo School", "expired student",
         "Your subscription has ended. Please ask your school to renew it."},
        {"Demo School", "nobody", "We could not find this user in the school. Please check the user name."},
        {"Demo School", "tablet student", "This user is registered on another device."},
    };
    for (const auto& c : cases) {
        FreshProcess();
        AppScene app;
        SignInByForm(app, c.school, c.user);
        ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kRefusalBox); })) << c.user;
        EXPECT_EQ(AppScene::TextOf(AppScene::kRefusalText), kRefusal) << c.school << "/" << c.user;
        if (c.reason) {
            EXPECT_TRUE(app.world.log().Contains(c.reason)) << c.user;
        }
        EXPECT_EQ(AppScene::ShownScreen(), "SchoolSelectionScreen");
        EXPECT_FALSE(AppScene::Visible(AppScene::kBusyPage));
        // A refused form leaves no stored login behind, so the next start would not try these
        // names.
        EXPECT_EQ(Prefs::GetInt("loginStatus"), 0);
        // The typed texts stay.
        EXPECT_EQ(AppScene::Obj(AppScene::kUserField)->GetComponent<engine::InputField>()->text(), c.user);
    }
}

TEST_F(SignInRoad, AReplyThatIsNoSchoolRecordIsARefusal) {
    // Only the user check is disturbed; the school check before it still succeeds. A broken body,
    // an error status and a lost connection must all end as an ordinary refusal.
    for (const char* fault : {"IsSchoolUserExistsNew=null", "IsSchoolUserExistsNew=empty",
                              "IsSchoolUserExistsNew=html", "IsSchoolUserExistsNew=malformed",
                              "IsSchoolUserExistsNew=status:500", "IsSchoolUserExistsNew=drop"}) {
        FreshProcess();
        SetFault(fault);
        AppScene app;
        SignInByForm(app, "Demo School", "student one");
        ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kRefusalBox); })) << fault;
        EXPECT_EQ(AppScene::TextOf(AppScene::kRefusalText), kRefusal) << fault;
        EXPECT_EQ(Prefs::GetInt("loginStatus"), 0) << fault;
    }
}

TEST_F(SignInRoad, NamesWithSpacesAndAmpersandsReachTheServerUnchanged) {
    AppScene app;
    // In a query or a form body a bare "&" ends the value, so an unescaped name would arrive as
    // "lee " and match no user.
    SignInByForm(app, "Demo School", "lee & sam");
    ASSERT_TRUE(app.RunUntilShown("MainScreen"));
    EXPECT_EQ(Prefs::GetString("userName"), "lee & sam");
    EXPECT_EQ(AppScene::TileTitles().size(), 3u);
}

TEST_F(SignInRoad, AServerErrorOnTheCatalogueLeavesItEmptyWithoutAMessage) {
    // Fails the catalogue request alone. The sign-in before it has succeeded, which is why the
    // login status is still 1 at the end.
    SetFault("GetBoardSubjectsBySchoolUser=status:500");
    AppScene app;
    SignInByForm(app, "Demo School", "student one");
    ASSERT_TRUE(app.RunUntilShown("MainScreen"));
    app.Settle(0.1);
    EXPECT_TRUE(AppScene::Tiles().empty());
    // The notice about missing subjects stays hidden: a failed request is not the same as a
    // catalogue without subjects.
    EXPECT_FALSE(AppScene::Visible(AppScene::kNoSubjects));
    EXPECT_EQ(engine::ReadFile(fs::path(engine::AppFolders::PersistentDataPath()) / "quillet_data.mrv"), "");
    EXPECT_EQ(Prefs::GetInt("loginStatus"), 1);
}

TEST_F(SignInRoad, ASlowServerPastTheTimeOutIsAFailureNotAFreeze) {
    Configure([](engine::BuildSettings& s) { s.httpTimeoutSeconds = 1; });
    AppScene app;
    // The form is reached while the server still answers promptly, so only the school check meets
    // the delay set next.
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));

    // The blocking school check: the refusal after one time-out.
    SetFault("IsSchoolExists=delay:6000");
    AppScene::Type(AppScene::kSchoolField, "Demo School");
    AppScene::Type(AppScene::kUserField, "student one");
    // The clock starts before the press because the school check blocks, and its wait may pass
    // inside the press itself.
    const auto start = std::chrono::steady_clock::now();
    AppScene::Press(AppScene::kSignIn);
    ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kRefusalBox); }, 10));
    // The time-out is 1 s and the server's answer takes 6 s. A limit of 4 s lies between: waiting
    // for the answer would break it, while a slow machine still has 3 s to spare.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 4);
    EXPECT_EQ(AppScene::TextOf(AppScene::kRefusalText), kRefusal);
}

TEST_F(SignInRoad, ASilentConfigurationLeavesTheRetryBoxNotAStuckScreen) {
    Configure([](engine::BuildSettings& s) { s.httpTimeoutSeconds = 1; });
    // A late answer, a lost connection, a page that is no configuration and a 401 all give the
    // internet message, even where the server did answer.
    for (const char* fault : {"GetConfigSettings=delay:6000", "GetConfigSettings=drop",
                              "GetConfigSettings=html", "GetConfigSettings=status:401"}) {
        FreshProcess();
        SetFault(fault);
        AppScene app;
        ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kErrorBox); }, 10)) << fault;
        EXPECT_EQ(AppScene::TextOf(AppScene::kErrorText), kNoInternet) << fault;
        EXPECT_EQ(AppScene::ShownScreen(), "LoadingScreen") << fault;
    }
}

TEST_F(SignInRoad, AFailedTokenStillGoesOnToTheConfiguration) {
    SetFault("/api/token$=status:400");
    AppScene app;
    // Without a token the configuration is refused; the box offers the retry.
    ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(AppScene::kErrorBox); }));
    // Shows that the box comes from the refused configuration request: the road did not stop at
    // the failed token.
    EXPECT_GE(Requests("GET /api/Common/GetConfigSettings", 1), 1);
    SetFault("");
    AppScene::Press("LoadingScreen/UICanvas/ViewContent/AppErrorBox/RetryButton");
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
}

TEST_F(SignInRoad, TheStartUpTokenRequestIsPinnedToTheServerKey) {
    struct Case {
        const char* name;
        bool rightKey;
    };
    // The right key shows that the HTTPS address works at all, so the failure with the other key
    // can be put down to the pin.
    for (const Case c : {Case{"pinned key", true}, Case{"another key", false}}) {
        FreshProcess();
        Configure([&](engine::BuildSettings& s) {
            s.serverRoots[2] = Server().HttpsUrl("/api/");
            // The wrong pin keeps the length of the right one, so the two differ only in their
            // characters.
            if (!c.rightKey) s.pinnedKey = std::string(s.pinnedKey.size(), 'B');
        });
        const int tokens = Requests("POST /api/token");
        AppScene app;
        // The configuration request is pinned by its host as well: with the right key the road
        // reaches the form, with another it ends at the error box.
        ASSERT_TRUE(app.RunUntil([&] {
            return c.rightKey ? AppScene::ShownScreen() == "SchoolSelectionScreen"
                              : AppScene::Visible(AppScene::kErrorBox);
        })) << c.name;
        // The expected total is the old count plus 1 with the right key, plus 0 with the other. A
        // connection refused for its key ends before the request is sent, so the server has
        // nothing to log.
        EXPECT_EQ(Requests("POST /api/token", tokens + (c.rightKey ? 1 : 0)) - tokens, c.rightKey ? 1 : 0)
            << c.name;
        // The app's own log must tell the two cases apart as well: the failure line appears with
        // the wrong key and is absent with the right one.
        EXPECT_EQ(app.world.log().Contains("token request failed"), !c.rightKey) << c.name;
    }
}
