// The road from the experiment list into an experiment and back, against the development server:
// the bundle download with its progress bar, the cache, failures, the sign-on release, the way back;
// and the catalogue's videos, which go on coming while the student is in a lab.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "../AppScene.h"
#include "../BundleZip.h"
#include "../ShellServer.h"
#include "engine/input/HeadlessInput.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/storage/AtomicFile.h"
#include "shell/SSOAuth.h"

namespace fs = std::filesystem;
using namespace shelltest;
using engine::Prefs;

namespace {

// Drives the whole app scene from the list of labs into a bundle's scene and back, with a local
// server behind it. ExperimentRoad builds the server's files once and gives each test fresh
// process state and settings; its helpers put catalogue entries into the preferences, show the
// list and press objects by their hierarchy paths. A tap on a tile leads to a download or a cache
// hit, then to the scene, and the tests follow that through the active scene's name, the log, the
// loaded bundles and the request counts. VideoDownloadsRoad adds slowed videos and the catalogue
// screen, to check a run that outlives both screens and scenes. The server is shared by the suite,
// so request counts are mostly compared with a count taken at the start of the test.
constexpr const char* kList = "PhysicsScreen/UICanvas/ViewContent/ScrollView/Viewport/Content";
constexpr const char* kLoadingBar = "PhysicsScreen/UICanvas/ViewContent/LoadingBar";
constexpr const char* kProgress = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/Progress";
constexpr const char* kCancel = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/CancelButton";
constexpr const char* kFailed = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/DownloadFailed";
constexpr const char* kFailedText = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/DownloadFailed/Text";
constexpr const char* kBack = "ExperimentUI/BackButton";
// Used for the server's files, for the catalogue's list and for counting what has arrived. The
// video tests expect three, so a change here has to be carried into their numbers and counter
// texts.
const char* const kVideos[] = {"a.mp4", "b.mp4", "c.mp4"};

// The server and its files live for the whole suite, the app's state for one test. A test that
// needs a slow or failing answer sets a fault instead of touching the shared files.
class ExperimentRoad : public ShellServerTest {
  protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<FixtureRoot>();
        for (const char* f : {"schools.json", "users.json", "subjects.json", "config.json"})
            root_->CopyFile(DemoRoot() + "/" + f, f);
        const std::string bundles = root_->path() + "/files/bundles/";
        fs::create_directories(bundles);
        // The bundles share one scene text and differ in the scene's file name. That name becomes
        // the active scene's name, which is how a test knows which bundle was opened.
        const std::string scene = DemoExperimentScene();
        ASSERT_TRUE(WriteBundle(bundles + "car-skidding.bundle", "car-skidding",
                                {{"scenes/CarSkidding.json", scene}}));
        ASSERT_TRUE(WriteBundle(bundles + "elevator.bundle", "elevator", {{"scenes/Elevator.json", scene}}));
        // Every archive check passes, but its scene does not build.
        ASSERT_TRUE(
            WriteBundle(bundles + "broken.bundle", "broken",
                        {{"scenes/Broken.json", R"({"objects":[{"components":[{"type":"NoSuchPart"}]}]})"}}));
        ASSERT_TRUE(WriteBundle(bundles + "two-scenes.bundle", "two-scenes",
                                {{"scenes/PartOne.json", scene}, {"scenes/PartTwo.json", scene}}));
        // Big enough to arrive in many slices when the server paces it, so the progress bar moves.
        std::string noise(4u << 20, '\0');
        // A fixed seed gives the same bytes on each run. Random bytes hardly compress, so the
        // bundle stays near 4 MiB (4 << 20 = 4194304) even if the archive is packed.
        std::mt19937 random(7);
        for (auto& c : noise) c = static_cast<char>(random());
        ASSERT_TRUE(WriteBundle(bundles + "big.bundle", "big", {{"scenes/BigLab.json", scene}},
                                {{"data/noise.bin", noise}}));
        // The size is checked again once the videos have arrived in a lab, so the two numbers
        // belong together.
        for (const char* v : kVideos)
            root_->Write(std::string("files/videos/") + v, std::string(240000, 'v'));
        StartServer(root_->path());
    }
    static void TearDownTestSuite() {
        // The server is stopped before the object that stands for its folder goes away.
        StopServer();
        root_.reset();
    }
    void SetUp() override {
        ShellServerTest::SetUp();
        FreshProcess();
        auto s = Settings();
        // All the roots lead to the test server, so it doesn't matter which one the app picks.
        s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
        engine::BuildSettings::Apply(s);
    }
    void TearDown() override {
        FreshProcess();
        ShellServerTest::TearDown();
    }

