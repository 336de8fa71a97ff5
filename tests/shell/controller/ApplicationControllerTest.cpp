// The app controller of the "UI" scene: the store emptied once per installation, the first-opening
// wipe of cached pictures, and the logout.
#include <gtest/gtest.h>

#include <filesystem>

#include "../AppScene.h"
#include "../ShellServer.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;
using namespace shelltest;
using engine::Prefs;

// The first load plays the first run: the store has no "ResettingPlayerPrefs" mark yet, so it is
// emptied and the mark becomes "No". The second load finds the mark and leaves the store alone.
TEST(ApplicationController, TheStoreIsEmptiedOnTheFirstRunAfterInstallationOnly) {
    FreshProcess();
    engine::testkit::TestWorld world;
    // Written before any scene is loaded, so these values stand for what an earlier installation
    // left behind.
    Prefs::SetString("userName", "left over");
    Prefs::SetInt("loginStatus", 1);
    ASSERT_TRUE(world.LoadSceneFile(UiScenePath()).ok);
    EXPECT_FALSE(Prefs::HasKey("userName"));
    EXPECT_FALSE(Prefs::HasKey("loginStatus"));
    EXPECT_EQ(Prefs::GetString("ResettingPlayerPrefs"), "No");

    Prefs::SetString("userName", "student one");
    ASSERT_TRUE(world.LoadSceneFile(UiScenePath()).ok);
    EXPECT_EQ(Prefs::GetString("userName"), "student one");
    FreshProcess();
}

TEST(ApplicationController, TheFirstOpeningDeletesCachedPicturesButKeepsTheFolders) {
    FreshProcess();
    engine::testkit::TestWorld world;
    const fs::path data = engine::AppFolders::PersistentDataPath();
    // An empty subfolder beside the files shows that the wipe removes files and leaves directories
    // standing.
    fs::create_directories(data / "Icons" / "keep");
    fs::create_directories(data / "SimulationImage");
    ASSERT_TRUE(engine::WriteFileAtomic(data / "Icons" / "old", std::string("x")));
    ASSERT_TRUE(engine::WriteFileAtomic(data / "SimulationImage" / "old", std::string("x")));
    ASSERT_TRUE(world.LoadSceneFile(UiScenePath()).ok);
    // One frame is run before looking, so work that starts with the first frame is covered as well
    // as work done during the load.
    world.Step();
    EXPECT_FALSE(fs::exists(data / "Icons" / "old"));
    EXPECT_FALSE(fs::exists(data / "SimulationImage" / "old"));
    EXPECT_TRUE(fs::is_directory(data / "Icons" / "keep"));
    EXPECT_EQ(Prefs::GetInt("FIRSTTIMEOPENING"), 0);

    // Later openings keep the cache.
    ASSERT_TRUE(engine::WriteFileAtomic(data / "Icons" / "new", std::string("x")));
    ASSERT_TRUE(world.LoadSceneFile(UiScenePath()).ok);
    world.Step();
    EXPECT_TRUE(fs::exists(data / "Icons" / "new"));
    FreshProcess();
}

namespace {

class Logout : public ShellServerTest {
  protected:
    void SetUp() override {
        ShellServerTest::SetUp();
        FreshProcess();
        auto s = Settings();
        // FreshProcess leaves the environment key empty, and an empty key selects the third root,
        // which Settings puts on the TLS listener. With all three roots on the plain listener,
        // sign-in uses plain HTTP whatever key is chosen.
        s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
        engine::BuildSettings::Apply(s);
    }
    void TearDown() override {
        // Statics are cleared first, while the server and its settings are still in place, in the
        // reverse order of SetUp.
        FreshProcess();
        ShellServerTest::TearDown();
    }
};

}  // namespace

TEST_F(Logout, SigningOutShowsTheFormForgetsTheUserAndKeepsTheSchool) {
    AppScene app;
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    AppScene::Type(AppScene::kSchoolField, "Demo School");
    AppScene::Type(AppScene::kUserField, "student one");
    AppScene::Press(AppScene::kSignIn);
    ASSERT_TRUE(app.RunUntilShown("MainScreen"));
    const fs::path data = engine::AppFolders::PersistentDataPath();
    // Every tile's icon has arrived (nothing still downloading writes into the cache afterwards).
    ASSERT_TRUE(app.RunUntil([] {
        for (auto* tile : AppScene::Tiles())
            if (!tile->GetComponentInChildren<engine::RawImage>(true)->texture) return false;
        // With no tiles the loop above finds nothing to object to, so an empty catalogue must
        // count as not ready yet.
        return !AppScene::Tiles().empty();
    }));
    // The file has to exist before the logout, or its absence afterwards would prove nothing.
    ASSERT_TRUE(fs::exists(data / "quillet_data.mrv"));

    AppScene::Press("MainScreen/UICanvas/ViewContent/LogoutButton");
    app.Settle(0.05);
    EXPECT_EQ(AppScene::ShownScreen(), "SchoolSelectionScreen");
    EXPECT_EQ(Prefs::GetInt("loginStatus"), 0);
    EXPECT_EQ(Prefs::GetString("userName"), "");
    EXPECT_EQ(Prefs::GetString("macAddress"), "");
    EXPECT_EQ(Prefs::GetString("unique_id"), "Demo School");
    EXPECT_FALSE(fs::exists(data / "quillet_data.mrv"));
    // is_empty throws when the folder is missing, so this also shows that the folder itself
    // survived.
    EXPECT_TRUE(fs::is_empty(data / "Icons"));

    // The next start shows the form: the stored login is gone.
    AppScene second(app.world.dataFolder());
    // The second scene runs on the first one's data folder, so a login still stored there would be
    // picked up here.
    EXPECT_TRUE(second.RunUntilShown("SchoolSelectionScreen"));
}
