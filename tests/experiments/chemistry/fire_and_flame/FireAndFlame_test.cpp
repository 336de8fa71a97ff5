// The fire and flame lab on its own scene, headless with a fixed step, by the student's clicks and
// drags: the tab tree (and its resource), the fuel test's sides and ticks, the candle under the
// three cylinders, the paper cups' timeline, water and carbon dioxide on the two fires (a drag
// held on the flames), the dark room's switch, the candle flame's readings, and the tour's Next.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/fire_and_flame/FireActivities.h"
#include "experiments/chemistry/fire_and_flame/FireControl.h"
#include "experiments/chemistry/fire_and_flame/FlameActivities.h"
#include "experiments/chemistry/fire_and_flame/LabFrame.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace FireAndFlame;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/fire_and_flame/scenes/FireAndFlame.json";
const std::string kFire = "Canvas/TabBar/Fire";
const std::string kFireRow = kFire + "/subTab_Fire/";
const std::string kControlRow = kFireRow + "Controlling fire/subTab_Controlling fire/";
const std::string kFlameRow = "Canvas/TabBar/Flame/subTab_Flame/";

std::string SideAt(const std::string& path) {
    GameObject* go = Any(path);
    return go ? SideOf(go->GetComponent<engine::Image>()) : "<missing " + path + ">";
}

struct FireLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.5f); }
    void TourToTheEnd(const std::function<void(const std::string& step)>& look);
    // The experiment chosen as a student does: its tab, then its button in the row.
    void Open(const std::string& experiment) {
        if (experiment == "Building On Fire" || experiment == "Electric Fire") {
            Click(kFire);
            Click(kFireRow + "Controlling fire");
            Click(kControlRow + experiment);
        } else if (experiment == "Appearance of substance" || experiment == "Candle flame") {
            Click("Canvas/TabBar/Flame");
            Click(kFlameRow + experiment);
        } else {
            Click(kFire);
            Click(kFireRow + experiment);
        }
        Run(0.5f);
    }
    // The heat bench with both cups carried onto their tripods and the first burner lit; its path.
    std::string CupsOnTheirBurners() {
        Open("Heat");
        const std::string bench = Bench("Heat", "1.1.3");
        Press(bench + "Paper_Glass1");
        Run(2);
        Press(bench + "Paper_Glass2");
        Run(2);
        Press(bench + "Burner1");
        return bench;
    }
    static std::string Bench(const std::string& experiment, const std::string& bench) {
        return "Controller/" + experiment + "/" + bench + "(Clone)/";
    }
    // A drag as the student makes it: pressed on what they hold, carried onto `onto` (a point of the
    // world) over a few frames, held there `hold` seconds, let go.
    void DragOnto(const std::string& what, engine::Vector3 onto, float hold) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        GameObject* go = Obj(what);
        ASSERT_NE(go, nullptr) << what;
        engine::Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        const engine::Vector3 from = cam->WorldToScreenPoint(at), to = cam->WorldToScreenPoint(onto);
        engine::HeadlessInput::MoveMouse({from.x, from.y});
        world.Step();
        engine::HeadlessInput::PressMouse(0);
        world.Step();
        for (int k = 1; k <= 8; ++k) {
            const float f = k / 8.f;
            engine::HeadlessInput::MoveMouse({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            world.Step();
        }
        Run(hold);
        engine::HeadlessInput::ReleaseMouse(0);
        world.Step();
    }
};

// ---- numbers ----