    // One catalogue entry as JSON text. The arguments are pasted in without escaping, so they must
    // not contain quotes or backslashes. The version is a string of hexadecimal digits, and the
    // address is given without the app version, which the app inserts itself.
    static std::string UseCase(const std::string& module, const std::string& bundle,
                               const std::string& version = "1") {
        return R"({"Module": ")" + module + R"(", "Topics": "Forces", "Description": "About )" + module +
               R"(", "Version": ")" + version + R"(", "AndroidUrl": ")" + Http("/files/bundles/" + bundle) +
               R"(", "IconUrl": "", "SimulationImageUrl": "", "ComingSoonText": null, "UseCaseQuestions": []})";
    }

    // The experiment list of a subject, as the catalogue leaves it.
    static void ShowExperiments(AppScene& app, const std::string& moduleDetails) {
        ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen")) << AppScene::ShownScreen();
        // Both preferences come before the change of view, because the list and its header are
        // filled from them when the screen is shown.
        Prefs::SetString("moduleDetails", moduleDetails);
        Prefs::SetString("selectedSubject", "9-Physics");
        auto* vc = shell::ViewController::instance.get();
        vc->ChangeView(vc->PhysicsScreen.get());
        app.Settle(0.05);
    }

    static std::vector<std::string> ListTiles() {
        std::vector<std::string> out;
        auto* content = AppScene::Obj(kList);
        // A list that can't be found gives the same empty result as a list without tiles.
        if (!content) return out;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            auto* go = content->transform()->GetChild(i)->gameObject();
            // A tile marked for destruction can still be a child for a while. Without this test a
            // rebuilt list would show its old tiles next to the new ones.
            if (!go->IsDestroyRequested()) out.push_back(go->name);
        }
        return out;
    }
    // A tile's object carries the module's name, so the name completes the path.
    static void Tap(const std::string& module) { AppScene::Press(std::string(kList) + "/" + module); }

    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // Tells that the scene is active, not that its components have done their work; tests that
    // look inside settle for a moment first.
    static bool InScene(AppScene& app, const std::string& name) {
        return app.RunUntil([&] { return Scene() == name; });
    }
    // Both conditions are needed: the app also starts in "UI", but with the school selection
    // shown, so the scene's name alone would not prove that the list is back.
    static bool BackAtTheList(AppScene& app) {
        return app.RunUntil([] { return Scene() == "UI" && AppScene::ShownScreen() == "PhysicsScreen"; });
    }
    // Counts lines that contain the text, so two hits in one line count once.
    static int LogCount(AppScene& app, const std::string& line) {
        int n = 0;
        for (const auto& l : app.world.log().Lines())
            if (l.find(line) != std::string::npos) ++n;
        return n;
    }

    static inline std::unique_ptr<FixtureRoot> root_;
};

}  // namespace

TEST_F(ExperimentRoad, ATapDownloadsTheBundleWithItsProgressAndOpensTheExperimentReleased) {
    AppScene app;
    ShowExperiments(
        app, "[" + UseCase("Big Lab", "big.bundle") + "," + UseCase("Elevator", "elevator.bundle") + "]");
    EXPECT_EQ(ListTiles(), (std::vector<std::string>{"Big Lab", "Elevator"}));
    EXPECT_EQ(AppScene::TextOf(std::string(kList) + "/Big Lab/UseCaseTopics"), "Topics : Forces");
    EXPECT_EQ(AppScene::TextOf("PhysicsScreen/UICanvas/ViewContent/HeaderSubjectText"), "9-Physics");

    // Paced, so the bar is seen moving however fast the machine is.
    SetFault("big\\.bundle$=slow:8388608");
    Tap("Big Lab");
    std::vector<float> fills;
    bool barShown = false;
    ASSERT_TRUE(app.RunUntil([&] {
        // The bar is hidden before the download starts and goes away with the scene, so the fill
        // is read only while the bar can be seen.
        if (AppScene::Visible(kLoadingBar)) {
            barShown = true;
            fills.push_back(AppScene::Obj(kProgress)->GetComponent<engine::Image>()->fillAmount);
        }
        return Scene() == "BigLab";
    }));
    EXPECT_TRUE(barShown);
    // At least one value strictly between 0 and 1; a bar that jumped from empty to full would pass
    // the order check below but not this one.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; }))
        << "no progress between 0 and 1 in " << fills.size() << " frames";
    // Equal neighbours are allowed, as several frames may pass between two slices; a step back is
    // not.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // The app version is a path segment of the address; the server serves the unversioned file.
    EXPECT_EQ(Requests("GET /files/bundles/1.0.0/big.bundle 200", 1), 1);

    // The experiment's sign-on component was released: its background is gone and the guidance
    // starts with the game plan.
    app.Settle(0.1);
    EXPECT_FALSE(AppScene::Visible("SSOAuth/SSOCanvas/SSOAuthBackground"));
    EXPECT_FALSE(shell::SSOAuth::instance->isSSOAuthEnable);
    EXPECT_TRUE(AppScene::Visible("ContextualHelp/GamePlan"));
    // The static pointer still holds the bundle while its scene is shown. The name is the one
    // given to WriteBundle, not the scene's.
    EXPECT_EQ(shell::PhysicsScreen::bundle->name(), "big");
}

