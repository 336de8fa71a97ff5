// The phase section on its scene: picking a container resets only its experiment and slides the
// panels in; the burner starts and stops the picked experiment's routines by name (each stopped
// by name ends, every copy started under it); the ice's temperature bands (a table of readings
// and what the bench shows at each); the cooling floor; the iodine's heating going on when the
// burner is put out; and the ethanol's reset putting the burner out.
#include "experiments/chemistry/states_of_matter/PhaseBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "experiments/chemistry/states_of_matter/PhaseRuns.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/states_of_matter/StatesOfMatterLab.h"

namespace {

using namespace StatesOfMatter;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;

TEST(PhaseReadout, CelsiusThenKelvinInTheGeneralFormat) {
    const std::pair<int, const char*> cases[] = {{1, "1 \u00b0 C   274.15K"}, {0, "0 \u00b0 C   273.15K"},
                                                 {121, "121 \u00b0 C   394.15K"}, {44, "44 \u00b0 C   317.15K"},
                                                 {-5, "-5 \u00b0 C   268.15K"}};
    for (auto [t, shown] : cases) EXPECT_EQ(Readout(t), shown) << t;
}

class Phase : public somtests::Lab {
  protected:
    Experiment2* ice = nullptr;
    OnBurnerClick* burner = nullptr;
    void SetUp() override {
        somtests::Lab::SetUp();
        Section("PhaseButton");
        burner = OnBurnerClick::instance.get();
        ASSERT_NE(burner, nullptr);
    }
    void Pick(const char* key) {
        Obj(std::string("2. Phase/Experiment - ") + key)->GetComponent<SelectBeakers>()->OnMouseDown();
        world.RunFor(0.4f);
    }
    std::vector<GameObject*> IceMolecules() {
        std::vector<GameObject*> out;
        for (auto* t : Any("2. Phase/IceBench/IceModel")->transform()->children()) out.push_back(t->gameObject());
        return out;
    }
    int IceTemp() { return Experiment2::instance->temp; }
};

TEST_F(Phase, PickingTheIceReportsItSlidesThePanelsInAndResetsOnlyTheIce) {
    Pick("Ice");
    EXPECT_EQ(Kept().current, kIce);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex("IcePicked") + 1);
    ASSERT_NE(Obj("2. Phase/IceBench"), nullptr);
    EXPECT_EQ(TextOf("2. Phase/PhaseScreen/PhaseChangeUI/Temperature/IceReading"), Readout(0))
        << "the ice at 0 degrees, never an unreadable OC";
    world.RunFor(0.8f);
    auto x = [](const char* panel) {
        return static_cast<engine::RectTransform*>(Obj(std::string("2. Phase/PhaseScreen/PhaseChangeUI/") + panel)
                                                       ->transform())->anchoredPosition.x;
    };
    EXPECT_FLOAT_EQ(x("PhaseChange"), kPanelShownX[0]);
    EXPECT_FLOAT_EQ(x("Temperature"), kPanelShownX[1]);
    EXPECT_TRUE(Kept().isShown);
    // Its tab now hides the panel it says is shown, and shows it again.
    auto* hover = Any("2. Phase/IceBench/IceHover")->GetComponent<ShowMolecularStructure>();
    hover->HideShowPhaseChangePanel();
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(x("PhaseChange"), kPanelHiddenX[0]);
    hover->HideShowPhaseChangePanel();
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(x("PhaseChange"), kPanelShownX[0]);
}