TEST(FireTimers, APhysicsStepIsKeptToHundredthsWithHalvesToEven) {
    struct Case {
        float seconds, step, expected;
    } cases[] = {{0, 0.02f, 0.02f}, {0.125f, 0, 0.12f}, {0.135f, 0, 0.14f}, {14.99f, 0.02f, 15.01f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AddStep(c.seconds, c.step), c.expected) << c.seconds << " + " << c.step;
    float t = 0;
    for (int k = 0; k < 50; ++k) t = AddStep(t, 0.02f);
    EXPECT_FLOAT_EQ(t, 1.0f) << "fifty steps of 0.02 s make a second, without drift";
}

// ---- the tree ----

// The objective panel, up until its Next, leaves each tab's row in sight: opened under its tab, every
// row's button stands clear of the panel (at 1920 x 1080 the panel covered "Heat" and cut
// "Controlling fire" to "ntrolling fire").
TEST_F(FireLab, TheObjectiveLeavesEachTabsRowInSight) {
    ASSERT_TRUE(Shown("Canvas/ObjectivePanel"));
    const engine::Rect panel = on_screen::Laid("Canvas/ObjectivePanel");
    for (const std::string row : {kFire, std::string("Canvas/TabBar/Flame")}) {
        Click(row);
        Run(0.2f);
        int buttons = 0;
        for (auto* b : Any("Canvas/TabBar")->GetComponentsInChildren<engine::Button>()) {
            if (!b->gameObject()->activeInHierarchy()) continue;
            ++buttons;
            EXPECT_FALSE(on_screen::Laid(b->gameObject()).Overlaps(panel))
                << row << ": " << b->gameObject()->name;
        }
        EXPECT_GT(buttons, 2) << row << " opened its row";
        ASSERT_TRUE(Shown("Canvas/ObjectivePanel"));
    }
}

TEST_F(FireLab, TheTreeBuildsTheTwoTabsWithControllingFireAsATabOfFire) {
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    std::vector<std::string> tabs, experiments;
    for (auto& b : ui->tabularButtons) tabs.push_back(b->gameObject()->name);
    for (auto& b : ui->experimentTabs) experiments.push_back(b->gameObject()->name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Fire", "Controlling fire", "Flame"}));
    EXPECT_EQ(experiments, kExperiments);
    ASSERT_EQ(ui->subExperimentTabs.size(), 1u);
    EXPECT_FALSE(Shown(kFire + "/subTab_Fire")) << "a tab's row opens only when it is chosen";
    Click(kFire);
    EXPECT_TRUE(Shown(kFireRow + "Fuel"));
    EXPECT_EQ(TextOf(kFireRow + "Fuel/TabHint"), "Click here to start Fuel experiment");

    // Choosing "Controlling fire" with an experiment running closes it and opens the row.
    Click(kFireRow + "Fuel");
    Run(0.3f);
    EXPECT_TRUE(Shown("Controller/Fuel"));
    Click(kFire);
    Click(kFireRow + "Controlling fire");
    EXPECT_FALSE(Shown("Controller/Fuel"));
    EXPECT_TRUE(Shown(kControlRow + "Electric Fire"));
}

TEST(FireTree, TheResourceTreeIsUsedWhenItReadsAndTheLabsOwnOtherwise) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "fire_and_flame_tree";
    struct Case {
        const char* text;  // nullptr: no resource at all
        const char* firstTab;
    } cases[] = {
        {nullptr, "Fire"},
        {R"({"levels": 2, "mainTabs": [{"name": "Burning", "subTabs": [{"name": "Fuel"}]}]})", "Burning"},
        {"{ not a tree", "Fire"},
        {R"({"levels": 3, "mainTabs": [{"name": 7}]})", "Fire"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder / "ConfigsCombustion");
        if (c.text) std::ofstream(folder / "ConfigsCombustion" / "labConfig.json") << c.text;
        engine::Resources::SetFolder(folder.string());
        auto tree = kit::TabTree::Parse(TabTreeText());
        engine::Resources::SetFolder("");
        ASSERT_TRUE(tree) << (c.text ? c.text : "(none)");
        EXPECT_EQ(tree.tree->mainTabs.front().name, c.firstTab) << (c.text ? c.text : "(none)");
    }
    fs::remove_all(folder);
}

// ---- fuel ----

TEST_F(FireLab, FuelsBurnAtTheFlameAndTheOthersDoNot) {
    Open("Fuel");
    const std::string bench = Bench("Fuel", "1.1.1");
    EXPECT_EQ(SideAt("Canvas/FuelCard/FuelSide"), "blue") << "no fuel at the burner yet";
    EXPECT_EQ(SideAt("Canvas/FuelCard/OxygenSide"), "green") << "the air is there";
    Press(bench + "Burner");
    Run(1.5f);
    EXPECT_TRUE(Shown(bench + "Burner/BurnerFlame"));
    EXPECT_EQ(SideAt("Canvas/FuelCard/HeatSide"), "green");
    EXPECT_FALSE(Shown("Canvas/FuelCard/FuelTriangle"));

    Press(bench + "Paper");
    Run(1.4f);
    EXPECT_TRUE(Shown(bench + "Paper/PaperFlame")) << "the paper burns over the burner";
    EXPECT_EQ(SideAt("Canvas/FuelCard/FuelSide"), "green");
    EXPECT_TRUE(Shown("Canvas/FuelCard/FuelTriangle")) << "fuel, oxygen and heat: the triangle is whole";
    EXPECT_FALSE(Shown("Canvas/FuelCard/Row0/Paper")) << "the tick comes 4 s after the pick";
    Run(2.7f);
    EXPECT_TRUE(Shown("Canvas/FuelCard/Row0/Paper"));
    EXPECT_FALSE(Shown(bench + "Paper/PaperFlame")) << "burnt out";
    EXPECT_EQ(SideAt("Canvas/FuelCard/FuelSide"), "red") << "the fuel is used up";
    EXPECT_FALSE(Shown("Canvas/FuelCard/FuelTriangle"));
    Run(2);

    Press(bench + "Wood");
    Run(5.6f);
    Press(bench + "Stone");
    Run(1.5f);
    EXPECT_EQ(SideAt("Canvas/FuelCard/FuelSide"), "blue") << "a stone is no fuel";
    EXPECT_FALSE(Shown("Canvas/FuelCard/FuelTriangle"));
    EXPECT_EQ(Any(bench + "Stone")->GetComponentsInChildren<engine::Transform>(true).size(), 1u)
        << "nothing burns on the stone";

    // Back to the fuel test: the ticks go and the sides start again.
    Click("Canvas/ResetButton");
    Run(0.3f);
    EXPECT_FALSE(Shown("Canvas/FuelCard/Row0/Paper"));
    EXPECT_EQ(SideAt("Canvas/FuelCard/FuelSide"), "blue");
    EXPECT_EQ(SideAt("Canvas/FuelCard/OxygenSide"), "green");
}

TEST_F(FireLab, APartPressedOutOfTurnDoesNothing) {
    Open("Fuel");
    const std::string bench = Bench("Fuel", "1.1.1");
    Press(bench + "Paper");
    Run(2);
    EXPECT_FALSE(Shown(bench + "Paper/PaperFlame")) << "the burner comes first";
    EXPECT_EQ(SideAt("Canvas/FuelCard/FuelSide"), "blue");
}

// A student's press on a part before its turn is not lost without a word: the side hint says at
// once what to do first, and the awaited part's outline lights, as they do when the student waits.
TEST_F(FireLab, APartPressedOutOfTurnSaysWhatToDoFirst) {
    struct Case {
        const char* experiment;
        const char* bench;
        const char* early;    // pressed before its turn
        const char* awaited;  // the part whose step comes first
    } cases[] = {{"Fuel", "1.1.1", "Paper", "Burner"}, {"Heat", "1.1.3", "Burner1", "Paper_Glass1"}};
    auto hintShown = [](const std::string& hint) {
        GameObject* side = Obj("ContextualHelp/SideHint");
        if (!side) return false;
        for (auto* t : side->GetComponentsInChildren<engine::Text>())
            if (t->text == hint) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Open(c.experiment);
        const std::string bench = Bench(c.experiment, c.bench);
        auto* steps = Obj(std::string("Controller/") + c.experiment)->GetComponent<ExperimentObject>();
        ASSERT_FALSE(steps->guidanceTextContextual.empty());
        const std::string hint = steps->guidanceTextContextual[0].guidanceTextValue;
        auto* outline = Obj(bench + c.awaited)->GetComponent<engine::MeshOutline>();
        ASSERT_FALSE(hintShown(hint)) << "the hint before the student has done anything";
        PressPart(bench + c.early);
        Run(0.5f);
        EXPECT_TRUE(hintShown(hint)) << hint;
        if (outline) EXPECT_TRUE(outline->enabled()) << c.awaited;
        EXPECT_EQ(steps->currentObjectIndex(), 0) << "the early part does not move the steps on";
    }
}

// ---- oxygen ----

TEST_F(FireLab, EachCylinderDoesWhatItsAirAllows) {
    Open("Oxygen");
    const std::string bench = Bench("Oxygen", "1.1.2");
    const std::string flame = bench + "Candle/CandleFlame";
    ASSERT_TRUE(Shown(flame));
    Press(bench + "Cylinder");
    Run(3.6f);
    EXPECT_TRUE(Shown(flame)) << "the open chimney lets air in below";
    EXPECT_EQ(SideAt("Canvas/OxygenCard/OxygenLeft"), "gr1");
    EXPECT_EQ(SideAt("Canvas/OxygenCard/HeatLeft"), "green");
    EXPECT_TRUE(Shown(bench + "OxygenMolecules1"));
    Run(1.5f);

    Press(bench + "Cylinder_1");
    Run(3.0f);
    EXPECT_TRUE(Shown(flame)) << "for a moment the small jar's air keeps it";
    Run(0.4f);
    EXPECT_FALSE(Shown(flame)) << "then the small jar's oxygen is used up";
    EXPECT_EQ(SideAt("Canvas/OxygenCard/OxygenLeft"), "gr2");
    Run(1.5f);

    Press(bench + "Cylinder_2");
    Run(1.5f);
    EXPECT_TRUE(Shown(flame)) << "the large jar's flame flickers back";
    Run(1.0f);
    EXPECT_FALSE(Shown(flame));
    Run(3.0f);
    EXPECT_EQ(SideAt("Canvas/OxygenCard/OxygenLeft"), "gr2");
    EXPECT_TRUE(Shown("Canvas/OxygenCard/OxygenTriangle"));
    Run(10.0f);
    EXPECT_EQ(SideAt("Canvas/OxygenCard/OxygenLeft"), "red");
    EXPECT_EQ(SideAt("Canvas/OxygenCard/HeatLeft"), "red");
    EXPECT_FALSE(Shown("Canvas/OxygenCard/OxygenTriangle"));
}

// ---- heat ----

// The conclusion that water keeps the cup from burning comes once the water has boiled away and the
// cup has burnt; it came while the cup still held water at 100 °C.
// The heat bench's parts stand clear of its card at both sizes: at 1366 x 768 the card covered a
// third of the cup with water, the first part the student presses.
TEST_F(FireLab, TheHeatBenchsPartsStandClearOfItsCard) {
    Open("Heat");
    const std::string bench = Bench("Heat", "1.1.3");
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect card = on_screen::Laid("Canvas/HeatCard");
            for (const char* part : {"Paper_Glass1", "Paper_Glass2", "Thermometer", "Burner1", "Burner2"}) {
                GameObject* go = Obj(bench + part);
                ASSERT_NE(go, nullptr) << part;
                EXPECT_FALSE(on_screen::Drawn(go).Overlaps(card)) << part << " under the card";
            }
        },
        [&] { Run(0.1f); });
}

