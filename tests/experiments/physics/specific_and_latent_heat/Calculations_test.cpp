// The heat and the energy per gram of each change of phase, as the graphs' marks show them, the
// heating time at each flame, and the small rules of the bench: the thermometer's steps that never
// pass 0 or 100 °C, the clock's face, the flame's modes, the water's amount, the blink's width and
// where a reading stands on a graph.
#include "experiments/physics/specific_and_latent_heat/Calculations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"
#include "experiments/physics/specific_and_latent_heat/Outline.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/TemperatureGraph.h"
#include "experiments/physics/specific_and_latent_heat/Timer.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace SpecificAndLatentHeat;

TEST(SpecificAndLatentHeatRules, RoundToOneDecimalHalvesToEven) {
    const std::pair<float, float> cases[] = {{4.08f, 4.1f},  {0.85f, 0.8f},   {0.95f, 1.0f},
                                             {37.5f, 37.5f}, {-4.08f, -4.1f}, {302.3f, 302.3f}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(Calculations::RoundTenth(in), out) << in;
}

struct RunCase {
    int n;
    bool iceRun;
    std::vector<std::string> heat, energy;  // the marks of slots 1..4 (slots the run skips are "")
};

class RunMarks : public ::testing::TestWithParam<RunCase> {};

// The sums a run writes, slot by slot, as the road asks for them.
std::vector<std::string> Marks(Calculations& c, float& sum, bool energy, bool iceRun) {
    std::vector<std::string> out(4);
    auto take = [&](int slot, void (Calculations::*op)()) {
        (c.*op)();
        out[slot - 1] = TemperatureGraph::MarkText(sum);
    };
    if (iceRun) {
        take(1, energy ? &Calculations::CalculateSpecificHeatOfIce_EPUM
                       : &Calculations::CalculateSpecificHeatOfIce);
        take(2,
             energy ? &Calculations::CalculateLatentHeatOfIce_EPUM : &Calculations::CalculateLatentHeatOfIce);
    }
    take(3, energy ? &Calculations::CalculateSpecificHeatOfWater_EPUM
                   : &Calculations::CalculateSpecificHeatOfWater);
    take(4,
         energy ? &Calculations::CalculateLatentHeatOfWater_EPUM : &Calculations::CalculateLatentHeatOfWater);
    return out;
}

TEST_P(RunMarks, SumTheHeatOfEachPhase) {
    const RunCase& rc = GetParam();
    engine::testkit::TestWorld world;
    auto* bench = engine::GameObject::Create("Bench");
    auto* slider = bench->AddComponent<SliderHandler>();
    slider->Awake();
    slider->no_OnSlider = static_cast<float>(rc.n);
    auto* c = bench->AddComponent<Calculations>();
    c->waterStartTemperature = rc.iceRun ? 0.f : 20.f;
    EXPECT_EQ(Marks(*c, c->xValueCalculatedHeat, false, rc.iceRun), rc.heat);
    EXPECT_EQ(Marks(*c, c->xValueCalculateEPUM, true, rc.iceRun), rc.energy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunMarks,
    ::testing::Values(
        RunCase{1, true, {"4.1", "37.5", "79.3", "302.3"}, {"40.8", "374.8", "792.8", "3022.8"}},
        RunCase{2, true, {"8.2", "75", "158.6", "604.6"}, {"40.8", "374.8", "792.8", "3022.8"}},
        RunCase{4, true, {"16.3", "149.9", "317.1", "1209.1"}, {"40.8", "374.8", "792.8", "3022.8"}},
        // The water run warms the water from 20 °C: 80 degrees.
        RunCase{1, false, {"", "", "33.4", "256.4"}, {"", "", "334.4", "2564.4"}}));

TEST(SpecificAndLatentHeatRules, HeatingTimeFollowsTheFlame) {
    engine::testkit::TestWorld world;
    auto* c = engine::GameObject::Create("Bench")->AddComponent<Calculations>();
    const float q1 = c->HeatOfPhase(1, 1);
    EXPECT_FLOAT_EQ(Calculations::RoundTenth(q1 / Calculations::FlameRate(true)), 0.4f);
    EXPECT_FLOAT_EQ(Calculations::RoundTenth(q1 / Calculations::FlameRate(false)), 0.2f);
}

TEST(SpecificAndLatentHeatRules, ThermometerStepsStopAtTheChangesOfPhase) {
    struct {
        int from, step, limit, to;
    } cases[] = {{-20, 1, 0, -19},  {-1, 2, 0, 0},     {-3, 2, 0, -1},
                 {97, 4, 100, 100}, {98, 2, 100, 100}, {20, 4, 100, 24}};
    for (auto& c : cases)
        EXPECT_EQ(PhaseChange::StepTo(c.from, c.step, c.limit), c.to) << c.from << "+" << c.step;
    EXPECT_EQ(PhaseChange::IceStep(true), 1);
    EXPECT_EQ(PhaseChange::IceStep(false), 2);
    EXPECT_EQ(PhaseChange::WaterStep(true), 2);
    EXPECT_EQ(PhaseChange::WaterStep(false), 4);
}

TEST(SpecificAndLatentHeatRules, ClockFaceFlameModesAndWaterAmount) {
    const std::pair<float, const char*> faces[] = {
        {0, "00:00"}, {1, "00:01"}, {65, "01:05"}, {6000, "100:00"}};
    for (auto [s, face] : faces) EXPECT_EQ(Timer::Face(s), face) << s;
    EXPECT_FLOAT_EQ(BunsenBurner::ModeFor(0).waitTime, 0.5f);
    EXPECT_EQ(BunsenBurner::ModeFor(0).scale, engine::Vector3(0.65f, 1, 0.65f));
    EXPECT_FLOAT_EQ(BunsenBurner::ModeFor(1).waitTime, 1.0f);
    EXPECT_EQ(BunsenBurner::ModeFor(1).scale, engine::Vector3(0.75f, 1.5f, 0.75f));
    EXPECT_EQ(SliderHandler::WaterAmount(2), "200 ml");
    EXPECT_EQ(SliderHandler::WaterAmount(3), "300 ml");
}

TEST(SpecificAndLatentHeatRules, BlinkGoesUpAndDownWithinItsTop) {
    EXPECT_FLOAT_EQ(Outline::BlinkWidth(0, 5), 0);
    EXPECT_FLOAT_EQ(Outline::BlinkWidth(5.f / 7, 5), 5);
    EXPECT_FLOAT_EQ(Outline::BlinkWidth(10.f / 7, 5), 0);
    for (float t = 0; t < 4; t += 0.13f) {
        EXPECT_GE(Outline::BlinkWidth(t, 5), 0);
        EXPECT_LE(Outline::BlinkWidth(t, 5), 5);
    }
}

TEST(SpecificAndLatentHeatRules, AReadingStandsAtItsTemperatureOnTheGraph) {
    // Row r of the labels reads 10 r - 20 and stands where a reading of that temperature stands,
    // the thirteen rows from the area's foot to its top.
    for (int row = 0; row <= 12; ++row)
        EXPECT_FLOAT_EQ(TemperatureGraph::Height(TemperatureGraph::LabelValue(row)), row / 12.f) << row;
    EXPECT_FLOAT_EQ(TemperatureGraph::Height(140), TemperatureGraph::Height(100));  // capped at 100 °C
}

// The heat graph as the student reads it: the numbers up its side stand apart from each other and
// below its title, left of its dashes (thirteen of them once ran into each other and into the title).
TEST(SpecificAndLatentHeatGraph, TheNumbersUpTheSideStandApartAndBelowTheTitle) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                 "/experiments/physics/specific_and_latent_heat/scenes/SpecificAndLatentHeat.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    engine::GameObject* panel = engine::testkit::AnyNamed("TempVsHeat");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    auto* graph = panel->GetComponent<TemperatureGraph>();
    ASSERT_NE(graph, nullptr);
    graph->ShowGraph({0, 20, 40});
    world.Step();
    using RTU = engine::RectTransformUtility;
    const engine::Rect title = RTU::ScreenRect(engine::testkit::AnyNamed("HeatTitle")->transform());
    std::vector<engine::Rect> numbers;
    engine::Transform* area = engine::testkit::AnyNamed("HeatArea")->transform();
    for (int i = 0; i < area->childCount(); ++i) {
        engine::GameObject* k = area->GetChild(i)->gameObject();
        if (k->activeSelf() && k->name.rfind("HeatLabelY", 0) == 0) numbers.push_back(RTU::ScreenRect(k->transform()));
    }
    ASSERT_GE(numbers.size(), 5u);
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.y + a.height <= b.y + 0.5f || b.y + b.height <= a.y + 0.5f;
    };
    const engine::Rect drawing = RTU::ScreenRect(area);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_TRUE(apart(numbers[i], title)) << "number " << i << " under the title";
        EXPECT_LE(numbers[i].x + numbers[i].width, drawing.x + 0.5f) << "number " << i << " on the dashes";
        for (std::size_t j = i + 1; j < numbers.size(); ++j) EXPECT_TRUE(apart(numbers[i], numbers[j])) << i << " " << j;
    }
}

