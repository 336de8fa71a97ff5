// The circuit lab: the torch's cell rule and the tester's table as tables of cases, the classroom's
// light and the parts' labels on small scenes, then the lab's own scene headless as a student uses
// it: the bulb and cell joined by presses on the wire ends (which joins light the bulb, which leave
// it dark), the torch built and lit, the tester's objects dragged into the gap, the labels button
// and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/physics/electric_ckt/BulbAndBattery.h"
#include "experiments/physics/electric_ckt/ConductorInsulatorC.h"
#include "experiments/physics/electric_ckt/Label.h"
#include "experiments/physics/electric_ckt/LightMapData.h"
#include "experiments/physics/electric_ckt/ObjectSelectionCI.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "experiments/physics/electric_ckt/TorchController.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"
#include "experiments/physics/electric_ckt/WireCutterController.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace electricCkt;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/electric_ckt/scenes/electricCkt.json";

TEST(TorchCells, BothFacingTheSameWayLightTheBulb) {
    struct Case {
        float one, two;
        bool lit;
    } cases[] = {
        {90, 90, true},    {270, 270, true},     {90, 270, false},
        {270, 90, false},  {-90, 270, true},  // the same turn read back the other way round
        {450, 90, true},   {89.8f, 90.3f, true}, {0, 0, false},
        {180, 180, false}, {92, 90, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TorchController::SameWay(c.one, c.two), c.lit) << c.one << ", " << c.two;
}

TEST(TesterObjects, OrderKindsAndResults) {
    struct Case {
        const char* name;
        bool conductor;
        const char* result;
    } cases[] = {{"Matches_Box", false, "Matchbox is an insulator"},
                 {"10_Coin", true, "Coin is a conductor"},
                 {"Screwdriver", false, "Screwdriver is an insulator"},
                 {"Key", true, "Key is a conductor"},
                 {"Nail", true, "Nail is a conductor"},
                 {"Eraser", false, "Eraser is an insulator"},
                 {"Pencile", false, "Pencil is an insulator"}};
    int count = 0;
    const TestedObject* objects = TestedObjects(count);
    ASSERT_EQ(count, static_cast<int>(std::size(cases)));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(TestIndex(cases[i].name), i) << cases[i].name;
        EXPECT_EQ(objects[i].conductor, cases[i].conductor) << cases[i].name;
        EXPECT_STREQ(objects[i].result, cases[i].result);
    }
    EXPECT_EQ(TestIndex("Spoon"), -1);
    EXPECT_EQ(TestIndex(""), -1);
}

// The classroom's light: the dark list keeps each entry's direction map and shadow mask and takes
// the black colour map; the probe fades 0.05 a physics step and turns back mid-fade.
TEST(ClassroomLight, DarkMapsAndTheProbesFade) {
    auto colour = std::make_shared<engine::Texture2D>();
    auto dir = std::make_shared<engine::Texture2D>();
    auto mask = std::make_shared<engine::Texture2D>();
    engine::testkit::TestWorld world(0.02f);
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Probe", "components": [{"type": "ReflectionProbe", "intensity": 5.2}]},
        {"id": 2, "name": "Light", "components": [{"type": "electricCkt.LightMapData",
            "refleProb": {"ref": 1, "component": "ReflectionProbe"}}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    engine::LightmapSettings::lightmaps = {{colour, dir, mask}, {colour, nullptr, nullptr}};
    world.Step();
    LightMapData* light = LightMapData::instance.get();
    ASSERT_NE(light, nullptr);
    auto* probe = GameObject::Find("Probe")->GetComponent<engine::ReflectionProbe>();
    light->lightmap_data = engine::LightmapSettings::lightmaps;
    auto black = std::make_shared<engine::Texture2D>();
    light->blackTexture = black;

    light->DisableLightmaps();
    ASSERT_EQ(engine::LightmapSettings::lightmaps.size(), 2u);
    for (const auto& e : engine::LightmapSettings::lightmaps) EXPECT_EQ(e.lightmapColor, black);
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapDir, dir);
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].shadowMask, mask);
    world.RunFor(0.2f);  // ten physics steps
    EXPECT_NEAR(probe->intensity, 4.7f, 0.06f);
    light->EnableLightmaps();  // mid-fade: it turns back from where it stands
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapColor, colour);
    world.RunFor(0.1f);
    EXPECT_NEAR(probe->intensity, 4.95f, 0.06f);
    light->DisableLightmaps();
    world.RunFor(5);
    EXPECT_LE(probe->intensity, 1.f);
    EXPECT_GT(probe->intensity, 0.94f);  // it stops at the first value not above 1
    engine::LightmapSettings::lightmaps.clear();
}

