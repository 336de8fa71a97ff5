// The partner build: a host app launches one experiment over the host bridge with
// "bundle address,user id,mail address"; the missing videos come first with their counter, then
// the bundle, whose sign-on validates the user; back in "LoadAssetBundle" the host is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../AppScene.h"
#include "../BundleZip.h"
#include "../ShellServer.h"
#include "engine/media/VideoPlayer.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/platform/FakeHost.h"
#include "shell/SSOAuth.h"
#include "shell/SendRequest.h"

namespace fs = std::filesystem;
using namespace shelltest;
using engine::Prefs;

namespace {

// Plays the host's side of the partner launch against a local server and follows the app through
// to the lab and back. The suite builds the server's files once, while each test gets a fresh
// process state and a new FakeHost, so calls to the host are counted from zero. A test loads the
// start scene with its own video list, steps once and sends the launch text to "SendRequest"; from
// there it watches the active scene, the texts on screen, the device folder and the server's
// request counts. Faults are injected by address pattern, so the shared files themselves stay as
// they are.
class PartnerBuild : public ShellServerTest {
  protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<FixtureRoot>();
        for (const char* f : {"schools.json", "users.json", "subjects.json", "config.json"})
            root_->CopyFile(DemoRoot() + "/" + f, f);
        fs::create_directories(root_->path() + "/files/bundles");
        ASSERT_TRUE(WriteBundle(root_->path() + "/files/bundles/car-skidding.bundle", "car-skidding",
                                {{"scenes/CarSkidding.json", DemoExperimentScene()}}));
        // The archive can be downloaded like the others, but its scene asks for a component type
        // that does not exist.
        ASSERT_TRUE(
            WriteBundle(root_->path() + "/files/bundles/broken.bundle", "broken",
                        {{"scenes/Broken.json", R"({"objects":[{"components":[{"type":"NoSuchPart"}]}]})"}}));
        // Filler bytes, not clips: the tests that use these names look at whether the file is
        // there, not at its content.
        for (const char* v : {"a.mp4", "b.mp4", "c.mp4"})
            root_->Write(std::string("files/videos/") + v, std::string(4096, 'v'));
        // A real clip of the demo content, as the school's server holds the lab videos.
        root_->CopyFile(std::string(QUILLET_CONTENT_DIR) + "/resources/Reflex_Burner_Full.mp4",
                        "files/videos/Reflex_Burner_Full.mp4");
        StartServer(root_->path());
    }
    static void TearDownTestSuite() {
        // The server goes first, since it serves from the folder that root_ stands for.
        StopServer();
        root_.reset();
    }
    void SetUp() override {
        ShellServerTest::SetUp();
        FreshProcess();
        host_ = std::make_shared<engine::FakeHost>();
        // Installed after FreshProcess(), so that the reset can't come between the transport and
        // the test. The test keeps its own pointer to send messages and count calls.
        engine::HostBridge::SetTransport(host_);
    }
    void TearDown() override {
        FreshProcess();
        ShellServerTest::TearDown();
    }

    // The start scene "LoadAssetBundle" with these videos named on it, as build scene 0.
    void LoadStartScene(engine::testkit::TestWorld& world, const std::vector<std::string>& videos) {
        std::string text = ReadText(std::string(QUILLET_SOURCE_DIR) + "/content/app/LoadAssetBundle.json");
        std::string list;
        // Builds the inside of a JSON array, quoted addresses separated by commas. An empty vector
        // gives an empty list, so the launch has no videos to fetch.
        for (const auto& v : videos)
            list += (list.empty() ? "\"" : ", \"") + Http("/files/videos/" + v) + "\"";
        // The scene's own list (the demo's videos) gives way to these.
        const std::string field = "\"VideoURLs\": [";
        const size_t from = text.find(field);
        // A fatal failure here leaves this helper but not the test that called it.
        ASSERT_NE(from, std::string::npos) << "the start scene lists no videos";
        // Replaces everything from the field's name up to and including the first ']' after it.
        // The new text brings both brackets itself.
        text.replace(from, text.find(']', from) + 1 - from, field + list + "]");
        const fs::path file = world.dataFolder() / "LoadAssetBundle.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the scene is loaded from it. The copy lies in the world's data folder
        // and the content file stays untouched.
        std::ofstream(file) << text;
        auto loaded = world.LoadSceneFile(file.string());
        ASSERT_TRUE(loaded.ok) << loaded.error;
    }
    // Joins the three pieces of a launch with commas. The last one is the user that the tests
    // later find under "emailid".
    static std::string Launch(const std::string& user) {
        return Http("/files/bundles/car-skidding.bundle") + ",Demo School," + user;
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    static fs::path Video(const std::string& name) {
        return fs::path(engine::AppFolders::PersistentDataPath()) / name;
    }

    std::shared_ptr<engine::FakeHost> host_;
    static inline std::unique_ptr<FixtureRoot> root_;
};

}  // namespace