// The screen boxes of the line's pieces on a graph ("Heat", "Energy", "Time").
std::vector<engine::Rect> LinesOf(const std::string& kind) {
    std::vector<engine::Rect> lines;
    engine::Transform* area = engine::testkit::AnyNamed(kind + "Area")->transform();
    for (int i = 0; i < area->childCount(); ++i) {
        engine::GameObject* k = area->GetChild(i)->gameObject();
        if (k->name == "dotConnection")
            lines.push_back(engine::RectTransformUtility::ScreenRect(k->transform()));
    }
    return lines;
}

// A whole run's line, from the ice's -20 to the boiling water's 100 °C and on at 100, stays inside
// the graph's drawing area (at 100 it ran a few pixels over the area's top), on each of the graphs.
TEST(SpecificAndLatentHeatGraph, TheLineStaysInsideItsDrawingArea) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(
        std::string(QUILLET_CONTENT_DIR) +
        "/experiments/physics/specific_and_latent_heat/scenes/SpecificAndLatentHeat.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    std::vector<int> run = {-20, -20, -7, 0, 0, 0, 0};
    for (int t = 8; t < 100; t += 8) run.push_back(t);
    run.insert(run.end(), 12, 100);
    using RTU = engine::RectTransformUtility;
    for (const char* kind : {"Heat", "Energy", "Time"}) {
        engine::GameObject* panel = engine::testkit::AnyNamed(std::string("TempVs") + kind);
        ASSERT_NE(panel, nullptr) << kind;
        panel->SetActive(true);
        panel->GetComponent<TemperatureGraph>()->ShowGraph(run);
        world.Step();
        const engine::Rect drawing =
            RTU::ScreenRect(engine::testkit::AnyNamed(std::string(kind) + "Area")->transform());
        int lines = 0;
        for (const engine::Rect& line : LinesOf(kind)) {
            ++lines;
            EXPECT_GE(line.y, drawing.y - 0.5f) << kind << " line " << lines << " below the area";
            EXPECT_LE(line.y + line.height, drawing.y + drawing.height + 0.5f)
                << kind << " line " << lines << " over the area's top";
            EXPECT_LE(line.x + line.width, drawing.x + drawing.width + 0.5f) << kind << " line " << lines;
        }
        EXPECT_EQ(lines, static_cast<int>(run.size()) - 1) << kind;
        panel->SetActive(false);
    }
}

