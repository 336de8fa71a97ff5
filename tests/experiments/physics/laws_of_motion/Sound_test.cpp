// The bench's sounds as a student hears them, on its own scene: what it plays goes to the file
// output device, which is read back. The bench opens quiet; the sound button gives the car's engine
// (higher the faster it goes), its brakes and its crash, and the weapons' shots, and takes them away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioFileOutput.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaSystem.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "experiments/physics/laws_of_motion/Car.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "experiments/physics/laws_of_motion/Recoil.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using namespace LawsOfMotion;
namespace tk = engine::testkit;

const std::string kButton = "Canvas/SoundButton";
const std::string kDriving = "Main/Driving a car/DrivingBench(Clone)/CarCanvas/CarPanels/";
const std::string kSeatBelt = "Main/Car & Seat-Belt/Car_SeatBelt(Clone)/CarCanvas/CarPanels/";
const std::string kWeapons = "Main/Recoil of gun/RecoilGun(Clone)/RecoilCanvas/RecoilPanels/RecoilPanel/";

struct BenchSound : ::testing::Test {
    engine::testkit::TestWorld world;
    std::string file;
    long long mark = 0;
    void Open(const std::string& law, const std::string& experiment) {
        engine::AudioListener::volume = 1;
        // The app's own folder, where the content build puts the labs' sounds.
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        file = (world.dataFolder() / "heard.wav").string();
        std::string error;
        auto out = engine::AudioFileOutput::Create(file, error);
        ASSERT_TRUE(out) << error;
        engine::MediaSystem::SetOutput(std::move(out));
        lom_test::Open(world, law, experiment);
        mark = tk::SecondsHeard(file).second;
    }
    void TearDown() override {
        engine::MediaSystem::SetOutput(nullptr);
        engine::Resources::SetFolder("");
    }
    // The seconds of sound since the last call (or the opening).
    float HeardSince() {
        auto [seconds, frames] = tk::SecondsHeard(file, mark);
        mark = frames;
        return seconds;
    }
    AudioMAnager* Toggle() { return AudioMAnager::Find(); }
    std::string Picture() {
        engine::Image* img = tk::Obj(kButton)->GetComponent<engine::Image>();
        return img && img->sprite ? img->sprite->name : "";
    }
    std::vector<engine::AudioSource*> Sources() {
        std::vector<engine::AudioSource*> out;
        for (const char* path : {"Main/Driving a car/DrivingBench(Clone)/Car", "Main/Car & Seat-Belt/Car_SeatBelt(Clone)/Car",
                                 "Main/Recoil of gun/RecoilGun(Clone)"})
            if (engine::GameObject* go = tk::Any(path))
                if (auto* a = go->GetComponent<engine::AudioSource>()) out.push_back(a);
        return out;
    }
};

TEST_F(BenchSound, TheBenchOpensQuietAndTheButtonGivesAndTakesAwayTheEngine) {
    Open("First Law", kDrivingCar);
    ASSERT_NE(Toggle(), nullptr);
    EXPECT_TRUE(Toggle()->sound) << "the quiet state";
    EXPECT_NE(Picture().find("soundOn"), std::string::npos) << "a press gives sound";
    CarController* car = CarController::instance.get();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->Source, nullptr);

    // Quiet: the car drives and nothing is heard.
    tk::PressInteractable(kDriving + "StartPanel/InertiaOfMotionButton");
    world.RunFor(3);
    EXPECT_FALSE(car->Source->enabled());
    EXPECT_EQ(HeardSince(), 0) << "the bench is quiet until the sound button is pressed";

    // Sounding: the engine drones on while the car cruises.
    tk::Click(world, kButton);
    EXPECT_FALSE(Toggle()->sound);
    EXPECT_NE(Picture().find("soundOff"), std::string::npos);
    world.RunFor(4);
    EXPECT_GT(HeardSince(), 3.5f) << "the engine is heard all the while the car drives";
    EXPECT_NE(car->Source->lastPlayedClip().find("car_engine"), std::string::npos);
    const float cruising = car->Source->pitch;
    EXPECT_NEAR(cruising, 0.63f + car->SpeedKmh() / 400, 0.03f);

    // The gradual acceleration: the engine's start, then its drone, higher as the car speeds up.
    tk::PressInteractable(kDriving + "MotionPanel/GradualAccelerationButton");
    world.Step();
    EXPECT_NE(car->Source->lastPlayedClip().find("car_start"), std::string::npos);
    world.RunFor(15);
    EXPECT_GT(car->SpeedKmh(), 30);
    EXPECT_GT(car->Source->pitch, cruising + 0.04f) << "the faster, the higher the engine";
    HeardSince();

    // The sudden stop squeals the brakes.
    tk::PressInteractable(kDriving + "MotionPanel/SuddenStopButton");
    world.Step();
    EXPECT_NE(car->Source->lastPlayedClip().find("car_brake"), std::string::npos);
    world.RunFor(0.8f);
    EXPECT_GT(HeardSince(), 0.5f);

    // A second press: quiet again, every source off, though the car drives on.
    world.RunFor(2);
    tk::PressInteractable(kDriving + "MotionPanel/GradualAccelerationButton");
    world.Step();
    tk::Click(world, kButton);
    EXPECT_TRUE(Toggle()->sound);
    EXPECT_NE(Picture().find("soundOn"), std::string::npos);
    HeardSince();
    world.RunFor(3);
    EXPECT_EQ(HeardSince(), 0);
    for (engine::AudioSource* a : Sources()) EXPECT_FALSE(a->enabled()) << a->gameObject()->name;
}