TEST_F(FireLab, TheHeatsConclusionWaitsForTheWetCupToBurn) {
    const std::string bench = CupsOnTheirBurners();
    Run(2.0f);  // the first burner's clip played
    Press(bench + "Burner2");
    auto conclusion = [] {
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find("until it has boiled away") != std::string::npos) return true;
        return false;
    };
    Run(21.0f);  // 23 s after the first flame: boiling
    EXPECT_TRUE(Shown(bench + "Paper_Glass1/WaterSurface")) << "the cup still holds water";
    EXPECT_FALSE(conclusion()) << "not while it holds water";
    Run(5.5f);  // 28.5 s: the wet cup has burnt
    EXPECT_FALSE(Shown(bench + "Paper_Glass1/WaterSurface"));
    EXPECT_FALSE(conclusion()) << "the burnt cup first";
    Run(4.0f);
    EXPECT_TRUE(conclusion()) << "then the conclusion";
}

TEST_F(FireLab, TheCupWithWaterBurnsOnlyOnceItsWaterHasBoiledAway) {
    const std::string bench = CupsOnTheirBurners();
    Run(0.5f);
    auto* heat = Obj(bench.substr(0, bench.size() - 1))->GetComponent<HeatInteractivity>();
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(TextOf("Canvas/HeatCard/MeterReading"), "25");
    Run(6.4f);  // 7 s after the flame
    EXPECT_EQ(TextOf("Canvas/HeatCard/MeterReading"), "25");
    EXPECT_FALSE(Shown("Canvas/HeatCard/FastForward"));
    Run(2.1f);
    EXPECT_TRUE(Shown("Canvas/HeatCard/FastForward")) << "nothing to see for a while: the clock runs fast";
    // About 1.7 s past the cup's 7 s (the flame shows 0.3 s into the burner's clip): 5 degrees a second.
    const int reading = std::stoi(TextOf("Canvas/HeatCard/MeterReading"));
    EXPECT_GE(reading, 33);
    EXPECT_LE(reading, 35);
    EXPECT_TRUE(Shown(bench + "Paper_Glass1/WaterLevel0"));
    Run(14);  // 23 s
    EXPECT_EQ(TextOf("Canvas/HeatCard/MeterReading"), "100") << "it stops at boiling";
    EXPECT_TRUE(Shown(bench + "Paper_Glass1/WaterLevel1")) << "the water boils away";
    EXPECT_FALSE(Shown(bench + "Paper_Glass1/Paper_Glass1Flame"));
    Run(1.5f);  // 24.5 s
    EXPECT_TRUE(Shown(bench + "Paper_Glass1/Paper_Glass1Flame")) << "dry, the cup burns";
    Run(1.0f);
    EXPECT_FALSE(Shown("Canvas/HeatCard/FastForward"));
    EXPECT_FALSE(Shown(bench + "Paper_Glass1/WaterSurface"));
    Run(1.0f);  // 26.5 s
    EXPECT_TRUE(Shown("Canvas/HeatCard/TriangleWater"));
    EXPECT_EQ(SideAt("Canvas/HeatCard/HeatWater"), "green");
    Run(2.0f);  // 28.5 s
    EXPECT_FALSE(Shown("Canvas/HeatCard/TriangleWater"));
    EXPECT_TRUE(Shown(bench + "Ash2"));
    const std::string shown = TextOf("Canvas/HeatCard/ClockText");
    Run(2);
    EXPECT_EQ(TextOf("Canvas/HeatCard/ClockText"), shown) << "the clock stops when the experiment is over";
}

TEST_F(FireLab, TheEmptyCupAloneBurnsAtOnce) {
    const std::string bench = CupsOnTheirBurners();
    Run(1.5f);
    // The second burner lit straight after: its cup's own timeline, whatever the first does.
    Press(bench + "Burner2");
    Run(3.3f);
    EXPECT_TRUE(Shown(bench + "Paper_Glass2/Paper_Glass2Flame")) << "the empty cup catches fire at 3 s";
    Run(1);
    EXPECT_TRUE(Shown(bench + "Ash1"));
    EXPECT_EQ(SideAt("Canvas/HeatCard/HeatEmpty"), "green");
    Run(3);
    EXPECT_FALSE(Shown(bench + "Paper_Glass2")) << "burnt away at 7 s";
    EXPECT_EQ(SideAt("Canvas/HeatCard/FuelEmpty"), "red");
    EXPECT_TRUE(Shown(bench + "Paper_Glass1/WaterLevel0")) << "the cup with water still stands";
}

// ---- controlling fire ----