// Each side panel's tab stands beside the panel, not over it (over the edge it covered the panel's
// words), and stays wholly on the screen, to be pressed again, when it has slid its panel away.
TEST_F(Phase, EachPanelsTabStandsBesideItsPanelAndStaysInSightWhenItIsAway) {
    Pick("Ice");
    world.RunFor(0.8f);
    const std::string ui = "2. Phase/PhaseScreen/PhaseChangeUI/";
    auto box = [&](const std::string& path) {
        GameObject* go = Obj(ui + path);
        EXPECT_NE(go, nullptr) << path << " in sight";
        return go ? on_screen::Laid(go) : engine::Rect{};
    };
    auto* hover = Any("2. Phase/IceBench/IceHover")->GetComponent<ShowMolecularStructure>();
    struct Case {
        const char* panel;
        std::vector<const char*> words;
        void (ShowMolecularStructure::*tab)();
    } cases[] = {
        {"PhaseChange", {"PhaseChangeTitle", "PhaseChangeLegend"}, &ShowMolecularStructure::HideShowPhaseChangePanel},
        {"Temperature", {"TemperatureTitle"}, &ShowMolecularStructure::HideShowTemperaturePanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const engine::Rect tab = box(std::string(c.panel) + "/HideShowPanel");
        EXPECT_FALSE(tab.Overlaps(box(c.panel))) << "the tab over its panel";
        for (const char* w : c.words) EXPECT_FALSE(tab.Overlaps(box(std::string(c.panel) + "/" + w))) << w;
        (hover->*c.tab)();
        world.RunFor(0.3f);
        const engine::Rect away = box(std::string(c.panel) + "/HideShowPanel");
        EXPECT_GE(away.x, 0);
        EXPECT_LE(away.x + away.width, engine::Screen::width());
        (hover->*c.tab)();
        world.RunFor(0.3f);
    }
}

struct Band {
    int reached;           // the heating's count
    int celsius;           // what the thermometer reads then
    bool iceLeft;          // a cube of ice still on the bench
    int waterLevel;        // the melt water shown (-1: none)
    int bubbles;           // the bubbles shown (-1: none)
    int meltedUpTo;        // molecules 0 .. this one no longer kinematic (-1: none)
    int hiddenUpTo;        // molecules 0 .. this one hidden (-1: none)
    bool light, heavy;     // the vapours
};

TEST_F(Phase, TheIceMeltsAndBoilsBandByBand) {
    Pick("Ice");
    burner->OnMouseDown();
    EXPECT_TRUE(burner->Lit());
    // Melting ice holds at 0 °C until its last cube is gone (it read 29 °C beside half-melted
    // cubes), then the water warms to its boiling point.
    const Band bands[] = {
        {8, 0, true, -1, -1, -1, -1, false, false},  {9, 0, true, 0, -1, 9, -1, false, false},
        {16, 0, true, 1, -1, 29, -1, false, false},  {26, 0, true, 2, -1, 84, -1, false, false},
        {34, 0, true, 2, -1, 84, -1, false, false},  {36, 2, false, 3, 0, 84, -1, false, false},
        {46, 17, false, 4, 1, 84, -1, false, false}, {81, 72, false, 4, 2, 84, 74, true, false},
        {99, 100, false, 4, 3, 84, 84, true, true}};
    for (const Band& b : bands) {
        ASSERT_TRUE(world.RunUntil([&] { return IceTemp() >= b.reached; }, 70.f)) << b.reached;
        EXPECT_EQ(TextOf("2. Phase/PhaseScreen/PhaseChangeUI/Temperature/IceReading"), Readout(b.celsius))
            << b.reached;
        bool iceLeft = false;
        ASSERT_FALSE(Experiment2::instance->iceCubes.empty());
        for (auto& cube : Experiment2::instance->iceCubes) {
            ASSERT_TRUE(cube);
            const engine::Vector3 s = cube->transform()->localScale;
            EXPECT_GE(std::min({s.x, s.y, s.z}), 0.f) << b.reached << " a cube turned inside out";
            iceLeft = iceLeft || (cube->activeInHierarchy() && s.x > 0);
        }
        EXPECT_EQ(iceLeft, b.iceLeft) << b.reached;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Obj("2. Phase/IceBench/WaterLevel" + std::to_string(i)) != nullptr, i == b.waterLevel)
                << b.reached << " water level " << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Obj("2. Phase/IceBench/IceBubbles" + std::to_string(i)) != nullptr, i == b.bubbles)
                << b.reached << " bubbles " << i;
        auto molecules = IceMolecules();
        ASSERT_GE(molecules.size(), 85u);
        for (int i : {0, 9, 10, 29, 30, 74, 75, 84}) {
            EXPECT_EQ(!molecules[i]->GetComponent<engine::Rigidbody>()->isKinematic, i <= b.meltedUpTo)
                << b.reached << " molecule " << i;
            EXPECT_EQ(!molecules[i]->activeSelf(), i <= b.hiddenUpTo) << b.reached << " molecule " << i;
        }
        EXPECT_EQ(Any("2. Phase/IceBench/LightVapour")->activeSelf(), b.light) << b.reached;
        EXPECT_EQ(Any("2. Phase/IceBench/HeavyVapour")->activeSelf(), b.heavy) << b.reached;
    }
    // At the top the flame goes out by itself and the ice cools, never below 44.
    ASSERT_TRUE(world.RunUntil([&] { return !burner->Lit(); }, 20.f));
    EXPECT_GE(IceTemp(), 120) << "out at 121, the cooling's first tick at once";
    EXPECT_NE(Obj("2. Phase/PhaseScreen/IceResetMessage"), nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return IceTemp() == 44; }, 60.f));
    world.RunFor(2);
    EXPECT_EQ(IceTemp(), 44);
}

