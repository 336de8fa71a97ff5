// The migration films, headless on virtual time: where a film is opened from on each platform,
// and on the globe scene each migration pin's film playing round while its panel is open (its
// pictures moving), stopping when the panel closes and starting again from its first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/storage/AppFolders.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RawImage.h"
#include "experiments/biology/cons_plants_animals/LabFrame.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
namespace C = ConsPlantsAnimals;

// Puts a platform in force for one scope. The member initialiser reads the current platform before
// the constructor body sets the new one, and the destructor restores it even when a failed ASSERT
// leaves the test early, so later tests do not inherit it.
struct PlatformAs {
    engine::RuntimePlatform was = engine::Application::platform();
    explicit PlatformAs(engine::RuntimePlatform p) { engine::Application::SetPlatform(p); }
    ~PlatformAs() { engine::Application::SetPlatform(was); }
};

TEST(ConservationVideo, AVideoNameOpensItsMp4FromThePlatformsFolder) {
    // The file: on Android in the persistent data folder ("" here, that folder and "/" before it).
    struct Case {
        engine::RuntimePlatform platform;
        kit::VideoScript::Where where;
        bool inPersistentFolder;
    } cases[] = {
        {engine::RuntimePlatform::Android, kit::VideoScript::Where::PersistentData, true},
        {engine::RuntimePlatform::LinuxPlayer, kit::VideoScript::Where::ShippedMedia, false},
        {engine::RuntimePlatform::WindowsPlayer, kit::VideoScript::Where::ShippedMedia, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::RuntimePlatformName(c.platform));
        // Declared before the world and so destroyed after it: the world is built, stepped and
        // torn down under this case's platform.
        PlatformAs as(c.platform);
        engine::testkit::TestWorld world;
        const std::string persistent = engine::AppFolders::PersistentDataPath();
        auto* go = GameObject::Create("Film");
        // Kept inactive until playOnAwake and videoName are set, so that whatever runs on
        // activation finds both in place.
        go->SetActive(false);
        go->AddComponent<engine::VideoPlayer>()->playOnAwake = false;
        auto* v = go->AddComponent<C::videoScript>();
        v->videoName = "BirdsMigration";
        go->SetActive(true);
        world.Step();
        auto at = kit::VideoScript::LocationOf(v->videoName + ".mp4");
        EXPECT_EQ(at.where, c.where);
        // With a persistent folder of "/data", Android expects "/data/BirdsMigration.mp4" and the
        // two desktop players the bare "BirdsMigration.mp4".
        EXPECT_EQ(at.file, (c.inPersistentFolder ? persistent + "/" : std::string()) + "BirdsMigration.mp4");
        EXPECT_TRUE(world.log().Contains("Playing video : " + persistent));
        EXPECT_TRUE(v->loop) << "the module's films play round";
    }
}

// Gives each test its own world with the globe scene loaded. A fatal failure in SetUp makes gtest
// skip the test body but still run TearDown.
class MigrationFilms : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        // Set before the scene loads, so that resources looked up during loading are found. The
        // setting is static and outlives the fixture, hence the reset in TearDown.
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                     "/experiments/biology/cons_plants_animals/scenes/ConsPlantsAnimals2.json");
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    void TearDown() override { engine::Resources::SetFolder(""); }
    // Clicks, then runs the world for wait virtual seconds so that the click's effects are in
    // place before the caller checks them.
    void Click(const std::string& path, float wait = 0.5f) {
        engine::testkit::Click(world, path);
        world.RunFor(wait);
    }
};