TEST(ClassroomLight, NoLightMapsLeavesAnEmptyListAndTheProbeStillFades) {
    engine::testkit::TestWorld world(0.02f);
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Probe", "components": [{"type": "ReflectionProbe", "intensity": 5.2}]},
        {"id": 2, "name": "Light", "components": [{"type": "electricCkt.LightMapData",
            "refleProb": {"ref": 1, "component": "ReflectionProbe"}}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    engine::LightmapSettings::lightmaps.clear();
    world.Step();
    LightMapData* light = LightMapData::instance.get();
    light->DisableLightmaps();
    EXPECT_TRUE(engine::LightmapSettings::lightmaps.empty());
    world.RunFor(0.1f);
    EXPECT_LT(GameObject::Find("Probe")->GetComponent<engine::ReflectionProbe>()->intensity, 5.f);
    light->EnableLightmaps();
    EXPECT_TRUE(engine::LightmapSettings::lightmaps.empty());
}

// A label follows its part by the offset it took when it was enabled.
TEST(PartLabel, FollowsItsPartAndKeepsItsDistanceFromTheLastEnable) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Part", "transform": {"position": [1, 0, 0]}},
        {"id": 2, "name": "Tag", "transform": {"position": [1, 0.5, 0], "rotation": [0, 30, 0]},
         "components": [{"type": "electricCkt.Label", "textValue": "Cell", "lookTowardsCamera": false,
                         "target": {"ref": 1, "component": "Transform"}}],
         "children": [{"id": 3, "name": "Body", "components": [{"type": "TextMesh"}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    GameObject* part = GameObject::Find("Part");
    GameObject* tag = GameObject::Find("Tag");
    EXPECT_EQ(TextOf(tag), "Cell");
    const engine::Quaternion turned = tag->transform()->rotation();
    part->transform()->SetPosition({2, 0, 1});
    world.Step();
    engine::Vector3 at = tag->transform()->position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 1, 1e-4f);
    // Not turned to the camera: it keeps its own rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(tag->transform()->rotation(), turned), 0, 1e-3f);
    // Switched off, moved nearer, switched on: the new distance is the one it keeps.
    tag->SetActive(false);
    tag->transform()->SetPosition({2, 0.2f, 1});
    tag->SetActive(true);
    part->transform()->SetPosition({3, 0, 1});
    world.Step();
    at = tag->transform()->position();
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_NEAR(at.y, 0.2f, 1e-4f);
}

struct CircuitLab : ::testing::Test {
    engine::testkit::TestWorld world;

    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        world.RunFor(0.3f);
        if (Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.3f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    void Press(const std::string& path) {
        engine::testkit::PressPart(world, path);
        world.Step();
    }
    // Pressed where the student sees the part, carried over ten frames and let go over the place.
    void Drag(const std::string& path, const std::string& onto) {
        GameObject* go = engine::testkit::Obj(path);
        GameObject* to = Any(onto);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_NE(to, nullptr) << onto;
        engine::Camera* cam = engine::Camera::main();
        engine::Vector3 from = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) from = c->bounds().center;
        const engine::Vector3 a = cam->WorldToScreenPoint(from),
                              b = cam->WorldToScreenPoint(to->transform()->position());
        engine::HeadlessInput::Drag({a.x, a.y}, {b.x, b.y}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    void StripAndPlaceWires() {
        Press("BulbAndCell/WireCutter");
        world.RunFor(4.5f);
        for (const char* w : {"Red", "Black", "Yellow", "Blue"}) {
            Drag(std::string("BulbAndCell/") + w + "Wire", std::string("BulbAndCell/") + w + "WireSet");
            world.RunFor(1.3f);
        }
    }
    static std::string Dot(const std::string& end) {
        if (end == "+") return "BulbAndCell/BatteryPositiveDot";
        if (end == "-") return "BulbAndCell/BatteryNegativeDot";
        return "BulbAndCell/" + end + "Wire/" + end + "WireDot";
    }
    BulbAndBattery* Bench() { return BulbAndBattery::instance.get(); }
    int DotsShown() {
        int n = 0;
        for (const char* e : {"Red", "Black", "Blue", "Yellow", "+", "-"}) n += Shown(Dot(e));
        return n;
    }
};

TEST_F(CircuitLab, StartsOnTheBulbAndCellWithTheLabelsHidden) {
    SelectElectricCktTypes* setups = SelectElectricCktTypes::instance.get();
    ASSERT_NE(setups, nullptr);
    EXPECT_TRUE(setups->isBulbBat);
    EXPECT_FALSE(setups->isTorch || setups->isConductorInsulator);
    EXPECT_TRUE(Shown("BulbAndCell"));
    EXPECT_FALSE(Shown("Torch"));
    EXPECT_FALSE(Shown("BulbAndCell/BulbCellLabels"));
    EXPECT_EQ(TextOf("Canvas/LabelsButton"), "Show Labels");
    EXPECT_EQ(DotsShown(), 0);  // the dots wait for the four wires
}

TEST_F(CircuitLab, AWireBeforeTheCutterStaysWhereItLies) {
    GameObject* red = engine::testkit::Obj("BulbAndCell/RedWire");
    const engine::Vector3 lay = red->transform()->position();
    Drag("BulbAndCell/RedWire", "BulbAndCell/RedWireSet");
    world.RunFor(1.3f);
    EXPECT_NEAR((red->transform()->position() - lay).magnitude(), 0, 1e-3f);
    EXPECT_EQ(Bench()->wireCount, 0);
}

// Which presses on the wire ends and the cell's terminals light the bulb. Red and black are the
// bulb's leads, green and yellow the cell's; a cell lead's free end laid on a terminal shorts the
// cell and the bulb stays dark until the wires are reset.
TEST_F(CircuitLab, JoinsThatCloseTheCircuitLightTheBulb) {
    StripAndPlaceWires();
    ASSERT_EQ(Bench()->wireCount, 4);
    ASSERT_EQ(DotsShown(), 4);
    struct Case {
        std::vector<std::string> presses;
        bool lit;
        int positive, negative;
    } cases[] = {
        {{"Red", "Yellow", "Black", "Blue"}, true, 1, 1},
        {{"Red", "Blue", "Black", "Yellow"}, true, 1, 1},
        {{"Blue", "Red", "Yellow", "Black"}, true, 1, 1},
        // One lead only: the circuit is open.
        {{"Red", "Yellow"}, false, 1, 0},
        {{"Blue", "Red"}, false, 1, 0},
        // Both bulb leads joined and a cell lead's free end laid on a terminal as well: shorted.
        {{"Red", "Yellow", "Blue", "+"}, false, 2, 0},
        {{"Black", "Blue", "Yellow", "-"}, false, 0, 2},
    };
    for (const Case& c : cases) {
        std::string said;
        for (const auto& p : c.presses) {
            said += p + " ";
            Press(Dot(p));
        }
        world.RunFor(1.2f);
        EXPECT_EQ(Bench()->Glowing(), c.lit) << said;
        EXPECT_EQ(Shown("BulbAndCell/BulbHolder/BulbHolderGlow"), c.lit) << said;
        EXPECT_EQ(Bench()->positiveCount, c.positive) << said;
        EXPECT_EQ(Bench()->negativeCount, c.negative) << said;
        if (c.lit) {
            EXPECT_TRUE(Shown("Canvas/BulbCellInference")) << said;
        }
        if (c.positive + c.negative == 2) {
            EXPECT_EQ(DotsShown(), 0) << said;
        }
        Click("Canvas/ResetWiresButton");
        world.RunFor(0.3f);
        EXPECT_FALSE(Bench()->Glowing()) << said;
        EXPECT_EQ(DotsShown(), 4) << said;
        EXPECT_FALSE(Shown("Canvas/BulbCellInference")) << said;
    }
}

// The red wire is asked for once the cutter has done, not while it is still sweeping: in the lab's
// side hint and in the tour's card, whose Next cannot take it past the cut either.
TEST_F(CircuitLab, TheRedWireIsAskedForOnlyOnceTheCutterHasDone) {
    auto next = [] {
        return engine::testkit::Any("Canvas/TourCard/GuideNext")
            ->GetComponent<engine::Button>()
            ->interactable;
    };
    const struct {
        bool tour;
        const char* text;
    } cases[] = {
        {false, "ContextualHelp/SideHint/SideHintBox/SideHintText"},
        {true, "Canvas/TourCard/GuideText"},
    };
    for (const auto& c : cases) {
        SetUp();  // each case on the scene afresh
        if (c.tour) {
            Click("Canvas/TourButton");
            world.RunFor(0.5f);
        }
        if (c.tour) EXPECT_FALSE(next()) << "the cutter's card moves on with the cut, not by Next";
        Press("BulbAndCell/WireCutter");
        world.RunFor(1.5f);
        ASSERT_FALSE(WireCutterController::instance->isInsuRemoved) << c.text;
        EXPECT_EQ(TextOf(c.text).find("red wire"), std::string::npos) << "mid-cut: " << TextOf(c.text);
        if (c.tour) EXPECT_FALSE(next()) << "mid-cut";
        world.RunFor(3);
        EXPECT_NE(TextOf(c.text).find("Drag the red wire"), std::string::npos) << "cut: " << TextOf(c.text);
        if (c.tour) EXPECT_TRUE(next()) << "the red wire's card";
    }
}

TEST_F(CircuitLab, ResetPutsTheInsulationBackAndTheHintToTheCutter) {
    StripAndPlaceWires();
    Press(Dot("Red"));
    Press(Dot("Yellow"));
    world.RunFor(1);
    engine::Time::timeScale = 0;  // a pause before the reset
    Click("Canvas/ResetButton");
    world.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_EQ(Bench()->wireCount, 0);
    EXPECT_EQ(Bench()->positiveCount, 0);
    EXPECT_EQ(DotsShown(), 0);
    EXPECT_EQ(TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText"),
              "Press the wire cutter to strip both ends of the four wires.");
    // The cutter strips again and the wires go again.
    StripAndPlaceWires();
    EXPECT_EQ(DotsShown(), 4);
}

// "Reset wires" takes the joins apart, and the side hint goes back with them: to joining the ends,
// not left on the lit bulb's observation over a dark bulb, whenever the student resets (after the
// glow, after its observations, after a join that lit nothing).
TEST_F(CircuitLab, ResetWiresTakesTheHintBackToJoiningTheEnds) {
    StripAndPlaceWires();
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    const std::string join = TextOf(hint);
    ASSERT_NE(join.find("Start with the red wire's end"), std::string::npos) << join;
    struct Case {
        std::vector<std::string> presses;
        float seconds;  // what the student waits before the reset
    } cases[] = {{{"Red", "Yellow", "Black", "Blue"}, 1.2f},
                 {{"Red", "Yellow", "Black", "Blue"}, 20},
                 {{"Red", "Yellow"}, 1.2f}};
    for (const Case& c : cases) {
        for (const auto& p : c.presses) Press(Dot(p));
        world.RunFor(c.seconds);
        Click("Canvas/ResetWiresButton");
        world.RunFor(1);
        EXPECT_FALSE(Bench()->Glowing());
        EXPECT_EQ(TextOf(hint), join) << c.presses.size() << " presses, " << c.seconds << " s";
    }
    // The circuit joined again lights the bulb and the hint moves on as the first time.
    for (const char* p : {"Red", "Yellow", "Black", "Blue"}) Press(Dot(p));
    world.RunFor(1.2f);
    EXPECT_TRUE(Bench()->Glowing());
    EXPECT_NE(TextOf(hint), join);
}

TEST_F(CircuitLab, TheTorchGlowsOnlyWithBothCellsOneWayAndTheRoomDarkens) {
    Click("Canvas/WorkingTorchButton");
    world.RunFor(0.5f);
    TorchController* torch = TorchController::instance.get();
    ASSERT_NE(torch, nullptr);
    Press("Torch/TorchSetup/TorchSwitch");  // nothing set yet: the switch does nothing
    EXPECT_FALSE(torch->isSwitchOn);
    for (const char* part : {"Battery_One", "Battery_Second", "Bulb"}) {
        Drag(std::string("Torch/TorchSetup/") + part, std::string("Torch/TorchSetup/") + part + "Place");
        world.RunFor(0.8f);
    }
    EXPECT_EQ(torch->objectSetCount, 3);
    Press("Torch/TorchSetup/TorchSwitch");
    world.RunFor(0.8f);
    EXPECT_TRUE(torch->isSwitchOn);
    EXPECT_FALSE(torch->Glowing());  // the cells face opposite ways
    Click("Canvas/TurnCellOneButton");
    world.RunFor(0.8f);
    EXPECT_TRUE(torch->Glowing());
    EXPECT_TRUE(LightMapData::instance->isLightOFF);
    EXPECT_TRUE(Shown("Canvas/TorchInference"));
    // The inference leaves in sight the cells just turned, the switch and the glowing bulb.
    on_screen::AtBothSizes(
        [&] {
            for (const char* part : {"Battery_One", "Battery_Second", "Bulb", "TorchSwitch"})
                EXPECT_FALSE(on_screen::Laid("Canvas/TorchInference")
                                 .Overlaps(on_screen::Drawn(std::string("Torch/TorchSetup/") + part)))
                    << part;
        },
        [&] { world.RunFor(0.1f); });
    // Switched off: the room lights again and the inference goes.
    Press("Torch/TorchSetup/TorchSwitch");
    world.RunFor(0.8f);
    EXPECT_FALSE(torch->Glowing());
    EXPECT_FALSE(LightMapData::instance->isLightOFF);
    EXPECT_FALSE(Shown("Canvas/TorchInference"));
    // On again, assembled and taken apart: the front part's button comes and goes with the holder.
    Press("Torch/TorchSetup/TorchSwitch");
    world.RunFor(0.8f);
    Click("Canvas/AssembleButton");
    world.RunFor(1);
    EXPECT_TRUE(Shown("Canvas/FrontPartButton"));
    EXPECT_TRUE(Shown("Torch/TorchBeam"));
    EXPECT_EQ(TextOf("Canvas/AssembleButton"), "Unassemble Torch Setup");
    // The front part's button names what a press does: it sets the ring on, and a second press
    // takes it off again (it still said "Set front part" while taking it off).
    EXPECT_EQ(TextOf("Canvas/FrontPartButton"), "Set front part");
    Click("Canvas/FrontPartButton");
    world.RunFor(1);
    EXPECT_TRUE(torch->isTrochFrontPart);
    EXPECT_EQ(TextOf("Canvas/FrontPartButton"), "Remove front part");
    EXPECT_FALSE(Any("Canvas/AssembleButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/FrontPartButton");
    world.RunFor(1);
    EXPECT_FALSE(torch->isTrochFrontPart);
    EXPECT_EQ(TextOf("Canvas/FrontPartButton"), "Set front part");
    Click("Canvas/AssembleButton");
    world.RunFor(1);
    EXPECT_FALSE(Shown("Canvas/FrontPartButton"));
    EXPECT_EQ(TextOf("Canvas/AssembleButton"), "Assemble Torch Setup");
    // Set once more and reset: the button is back to setting.
    Click("Canvas/AssembleButton");
    world.RunFor(1);
    Click("Canvas/FrontPartButton");
    world.RunFor(1);
    Click("Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/FrontPartButton"), "Set front part");
}

TEST_F(CircuitLab, LabelsButtonShowsOnlyTheShownSetupsLabels) {
    Click("Canvas/WorkingTorchButton");
    world.RunFor(0.3f);
    Click("Canvas/LabelsButton");
    EXPECT_TRUE(Shown("Torch/TorchLabels"));
    EXPECT_FALSE(Shown("BulbAndCell/BulbCellLabels"));
    EXPECT_EQ(TextOf("Canvas/LabelsButton"), "Hide Labels");
    Click("Canvas/LabelsButton");
    EXPECT_FALSE(Shown("Torch/TorchLabels"));
    EXPECT_EQ(TextOf("Canvas/LabelsButton"), "Show Labels");
    // Choosing a setup hides them again.
    Click("Canvas/LabelsButton");
    Click("Canvas/BulbCellButton");
    world.RunFor(0.3f);
    EXPECT_EQ(TextOf("Canvas/LabelsButton"), "Show Labels");
    EXPECT_FALSE(engine::testkit::AnyNamed("TorchLabels")->activeSelf());
}

TEST_F(CircuitLab, EachTestedObjectInTheGapGivesItsResult) {
    // The bulb and cell half done, then the tester: the choice resets what was shown.
    Press("BulbAndCell/WireCutter");
    world.RunFor(4.5f);
    Click("Canvas/ConductorsButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(WireCutterController::instance->isInsuRemoved);  // the insulation back on the wires
    ConductorInsulatorC* tester = ConductorInsulatorC::instance.get();
    int count = 0;
    const TestedObject* objects = TestedObjects(count);
    for (int i = 0; i < count; ++i) {
        const std::string name = objects[i].name;
        Drag("ConductorsAndInsulators/" + name, "ConductorsAndInsulators/" + name + "InGap");
        world.RunFor(1.3f);
        EXPECT_EQ(tester->Glowing(), objects[i].conductor) << name;
        EXPECT_EQ(TextOf("Canvas/TesterInference/TesterInferenceText"), objects[i].result) << name;
        // Only the object in the gap is out of its place.
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(Any(std::string("ConductorsAndInsulators/") + objects[k].name)
                          ->GetComponent<ObjectSelectionCI>()
                          ->IsObjectMove,
                      k == i)
                << name << " then " << objects[k].name;
    }
    Click("Canvas/ResetButton");
    world.RunFor(1.2f);
    EXPECT_FALSE(tester->Glowing());
    EXPECT_FALSE(Shown("Canvas/TesterInference"));
}

// The guided tour by the gestures its cards ask for: each card follows the one before, only what the
// card asks for can be used, and the tester's objects go in their order, none after the pencil.
TEST_F(CircuitLab, TheTourWalksTheSetupsInItsOrder) {
    auto card = [] { return TextOf("Canvas/TourCard/GuideText"); };
    auto colliderOn = [](const std::string& path) {
        GameObject* go = Any(path);
        auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
        return c && c->enabled();
    };
    // A view button the student can press on a card must leave the way back to the front open: Left
    // once turned the bench away for the rest of the tour, Front locked.
    auto viewsLeadBack = [&](const char* stage) {
        auto* front = Any("Canvas/CamViewButtons/FrontViewButton")->GetComponent<engine::Button>();
        for (const char* v : {"Left", "Right", "Top"}) {
            auto* b =
                Any(std::string("Canvas/CamViewButtons/") + v + "ViewButton")->GetComponent<engine::Button>();
            if (!b->IsInteractable()) continue;
            b->onClick.Invoke();
            world.RunFor(1.5f);
            EXPECT_TRUE(front->IsInteractable()) << stage << ": " << v << " turned the bench away for good";
            if (!front->IsInteractable()) continue;
            front->onClick.Invoke();
            world.RunFor(1.5f);
        }
        EXPECT_EQ(TextOf("Canvas/CamViewButtons/CameraViewCaption"), "Front View") << stage;
    };
    Click("Canvas/TourButton");
    world.RunFor(0.5f);
    EXPECT_NE(card().find("Press the wire cutter"), std::string::npos) << card();
    viewsLeadBack("the cutter's card");
    EXPECT_FALSE(Any("Canvas/WorkingTorchButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Any("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    Press("BulbAndCell/WireCutter");
    world.RunFor(4.5f);
    // Only the red wire takes a drag; each placed wire lets the next one go, red, black, yellow, green.
    const char* order[] = {"Red", "Black", "Yellow", "Blue"};
    for (int i = 0; i < 4; ++i) {
        for (int k = i; k < 4; ++k)
            EXPECT_EQ(colliderOn(std::string("BulbAndCell/") + order[k] + "Wire"), k == i)
                << order[i] << " " << order[k];
        Drag(std::string("BulbAndCell/") + order[i] + "Wire",
             std::string("BulbAndCell/") + order[i] + "WireSet");
        world.RunFor(1.3f);
    }
    EXPECT_NE(card().find("All four wires are in place"), std::string::npos) << card();
    Click("Canvas/TourCard/GuideNext");
    const char* ends[] = {"Red", "Yellow", "Black", "Blue"};
    const char* cards[] = {"yellow wire's end", "black wire's end", "green wire's end", "Press Reset wires"};
    for (int i = 0; i < 4; ++i) {
        Press(Dot(ends[i]));
        world.RunFor(1.2f);
        EXPECT_NE(card().find(cards[i]), std::string::npos) << ends[i] << ": " << card();
    }
    EXPECT_TRUE(Bench()->Glowing());
    Click("Canvas/ResetWiresButton");
    world.RunFor(0.3f);
    EXPECT_NE(card().find("Now choose Working torch"), std::string::npos) << card();
    Click("Canvas/WorkingTorchButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(colliderOn("Torch/TorchSetup/Battery_Second"));
    EXPECT_FALSE(colliderOn("Torch/TorchSetup/Bulb"));
    viewsLeadBack("the torch's first card");
    for (const char* part : {"Battery_One", "Battery_Second", "Bulb"}) {
        Drag(std::string("Torch/TorchSetup/") + part, std::string("Torch/TorchSetup/") + part + "Place");
        world.RunFor(0.8f);
    }
    Press("Torch/TorchSetup/TorchSwitch");
    world.RunFor(0.8f);
    EXPECT_NE(card().find("Press Turn cell 1"), std::string::npos) << card();
    Click("Canvas/TurnCellOneButton");
    world.RunFor(0.8f);
    EXPECT_TRUE(TorchController::instance->Glowing());
    Click("Canvas/AssembleButton");
    world.RunFor(1);
    Click("Canvas/FrontPartButton");
    world.RunFor(1);
    EXPECT_NE(card().find("Now choose Conductors and insulators"), std::string::npos) << card();
    Click("Canvas/ConductorsButton");
    world.RunFor(0.5f);
    viewsLeadBack("the tester's first card");
    Click("Canvas/LabelsButton");
    Click("Canvas/LabelsButton");
    EXPECT_FALSE(Any("Canvas/LabelsButton")->GetComponent<engine::Button>()->interactable);
    int count = 0;
    const TestedObject* objects = TestedObjects(count);
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(colliderOn(std::string("ConductorsAndInsulators/") + objects[k].name), k == i)
                << "before " << objects[i].name << ": " << objects[k].name;
        Drag(std::string("ConductorsAndInsulators/") + objects[i].name,
             std::string("ConductorsAndInsulators/") + objects[i].name + "InGap");
        world.RunFor(1.3f);
        EXPECT_EQ(TextOf("Canvas/TesterInference/TesterInferenceText"), objects[i].result);
    }
    for (int k = 0; k < count; ++k)
        EXPECT_FALSE(colliderOn(std::string("ConductorsAndInsulators/") + objects[k].name))
            << objects[k].name;
    EXPECT_NE(card().find("they are conductors"), std::string::npos) << card();
}

}  // namespace