// A boiling liquid stays at its boiling point: each thermometer climbs to it and holds there while
// the heating's count goes on (it read 120 °C beside "ethanol boils at 78 °C"), and holds it as the
// burner is put out until the liquid has cooled below it.
TEST_F(Phase, EachThermometerStopsAtItsLiquidsBoilingPoint) {
    struct Case {
        const char* pick;
        const char* reading;
        std::function<int()> count;
        int boils;                        // the count at which it boils
        std::function<int(int)> celsius;  // what the thermometer reads at a count
    } cases[] = {
        {"Ice", "IceReading", [] { return Experiment2::instance->temp; }, kIceBoils, IceCelsius},
        {"Ethanol", "EthanolReading", [] { return ExperimentEthanol::instance->tempEthanol; }, 78,
         [](int t) { return t; }},
        {"Ethanol", "WaterReading", [] { return ExperimentEthanol::instance->tempWater; }, 100,
         [](int t) { return t; }},
    };
    const std::string panel = "2. Phase/PhaseScreen/PhaseChangeUI/Temperature/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        Pick(c.pick);
        burner->OnMouseDown();
        ASSERT_TRUE(world.RunUntil([&] { return c.count() >= c.boils - 1; }, 70.f));
        const int point = c.celsius(c.boils);
        EXPECT_LT(c.celsius(c.boils - 1), point);
        EXPECT_EQ(TextOf(panel + c.reading), Readout(c.celsius(c.boils - 1))) << "below it, it climbs";
        ASSERT_TRUE(world.RunUntil([&] { return c.count() >= c.boils + 10; }, 20.f));
        EXPECT_EQ(TextOf(panel + c.reading), Readout(point)) << "boiling, it holds at the boiling point";
        if (burner->Lit()) burner->OnMouseDown();
        world.RunFor(1.f);
        EXPECT_EQ(TextOf(panel + c.reading), Readout(point)) << "put out, it holds until it has cooled below";
        ASSERT_TRUE(world.RunUntil([&] { return c.count() < c.boils; }, 20.f));
        EXPECT_EQ(TextOf(panel + c.reading), Readout(c.celsius(c.count())));
        EXPECT_LT(c.celsius(c.count()), point);
    }
}

TEST_F(Phase, RelightingStopsTheCoolingAndHeatsOnFromWhereItWas) {
    Pick("Ice");
    burner->OnMouseDown();
    ASSERT_TRUE(world.RunUntil([&] { return IceTemp() >= 60; }, 40.f));
    burner->OnMouseDown();  // out: the ice cools
    ASSERT_TRUE(world.RunUntil([&] { return IceTemp() <= 55; }, 10.f));
    burner->OnMouseDown();  // lit again
    const int from = IceTemp();
    // One routine steps it, up by one a tick: none is left cooling it.
    std::vector<int> seen{from};
    for (int i = 0; i < 20; ++i) {
        world.RunFor(0.45f);
        seen.push_back(IceTemp());
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen.back(), from);
    EXPECT_LE(seen.back() - from, 21);
}

TEST_F(Phase, StoppingByNameEndsEveryCopyStartedUnderThatName) {
    Pick("Ice");
    Experiment2* e = Experiment2::instance.get();
    e->temp = 100;
    e->StartCoroutine("StopBurner");
    e->StartCoroutine("StopBurner");
    world.RunFor(1.0f);
    EXPECT_LE(e->temp, 96) << "two coolings step it twice a tick";
    burner->OnMouseDown();  // lit: stops every "StopBurner"
    const int t = e->temp;
    world.RunFor(2.2f);  // the heating waits 2 s before its first tick
    EXPECT_GE(e->temp, t) << "no cooling left";
}