// Out is out: neither a flame's particles nor its shape or heart is left, and the card no longer
// says "The fire burns" (its tile went, words and all).
void ExpectEveryFlameGone(const std::string& bench) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("flame " + std::to_string(k));
        GameObject* flame = Obj(bench + "BuildingFire" + std::to_string(k));
        ASSERT_NE(flame, nullptr);
        EXPECT_FALSE(flame->GetComponent<engine::ParticleSystem>()->emission.enabled);
        EXPECT_FALSE(flame->GetComponent<engine::MeshRenderer>()->enabled());
        EXPECT_FALSE(Shown(bench + "BuildingFire" + std::to_string(k) + "/BuildingFire" + std::to_string(k) +
                           "Heart"));
    }
    EXPECT_FALSE(Shown("Canvas/BuildingCard/BuildingFireIcon"));
}

// The water a student takes up is a hose they recognise: a nozzle that points at what burns, on a
// hose lying along the table from the nozzle's back to its reel (it stood alone beside a red drum,
// its stub of hose hanging in the air). The drag turns the nozzle about its joint, so the hose stays
// on it; and the hose is put away with its nozzle when the other agent is chosen.
TEST_F(FireLab, EachFiresWaterIsANozzleOnAHoseFromItsReel) {
    struct Case {
        const char *experiment, *bench, *card, *nozzle, *target, *aim;
    } cases[] = {{"Building On Fire", "1.2.1", "Canvas/BuildingCard/", "moving_part", "HouseWalls", "BuildingFire2"},
                 {"Electric Fire", "1.2.2", "Canvas/ElectricCard/", "Water nozel", "Heater/HeaterCase",
                  "ElectricFire0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Open(c.experiment);
        const std::string bench = Bench(c.experiment, c.bench), nozzle = bench + c.nozzle,
                          hose = nozzle + "Hose";
        Click(std::string(c.card) + "ButtonWater");
        ASSERT_TRUE(Shown(nozzle));
        ASSERT_TRUE(Shown(hose)) << "the nozzle comes with its hose";
        GameObject* go = Obj(nozzle);
        const engine::Vector3 joint = go->transform()->position();
        const engine::Vector3 mouth = Obj(nozzle + "/Thrower")->transform()->position();
        EXPECT_GE(on_screen::EntersBox(engine::Ray(mouth, go->transform()->forward()), on_screen::WorldBox(bench + c.target)),
                  0)
            << "the nozzle points at what burns";
        const engine::Bounds run = on_screen::WorldBox(hose);
        EXPECT_TRUE(run.Contains(joint)) << "the hose starts at the nozzle's back";
        EXPECT_TRUE(run.Intersects(on_screen::WorldBox(bench + "HoseReel"))) << "and ends on its reel";
        EXPECT_LT(run.min().y, 0.01f) << "lying on the table, not in the air";
        // From the side the camera looks, the nozzle shows its length (seen end on it was a disc).
        const engine::Vector3 a = engine::Camera::main()->WorldToScreenPoint(joint),
                              b = engine::Camera::main()->WorldToScreenPoint(mouth);
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 0.06f * engine::Screen::width());

        GameObject* fire = Obj(bench + c.aim);
        DragOnto(nozzle, fire->transform()->position(), 0.5f);
        EXPECT_TRUE(run.Contains(go->transform()->position())) << "aimed anew, the nozzle keeps its joint on the hose";
        EXPECT_EQ(go->transform()->position(), joint);

        Open(c.experiment);
        Click(std::string(c.card) + "ButtonCO2");
        Run(0.1f);
        EXPECT_FALSE(Shown(nozzle));
        EXPECT_FALSE(Shown(hose)) << "no hose without its nozzle beside the extinguisher";
        EXPECT_TRUE(Shown(bench + "HoseReel")) << "the reel keeps its wound hose";
    }
}

// The spray leaves the nozzle's mouth where the nozzle points (the emitter threw it up to the
// ceiling whatever the aim), for the hose and for the extinguisher.
TEST_F(FireLab, TheSprayLeavesWhereTheNozzlePoints) {
    struct Case {
        const char *button, *held, *spray;
    } cases[] = {{"Canvas/BuildingCard/ButtonWater", "moving_part", "moving_partSpray"},
                 {"Canvas/BuildingCard/ButtonCO2", "Fire Extinguisher", "Fire ExtinguisherSpray"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Open("Building On Fire");
        const std::string bench = Bench("Building On Fire", "1.2.1"), held = bench + c.held;
        Click(c.button);
        GameObject* go = Obj(held);
        ASSERT_NE(go, nullptr);
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 at = cam->WorldToScreenPoint(go->GetComponent<engine::Collider>()->bounds().center);
        const engine::Vector3 to = cam->WorldToScreenPoint(Obj(bench + "BuildingFire0")->transform()->position());
        engine::HeadlessInput::MoveMouse({at.x, at.y});
        world.Step();
        engine::HeadlessInput::PressMouse(0);
        world.Step();
        engine::HeadlessInput::MoveMouse({to.x, to.y});
        Run(0.3f);
        GameObject* spray = Any(held + "/" + c.spray);
        ASSERT_TRUE(spray && spray->activeInHierarchy());
        const auto drawn = spray->GetComponent<engine::ParticleSystem>()->DrawnParticles();
        ASSERT_FALSE(drawn.empty());
        engine::Vector3 mean{};
        for (const auto& d : drawn) mean = mean + d.position * (1.f / drawn.size());
        const engine::Vector3 out = mean - spray->transform()->position();
        EXPECT_GT(engine::Vector3::Dot(out.normalized(), go->transform()->forward()), 0.9f)
            << "the spray goes where the nozzle points";
        engine::HeadlessInput::ReleaseMouse(0);
        world.Step();
    }
}

TEST_F(FireLab, TheChosenAgentsButtonShowsWhichWasChosen) {
    // Both buttons lock on a choice; the chosen one keeps its colour and the other greys, so the
    // card shows the agent in the student's hand; the next visit offers both unmarked.
    struct Case {
        const char *experiment, *card, *chosen, *other;
    } cases[] = {{"Building On Fire", "Canvas/BuildingCard/", "ButtonWater", "ButtonCO2"},
                 {"Building On Fire", "Canvas/BuildingCard/", "ButtonCO2", "ButtonWater"},
                 {"Electric Fire", "Canvas/ElectricCard/", "ButtonWater", "ButtonCO2"},
                 {"Electric Fire", "Canvas/ElectricCard/", "ButtonCO2", "ButtonWater"}};
    auto brightness = [](engine::Button* b) {
        const engine::Color c = b->currentTransitionColor();
        return c.r + c.g + c.b;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.experiment) + ": " + c.chosen);
        Open(c.experiment);
        auto* chosen = Any(std::string(c.card) + c.chosen)->GetComponent<engine::Button>();
        auto* other = Any(std::string(c.card) + c.other)->GetComponent<engine::Button>();
        const float before = brightness(chosen);
        EXPECT_FLOAT_EQ(brightness(other), before) << "offered alike";
        Click(std::string(c.card) + c.chosen);
        EXPECT_FALSE(chosen->interactable);
        EXPECT_FALSE(other->interactable);
        EXPECT_FLOAT_EQ(brightness(chosen), before) << "the chosen agent keeps its colour";
        EXPECT_LT(brightness(other), 0.6f * before) << "the other greys";
        Open(c.experiment);
        EXPECT_TRUE(chosen->interactable);
        EXPECT_TRUE(other->interactable);
        EXPECT_FLOAT_EQ(brightness(other), before) << "a new visit offers both unmarked";
        EXPECT_FLOAT_EQ(brightness(chosen), before);
    }
}