TEST_F(ExperimentRoad, ASecondVisitComesFromTheCacheAndANewVersionDownloadsAgain) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Car Skidding", "car-skidding.bundle", "1") + "]");
    const std::string get = "GET /files/bundles/1.0.0/car-skidding.bundle";
    // Other tests of the suite fetch the same bundle from the same server, so only the difference
    // counts.
    const int before = Requests(get);
    Tap("Car Skidding");
    ASSERT_TRUE(InScene(app, "CarSkidding"));
    AppScene::Press(kBack);
    ASSERT_TRUE(BackAtTheList(app));
    EXPECT_EQ(ListTiles(), (std::vector<std::string>{"Car Skidding"}));

    Tap("Car Skidding");
    ASSERT_TRUE(InScene(app, "CarSkidding"));
    EXPECT_EQ(Requests(get, before + 1), before + 1) << "the second visit went to the network";
    AppScene::Press(kBack);
    ASSERT_TRUE(BackAtTheList(app));

    // Version "0A" is 10: a new version of the same address.
    Prefs::SetString("moduleDetails", "[" + UseCase("Car Skidding", "car-skidding.bundle", "0A") + "]");
    // Changing the preference does not alter a list that is already shown; showing the screen
    // again rebuilds it.
    shell::PhysicsScreen::instance->Show();
    app.Settle(0.05);
    Tap("Car Skidding");
    ASSERT_TRUE(InScene(app, "CarSkidding"));
    EXPECT_EQ(Requests(get, before + 2), before + 2);
    // The cache is asked with the address including the app version and with the entry's version
    // as a number. Version 10 has taken the place of version 1, as the next check shows.
    EXPECT_TRUE(engine::ContentBundleCache::Has(Http("/files/bundles/1.0.0/car-skidding.bundle"), 10));
    EXPECT_FALSE(engine::ContentBundleCache::Has(Http("/files/bundles/1.0.0/car-skidding.bundle"), 1));
}

TEST_F(ExperimentRoad, AMissingBundleShowsTheFailureWithItsStatusUntilTheBarIsClosed) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Missing Lab", "missing.bundle") + "]");
    Tap("Missing Lab");
    ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(kFailed); }));
    // A prefix test: the status must be 404, the text after "reason: " is free.
    EXPECT_EQ(AppScene::TextOf(kFailedText).rfind("Download Failed with 404, reason: ", 0), 0u)
        << AppScene::TextOf(kFailedText);
    EXPECT_TRUE(AppScene::Visible(kLoadingBar));
    // Lets some time pass to show that the failure stays up and no scene is opened after it.
    app.Settle(0.2);
    EXPECT_EQ(Scene(), "UI");
    AppScene::Press(kCancel);
    EXPECT_FALSE(AppScene::Visible(kLoadingBar));
}

// A bundle whose scene does not build fails like a download, and is not kept: the next tap fetches it
// again instead of failing on the cached copy until its version changes.
TEST_F(ExperimentRoad, AnExperimentWhoseSceneDoesNotLoadShowsTheFailureAndIsNotKept) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Broken Lab", "broken.bundle") + "]");
    const std::string get = "GET /files/bundles/1.0.0/broken.bundle 200";
    const int before = Requests(get);
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        Tap("Broken Lab");
        ASSERT_TRUE(app.RunUntil([] { return AppScene::Visible(kFailed); }));
        // 200 is right here, because the transfer succeeded and the scene failed after it.
        EXPECT_EQ(AppScene::TextOf(kFailedText),
                  "Download Failed with 200, reason: the experiment could not be opened");
        EXPECT_EQ(Scene(), "UI");
        EXPECT_EQ(shell::PhysicsScreen::bundle, nullptr);
        EXPECT_TRUE(engine::ContentBundle::GetAllLoadedBundles().empty());
        EXPECT_FALSE(engine::ContentBundleCache::Has(Http("/files/bundles/1.0.0/broken.bundle"), 1));
        // The first tap must raise the count by one and the second by two; a cached copy would
        // leave the second at one.
        EXPECT_EQ(Requests(get, before + tap), before + tap) << "the tap took a kept bundle";
        // Closes the bar with its failure panel. Left open, it would satisfy the next round's wait
        // before the second download had even failed.
        AppScene::Press(kCancel);
    }
}