// The bench as the student first meets it: the scene loaded and the guidance's plan read and closed.
void OpenBench(engine::testkit::TestWorld& world) {
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                 "/experiments/physics/specific_and_latent_heat/scenes/SpecificAndLatentHeat.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(1.5f);
    engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    world.RunFor(0.5f);
}

// Four ice cubes chosen and added to the ice beaker, and the beaker put on the tripod.
void PlaceFourIceCubes(engine::testkit::TestWorld& world) {
    namespace tk = engine::testkit;
    tk::PressPart(world, "IceBeaker");
    ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/IcePanel"); }, 3));
    tk::SetSlider("Canvas/IcePanel/IceCountSlider", 4);
    world.Step();
    tk::Click(world, "Canvas/IcePanel/AddIce");
    world.RunFor(1.5f);
    tk::PressPart(world, "IceBeaker");
    world.RunFor(0.5f);
}

// The thermometer dipped into the placed beaker, the burner lit (its flame slider dragged `flameDrag`
// to the right first, none for the low flame) and Set, and the heat and energy graphs shown.
void HeatWithGraphs(engine::testkit::TestWorld& world, float flameDrag) {
    namespace tk = engine::testkit;
    tk::PressPart(world, "Thermometer");
    ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/TemperatureReading"); }, 3));
    tk::PressPart(world, "BunsenBurner");
    ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/FlameModePanel/SetButton"); }, 3));
    if (flameDrag > 0)
        ASSERT_TRUE(engine::UiTestDriver::DragUI(tk::Obj("Canvas/FlameModePanel/FlameModeSlider"),
                                                 {flameDrag, 0}, 8, [&world] { world.Step(); }));
    tk::Click(world, "Canvas/FlameModePanel/SetButton");
    world.RunFor(0.5f);
    tk::Click(world, "Canvas/GraphButtons/HeatGraphButton");
    tk::Click(world, "Canvas/GraphButtons/EnergyGraphButton");
}