TEST_F(PartnerBuild, AHostLaunchDownloadsTheMissingVideosOpensTheExperimentAndHearsTheWayBack) {
    engine::testkit::TestWorld world;
    // Presence is enough for the app to skip the download, whatever the content. That makes the
    // counter's total 2 although three videos are listed.
    std::ofstream(Video("a.mp4").string()) << "already here";
    LoadStartScene(world, {"a.mp4", "b.mp4", "c.mp4"});
    world.Step();
    // Holds both answers back long enough for the polling below to see each counter text.
    SetFault("videos/b=delay:300;videos/c=delay:300");

    host_->Send("SendRequest", "DeserializeAuth", Launch("student one"));
    std::vector<std::string> counters;
    const std::string counterPath = "Canvas/LoadingText";
    ASSERT_TRUE(world.RunUntilWall(
        [&] {
            if (Scene() == "LoadAssetBundle" && AppScene::Visible("Canvas/DownloadingVideoPanel")) {
                const std::string t = AppScene::TextOf(counterPath);
                // The text is read again and again, so it is kept only when it differs from the
                // last one; otherwise one counter would fill the list.
                if (counters.empty() || counters.back() != t) counters.push_back(t);
            }
            return Scene() == "CarSkidding";
        },
        20));
    EXPECT_EQ(counters, (std::vector<std::string>{"Downloading file :1/2", "Downloading file :2/2"}));
    EXPECT_TRUE(fs::exists(Video("b.mp4")));
    EXPECT_TRUE(fs::exists(Video("c.mp4")));
    EXPECT_EQ(Requests("GET /files/videos/a.mp4"), 0);

    // The experiment's sign-on validates the launched user on the pinned secure root.
    ASSERT_TRUE(world.RunUntilWall(
        [] { return shell::SSOAuth::instance && !shell::SSOAuth::instance->isSSOAuthEnable; }, 20));
    EXPECT_EQ(Prefs::GetString("emailid"), "student one");
    EXPECT_EQ(Prefs::GetString("ValidateSuccess"), "1");
    EXPECT_TRUE(AppScene::Visible("ContextualHelp/GamePlan"));
    EXPECT_EQ(host_->CallCount("onBackPressed"), 0);

    // Stands for a lab that changes a global setting; the way back must return it to 6.
    engine::Physics::defaultSolverIterations = 30;
    AppScene::Press("ExperimentUI/BackButton");
    ASSERT_TRUE(world.RunUntilWall([] { return Scene() == "LoadAssetBundle"; }, 10));
    world.Step();
    EXPECT_EQ(host_->CallCount("onBackPressed"), 1);
    EXPECT_EQ(engine::Physics::defaultSolverIterations, 6);
    EXPECT_TRUE(engine::ContentBundle::GetAllLoadedBundles().empty());

    // A second launch in the same process, another user: the bundle comes from the cache, the
    // videos are all there, and the new user is the one validated.
    const int bundleGets = Requests("GET /files/bundles/car-skidding.bundle");
    // The space and the ampersand have a meaning in encoded requests, so this user shows that the
    // name comes through the validation unaltered.
    host_->Send("SendRequest", "DeserializeAuth", Launch("lee & sam"));
    ASSERT_TRUE(world.RunUntilWall([] { return Scene() == "CarSkidding"; }, 20));
    ASSERT_TRUE(world.RunUntilWall(
        [] { return shell::SSOAuth::instance && !shell::SSOAuth::instance->isSSOAuthEnable; }, 20));
    EXPECT_EQ(Requests("GET /files/bundles/car-skidding.bundle"), bundleGets);
    EXPECT_EQ(Prefs::GetString("emailid"), "lee & sam");
    AppScene::Press("ExperimentUI/BackButton");
    ASSERT_TRUE(world.RunUntilWall([] { return Scene() == "LoadAssetBundle"; }, 10));
    world.Step();
    // The same FakeHost has served both launches, so the count is one per return.
    EXPECT_EQ(host_->CallCount("onBackPressed"), 2);
}

