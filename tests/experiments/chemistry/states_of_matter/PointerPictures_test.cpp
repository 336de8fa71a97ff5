// The pointer's pictures on the lab's scene, the pointer moved as a student moves it: the magnifier
// over a states beaker and over a bench beaker (the latter from the app's resources), the hand over
// the burner and the gas caps, each with its hot spot at the top-left corner, and the system's
// pointer back as it leaves; app resources without the pictures leave the system's pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/ui/EventSystem.h"
#include "experiments/chemistry/states_of_matter/GasContainer.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "experiments/chemistry/states_of_matter/PhaseBench.h"
#include "tests/experiments/chemistry/states_of_matter/StatesOfMatterLab.h"

namespace {

namespace fs = std::filesystem;
using namespace StatesOfMatter;

class Pointer : public somtests::Lab {
  protected:
    void SetUp() override {
        engine::Cursor::Reset();
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        somtests::Lab::SetUp();
        if (!keepPlan) ClosePlan();
    }
    bool keepPlan = false;  // the first visit's game plan left open over the bench
    void TearDown() override {
        somtests::Lab::TearDown();
        engine::Resources::SetFolder("");
        engine::Cursor::Reset();
    }
    // The first visit's game plan covers the bench until the student closes it.
    void ClosePlan() {
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    }
    // The pointer moved onto the part (where the main camera sees its collider's centre), resting there.
    void RestOn(const std::string& path) {
        engine::GameObject* go = engine::testkit::Obj(path);
        ASSERT_NE(go, nullptr) << path << " is not shown";
        engine::Vector3 point = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) point = c->bounds().center;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(point);
        engine::HeadlessInput::MoveMouse({s.x, s.y});
        for (int i = 0; i < 3; ++i) world.Step();
    }
    void MoveOff() {
        engine::HeadlessInput::MoveMouse({5, 5});
        for (int i = 0; i < 3; ++i) world.Step();
    }
    void Pick(const char* key) {
        engine::testkit::Obj(std::string("2. Phase/Experiment - ") + key)->GetComponent<SelectBeakers>()->OnMouseDown();
        world.RunFor(0.4f);
    }
};

struct Over {
    const char* section;  // the section's button ("" for the one the lab opens at)
    const char* part;
    const char* picture;  // the picture's name the pointer shows
};

TEST_F(Pointer, EachPartShowsItsPictureWhileThePointerRestsOnItAndTheSystemsOnceItLeaves) {
    const Over cases[] = {
        {"", "1. States/IceBeaker", "MagnifyingGlassCursor"},
        {"", "1. States/AirBeaker", "MagnifyingGlassCursor"},
        {"PhaseButton", "2. Phase/Burner", "HandCursor"},
        {"PhaseButton", "2. Phase/IceBench/IceHover", "MagnifyingGlass"},
        {"ExperimentButton", "3. Experiment/GasContainer/Pumps/Pump1/Gas Cap 1", "HandCursor"},
    };
    for (const Over& c : cases) {
        if (*c.section) Section(c.section);
        if (std::string(c.part).find("IceBench") != std::string::npos) Pick("Ice");
        MoveOff();
        RestOn(c.part);
        const auto& shown = engine::Cursor::texture();
        ASSERT_NE(shown, nullptr) << c.part << ": the system's pointer";
        EXPECT_EQ(shown->name, c.picture) << c.part;
        EXPECT_FALSE(shown->IsEmpty()) << c.part;
        EXPECT_EQ(engine::Cursor::hotspot(), (engine::Vector2{0, 0})) << c.part;
        world.RunFor(0.5f);  // resting there keeps it
        ASSERT_NE(engine::Cursor::texture(), nullptr) << c.part;
        EXPECT_EQ(engine::Cursor::texture()->name, c.picture) << c.part;
        MoveOff();
        EXPECT_EQ(engine::Cursor::texture(), nullptr) << c.part << ": left, the system's pointer is back";
    }
}

// The first visit's game plan card over the bench: the pointer on the card is on the card, not on
// the beaker behind it, so neither the magnifying glass nor the beaker's molecules show through.
class PointerUnderPlan : public Pointer {
  protected:
    PointerUnderPlan() { keepPlan = true; }
};

TEST_F(PointerUnderPlan, TheMagnifierDoesNotLookThroughTheGamePlanCard) {
    ASSERT_TRUE(engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox"));
    bool covered = false;
    for (const char* part : {"1. States/IceBeaker", "1. States/AirBeaker"}) {
        MoveOff();
        RestOn(part);
        if (!engine::EventSystem::IsPointerOverGameObject()) continue;  // the card leaves this one free
        covered = true;
        EXPECT_EQ(engine::Cursor::texture(), nullptr) << part;
        for (auto& s : MagnifyMolecularStructure::instance->structures)
            EXPECT_FALSE(s && s->activeSelf()) << part << ": " << s->name;
    }
    EXPECT_TRUE(covered) << "the card covers none of the beakers";
}

// The gas caps and the outlet under a screen card: the pointer and the press are the card's, so the
// hand does not show through it and a press on the card pumps nothing.
TEST_F(PointerUnderPlan, TheGasCapsDoNotPumpThroughACardOverThem) {
    Section("ExperimentButton");
    ASSERT_TRUE(engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox"));
    auto* gas = Experiment3::instance.get();
    ASSERT_NE(gas, nullptr);
    bool covered = false;
    for (const char* part : {"Pumps/Pump1/Gas Cap 1", "Pumps/Pump2/Gas Cap 2", "Outlet2"}) {
        MoveOff();
        RestOn(std::string("3. Experiment/GasContainer/") + part);
        if (!engine::EventSystem::IsPointerOverGameObject()) continue;  // the card leaves this one free
        covered = true;
        EXPECT_EQ(engine::Cursor::texture(), nullptr) << part;
        const int before = gas->moleculeCount;
        engine::HeadlessInput::PressMouse();
        world.Step();
        engine::HeadlessInput::ReleaseMouse();
        world.Step();
        EXPECT_EQ(gas->moleculeCount, before) << part << ": pressed through the card";
    }
    EXPECT_TRUE(covered) << "the card covers none of the caps";
}

// The app's resources as a build without the pictures leaves them: none at all, or a file that is
// not a picture. The beaker's molecules still show; the pointer stays the system's.
TEST_F(Pointer, ResourcesWithoutThePicturesLeaveTheSystemsPointer) {
    const fs::path folder = fs::temp_directory_path() / ("som-pointer-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Textures");
    struct Case {
        const char* what;
        bool brokenFile;
    } cases[] = {{"no picture", false}, {"not a picture", true}};
    for (const Case& c : cases) {
        if (c.brokenFile) std::ofstream(folder / "Textures" / "MagnifyingGlass.png") << "not a picture";
        engine::Resources::SetFolder(folder.string());
        engine::Assets::ClearCache();
        Load();
        ClosePlan();
        Section("PhaseButton");
        Pick("Ice");
        MoveOff();
        RestOn("2. Phase/IceBench/IceHover");
        EXPECT_TRUE(engine::testkit::Any("2. Phase/IceBench/IceModel")->activeSelf()) << c.what;
        EXPECT_EQ(engine::Cursor::texture(), nullptr) << c.what;
        EXPECT_TRUE(world.log().Contains(c.brokenFile ? "'Textures/MagnifyingGlass.png' is not a picture"
                                                      : "no picture 'Textures/MagnifyingGlass'"))
            << c.what;
    }
    fs::remove_all(folder);
}

}  // namespace