TEST_F(ExperimentRoad, ClosingTheLoadingBarAbortsTheDownloadAndOpensNothing) {
    // Keeps the answer back, so that the bar is still up when the cancel button is pressed.
    SetFault("car-skidding=delay:1500");
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Car Skidding", "car-skidding.bundle") + "]");
    Tap("Car Skidding");
    app.Settle(0.2);
    ASSERT_TRUE(AppScene::Visible(kLoadingBar));
    AppScene::Press(kCancel);
    EXPECT_FALSE(AppScene::Visible(kLoadingBar));
    EXPECT_TRUE(app.world.log().Contains("Aborting download ..."));
    // Longer than the injected delay, so an answer that was still being handled would have opened
    // the scene or shown a failure by now.
    app.Settle(2.0);
    EXPECT_EQ(Scene(), "UI");
    // An abort by the user is not reported as a failed download.
    EXPECT_FALSE(AppScene::Visible(kFailed));
    EXPECT_FALSE(engine::ContentBundleCache::Has(Http("/files/bundles/1.0.0/car-skidding.bundle"), 1));
    EXPECT_TRUE(engine::ContentBundle::GetAllLoadedBundles().empty());
    // With nothing in flight there is nothing to abort.
    shell::PhysicsScreen::AbortWebRequest();
    EXPECT_TRUE(app.world.log().Contains("Not downloading, nothing to do ..."));
}

TEST_F(ExperimentRoad, ASecondTapDuringADownloadKeepsOnlyTheSecondBundle) {
    // The delay applies to the first bundle alone, so the second overtakes it and the first answer
    // would arrive when the other lab is already open.
    SetFault("car-skidding=delay:1000");
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Car Skidding", "car-skidding.bundle") + "," +
                             UseCase("Elevator", "elevator.bundle") + "]");
    Tap("Car Skidding");
    app.Settle(0.1);
    Tap("Elevator");
    ASSERT_TRUE(InScene(app, "Elevator"));
    app.Settle(1.5);  // past the first download's delay
    EXPECT_EQ(Scene(), "Elevator");
    const auto loaded = engine::ContentBundle::GetAllLoadedBundles();
    // The scene's name would not reveal a second bundle loaded in the background, so the loaded
    // bundles are counted too.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->name(), "elevator");
}

TEST_F(ExperimentRoad, ATwoSceneBundleReleasesTheSignOnOncePerScene) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Two Parts", "two-scenes.bundle") + "]");
    Tap("Two Parts");
    // The bundle holds PartOne and PartTwo, and the second is the one left active. The two log
    // lines counted below stand for one release per scene.
    ASSERT_TRUE(InScene(app, "PartTwo"));
    app.Settle(0.1);
    EXPECT_EQ(LogCount(app, "sign-on released"), 2);
    // The first part showed the game plan; the second starts at its first step.
    EXPECT_EQ(Prefs::GetInt("showOrNotGamPlanWindow"), 0);
    // Back in "UI" nothing is released.
    AppScene::Press(kBack);
    // The way back loads a scene as well, so the count has to be read again after it.
    ASSERT_TRUE(BackAtTheList(app));
    EXPECT_EQ(LogCount(app, "sign-on released"), 2);
}

TEST_F(ExperimentRoad, TheWayBackRestoresThePhysicsSettingsUnloadsTheBundleAndShowsTheList) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Car Skidding", "car-skidding.bundle") + "]");
    // Remembered instead of written as a number, since what matters is that the value from before
    // the visit returns.
    const engine::Vector3 gravity = engine::Physics::gravity;
    // A second round shows what one can't: a reaction registered anew on each return would run
    // twice, and a setting restored just once would stay changed.
    for (int round = 1; round <= 2; ++round) {
        Tap("Car Skidding");
        ASSERT_TRUE(InScene(app, "CarSkidding"));
        // What an experiment may do to the global settings.
        engine::Physics::defaultSolverIterations = 20;
        engine::Physics::IgnoreLayerCollision(8, 9, true);
        engine::Physics::reuseCollisionCallbacks = true;
        engine::Physics::gravity = engine::Vector3(0, -1.6f, 0);
        AppScene::Press(kBack);
        ASSERT_TRUE(BackAtTheList(app))
            << "round " << round << ": " << Scene() << " " << AppScene::ShownScreen();
        // The test set 20, so 6 can only come from the restore on the way back.
        EXPECT_EQ(engine::Physics::defaultSolverIterations, 6);
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 9));
        EXPECT_FALSE(engine::Physics::reuseCollisionCallbacks);
        EXPECT_TRUE(engine::Physics::autoSyncTransforms);
        EXPECT_EQ(engine::Physics::gravity, gravity);
        EXPECT_TRUE(engine::ContentBundle::GetAllLoadedBundles().empty());
        EXPECT_FALSE(shell::PhysicsScreen::bundle);
        // The "UI" scene has been loaded anew, so these tiles were built again from the
        // preferences.
        EXPECT_EQ(ListTiles(), (std::vector<std::string>{"Car Skidding"}));
        // One reaction per load of "UI", however many times the student went back.
        EXPECT_EQ(LogCount(app, "UI is loaded"), round);
    }
    // The list's back button still leads to the catalogue.
    AppScene::Press("PhysicsScreen/UICanvas/ViewContent/BackButton");
    EXPECT_EQ(AppScene::ShownScreen(), "MainScreen");
}