TEST_F(BenchSound, ChooseAgainSilencesTheCarAndTheNextStartSoundsAgain) {
    Open("First Law", kDrivingCar);
    tk::Click(world, kButton);
    CarController* car = CarController::instance.get();
    tk::PressInteractable(kDriving + "StartPanel/InertiaOfMotionButton");
    world.RunFor(1);
    tk::PressInteractable(kDriving + "MotionPanel/GradualAccelerationButton");
    world.RunFor(3);
    tk::PressInteractable(kDriving + "MotionPanel/GradualStopButton");
    world.RunFor(2);
    tk::PressInteractable(kDriving + "ChooseAgainButton");
    world.Step();
    HeardSince();
    world.RunFor(2);
    EXPECT_EQ(HeardSince(), 0) << "back at the start panel the car is silent";
    // A slow start after it sounds at the engine's own pitch, not at the silenced one.
    tk::PressInteractable(kDriving + "StartPanel/InertiaOfRestButton");
    tk::PressInteractable(kDriving + "RestPanel/SlowStartButton");
    world.RunFor(4);
    EXPECT_GT(HeardSince(), 3.5f);
    EXPECT_GT(car->Source->pitch, 0.6f);
}

TEST_F(BenchSound, TheCrashIntoTheWallIsHeard) {
    Open("Second Law", kCarSeatBelt);
    tk::Click(world, kButton);
    CarController* car = CarController::instance.get();
    tk::PressInteractable(kSeatBelt + "StartPanel/TowardsWallButton");
    world.RunFor(0.5f);
    tk::PressInteractable(kSeatBelt + "WallPanel/AccelerateButton");
    bool crashed = false;
    for (int i = 0; i < 750 && !crashed; ++i) {
        world.Step();
        crashed = car->Source->lastPlayedClip().find("car_crash") != std::string::npos;
    }
    EXPECT_TRUE(crashed) << "the crash sounds when the car hits the wall";
    HeardSince();
    world.RunFor(0.6f);
    EXPECT_GT(HeardSince(), 0.4f);
}

TEST_F(BenchSound, EachShotIsHeardAndTheRifleIsMutedWhileQuiet) {
    Open("Third Law", kRecoilOfGun);
    Recoil* r = Recoil::instance.get();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->rifleFire, nullptr);
    // Quiet: the rifle's own source is left on (its shot still plays) but muted.
    tk::PressInteractable(kWeapons + "FireButton");
    world.Step();
    EXPECT_TRUE(r->rifleFire->enabled());
    EXPECT_TRUE(r->rifleFire->isPlaying());
    EXPECT_TRUE(r->rifleFire->mute);
    world.RunFor(1);
    EXPECT_EQ(HeardSince(), 0) << "the quiet bench's rifle is muted";

    tk::Click(world, kButton);
    world.RunFor(3);
    struct Case {
        const char* choose;  // "" for the weapon shown
        const char* fire;
        const char* clip;
        engine::AudioSource* source;
    };
    const Case cases[] = {{"", "FireButton", "machine_gun", r->rifleFire.get()},
                          {"RocketLauncherButton", "FireButton", "rocket", r->FireSound.get()},
                          {"", "RearBlastButton", "rocket", r->FireSound.get()},
                          {"TankButton", "FireButton", "tank_gun", r->FireSound.get()}};
    for (const Case& c : cases) {
        if (*c.choose) tk::PressInteractable(kWeapons + c.choose);
        world.RunFor(1);
        HeardSince();
        tk::PressInteractable(kWeapons + c.fire);
        world.Step();
        EXPECT_NE(c.source->lastPlayedClip().find(c.clip), std::string::npos) << c.fire << " " << c.clip;
        EXPECT_FALSE(c.source->mute) << c.clip;
        world.RunFor(2);
        EXPECT_GT(HeardSince(), 0.3f) << c.clip << " is heard";
    }
}

}  // namespace