// What the launch downloaded is what the experiments' players open on the device: a real clip comes
// down whole and plays, its pictures following the player's clock.
TEST_F(PartnerBuild, ADownloadedVideoPlaysFromTheDevicesFolder) {
    engine::testkit::TestWorld world;
    LoadStartScene(world, {"Reflex_Burner_Full.mp4"});
    world.Step();
    host_->Send("SendRequest", "DeserializeAuth", Launch("student one"));
    ASSERT_TRUE(world.RunUntilWall([] { return Scene() == "CarSkidding"; }, 20));
    const fs::path file = Video("Reflex_Burner_Full.mp4");
    ASSERT_TRUE(fs::exists(file));
    // Compares the whole content, since a file that was cut short would pass the existence check
    // too.
    EXPECT_EQ(ReadText(file.string()),
              ReadText(std::string(QUILLET_CONTENT_DIR) + "/resources/Reflex_Burner_Full.mp4"));

    auto* player = engine::GameObject::Create("Screen")->AddComponent<engine::VideoPlayer>();
    std::vector<std::string> errors;
    player->errorReceived.AddListener([&](engine::VideoPlayer*, std::string m) { errors.push_back(m); });
    player->source = engine::VideoSource::Url;
    player->set_url(file.string());
    player->Prepare();
    player->Play();
    // Playing alone is not enough; the clock must have moved past 0.5, so that a picture can be
    // expected.
    ASSERT_TRUE(world.RunUntil([&] { return player->isPlaying() && player->time() > 0.5; }, 5))
        << (errors.empty() ? "" : errors.front());
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width, 640);
    EXPECT_EQ(player->texture()->height, 360);
    // Keeps a value of its own, not a reference, so that the later comparison is between two
    // moments.
    const auto first = player->texture()->rgba;
    world.RunFor(1);
    EXPECT_NE(player->texture()->rgba, first) << "a second later the picture has moved on";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PartnerBuild, AFailedVideoLeavesNoFileAndTheBundleStillOpens) {
    engine::testkit::TestWorld world;
    // Two ways to fail: b.mp4 is on the server but gets an injected 500, and missing.mp4 was never
    // put there.
    LoadStartScene(world, {"b.mp4", "missing.mp4"});
    world.Step();
    SetFault("videos/b=status:500");
    host_->Send("SendRequest", "DeserializeAuth", Launch("student one"));
    ASSERT_TRUE(world.RunUntilWall([] { return Scene() == "CarSkidding"; }, 20));
    EXPECT_FALSE(fs::exists(Video("b.mp4")));
    EXPECT_FALSE(fs::exists(Video("missing.mp4")));
    EXPECT_TRUE(world.log().Contains("not downloaded"));
}

TEST_F(PartnerBuild, ABadLaunchTextIsRefusedWithADiagnosticAndNothingStarts) {
    // In order: nothing, one piece, two pieces, and three pieces with an empty address. The last
    // shows that counting the pieces is not enough.
    const std::string cases[] = {"", "only one piece",
                                 Http("/files/bundles/car-skidding.bundle") + ",Demo School",
                                 ",Demo School,student one"};
    for (const auto& launch : cases) {
        SCOPED_TRACE(launch);
        engine::testkit::TestWorld world;
        LoadStartScene(world, {});
        world.Step();
        host_->Send("SendRequest", "DeserializeAuth", launch);
        // A plain wait, giving a launch that was wrongly accepted time to show itself.
        world.RunUntilWall([] { return false; }, 0.3);
        EXPECT_EQ(Scene(), "LoadAssetBundle");
        EXPECT_TRUE(world.log().Contains("partner launch refused"));
        // rfind with position 0 tests for a prefix, so the reason after it may differ from case to
        // case.
        EXPECT_EQ(AppScene::TextOf("Canvas/LoadingText").rfind("This experiment could not be opened: ", 0),
                  0u);
        EXPECT_FALSE(AppScene::Visible("Canvas/DownloadingABPanel"));
    }
    // Outside the loop because host_ is shared by all four cases.
    EXPECT_EQ(host_->CallCount("onBackPressed"), 0);
}

TEST_F(PartnerBuild, AMissingBundleIsShownAndTheStartSceneStays) {
    engine::testkit::TestWorld world;
    LoadStartScene(world, {});
    world.Step();
    host_->Send("SendRequest", "DeserializeAuth",
                Http("/files/bundles/nothing.bundle") + ",Demo School,student one");
    ASSERT_TRUE(world.RunUntilWall(
        [] {
            // The status is fixed, the wording after "reason: " is left open.
            return AppScene::TextOf("Canvas/LoadingText").rfind("Download Failed with 404, reason: ", 0) == 0;
        },
        10));
    EXPECT_EQ(Scene(), "LoadAssetBundle");
}

// A bundle whose scene does not build is shown as a failure on the start scene, not "Opening the
// experiment ..." for ever, and is not kept for the next launch.
TEST_F(PartnerBuild, ABundleWhoseSceneDoesNotLoadIsShownAndNotKept) {
    engine::testkit::TestWorld world;
    LoadStartScene(world, {});
    world.Step();
    // Kept in a variable because the cache check at the end has to ask for the very address that
    // was launched.
    const std::string url = Http("/files/bundles/broken.bundle");
    host_->Send("SendRequest", "DeserializeAuth", url + ",Demo School,student one");
    ASSERT_TRUE(world.RunUntilWall(
        [] { return AppScene::TextOf("Canvas/LoadingText").rfind("Download Failed", 0) == 0; }, 10));
    // The status is 200 because the transfer itself worked; what failed was opening the scene
    // afterwards.
    EXPECT_EQ(AppScene::TextOf("Canvas/LoadingText"),
              "Download Failed with 200, reason: the experiment could not be opened");
    EXPECT_EQ(Scene(), "LoadAssetBundle");
    EXPECT_TRUE(engine::ContentBundle::GetAllLoadedBundles().empty());
    EXPECT_FALSE(engine::ContentBundleCache::Has(url, 1));
}