TEST_F(ExperimentRoad, BadCatalogueEntriesGetNoTileAndTheOthersKeepTheirOrder) {
    AppScene app;
    std::string noAddress = UseCase("No Bundle", "x.bundle");
    // Empties the bundle address and leaves the rest of the entry valid, so the missing address is
    // the one reason to refuse it.
    noAddress.replace(noAddress.find(Http("/files/bundles/x.bundle")), Http("/files/bundles/x.bundle").size(),
                      "");
    std::string shortAddress = UseCase("Short", "x.bundle");
    shortAddress.replace(shortAddress.find(Http("/files/bundles/x.bundle")),
                         Http("/files/bundles/x.bundle").size(), "http://host");
    // The three bad entries stand between two good ones, so stopping at the first bad entry would
    // lose "Last".
    ShowExperiments(app, "[" + UseCase("First", "car-skidding.bundle") + "," +
                             UseCase("Not Hex", "x.bundle", "zz") + "," + noAddress + "," + shortAddress +
                             "," + UseCase("Last", "elevator.bundle") + "]");
    EXPECT_EQ(ListTiles(), (std::vector<std::string>{"First", "Last"}));
    EXPECT_TRUE(app.world.log().Contains("Version \"zz\" is not a hexadecimal number"));
    EXPECT_TRUE(app.world.log().Contains("fewer than five"));

    // Coming soon: shown, and the tile does nothing.
    std::string soon = UseCase("Soon", "car-skidding.bundle");
    // 22 is the length of the text replaced: 16 for the quoted name, 2 for the colon and space, 4
    // for null.
    soon.replace(soon.find("\"ComingSoonText\": null"), 22, "\"ComingSoonText\": \"Coming soon\"");
    Prefs::SetString("moduleDetails", "[" + soon + "]");
    shell::PhysicsScreen::instance->Show();
    app.Settle(0.05);
    EXPECT_EQ(AppScene::TextOf(std::string(kList) + "/Soon/ComingSoon/Text"), "Coming soon");
    Tap("Soon");
    // Gives a download that was wrongly started time to show its bar or open the scene.
    app.Settle(0.3);
    EXPECT_EQ(Scene(), "UI");
    EXPECT_FALSE(AppScene::Visible(kLoadingBar));

    // Not a list at all: no tiles, the header still filled.
    Prefs::SetString("moduleDetails", "null");
    shell::PhysicsScreen::instance->Show();
    app.Settle(0.05);
    EXPECT_TRUE(ListTiles().empty());
    EXPECT_EQ(AppScene::TextOf("PhysicsScreen/UICanvas/ViewContent/HeaderSubjectText"), "9-Physics");
}

TEST(BundleAddress, TheAppVersionBecomesAPathSegmentAfterTheFirstFivePieces) {
    engine::testkit::TestWorld world;
    // The version is global to the process. It is put back to 1.0.0 at the end, which other tests
    // expect in their addresses.
    engine::Application::SetVersion("2.1.0");
    auto* go = engine::GameObject::Create("List");
    auto* list = go->AddComponent<shell::PhysicsScreen>();
    // The first case splits into "scheme:", an empty piece, "host", "a" and "b", then the version,
    // then "c" and "lab.bundle". The second has nothing after the fifth piece, and the third shows
    // that a closing slash is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"scheme://host/a/b/c/lab.bundle", "scheme://host/a/b/2.1.0/c/lab.bundle"},
        {"scheme://host/a/b", "scheme://host/a/b/2.1.0"},
        {"scheme://host/a/b/c/", "scheme://host/a/b/2.1.0/c/"},
    };
    // value_or turns a missing result into a readable mismatch, where taking the value directly
    // would throw.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(list->DivideUrlAndAddVersion(in).value_or("<none>"), out) << in;
    // Four pieces are one too few, so there is no place for the version and no address is
    // returned.
    EXPECT_FALSE(list->DivideUrlAndAddVersion("scheme://host/a"));
    EXPECT_FALSE(list->DivideUrlAndAddVersion(""));
    engine::Application::SetVersion("1.0.0");
}