TEST_F(MigrationFilms, APinsFilmPlaysRoundWhileItsPanelIsOpenAndStartsAgainWhenReopened) {
    // The names are joined into scene paths: "BirdHS" gives
    // "MigrationHotspots/BirdHS/BirdHSIcon/BirdHSButton", and "birdPnl" with "birdFilm" gives
    // "Canvas/birdPnl/birdFilm".
    struct Pin {
        const char* pin;
        const char* panel;
        const char* film;
        const char* video;
    } pins[] = {{"BirdHS", "birdPnl", "birdFilm", "BirdsMigration"},
                {"AnimalHS", "animalPnl", "animalFilm", "WildebeestMigration"}};
    Click("Canvas/MigrationButton", 1);
    auto* control = C::VideoPlayerControl::instance.get();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->birds_URL, "BirdsMigration");
    EXPECT_EQ(control->wildbees_URL, "WildebeestMigration");
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.pin);
        const std::string film = std::string("Canvas/") + p.panel + "/" + p.film;
        // The panel is still closed here, so the lookup has to find inactive objects too; the same
        // holds for the check after closing.
        ASSERT_TRUE(Any(film));
        auto* player = Any(film)->GetComponent<engine::VideoPlayer>();
        auto* screen = Any(film)->GetComponent<engine::RawImage>();
        ASSERT_TRUE(player && screen);
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses.
        EXPECT_EQ(player, p.film == std::string("birdFilm") ? control->birdsVideoPlayer.get()
                                                            : control->wildbeesVideoPlayer.get());
        // The second visit tests the restart: the first leaves the film about 2 s into its second
        // round, so a player that merely resumed would fail the 0.5 s limit below.
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            const std::string leaf = p.pin;
            engine::testkit::PressPart(world, "MigrationHotspots/" + leaf + "/" + leaf + "Icon/" + leaf + "Button");
            world.RunFor(0.2f);
            ASSERT_TRUE(Any(film)->activeInHierarchy()) << "the pin opens its panel and film";
            // Waits for the texture as well as for playing, because the pixels are read through it
            // below.
            ASSERT_TRUE(world.RunUntil([&] { return player->isPlaying() && screen->texture; }, 2));
            EXPECT_LT(player->time(), 0.5) << "from its first frame";
            EXPECT_FALSE(Any(film + "/" + p.film + "Missing")->activeSelf()) << "no notice covers it";
            std::vector<std::vector<uint8_t>> seen;
            for (int k = 0; k < 3; ++k) {
                // Copies the pixels, since a reference to the texture's buffer would only compare
                // it with itself. The samples are taken 1 s apart.
                seen.push_back(screen->texture->rgba);
                world.RunFor(1);
            }
            EXPECT_NE(seen[0], seen[1]) << "the film moves";
            EXPECT_NE(seen[1], seen[2]);
            // The three samples took 3 s, so this reaches about 8 s from the start, some 2 s into
            // the second round. A film that ended would no longer be playing, and a clock that did
            // not wrap would read about 8.
            world.RunFor(5);  // past its end (6 s): round again
            EXPECT_TRUE(player->isPlaying());
            EXPECT_LT(player->time(), 6);
            EXPECT_TRUE(player->isLooping);
            Click(std::string("Canvas/") + p.panel + "/" + p.panel + "Close", 1);
            EXPECT_FALSE(Any(film)->activeInHierarchy());
            EXPECT_FALSE(player->isPlaying()) << "closing stops it";
        }
    }
}

// On a phone the films come after sign-in and may still be on their way when the lab opens: the
// panel says so, and the film plays once its file has come, without the student leaving the panel.
TEST_F(MigrationFilms, OnAPhoneAFilmStillOnItsWayPlaysWhenItHasCome) {
    // SetUp has already loaded the scene under the previous platform; Android holds from here to
    // the end of the test body.
    PlatformAs phone(engine::RuntimePlatform::Android);
    const std::string film = "Canvas/animalPnl/animalFilm";
    const std::filesystem::path arrived =
        std::filesystem::path(engine::AppFolders::PersistentDataPath()) / "WildebeestMigration.mp4";
    // A film already there would start at once and leave the wait untested, and copy_file without
    // options throws when its target exists.
    ASSERT_FALSE(std::filesystem::exists(arrived));
    Click("Canvas/MigrationButton", 1);
    engine::testkit::PressPart(world, "MigrationHotspots/AnimalHS/AnimalHSIcon/AnimalHSButton");
    world.RunFor(0.5f);
    auto* player = Any(film)->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(Any(film)->activeInHierarchy());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(engine::testkit::ShownTextOf(film + "/animalFilmMissing"),
              "The video WildebeestMigration.mp4 is on its way to this device; it plays when it has come.");

    // The catalogue's download brings it while the panel is open.
    std::filesystem::copy_file(std::string(QUILLET_CONTENT_DIR) + "/resources/WildebeestMigration.mp4",
                               arrived);
    // Nothing is pressed after the copy, so the start has to come from the open panel itself
    // noticing the file, within 3 virtual seconds.
    ASSERT_TRUE(world.RunUntil([&] { return player->isPlaying(); }, 3))
        << "the film did not start once it had come";
    EXPECT_FALSE(Any(film + "/animalFilmMissing")->activeSelf()) << "the notice is gone";
    EXPECT_LT(player->time(), 1.5) << "from its first frame";
}


}  // namespace