TEST_F(Phase, PickingTheIceAgainWhileItBurnsResetsItButKeepsTheFlame) {
    Pick("Ice");
    burner->OnMouseDown();
    ASSERT_TRUE(world.RunUntil([&] { return IceTemp() >= 20; }, 20.f));
    Pick("Ice");
    EXPECT_EQ(IceTemp(), 0);
    EXPECT_TRUE(burner->Lit());
    burner->OnMouseDown();  // out: cooling from 0 ends at once
    world.RunFor(2);
    EXPECT_EQ(IceTemp(), 0);
}

// Picked again after it has melted away, the ice is whole: every cube, not only the first.
TEST_F(Phase, TheIcePickedAgainAfterMeltingHasAllItsCubes) {
    Pick("Ice");
    std::vector<GameObject*> cubes;
    for (int i = 0; GameObject* c = Obj("2. Phase/IceBench/IceCube" + std::to_string(i)); ++i)
        cubes.push_back(c);
    ASSERT_GT(cubes.size(), 1u);
    const engine::Vector3 whole = cubes[0]->transform()->localScale;
    burner->OnMouseDown();
    ASSERT_TRUE(world.RunUntil([&] { return IceTemp() >= 60; }, 60.f));
    for (GameObject* c : cubes) EXPECT_EQ(c->transform()->localScale.x, 0.f) << c->name << " melted away";
    Pick("Ice");
    for (GameObject* c : cubes) {
        EXPECT_EQ(c->transform()->localScale.x, whole.x) << c->name;
        EXPECT_EQ(c->transform()->localScale.y, whole.y) << c->name;
    }
}

TEST_F(Phase, TheDryIceStartsNothingOnTheBurner) {
    Pick("DryIce");
    burner->OnMouseDown();
    EXPECT_TRUE(burner->Lit());
    world.RunFor(3);
    EXPECT_EQ(Obj("2. Phase/IceBench"), nullptr);
    EXPECT_EQ(Kept().current, kDryIce);
    EXPECT_EQ(TextOf("2. Phase/PhaseScreen/PhaseChangeUI/Temperature/IceReading"), Readout(0))
        << "the ice at 0 degrees, never an unreadable OC";
    burner->OnMouseDown();
    EXPECT_FALSE(burner->Lit());
}

TEST_F(Phase, TheIodineGoesOnSublimingWhenTheBurnerIsPutOut) {
    Pick("Iodine");
    burner->OnMouseDown();
    world.RunFor(4.5f);
    EXPECT_NE(Obj("2. Phase/IodineBench/IodineGasModel"), nullptr);
    burner->OnMouseDown();
    auto* piece = Any("2. Phase/IodineBench/IodineCrystalsRoot/IodinePiece0");
    world.RunFor(6);
    const float before = piece->transform()->localScale.x;
    world.RunFor(2);
    EXPECT_LT(piece->transform()->localScale.x, before) << "the crystals keep shrinking";
}

// The cold water for the condensation stands on the flask's mouth, its foot on the neck's rim: it
// floated a hand's breadth above the flask.
TEST_F(Phase, TheEthanolBoilsFirstAndItsResetPutsTheBurnerOut) {
    Pick("Ethanol");
    burner->OnMouseDown();
    ExperimentEthanol* e = ExperimentEthanol::instance.get();
    ASSERT_TRUE(world.RunUntil([&] { return e->tempEthanol >= 76; }, 40.f));
    EXPECT_NE(Obj("2. Phase/EthanolBench/EthanolVapour"), nullptr) << "ethanol's vapour at 76";
    EXPECT_EQ(Obj("2. Phase/EthanolBench/WaterVapour"), nullptr) << "water not yet at 98";
    Pick("Ethanol");
    EXPECT_FALSE(burner->Lit()) << "the ethanol's reset puts the burner out";
    EXPECT_EQ(e->tempEthanol, 20);
    EXPECT_EQ(TextOf("2. Phase/PhaseScreen/PhaseChangeUI/Temperature/EthanolReading"), Readout(20))
        << "back from its reset, the thermometer reads the liquids at 20 again";
}