TEST_F(FireLab, WaterDraggedOnTheBuildingPutsOutEveryFlame) {
    Open("Building On Fire");
    const std::string bench = Bench("Building On Fire", "1.2.1");
    EXPECT_FALSE(Shown(bench + "moving_part")) << "the agent is chosen first";
    Click("Canvas/BuildingCard/ButtonWater");
    EXPECT_TRUE(Shown(bench + "moving_part"));
    EXPECT_FALSE(Any("Canvas/BuildingCard/ButtonCO2")->GetComponent<engine::Button>()->interactable)
        << "one agent a visit";
    const engine::Vector3 view = engine::Camera::main()->transform()->position();
    for (int k = 0; k < 3; ++k) {
        GameObject* fire = Obj(bench + "BuildingFire" + std::to_string(k));
        ASSERT_NE(fire, nullptr);
        DragOnto(bench + "moving_part", fire->transform()->position() + engine::Vector3{0, 0.05f, 0}, 1.0f);
        EXPECT_FALSE(fire->GetComponent<engine::ParticleSystem>()->emission.enabled) << "flame " << k;
    }
    Run(0.5f);
    EXPECT_TRUE(MouseDetect::fireoff);
    EXPECT_EQ(SideAt("Canvas/BuildingCard/BuildingHeat"), "red");
    EXPECT_EQ(SideAt("Canvas/BuildingCard/BuildingOxygen"), "red");
    EXPECT_TRUE(Shown("Canvas/BuildingCard/BuildingResult"));
    EXPECT_EQ(TextOf("Canvas/BuildingCard/BuildingResult"), "The fire is out: its heat was taken away.")
        << "water cools";
    ExpectEveryFlameGone(bench);
    // The glow the flames' sparks made under the eaves goes with them a moment later.
    Run(1);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Obj(bench + "BuildingFire" + std::to_string(k))
                        ->GetComponent<engine::ParticleSystem>()
                        ->DrawnParticles()
                        .empty())
            << "flame " << k << " leaves no glowing spark";
    EXPECT_FALSE(BuildingInteractivity::sprays.onController) << "let go, nothing sprays";
    EXPECT_EQ(engine::Camera::main()->transform()->position(), view) << "dragging the nozzle does not turn the view";
}

TEST_F(FireLab, ADropPutsOutAFlameOnlyWhileItsNozzleIsHeld) {
    Open("Building On Fire");
    const std::string bench = Bench("Building On Fire", "1.2.1");
    Click("Canvas/BuildingCard/ButtonWater");
    GameObject* hose = Obj(bench + "moving_part");
    GameObject* templ = Any(bench + "moving_part/Bullet");
    ASSERT_TRUE(hose && templ);
    // A drop thrown at a flame from just in front of it, as the hose throws them.
    auto throwAt = [&](GameObject* flame) {
        GameObject* d = engine::Instantiate(templ, Obj(bench.substr(0, bench.size() - 1))->transform());
        d->name = "ThrownByHand";  // apart from the nozzle's own drops
        d->transform()->SetPosition(flame->transform()->position() + engine::Vector3{0, 0, -0.2f});
        d->SetActive(true);
        d->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 3});
        Run(0.3f);
    };
    GameObject* first = Obj(bench + "BuildingFire0");
    throwAt(first);
    EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->emission.enabled) << "nothing held: no spray";

    // The student holds the nozzle (pressed, not moved): now a drop puts the flame out.
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 at = cam->WorldToScreenPoint(hose->GetComponent<engine::Collider>()->bounds().center);
    engine::HeadlessInput::MoveMouse({at.x, at.y});
    world.Step();
    engine::HeadlessInput::PressMouse(0);
    world.Step();
    engine::HeadlessInput::MoveMouse({at.x + 1, at.y});
    world.Step();
    ASSERT_TRUE(BuildingInteractivity::sprays.onController);
    GameObject* second = Obj(bench + "BuildingFire1");
    throwAt(second);
    EXPECT_FALSE(second->GetComponent<engine::ParticleSystem>()->emission.enabled);
    EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->emission.enabled) << "only the flame it reached";
    engine::HeadlessInput::ReleaseMouse(0);
    world.Step();
    Run(2);
    EXPECT_EQ(GameObject::Find("Bullet(Clone)"), nullptr) << "every drop the nozzle threw is gone a moment later";
}