// The temperature's box over the bench shows only with a reading: none as the bench opens (an empty
// white box stood there), the ice's -20 once the thermometer is in the beaker, none again after Reset.
TEST(SpecificAndLatentHeatBench, TheTemperatureBoxShowsOnlyWithAReading) {
    namespace tk = engine::testkit;
    tk::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(OpenBench(world));
    EXPECT_FALSE(tk::Shown("Canvas/TemperatureReading")) << "an empty box before any reading";
    ASSERT_NO_FATAL_FAILURE(PlaceFourIceCubes(world));
    EXPECT_FALSE(tk::Shown("Canvas/TemperatureReading"));
    tk::PressPart(world, "Thermometer");
    ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/TemperatureReading"); }, 3));
    EXPECT_EQ(tk::ShownTextOf("Canvas/TemperatureReading"), "-20<sup>o</sup> C");
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(1);
    EXPECT_FALSE(tk::Shown("Canvas/TemperatureReading")) << "the reset bench reads nothing";
}

// The thermometer hangs in a clamp on a stand's rod, over the beaker's place and, clicked, in the
// beaker: it went over from a stand aside and stood in the beaker held by nothing.
TEST(SpecificAndLatentHeatBench, TheThermometerHangsInItsClampOverTheBeakerAndInIt) {
    namespace tk = engine::testkit;
    tk::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(OpenBench(world));
    auto at = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_TRUE(go) << name;
        return go ? go->transform()->position() : engine::Vector3{};
    };
    auto held = [&](const char* when) {
        SCOPED_TRACE(when);
        const engine::Vector3 bulb = at("Thermometer"), rod = at("ThermometerStandRod"),
                      boss = at("ThermometerStandBoss"),
                      jaws = (at("ThermometerStandJawFront") + at("ThermometerStandJawBack")) * 0.5f;
        EXPECT_NEAR(jaws.x, bulb.x, 0.005f) << "the jaws close on the glass";
        EXPECT_NEAR(jaws.z, bulb.z, 0.005f) << "the jaws close on the glass";
        EXPECT_GT(jaws.y, bulb.y + 0.05f) << "on the glass, above its bulb";
        EXPECT_LT(jaws.y, bulb.y + 0.4f) << "on the glass, below its top";
        EXPECT_NEAR(boss.x, rod.x, 0.005f) << "the clamp's boss on the rod";
        EXPECT_NEAR(boss.z, rod.z, 0.005f) << "the clamp's boss on the rod";
        EXPECT_LT(boss.y, 1.1f) << "below the rod's top";
    };
    held("before any beaker");
    ASSERT_NO_FATAL_FAILURE(PlaceFourIceCubes(world));
    const engine::Vector3 beaker = at("IceBeaker");
    EXPECT_GT(at("Thermometer").y, beaker.y + 0.12f) << "hung above the rim of the beaker on the tripod";
    tk::PressPart(world, "Thermometer");
    world.RunFor(1.5f);
    held("in the beaker");
    const engine::Vector3 bulb = at("Thermometer");
    EXPECT_NEAR(bulb.x, beaker.x, 0.03f);
    EXPECT_NEAR(bulb.z, beaker.z, 0.03f);
    EXPECT_GT(bulb.y, beaker.y - 0.12f) << "above the beaker's floor";
    EXPECT_LT(bulb.y, beaker.y) << "down in the beaker";
}