TEST_F(Phase, TheCallForTheColdWaterGoesOnceItIsBrought) {
    Pick("Ethanol");
    burner->OnMouseDown();
    const std::string call = "2. Phase/PhaseScreen/EthanolResetMessage";
    ASSERT_TRUE(world.RunUntil([&] { return Obj("2. Phase/EthanolBench/CoolantBeaker") != nullptr; }, 80.f))
        << "the cold water comes once the water has boiled";
    ASSERT_TRUE(world.RunUntil([&] { return engine::testkit::Shown(call); }, 5.f));
    Obj("2. Phase/EthanolBench/CoolantBeaker")->GetComponent<WaterCoolant>()->OnMouseDown();
    world.RunFor(1);
    EXPECT_FALSE(engine::testkit::Shown(call)) << "no call for the beaker just brought";
    ASSERT_TRUE(world.RunUntil(
        [&] { return engine::testkit::Shown("2. Phase/PhaseScreen/WaterDropletsMessage"); }, 10.f));
}

// The thermometer shows the lines of the container picked, each with its value: the ice's, the
// ethanol's and the water's, or (iodine, dry ice) that there is no reading; never a caption with
// nothing beside it.
TEST_F(Phase, TheThermometerShowsThePickedExperimentsReadingsWithTheirValues) {
    const std::string panel = "2. Phase/PhaseScreen/PhaseChangeUI/Temperature/";
    const std::vector<std::pair<const char*, std::string>> liquids = {
        {"EthanolCaption", "Ethanol"}, {"EthanolReading", Readout(20)}, {"WaterCaption", "Water"},
        {"WaterReading", Readout(20)}};
    const std::vector<std::pair<const char*, std::string>> none = {
        {"NoReading", "This change has no thermometer reading: watch the tablet."}};
    struct Case {
        const char* pick;
        std::vector<std::pair<const char*, std::string>> shown;  // the line and its text
    } cases[] = {
        {"Ethanol", liquids}, {"Ice", {{"IceCaption", "Ice and its water"}, {"IceReading", Readout(0)}}},
        {"Iodine", none},     {"DryIce", none},
        {"Ethanol", liquids},
    };
    const char* lines[] = {"IceCaption", "IceReading", "EthanolCaption", "EthanolReading", "WaterCaption",
                           "WaterReading", "NoReading"};
    engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");  // the first visit's plan
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        engine::testkit::PressPart(world, std::string("2. Phase/Experiment - ") + c.pick);  // as a student clicks it
        world.RunFor(0.4f);
        ASSERT_EQ(Kept().current, std::string("Experiment - ") + c.pick);
        for (const char* line : lines) {
            auto it = std::find_if(c.shown.begin(), c.shown.end(), [&](auto& l) { return l.first == std::string(line); });
            EXPECT_EQ(Obj(panel + line) != nullptr, it != c.shown.end()) << line;
            if (it != c.shown.end()) { EXPECT_EQ(TextOf(panel + line), it->second) << line; }
        }
    }
    // Heated, the readings count up from there.
    burner->OnMouseDown();
    world.RunFor(4);
    EXPECT_EQ(TextOf(panel + "EthanolReading"), Readout(ExperimentEthanol::instance->tempEthanol));
    EXPECT_GT(ExperimentEthanol::instance->tempEthanol, 20);
}

}  // namespace