TEST_F(FireLab, TheExtinguisherOnTheBuildingGreysTheTriangleAndEndsTheFire) {
    Open("Building On Fire");
    const std::string bench = Bench("Building On Fire", "1.2.1");
    Click("Canvas/BuildingCard/ButtonCO2");
    GameObject* fire = Obj(bench + "BuildingFire0");
    DragOnto(bench + "Fire Extinguisher", fire->transform()->position(), 2.3f);
    EXPECT_EQ(SideAt("Canvas/BuildingCard/BuildingFuel"), "gr2") << "2 s into the drag";
    Run(7);
    EXPECT_TRUE(Shown("Canvas/BuildingCard/BuildingResult")) << "9 s after the drag began";
    EXPECT_EQ(TextOf("Canvas/BuildingCard/BuildingResult"),
              "The fire is out: the carbon dioxide shut out its oxygen.");
    EXPECT_FALSE(Shown(bench + "Fire Extinguisher"));
    // The card's "out" is what the student sees: no flame of the building still burns under it.
    ExpectEveryFlameGone(bench);
    // Reset lights the building again, and the card says so.
    Click("Canvas/ResetButton");
    Run(1);
    EXPECT_TRUE(Shown("Canvas/BuildingCard/BuildingFireIcon"));
    EXPECT_TRUE(Obj(bench + "BuildingFire0")->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(FireLab, WaterOnTheElectricFireCarriesTheCurrentAndIsWrong) {
    Open("Electric Fire");
    const std::string bench = Bench("Electric Fire", "1.2.2");
    Click("Canvas/ElectricCard/ButtonWater");
    GameObject* fire = Obj(bench + "ElectricFire0");
    DragOnto(bench + "Water nozel", fire->transform()->position(), 2.4f);
    EXPECT_TRUE(Shown(bench + "Water nozel/Current")) << "the current runs along the jet";
    {
        GameObject* nozzle = Obj(bench + "Water nozel");
        const engine::Vector3 from = Obj(bench + "Water nozel/Thrower")->transform()->position();
        const engine::Vector3 along = on_screen::WorldBox(bench + "Water nozel/Current").center - from;
        EXPECT_GT(engine::Vector3::Dot(along.normalized(), nozzle->transform()->forward()), 0.9f)
            << "from the nozzle's mouth, where it points";
    }
    EXPECT_EQ(SideAt("Canvas/ElectricCard/ElectricFuel"), "green") << "the fire still has its fuel";
    Run(3);
    EXPECT_TRUE(Shown("Canvas/ElectricCard/ElectricResult"));
    EXPECT_EQ(TextOf("Canvas/ElectricCard/ElectricResult"), "Never use water here: it carries the current!");
    EXPECT_TRUE(fire->GetComponent<engine::ParticleSystem>()->emission.enabled) << "water does not put it out";
    EXPECT_FALSE(Shown(bench + "Water nozel"));
}

// Carbon dioxide puts the electric fire out, flame by flame, and the card says it did.
TEST_F(FireLab, CarbonDioxidePutsTheElectricFireOut) {
    Open("Electric Fire");
    const std::string bench = Bench("Electric Fire", "1.2.2");
    Click("Canvas/ElectricCard/ButtonCO2");
    for (int k = 0; k < 2; ++k) {
        GameObject* fire = Obj(bench + "ElectricFire" + std::to_string(k));
        DragOnto(bench + "Fire Extinguisher", fire->transform()->position() + engine::Vector3{0, 0.05f, 0}, 1.0f);
        EXPECT_FALSE(fire->GetComponent<engine::ParticleSystem>()->emission.enabled) << "flame " << k;
    }
    Run(0.5f);
    EXPECT_EQ(SideAt("Canvas/ElectricCard/ElectricHeat"), "red");
    EXPECT_TRUE(Shown("Canvas/ElectricCard/ElectricResult"));
    // It says what put the fire out: it told the student, who had used no water, never to use water.
    EXPECT_EQ(TextOf("Canvas/ElectricCard/ElectricResult"),
              "The fire is out: the carbon dioxide shut out its oxygen.");
}

// Each result a student reads stands inside its card, clear of the card's buttons, at both sizes
// (the fire cards' and the candle's hung below the card's foot).
TEST_F(FireLab, EachResultStandsInsideItsCardClearOfItsButtons) {
    struct Case {
        const char *experiment, *card, *result;
        std::function<void()> reach;
    } cases[] = {
        {"Building On Fire", "Canvas/BuildingCard", "Canvas/BuildingCard/BuildingResult",
         [&] {
             Click("Canvas/BuildingCard/ButtonCO2");
             DragOnto(Bench("Building On Fire", "1.2.1") + "Fire Extinguisher",
                      Obj(Bench("Building On Fire", "1.2.1") + "BuildingFire0")->transform()->position(), 9.5f);
         }},
        {"Electric Fire", "Canvas/ElectricCard", "Canvas/ElectricCard/ElectricResult",
         [&] {
             Click("Canvas/ElectricCard/ButtonWater");
             DragOnto(Bench("Electric Fire", "1.2.2") + "Water nozel",
                      Obj(Bench("Electric Fire", "1.2.2") + "ElectricFire0")->transform()->position(), 5.5f);
         }},
        {"Candle flame", "Canvas/CandleCard", "Canvas/CandleCard/CandleResult",
         [&] {
             Press(Bench("Candle flame", "2.2") + "Splinter");
             Run(43);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Open(c.experiment);
        c.reach();
        ASSERT_TRUE(Shown(c.result));
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect card = on_screen::Laid(c.card), result = on_screen::Laid(c.result);
                EXPECT_GE(result.x, card.x);
                EXPECT_GE(result.y, card.y) << "the result's foot stands on the card, not below it";
                EXPECT_LE(result.x + result.width, card.x + card.width);
                EXPECT_LE(result.y + result.height, card.y + card.height);
                for (auto* b : Any(c.card)->GetComponentsInChildren<engine::Button>())
                    EXPECT_FALSE(on_screen::Laid(b->gameObject()).Overlaps(result)) << b->gameObject()->name;
            },
            [&] { Run(0.1f); });
    }
}

// The electric fire burns on an appliance a student names: the card says it is an electric heater,
// its glowing bars face the student, unhidden by its case, and its cable runs from the plug in the
// socket to it (a dark box stood there, its cable hanging from its top).
TEST_F(FireLab, TheElectricFireBurnsOnAHeaterPluggedIntoTheSocket) {
    Open("Electric Fire");
    const std::string bench = Bench("Electric Fire", "1.2.2");
    EXPECT_EQ(TextOf("Canvas/ElectricCard/ElectricCardTitle"), "An electric heater on fire");
    const engine::Vector3 eye = engine::Camera::main()->transform()->position();
    const engine::Bounds box = on_screen::WorldBox(bench + "Heater/HeaterCase");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("bar " + std::to_string(k));
        const std::string bar = bench + "Heater/HeaterBar" + std::to_string(k);
        ASSERT_TRUE(Shown(bar));
        const engine::Vector3 at = on_screen::WorldBox(bar).center;
        EXPECT_FALSE(on_screen::Crosses(eye, at, box)) << "in sight in front of the case";
        EXPECT_TRUE(on_screen::Drawn(bar).Overlaps(on_screen::Drawn(bench + "Heater/HeaterCase")));
    }
    const engine::Bounds cable = on_screen::WorldBox(bench + "Cable");
    EXPECT_TRUE(cable.Intersects(on_screen::WorldBox(bench + "Plug")));
    EXPECT_TRUE(cable.Intersects(box));
    EXPECT_TRUE(on_screen::WorldBox(bench + "Plug").Intersects(on_screen::WorldBox(bench + "Socket")))
        << "plugged in";
}

// ---- flame ----

TEST_F(FireLab, TheSwitchTurnsTheRoomDarkAndTheGlowUp) {
    Open("Appearance of substance");
    auto* glow = Any("Controller/Appearance of substance/2.1(Clone)")->GetComponent<ReflectionLightOnOff>();
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->Bloom(), 1);
    const std::string sw = Bench("Appearance of substance", "2.1") + "Switch 1";
    PressPart(sw);
    Run(0.6f);
    EXPECT_FLOAT_EQ(glow->Bloom(), 10);
    EXPECT_FALSE(Shown(Bench("Appearance of substance", "2.1") + "RoomLight"));
    PressPart(sw);
    Run(0.6f);
    EXPECT_FLOAT_EQ(glow->Bloom(), 1) << "a second press brings the light back";
    PressPart(sw);
    Run(0.6f);
    ASSERT_FLOAT_EQ(glow->Bloom(), 10);
    // Leaving in the dark: the next experiment starts with the room lit, and so does a return.
    Open("Candle flame");
    auto* volume = Any("PostProcessing")->GetComponent<engine::PostProcessVolume>();
    EXPECT_FLOAT_EQ(volume->activeProfile()->bloom.intensity, 1);
    Open("Appearance of substance");
    EXPECT_FALSE(SwitchAppearanceInteractivity::statusOfLight) << "the switch is back on";
    EXPECT_FLOAT_EQ(volume->activeProfile()->bloom.intensity, 1);
}