TEST_F(ExperimentRoad, TheAndroidBackKeyRestoresThePhysicsUnloadsTheBundleAndQuits) {
    AppScene app;
    app.world.Step();
    // Opened straight from the server's folder, with no tap or download, because the test needs
    // just a loaded bundle in the static pointer.
    auto opened = engine::ContentBundle::Open(root_->path() + "/files/bundles/car-skidding.bundle");
    ASSERT_TRUE(opened) << opened.error;
    shell::PhysicsScreen::bundle = opened.bundle;
    engine::Physics::defaultSolverIterations = 20;
    engine::HeadlessInput::TapKey(engine::KeyCode::Escape);
    app.world.Step();
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(engine::Physics::defaultSolverIterations, 6);
    // The local result still refers to the bundle, so its state can be asked after the static
    // pointer has been cleared.
    EXPECT_FALSE(opened.bundle->isLoaded());
    EXPECT_FALSE(shell::PhysicsScreen::bundle);
}

TEST_F(ExperimentRoad, OffAndroidTheEscapeKeyLeavesTheAppRunning) {
    // The settings are applied as a whole, so the server roots from SetUp are repeated here. This
    // is done before the app scene is built.
    auto s = Settings();
    s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
    s.platform = engine::RuntimePlatform::LinuxPlayer;
    engine::BuildSettings::Apply(s);
    AppScene app;
    app.world.Step();
    engine::Physics::defaultSolverIterations = 20;
    engine::HeadlessInput::TapKey(engine::KeyCode::Escape);
    app.world.Step();
    // A second step, so that a reaction one frame late would be noticed too.
    app.world.Step();
    EXPECT_FALSE(engine::Application::isQuitting());
    // Still the test's own value: where the key does not quit the app, it does not restore the
    // settings either.
    EXPECT_EQ(engine::Physics::defaultSolverIterations, 20);
}

TEST_F(ExperimentRoad, ClosingTheComponentScreenUnloadsTheBundleHidesItsPanelsAndStopsTheRelease) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Car Skidding", "car-skidding.bundle") + "]");
    Tap("Car Skidding");
    ASSERT_TRUE(InScene(app, "CarSkidding"));
    AppScene::Press(kBack);
    ASSERT_TRUE(BackAtTheList(app));
    // The visit above shows that the release works while the list is listening, and gives the
    // count that must not grow later.
    const int released = LogCount(app, "sign-on released");
    ASSERT_EQ(released, 1);

    auto opened = engine::ContentBundle::Open(root_->path() + "/files/bundles/car-skidding.bundle");
    ASSERT_TRUE(opened) << opened.error;
    shell::PhysicsScreen::bundle = opened.bundle;
    const std::string panel = "PhysicsScreen/UICanvas/ViewContent/ComponentPanel";
    // Both panels are switched on by hand, so that their being hidden afterwards is the effect of
    // the button.
    AppScene::Obj(panel)->SetActive(true);
    AppScene::Obj(kLoadingBar)->SetActive(true);
    AppScene::Press(panel + "/CloseButton");
    EXPECT_FALSE(AppScene::Visible(panel));
    EXPECT_FALSE(AppScene::Visible(kLoadingBar));
    EXPECT_FALSE(opened.bundle->isLoaded());
    EXPECT_FALSE(shell::PhysicsScreen::bundle);

    // An experiment scene loaded now is not released by the list's scene-loaded reaction.
    auto again = engine::ContentBundle::Open(root_->path() + "/files/bundles/car-skidding.bundle");
    ASSERT_TRUE(again) << again.error;
    // Loads the lab past the list, so the scene-loaded reaction is the only thing that could
    // release its sign-on.
    engine::SceneManager::LoadScene(again.bundle->GetAllScenePaths().front());
    ASSERT_TRUE(InScene(app, "CarSkidding"));
    app.Settle(0.1);
    EXPECT_EQ(LogCount(app, "sign-on released"), released);
}