namespace {

using namespace StatesOfMatter;

class PhaseIodine : public Phase {};

// The screen rectangle (min x, min y, max x, max y) of a box of `size` round `center` in the object's space.
std::array<float, 4> OnScreen(const GameObject* o, engine::Vector3 size, engine::Vector3 center = {}) {
    std::array<float, 4> r = {1e9f, 1e9f, -1e9f, -1e9f};
    for (int k = 0; k < 8; ++k) {
        const engine::Vector3 corner(center.x + size.x * ((k & 1) ? 0.5f : -0.5f),
                                     center.y + size.y * ((k & 2) ? 0.5f : -0.5f),
                                     center.z + size.z * ((k & 4) ? 0.5f : -0.5f));
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(o->transform()->TransformPoint(corner));
        r = {std::min(r[0], p.x), std::min(r[1], p.y), std::max(r[2], p.x), std::max(r[3], p.y)};
    }
    return r;
}

bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST_F(PhaseIodine, TheSolidsLabelCrossesNeitherTheShelfNorTheBurnerAndTheModelStandsOnTheTable) {
    Pick("Iodine");
    burner->OnMouseDown();
    world.RunFor(1);
    const GameObject* card = Obj("2. Phase/IodineBench/IodineSolidModel/IodineSolidLabel/IodineSolidLabelCard");
    ASSERT_NE(card, nullptr) << "the solid's model and label show while it heats";
    const auto label = OnScreen(card, engine::Vector3::one());
    const GameObject* shelf = Any("2. Phase/Shelf");
    const GameObject* flame = Any("2. Phase/Burner");
    ASSERT_TRUE(shelf && flame);
    EXPECT_FALSE(Overlap(label, OnScreen(shelf, engine::Vector3::one()))) << "over the shelf";
    const auto* box = flame->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(Overlap(label, OnScreen(flame, box->size, box->center))) << "over the burner";
    const GameObject* stand = Obj("2. Phase/IodineBench/IodineSolidModel/IodineSolidStand");
    const auto base = stand->transform()->TransformPoint(engine::Vector3(0, -0.5f, 0));
    EXPECT_NEAR(base.y, 0, 0.005f) << "the stand's foot is on the table's top";
}

// The burner put out before the ice is brought, as the vapour comes or once the beaker of ice is
// out: no vapour and no beaker of ice come over the unlit burner (the heating brought them back
// and the hint asked for the ice); the hint asks for the burner, and lit again it heats afresh.
TEST_F(PhaseIodine, PutOutBeforeTheIceTheVapourAndTheIceComeNoMore) {
    const char* kVapours[] = {"InitialVapours", "AllVapours", "TopEffects", "IodineGasModel"};
    const std::string bench = "2. Phase/IodineBench/";
    for (float outAt : {3.f, 6.f, 12.5f}) {
        SCOPED_TRACE(outAt);
        Pick("Ethanol");  // away and back: the iodine afresh
        Pick("Iodine");
        kit::JumpToStep(kIodineHeated);  // as a student who followed the hints from the ice stands
        burner->OnMouseDown();
        world.RunFor(outAt);
        burner->OnMouseDown();
        world.RunFor(15);
        for (const char* v : kVapours) EXPECT_EQ(Obj(bench + v), nullptr) << v << " over the unlit burner";
        EXPECT_EQ(Obj(bench + "IceBeaker"), nullptr) << "the beaker of ice with no vapour to cool";
        EXPECT_TRUE(kit::AtStep(kIodineHeated)) << "the hint is not about the burner";
        burner->OnMouseDown();
        world.RunFor(12.5f);
        EXPECT_NE(Obj(bench + "AllVapours"), nullptr) << "lit again, it does not heat";
        EXPECT_NE(Obj(bench + "IceBeaker"), nullptr);
        EXPECT_TRUE(kit::AtStep(kIceBeakerBrought));
        burner->OnMouseDown();
    }
}

TEST_F(PhaseIodine, RelightingRunsOneHeatingNotTwo) {
    Pick("Iodine");
    burner->OnMouseDown();  // lit
    world.RunFor(3);
    burner->OnMouseDown();  // out: the heating goes on
    burner->OnMouseDown();  // lit again
    auto* piece = engine::testkit::Any("2. Phase/IodineBench/IodineCrystalsRoot/IodinePiece0");
    world.RunFor(2.5f);
    const float before = piece->transform()->localScale.x;
    world.RunFor(4.5f);  // ten ticks
    EXPECT_NEAR(before - piece->transform()->localScale.x, 10 * 0.0001f, 0.00015f)
        << "one sublimation shrinks the crystals by a ten-thousandth a tick";
}

}  // namespace