// What goes into a beaker stands in it where a student can see it: the cubes on its floor and big
// enough to tell apart, the water from its floor up, as wide as the glass nearly and deeper for more
// millilitres (the cubes were specks and the water a thin disc half way up the glass).
TEST(SpecificAndLatentHeatBench, TheCubesAndTheWaterStandInTheirBeaker) {
    namespace tk = engine::testkit;
    auto box = [](const char* path) { return tk::Obj(path)->GetComponent<engine::Renderer>()->bounds(); };
    {
        tk::TestWorld world;
        ASSERT_NO_FATAL_FAILURE(OpenBench(world));
        ASSERT_NO_FATAL_FAILURE(PlaceFourIceCubes(world));
        const engine::Bounds glass = box("IceBeaker");
        for (const char* cube :
             {"IceBeaker/IceCube0", "IceBeaker/IceCube1", "IceBeaker/IceCube2", "IceBeaker/IceCube3"}) {
            SCOPED_TRACE(cube);
            ASSERT_TRUE(tk::Shown(cube));
            const engine::Bounds b = box(cube);
            EXPECT_GT(b.size().x, 0.03f) << "a cube a student can see";
            EXPECT_GE(b.min().y, glass.min().y - 1e-3f);
            EXPECT_LT(b.min().y, glass.min().y + 0.06f) << "on the floor, or on the cube under it";
            EXPECT_LE(b.max().y, glass.max().y);
            EXPECT_GE(b.min().x, glass.min().x);
            EXPECT_LE(b.max().x, glass.max().x);
        }
    }
    struct Amount {
        float slider;
        const char* level;
        float depth;  // metres
    } amounts[] = {{1, "WaterBeaker/WaterLevelW0", 0.04f}, {4, "WaterBeaker/WaterLevelW3", 0.16f}};
    for (const Amount& a : amounts) {
        SCOPED_TRACE(a.level);
        tk::TestWorld world;
        ASSERT_NO_FATAL_FAILURE(OpenBench(world));
        tk::PressPart(world, "WaterBeaker");
        ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/WaterPanel"); }, 3));
        tk::SetSlider("Canvas/WaterPanel/WaterAmountSlider", a.slider);
        world.Step();
        tk::Click(world, "Canvas/WaterPanel/AddWater");
        world.RunFor(3);
        ASSERT_TRUE(tk::Shown(a.level));
        const engine::Bounds glass = box("WaterBeaker"), water = box(a.level);
        EXPECT_NEAR(water.min().y, glass.min().y, 0.005f) << "from the floor";
        EXPECT_NEAR(water.size().y, a.depth, 0.005f);
        EXPECT_GT(water.size().x, 0.8f * glass.size().x) << "across the glass";
        EXPECT_LE(water.size().x, glass.size().x);
    }
}

// The jug tips over the water beaker to pour, then stands back upright in its place on the bench: it
// hung tilted in the air over the beaker, the water already in, until the reset.
TEST(SpecificAndLatentHeatBench, TheJugPoursThenGoesBackToItsPlace) {
    namespace tk = engine::testkit;
    tk::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(OpenBench(world));
    engine::Transform* jug = tk::Obj("WaterJug")->transform();
    const engine::Vector3 home = jug->position();
    tk::PressPart(world, "WaterBeaker");
    ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/WaterPanel"); }, 3));
    tk::Click(world, "Canvas/WaterPanel/AddWater");
    world.RunFor(1.2f);
    EXPECT_LT(jug->up().y, 0.7f) << "tipped to pour";
    EXPECT_GT(jug->position().y, home.y + 0.2f) << "over the beaker";
    world.RunFor(3);
    EXPECT_GT(jug->up().y, 0.999f) << "upright again once the water is in";
    EXPECT_LT((jug->position() - home).magnitude(), 0.01f) << "back in its place";
    tk::PressPart(world, "WaterBeaker");
    world.RunFor(2);
    EXPECT_LT((jug->position() - home).magnitude(), 0.01f) << "and there while the beaker is heated";
}