TEST_F(ExperimentRoad, RefreshTakesTheSubjectsExperimentsFromTheCatalogueCopyAndRebuildsTheList) {
    AppScene app;
    ShowExperiments(app, "[" + UseCase("Car Skidding", "car-skidding.bundle") + "]");
    ASSERT_EQ(ListTiles(), (std::vector<std::string>{"Car Skidding"}));
    Prefs::SetInt("IsSchool", 1);
    // Both entries are Physics and differ in the standard. "9-Physics" must pick the second; a
    // match on the subject alone would find the first and leave the list empty.
    shell::MainScreen::instance->jsonFromLocalFile =
        R"([{"Board": "CBSE", "Standard": 8, "Subject": "Physics", "IconUrl": "", "UseCases": []},
            {"Board": "CBSE", "Standard": 9, "Subject": "Physics", "IconUrl": "", "UseCases": [)" +
        UseCase("Car Skidding", "car-skidding.bundle") + "," + UseCase("Elevator", "elevator.bundle") + "]}]";
    const std::string refresh = "PhysicsScreen/UICanvas/ViewContent/RefreshButton";
    AppScene::Press(refresh);
    app.Settle(0.05);
    EXPECT_EQ(ListTiles(), (std::vector<std::string>{"Car Skidding", "Elevator"}));
    // The refreshed entries are stored as well, so a list built later from the preferences has the
    // new lab too.
    EXPECT_NE(Prefs::GetString("moduleDetails").find("Elevator"), std::string::npos);

    // Without a copy of the catalogue (the list reached by the way back) the list stays as it is.
    shell::MainScreen::instance->jsonFromLocalFile.clear();
    AppScene::Press(refresh);
    app.Settle(0.05);
    EXPECT_EQ(ListTiles(), (std::vector<std::string>{"Car Skidding", "Elevator"}));
}

namespace {

// The tile is named after the subject in the catalogue that ShowCatalogue() writes, so the two
// have to agree.
constexpr const char* kSubjectTile = "MainScreen/UICanvas/ViewContent/ScrollView/Viewport/Content/Physics";
constexpr const char* kListBack = "PhysicsScreen/UICanvas/ViewContent/BackButton";
constexpr const char* kVideoPanel = "MainScreen/UICanvas/ViewContent/DownloadingVideoPanel";
constexpr const char* kVideoLine = "MainScreen/UICanvas/ViewContent/DownloadingVideoPanel/LoadingText";

// The catalogue's videos on a phone while the student goes on into a lab: the missing ones keep
// coming whatever screen or scene is shown, and the catalogue shown again follows that run instead
// of fetching a file a second time.
class VideoDownloadsRoad : public ExperimentRoad {
  protected:
    void SetUp() override {
        ExperimentRoad::SetUp();
        // Paced, so that the student is quicker than the videos however fast the machine is.
        SetFault("/files/videos/=slow:400000");
    }

    // The catalogue as a sign-in leaves it, its screen listing the three videos by their path.
    static void ShowCatalogue(AppScene& app) {
        ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
        // Written before the catalogue is shown, which takes its subjects from this file.
        ASSERT_TRUE(engine::WriteFileAtomic(
            engine::AppFolders::PersistentDataPath() + "/quillet_data.mrv",
            R"([{"Board": "CBSE", "Standard": 9, "Subject": "Physics", "IconUrl": "", "UseCases": [)" +
                UseCase("Car Skidding", "car-skidding.bundle") + "]}]"));
        Prefs::SetInt("IsSchool", 0);
        // The list has to be in place before the change of view, because showing the catalogue is
        // what starts the downloads.
        ListVideos();
        shell::ViewController::instance->ChangeView(shell::MainScreen::instance.get());
        app.Settle(0.05);
    }
    // The catalogue of the "UI" scene now loaded lists the three videos.
    static void ListVideos() {
        auto* screen = shell::MainScreen::instance.get();
        ASSERT_TRUE(screen);
        // The scene brings a list of its own. It belongs to the screen object, so it is back after
        // each load of "UI" and has to be replaced again.
        screen->VideoURLs.clear();
        for (const char* v : kVideos) screen->VideoURLs.push_back(std::string("/files/videos/") + v);
    }
    // Each video was fetched once since `before` (the counts of the server's log then).
    static void EachFetchedOnce(const std::vector<int>& before) {
        // The counts are matched to the videos by index, so `before` must come from
        // FetchesSoFar(), which goes through the same array.
        for (size_t i = 0; i < std::size(kVideos); ++i) {
            const std::string get = std::string("GET /files/videos/") + kVideos[i];
            EXPECT_EQ(Requests(get, before[i] + 1), before[i] + 1) << kVideos[i];
        }
    }
    // To be taken before the app scene starts, as showing the catalogue already sends requests.
    static std::vector<int> FetchesSoFar() {
        std::vector<int> out;
        for (const char* v : kVideos) out.push_back(Requests(std::string("GET /files/videos/") + v));
        return out;
    }

    static int Present() {
        int n = 0;
        // With an error code the check does not throw; a file that can't be examined counts as
        // absent.
        std::error_code ec;
        for (const char* v : kVideos)
            if (fs::exists(fs::path(engine::AppFolders::PersistentDataPath()) / v, ec)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(VideoDownloadsRoad, ALabOpenedBeforeTheVideosHaveComeDoesNotStopTheRest) {
    const std::vector<int> before = FetchesSoFar();
    AppScene app;
    ShowCatalogue(app);
    ASSERT_TRUE(AppScene::Visible(kVideoPanel));
    EXPECT_EQ(AppScene::TextOf(kVideoLine), "Downloading file :1/3");

    // The student does not wait for the panel: the subject, then the lab.
    AppScene::Press(kSubjectTile);
    // The tap comes without waiting for the panel, so the bundle's download and the videos' run
    // overlap.
    Tap("Car Skidding");
    ASSERT_TRUE(InScene(app, "CarSkidding"));
    // Guards the test itself: had all the videos come already, the rest would pass without showing
    // that the run survives a change of scene.
    ASSERT_LT(Present(), 3) << "the videos came before the lab opened; the road was not taken";

    // In the lab, every video still comes, each in one piece.
    ASSERT_TRUE(app.RunUntil([] { return Present() == 3; }, 15)) << Present() << " of 3 videos came";
    // Read as soon as all three names exist, so a file that took its final name before it was
    // complete would be caught here.
    for (const char* v : kVideos)
        EXPECT_EQ(fs::file_size(fs::path(engine::AppFolders::PersistentDataPath()) / v), 240000u) << v;
    EXPECT_EQ(Scene(), "CarSkidding");

    // Back at the catalogue nothing is missing any more: the panel comes and goes, nothing is fetched.
    AppScene::Press(kBack);
    ASSERT_TRUE(BackAtTheList(app));
    // The way back has loaded a new "UI" scene with its own list, so the three videos are set
    // again before the catalogue is shown.
    ListVideos();
    AppScene::Press(kListBack);
    app.Settle(0.1);
    EXPECT_FALSE(AppScene::Visible(kVideoPanel));
    // Shows that the catalogue did look for its videos and found all three; a hidden panel alone
    // could also mean that it never checked.
    EXPECT_TRUE(app.world.log().Contains("exist :3not exist :0"));
    EachFetchedOnce(before);
}

TEST_F(VideoDownloadsRoad, TheCatalogueShownAgainMidRunFollowsItAndFetchesNoFileTwice) {
    const std::vector<int> before = FetchesSoFar();
    AppScene app;
    ShowCatalogue(app);
    ASSERT_TRUE(AppScene::Visible(kVideoPanel));

    // Into the subject and straight back, while the first video is on its way.
    AppScene::Press(kSubjectTile);
    app.Settle(0.05);
    AppScene::Press(kListBack);
    ASSERT_EQ(AppScene::ShownScreen(), "MainScreen");
    // With nothing left to download there would be no run to follow, and the checks below would
    // say nothing.
    ASSERT_LT(Present(), 3) << "the videos came before the catalogue was shown again";

    std::vector<std::string> lines;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            const std::string t = AppScene::TextOf(kVideoLine);
            // Notes each new text once. The panel must be visible, because the line keeps its text
            // when the panel is hidden.
            if (AppScene::Visible(kVideoPanel) && (lines.empty() || lines.back() != t)) lines.push_back(t);
            return !AppScene::Visible(kVideoPanel);
        },
        15));
    EXPECT_EQ(Present(), 3);
    // The line counts the videos still missing at the second showing, from the one in flight.
    ASSERT_FALSE(lines.empty());
    const std::string prefix = "Downloading file :1/";
    // Checked before the number is read: without this beginning, substr or stoi could throw and
    // hide the real text.
    ASSERT_EQ(lines.front().rfind(prefix, 0), 0u) << lines.front();
    // How many are missing at the second showing depends on timing, so the total is taken from the
    // first line. With 2 missing, the lines must be "1/2" and then "2/2", with no gap and no
    // repeat.
    const int missing = std::stoi(lines.front().substr(prefix.size()));
    std::vector<std::string> expected;
    for (int k = 1; k <= missing; ++k)
        expected.push_back("Downloading file :" + std::to_string(k) + "/" + std::to_string(missing));
    EXPECT_EQ(lines, expected);
    // The counter alone can't tell a followed run from a second one; the request counts can.
    EachFetchedOnce(before);
}