// The dark room is a room the student recognises, in every view and at both sizes: whatever the window's
// edges look onto is the room's own floor, walls or ceiling, lit and dark (a floor and a back wall alone
// went dark as a black box in the lit laboratory, seen round them at the window's edges).
TEST_F(FireLab, TheDarkRoomFillsTheWindowInEveryView) {
    Open("Appearance of substance");
    const std::string bench = "Controller/Appearance of substance/2.1(Clone)";
    GameObject* room = Obj(bench);
    ASSERT_NE(room, nullptr);
    auto inRoom = [&](const engine::Transform* t) {
        for (; t; t = t->parent())
            if (t == room->transform()) return true;
        return false;
    };
    for (bool dark : {false, true}) {
        if (dark) {
            PressPart(bench + "/Switch 1");
            Run(0.6f);
        }
        for (const char* view : {"Front", "Left", "Right", "Top"}) {
            Click(std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            Run(2);
            on_screen::AtBothSizes(
                [&] {
                    SCOPED_TRACE(std::string(view) + (dark ? " view, dark" : " view, lit"));
                    engine::Camera* cam = engine::Camera::main();
                    for (const engine::Vector2 at : on_screen::EdgePoints()) {
                        const engine::Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
                        // What the window shows there: the shape the look meets first.
                        float nearest = 1e9f;
                        const engine::Renderer* first = nullptr;
                        engine::World::Current().ForEachObject(
                            [&](GameObject* go) {
                                for (auto* r : go->GetComponents<engine::Renderer>()) {
                                    if (!r->enabled()) continue;
                                    const float d = on_screen::EntersBox(ray, r->bounds());
                                    if (d >= 0 && d < nearest) nearest = d, first = r;
                                }
                            },
                            false);
                        ASSERT_NE(first, nullptr)
                            << "the window at (" << at.x << ", " << at.y << ") looks onto nothing";
                        EXPECT_TRUE(inRoom(first->transform()))
                            << "the window at (" << at.x << ", " << at.y << ") looks past the room onto "
                            << first->gameObject()->name;
                    }
                },
                [&] { Run(0.1f); });
        }
    }
}

TEST_F(FireLab, TheCandleFlameSootsThePlateAndItsReadingsStopAtTheirEnds) {
    Open("Candle flame");
    const std::string bench = Bench("Candle flame", "2.2");
    EXPECT_FALSE(Shown(bench + "candle/candleFlame"));
    Press(bench + "Splinter");
    // The splinter is carried to the wick: the candle lights when its burning tip gets there.
    for (int k = 0; k < 180 && !Shown(bench + "candle/candleFlame"); ++k) world.Step();
    ASSERT_TRUE(Shown(bench + "candle/candleFlame")) << "the burning splinter lights the wick";
    Run(14.8f);
    EXPECT_FALSE(Shown(bench + "GlassPlate/Soot"));
    Run(0.4f);
    EXPECT_TRUE(Shown(bench + "GlassPlate/Soot")) << "soot from the bright zone at 15 s";
    // Before the flame has warmed them the meters read the room, in plain degrees (they read "20" in
    // tens of degrees, 200 °C, at rest).
    for (const char* zone : {"Zone1", "Zone2"}) {
        EXPECT_EQ(TextOf(std::string("Canvas/CandleCard/") + zone + "Reading"), "20") << zone;
        EXPECT_NE(TextOf(std::string("Canvas/CandleCard/") + zone + "Caption").find("(\u00b0C)"),
                  std::string::npos)
            << zone;
    }
    Run(4.8f);
    EXPECT_EQ(TextOf("Canvas/CandleCard/Zone1Reading"), "20") << "the readings start at 20 s";
    Run(4);  // 24 s after lighting
    EXPECT_TRUE(Shown("Canvas/CandleCard/CandleFastForward"));
    const int middle = std::stoi(TextOf("Canvas/CandleCard/Zone1Reading"));
    EXPECT_GT(middle, 130);
    EXPECT_LT(middle, 360);
    Run(16.5f);  // past 40 s
    EXPECT_EQ(TextOf("Canvas/CandleCard/Zone1Reading"), "1140") << "the glowing middle zone";
    EXPECT_EQ(TextOf("Canvas/CandleCard/Zone2Reading"), "1420") << "the outer zone is the hottest";
    EXPECT_TRUE(Shown("Canvas/CandleCard/CandleResult"));
    EXPECT_FALSE(Shown("Canvas/CandleCard/CandleFastForward"));
    EXPECT_TRUE(Shown(bench + "candle/candleFlame")) << "the candle burns on beside the readings it gave";
    EXPECT_FALSE(Shown(bench + "Splinter/SplinterFlame")) << "the splinter that lit it has burnt out";
    EXPECT_FALSE(Shown(bench + "Splinter/SplinterEmber"));
    const std::string clock = TextOf("Canvas/CandleCard/CandleClockText");
    Run(5);
    EXPECT_EQ(TextOf("Canvas/CandleCard/Zone1Reading"), "1140");
    EXPECT_EQ(TextOf("Canvas/CandleCard/CandleClockText"), clock);
}

// ---- the tour ----

TEST_F(FireLab, TheToursNextLeadsThroughEveryStepByName) {
    Click("Canvas/TourButton");
    Run(1.2f);
    auto* tour = InstructionDataScript::instance.get();
    ASSERT_NE(tour, nullptr);
    ASSERT_TRUE(tour->isInstructionClick);
    EXPECT_EQ(tour->AwaitedStep(), "") << "the camera lesson first";
    tour->CameraOrbitClick();
    Run(0.5f);
    EXPECT_EQ(tour->AwaitedStep(), "Fire");
    EXPECT_EQ(TextOf("Canvas/NarrationCard/NarrationText"), "What does a fire need? Open the Fire tab.");
    Click("Canvas/NarrationCard/TourNextButton");
    EXPECT_EQ(tour->AwaitedStep(), "Fuel");
    // Out of order in the tour: another experiment's button is locked.
    EXPECT_FALSE(Any(kFireRow + "Heat")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/NarrationCard/TourNextButton");
    Run(0.5f);
    EXPECT_EQ(tour->AwaitedStep(), "Burner");
    std::vector<std::string> seen;
    // Next all the way through the fuel test: each awaited part by its name.
    for (int k = 0; k < 200 && tour->AwaitedStep() != "Oxygen"; ++k) {
        const std::string step = tour->AwaitedStep();
        if (step.rfind("Watch ", 0) != 0 && (seen.empty() || seen.back() != step)) seen.push_back(step);
        if (Any("Canvas/NarrationCard/TourNextButton")->GetComponent<engine::Button>()->interactable)
            Click("Canvas/NarrationCard/TourNextButton");
        Run(0.5f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Burner", "Paper", "Wood", "Stone", "Iron Nail", "Next experiment",
                                              "Fire"}));
    EXPECT_EQ(tour->AwaitedStep(), "Oxygen");
}

TEST_F(FireLab, EachExperimentsLastPartWaitsForItsStepBeforeTheTourMovesOn) {
    // The scene asks the last part of each stepped experiment to report the tour's end once its
    // step has played, not at its click; the field must reach the part (an unread field was only a
    // warning in the log).
    std::vector<std::string> last;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            for (auto* t : go->GetComponents<kit::InteractiveObjectTrigger>())
                if (t->lastInExperiment) {
                    last.push_back(go->name);
                    EXPECT_TRUE(t->waitForLastStep) << go->name;
                }
        },
        true);
    EXPECT_FALSE(last.empty());
}