// A Reset once the ice run is done has the reload it makes go on with the water beaker, and only that
// reload: the tour and its exit, a second Reset or the lab opened again start the guidance at the ice
// beaker (the water beaker's hint came back after the tour, with the ice run not begun).
TEST(SpecificAndLatentHeatBench, AResetAfterTheIceRunGoesOnToTheWaterForTheOneReloadItMakes) {
    namespace tk = engine::testkit;
    const char* hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    tk::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(OpenBench(world));
    ASSERT_NO_FATAL_FAILURE(PlaceFourIceCubes(world));
    ASSERT_NO_FATAL_FAILURE(HeatWithGraphs(world, 0));
    ASSERT_TRUE(world.RunUntil([] { return kit::AtStep(kIceDone); }, 30));
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_TRUE(kit::AtStep(kChooseWaterBeaker));
    EXPECT_EQ(tk::TextOf(hint), "Click the water beaker");

    struct Reload {
        const char* what;
        std::vector<const char*> clicks;  // none: the lab opened again
    } reloads[] = {{"the tour and its exit", {"Canvas/TourButton", "Canvas/ExitTourButton"}},
                   {"a second Reset", {"Canvas/ResetButton"}},
                   {"the lab opened again", {}}};
    for (const Reload& r : reloads) {
        SCOPED_TRACE(r.what);
        for (const char* press : r.clicks) {
            tk::Click(world, press);
            world.RunFor(1.5f);
        }
        if (r.clicks.empty()) {
            ASSERT_TRUE(world
                            .LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                           "/experiments/physics/"
                                           "specific_and_latent_heat/scenes/SpecificAndLatentHeat.json")
                            .ok);
            world.RunFor(1.5f);
        }
        EXPECT_FALSE(InstructionDataScript::On());
        EXPECT_TRUE(kit::AtStep(kChooseIceBeaker));
        EXPECT_EQ(tk::TextOf(hint), "Click the ice beaker");
    }
}

// A whole ice run of four cubes, at each flame, as the student heats it: on the heat and the energy
// graph the line and every mark of a change of phase stay inside the drawing area (the low flame's
// line ran off the screen and the last mark, 1209.1 or 3022.8, past the panel under the zoom
// slider), and no mark stands on another.
TEST(SpecificAndLatentHeatGraph, AFourCubeRunAndItsMarksStayInsideTheGraphs) {
    namespace tk = engine::testkit;
    using RTU = engine::RectTransformUtility;
    struct Flame {
        const char* name;
        float drag;  // across the flame's slider
    } flames[] = {{"low", 0}, {"high", 120}};
    for (const Flame& flame : flames) {
        SCOPED_TRACE(flame.name);
        tk::TestWorld world;
        ASSERT_NO_FATAL_FAILURE(OpenBench(world));
        ASSERT_NO_FATAL_FAILURE(PlaceFourIceCubes(world));
        ASSERT_NO_FATAL_FAILURE(HeatWithGraphs(world, flame.drag));
        tk::Click(world, "Canvas/FastForwardButton");
        ASSERT_TRUE(world.RunUntil([] { return tk::Shown("Canvas/ResetToPlay"); }, 120));
        for (const char* kind : {"Heat", "Energy"}) {
            SCOPED_TRACE(kind);
            const engine::Rect drawing =
                RTU::ScreenRect(tk::AnyNamed(std::string(kind) + "Area")->transform());
            int lines = 0;
            for (const engine::Rect& line : LinesOf(kind)) {
                ++lines;
                EXPECT_LE(line.x + line.width, drawing.x + drawing.width + 0.5f) << "line " << lines;
            }
            EXPECT_GT(lines, 30);
            std::vector<engine::Rect> marks;
            for (int slot = 1; slot <= 4; ++slot) {
                const std::string path = std::string(kind) + "Mark" + std::to_string(slot);
                ASSERT_TRUE(tk::AnyNamed(path)->activeInHierarchy()) << path;
                EXPECT_FALSE(tk::TextOfNamed(path).empty()) << path;
                marks.push_back(RTU::ScreenRect(tk::AnyNamed(path)->transform()));
                EXPECT_GE(marks.back().x, drawing.x - 0.5f) << path;
                EXPECT_LE(marks.back().x + marks.back().width, drawing.x + drawing.width + 0.5f) << path;
            }
            for (std::size_t i = 1; i < marks.size(); ++i)
                EXPECT_GE(marks[i].x, marks[i - 1].x + marks[i - 1].width - 0.5f)
                    << "mark " << i + 1 << " on mark " << i;
        }
    }
}