namespace {

using namespace StatesOfMatter;

class PhaseReload : public Phase {};

TEST_F(PhaseReload, AResetKeepsThePickedContainerOnTheTripodAndThePanelsWhereTheirFlagsSay) {
    Pick("Iodine");
    world.RunFor(1);
    UIManager::instance->Reset();
    world.Step();
    world.Step();
    EXPECT_EQ(Kept().current, kIodine);
    ASSERT_NE(engine::testkit::Obj("2. Phase/IodineBench"), nullptr) << "the burner's container is on the tripod";
    auto x = [](const char* panel) {
        return static_cast<engine::RectTransform*>(
                   engine::testkit::Obj(std::string("2. Phase/PhaseScreen/PhaseChangeUI/") + panel)->transform())
            ->anchoredPosition.x;
    };
    EXPECT_FLOAT_EQ(x("PhaseChange"), kPanelShownX[0]);
    EXPECT_FLOAT_EQ(x("Temperature"), kPanelShownX[1]);
    // Lighting the burner heats it, as before the reset.
    OnBurnerClick::instance->OnMouseDown();
    world.RunFor(4.5f);
    EXPECT_NE(engine::testkit::Obj("2. Phase/IodineBench/IodineGasModel"), nullptr);
}

// After a reset the container picked before it is back on the tripod: the hint asks for what comes
// next with it (the burner under the ethanol), not for the ice the section's first step names.
TEST_F(PhaseReload, AResetInAnExperimentLeavesItsHintOnThatExperiment) {
    const struct {
        const char* container;
        const char* hintStep;
    } cases[] = {{"Ice", "IceHeated"},
                 {"Ethanol", "EthanolHeated"},
                 {"Iodine", "IodineHeated"},
                 {"DryIce", "GasAPumped"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.container);
        Pick(c.container);
        world.RunFor(1);
        UIManager::instance->Reset();
        world.Step();
        world.Step();
        world.RunFor(0.5f);
        EXPECT_TRUE(AtStep(c.hintStep));
    }
    // Reset in another section leaves its hint on that section, whatever the tripod holds.
    Section("ExperimentButton");
    UIManager::instance->Reset();
    world.Step();
    world.Step();
    world.RunFor(0.5f);
    EXPECT_TRUE(AtStep("GasAPumped"));
    Section("StatesButton");
    UIManager::instance->Reset();
    world.Step();
    world.Step();
    world.RunFor(0.5f);
    EXPECT_TRUE(AtStep("IceTilted"));
}

// A student's press on a container shows its bench and resets it at once, before the bench has
// started: the flasks stay over the pair and the ice's cubes keep their size (the ethanol's flask
// dropped onto the gauze, so the cold water showed floating a hand's breadth above its neck).
TEST_F(Phase, APressedPickLeavesTheBenchWhereTheSceneSetsIt) {
    struct Rest {
        const char* pick;
        const char* part;
        bool scale;  // its size rather than its place
    } rests[] = {{"Ethanol", "2. Phase/EthanolBench/RoundBottomFlask", false},
                 {"Iodine", "2. Phase/IodineBench/IodineFlask", false},
                 {"Ice", "2. Phase/IceBench/IceCube0", true}};
    engine::testkit::Click(world,
                           "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");  // the first visit's plan
    for (const Rest& r : rests) {
        SCOPED_TRACE(r.pick);
        engine::Transform* t = Any(r.part)->transform();
        const engine::Vector3 set = r.scale ? t->localScale : t->localPosition;
        engine::testkit::PressPart(world, std::string("2. Phase/Experiment - ") + r.pick);
        world.RunFor(0.4f);
        ASSERT_EQ(Kept().current, std::string("Experiment - ") + r.pick);
        const engine::Vector3 now = r.scale ? t->localScale : t->localPosition;
        EXPECT_NEAR(now.y, set.y, 1e-4f);
        EXPECT_NEAR(now.x, set.x, 1e-4f);
    }
    // The ethanol again, heated to the end: the cold water comes down onto the flask's mouth.
    engine::testkit::PressPart(world, "2. Phase/Experiment - Ethanol");
    world.RunFor(0.4f);
    burner->OnMouseDown();
    ASSERT_TRUE(world.RunUntil([] { return Obj("2. Phase/EthanolBench/CoolantBeaker") != nullptr; }, 80.f));
    engine::testkit::PressPart(world, "2. Phase/EthanolBench/CoolantBeaker");
    world.RunFor(1.f);
    auto bounds = [](const char* path) { return Obj(path)->GetComponent<engine::Renderer>()->bounds(); };
    const engine::Bounds flask = bounds("2. Phase/EthanolBench/RoundBottomFlask/RoundBottomFlaskBulb");
    const engine::Bounds glass = bounds("2. Phase/EthanolBench/CoolantInPosition/CoolantInPositionGlass");
    const engine::Bounds pair = bounds("2. Phase/EthanolBench/EthanolBeaker/EthanolBeakerGlass");
    EXPECT_NEAR(flask.min().y, pair.max().y, 0.01f) << "the flask on the pair's rims";
    EXPECT_NEAR(glass.min().y, flask.max().y, 0.004f) << "the beaker's foot on the neck's rim";
    EXPECT_NEAR(glass.center.x, flask.center.x, 0.005f);
}

}  // namespace