// The tour from its start to its congratulations: the student presses Next at each step, and drags
// where the tour asks for a drag (Next is locked there), onto a flame still burning; `look` sees
// each step before it is answered.
void FireLab::TourToTheEnd(const std::function<void(const std::string& step)>& look) {
    Click("Canvas/TourButton");
    Run(1.2f);
    auto* tour = InstructionDataScript::instance.get();
    ASSERT_NE(tour, nullptr);
    tour->CameraOrbitClick();
    Run(0.5f);
    auto* next = Any("Canvas/NarrationCard/TourNextButton")->GetComponent<engine::Button>();
    for (int k = 0; k < 600 && tour->AwaitedStep() != "Congratulations"; ++k) {
        const std::string step = tour->AwaitedStep();
        look(step);
        if (step == "moving_part" || step == "Fire Extinguisher") {
            EXPECT_FALSE(next->interactable) << "a drag is the student's own";
            const std::string experiment = step == "moving_part" ? "Building On Fire" : "Electric Fire";
            const std::string bench = Bench(experiment, step == "moving_part" ? "1.2.1" : "1.2.2");
            const std::string fire = step == "moving_part" ? "BuildingFire" : "ElectricFire";
            for (int f = 0; f < 3; ++f)
                if (GameObject* flame = Obj(bench + fire + std::to_string(f));
                    flame && flame->GetComponent<engine::ParticleSystem>()->emission.enabled) {
                    DragOnto(bench + step, flame->transform()->position() + engine::Vector3{0, 0.05f, 0}, 1.0f);
                    break;
                }
        } else if (next->interactable) {
            Click("Canvas/NarrationCard/TourNextButton");
        }
        Run(0.5f);
    }
}

TEST_F(FireLab, TheWholeTourRunsByItsNamedStepsToTheCongratulations) {
    std::vector<std::string> seen;
    TourToTheEnd([&](const std::string& step) {
        if (!step.empty() && step.rfind("Watch ", 0) != 0 && (seen.empty() || seen.back() != step))
            seen.push_back(step);
    });
    auto* tour = InstructionDataScript::instance.get();
    const std::vector<std::string> expected = {
        "Fire", "Fuel", "Burner", "Paper", "Wood", "Stone", "Iron Nail", "Next experiment",
        "Fire", "Oxygen", "Cylinder", "Cylinder_1", "Cylinder_2", "Next experiment",
        "Fire", "Heat", "Paper_Glass1", "Paper_Glass2", "Burner1", "Burner2", "Next experiment",
        "Fire", "Controlling fire", "Building On Fire", "ButtonWater", "moving_part", "Next experiment",
        "Fire", "Controlling fire", "Electric Fire", "ButtonCO2", "Fire Extinguisher", "Next experiment",
        "Flame", "Appearance of substance", "Switch 1", "Next experiment",
        "Flame", "Candle flame", "Splinter", "Next experiment"};
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(tour->AwaitedStep(), "Congratulations");
    EXPECT_EQ(TextOf("Canvas/NarrationCard/NarrationText"), "Well done! Press OK to finish the tour.");
}

// At every step of the tour, on the laptop screen and on the large one, the bubble at the awaited
// part (its text and its "Do it" button) stands inside the window (a part near its right edge, the
// empty cup, had its bubble run out of it) and clear of the view buttons, their caption, the zoom and
// the narration card (the small jar's covered the "Front View" caption at 1920 x 1080).
TEST_F(FireLab, EveryToursBubbleStandsInsideTheWindowClearOfTheViewButtons) {
    for (bool laptop : {true, false}) {
        SCOPED_TRACE(laptop ? "1366 x 768" : "1920 x 1080");
        std::optional<on_screen::LaptopScreen> small;
        if (laptop) small.emplace();
        LoadLab(kScene, 0.5f);
        int bubbles = 0;
        TourToTheEnd([&](const std::string& step) {
            const float w = static_cast<float>(engine::Screen::width()),
                        h = static_cast<float>(engine::Screen::height());
            engine::World::Current().ForEachObject(
                [&](GameObject* go) {
                    if (go->name != "WorldSpaceInstruction(Clone)" || !go->activeInHierarchy()) return;
                    ++bubbles;
                    for (int part : {1, 2}) {
                        const engine::Rect r = on_screen::Laid(go->transform()->GetChild(part)->gameObject());
                        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w + 0.5f &&
                                    r.y + r.height <= h + 0.5f)
                            << step << ": the bubble's " << (part == 1 ? "text" : "button") << " at " << r.x
                            << ", " << r.y << " (" << r.width << " x " << r.height << ")";
                        for (const char* holder :
                             {"Canvas/CamViewButtons", "Canvas/CamSliderContainer", "Canvas/NarrationCard"})
                            if (GameObject* views = Obj(holder))
                                for (engine::Transform* view : views->transform()->children())
                                    if (view->gameObject()->activeInHierarchy())
                                        EXPECT_FALSE(on_screen::Laid(view->gameObject()).Overlaps(r))
                                            << step << ": the bubble's " << (part == 1 ? "text" : "button")
                                            << " over " << view->gameObject()->name;
                    }
                },
                false);
        });
        EXPECT_GT(bubbles, 0) << "the tour showed its bubbles";
    }
}

}  // namespace