// One card at a time in the tour: once the camera lesson is done the bench's first card (the ice
// beaker) leads alone; the lesson's last hint ("Now follow the experiments") stood beside every card
// of the ice run.
// The flame panel stays open while the burner burns, so that the flame can be changed mid-run; in
// every view it stands clear of what the student watches on the bench (the beakers, the tripod's
// burner, the thermometer and the clock), at the laptop's size and the large screen's.
TEST(SpecificAndLatentHeatBench, TheOpenFlamePanelStandsClearOfTheBenchInEveryView) {
    namespace tk = engine::testkit;
    for (const auto& [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        const int width = w, height = h;
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        tk::TestWorld world;
        engine::Screen::SetResolution(width, height);
        ASSERT_NO_FATAL_FAILURE(OpenBench(world));
        ASSERT_NO_FATAL_FAILURE(PlaceFourIceCubes(world));
        ASSERT_NO_FATAL_FAILURE(HeatWithGraphs(world, 0));
        world.RunFor(2);
        ASSERT_TRUE(tk::Shown("Canvas/FlameModePanel")) << "the flame can no longer be changed mid-run";
        for (const char* view : {"FrontViewButton", "LeftViewButton", "RightViewButton", "TopViewButton"}) {
            SCOPED_TRACE(view);
            tk::Click(world, std::string("Canvas/CamViewButtons/") + view);
            world.RunFor(2.5f);
            const engine::Rect panel = on_screen::Laid("Canvas/FlameModePanel");
            int seen = 0;
            for (const char* part : {"IceBeaker", "BunsenBurner", "Thermometer", "ExperimentClock"}) {
                const engine::Rect drawn = on_screen::Drawn(part);
                if (drawn.width <= 0) continue;  // out of this view
                ++seen;
                EXPECT_FALSE(panel.Overlaps(drawn)) << part << " under the flame panel";
            }
            EXPECT_GE(seen, 3) << "the bench is out of the view";
        }
    }
    engine::Screen::SetResolution(1920, 1080);
}

TEST(SpecificAndLatentHeatBench, AfterTheCameraLessonTheBenchsCardsLeadAlone) {
    namespace tk = engine::testkit;
    tk::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(OpenBench(world));
    tk::Click(world, "Canvas/TourButton");
    world.RunFor(1);
    for (const char* press : {"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
                              "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
                              "Canvas/camOrbitClickI/OrbitHintButton"}) {
        ASSERT_TRUE(world.RunUntil([press] { return tk::Shown(press); }, 5)) << press;
        tk::Click(world, press);
    }
    auto* tour = InstructionDataScript::instance.get();
    ASSERT_NE(tour, nullptr);
    ASSERT_TRUE(world.RunUntil([tour] { return tour->clickIceBeakerInstruction->activeInHierarchy(); }, 5));
    EXPECT_FALSE(tk::Shown("Canvas/cubeClickI")) << "two cards at once";
    tk::PressPart(world, "IceBeaker");
    ASSERT_TRUE(world.RunUntil([tour] { return tour->clickAddIceInstruction->activeInHierarchy(); }, 5));
    EXPECT_FALSE(tk::Shown("Canvas/cubeClickI"));
}

}  // namespace
