// Every experiment of the module from its first click to its inference or reset hint, in free
// mode, as the student sees it: board texts, questions, clocks, crystals, rust and the panel.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/chemistry/physical_chemical_changes/clockSSController.h"
#include "experiments/kit/bench/BenchParts.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/SeenColour.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

struct ExperimentRun {
    std::string experiment;
    std::function<void(LabT<::testing::TestWithParam<int>>&)> steps;
    std::string inference;  // heading on the raised panel, "" when the experiment has none
};

using RunLab = LabT<::testing::TestWithParam<int>>;

bool ResetHintShown() { return Shown("Canvas/ResetButton/ResetHint"); }

// The inference panel as the student sees it: its box, or any of its texts (the notch's included).
bool InferencePanelSeen() {
    auto* box = Obj("Canvas/InferencePanel")->GetComponent<engine::Image>();
    if (box->isActiveAndEnabled() && box->VisibleColor().a > 0) return true;
    for (const auto& t : engine::UiTestDriver::VisibleTexts())
        if (t.path.rfind("Canvas/InferencePanel/", 0) == 0) return true;
    return false;
}

float RustOf(const std::string& part) {
    engine::Material* m = kit::FirstMaterial(Obj(part));
    return m ? m->GetFloat("_Rust") : -1;
}

// Where a part of the bench shown (not its template) is drawn.
// How far from the dish's upright axis `name` draws, at the height of the foot of `foot`'s mesh
// (its lowest vertices): the water's foot against the dish's floor there.
float WidestAtFoot(const char* foot, const char* name) {
    auto world = [](const char* n) {
        std::vector<engine::Vector3> out;
        engine::GameObject* go = engine::GameObject::Find(n);
        auto* mf = go ? go->GetComponent<engine::MeshFilter>() : nullptr;
        if (!mf || !mf->sharedMesh) return out;
        for (const engine::Vector3& v : mf->sharedMesh->vertices) out.push_back(go->transform()->TransformPoint(v));
        return out;
    };
    const std::vector<engine::Vector3> low = world(foot), at = world(name);
    engine::GameObject* dish = engine::GameObject::Find("DishPart");
    if (low.empty() || at.empty() || !dish) return 1e9f;
    float y = 1e9f;
    for (const auto& v : low) y = std::min(y, v.y);
    const engine::Vector3 axis = dish->transform()->position();
    float widest = -1;
    for (const auto& v : at)
        if (std::abs(v.y - y) < 0.001f) widest = std::max(widest, std::hypot(v.x - axis.x, v.z - axis.z));
    return widest;
}

engine::Bounds BoxOf(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
    EXPECT_NE(r, nullptr) << name << " is not drawn";
    return r ? r->bounds() : engine::Bounds();
}

void Answer(RunLab& t, const std::string& panel, const std::string& answer, float judged) {
    ASSERT_TRUE(t.Until([&] { return Shown(panel); }, 30)) << panel << " never opened";
    PressInteractable(panel + "/" + answer);
    t.world.RunFor(judged + 0.1f);
}

// A tool's press on the egg bench takes it into the pot to the egg and lays it back (the spoon,
// the knife and the second spoon never left the bench while the hint said they broke, cut and
// scooped the egg).
void DipsToTheEgg(RunLab& t, const char* tool) {
    const engine::Vector3 rest = BoxOf(tool).center;
    t.ClickPart(tool);
    t.world.RunFor(1.5f);
    EXPECT_TRUE(BoxOf(tool).Intersects(BoxOf("PotWater"))) << tool << " does not reach into the pot";
    EXPECT_TRUE(BoxOf(tool).Intersects(BoxOf("Egg"))) << tool << " does not reach the egg";
    t.world.RunFor(1.6f);
    EXPECT_LT((BoxOf(tool).center - rest).magnitude(), 0.01f) << tool << " is not laid back";
}

const ExperimentRun kRuns[] = {
    {"Breaking of eggs",
     [](RunLab& t) {
         t.ClickPart("Egg");
         EXPECT_TRUE(t.Until([] { return Shown("BrokenEgg"); }, 2))
             << "the broken egg shows after the first step";
         t.ClickPart("Burner");
         // The burner's step lasts 16 s + 4 s of time lapse before the spoon is awaited.
         t.world.RunFor(10);
         EXPECT_TRUE(Shown("FastForwardSign"));
         ASSERT_TRUE(t.Until([] { return Shown("PotBubbles"); }, 12));
         t.world.RunFor(5);
         EXPECT_FALSE(Shown("FastForwardSign"));
         DipsToTheEgg(t, "Spoon");
         ASSERT_TRUE(t.Until([] { return Shown("EggQuestion"); }, 5));
         EXPECT_EQ(TextOf("EggQuestion/EggQuestionQuestion"),
                   "Is breaking an egg a change of shape or of state?");
         PressInteractable("EggQuestion/State");  // wrong: the panel stays for another try
         t.world.RunFor(2.2f);
         EXPECT_TRUE(Shown("EggQuestion"));
         Answer(t, "EggQuestion", "Shape", 0.3f);
         EXPECT_FALSE(Shown("EggQuestion"));
         DipsToTheEgg(t, "Knife");
         Answer(t, "EggQuestion", "Shape", 0.3f);
         DipsToTheEgg(t, "Spoon2");
         ASSERT_TRUE(t.Until([] { return Shown("EggQuestion"); }, 5));
         EXPECT_EQ(TextOf("EggQuestion/EggQuestionQuestion"), "Is boiling an egg a change of state?");
         Answer(t, "EggQuestion", "State", 0.3f);
     },
     ""},
    {"Ice & Water",
     [](RunLab& t) {
         PressInteractable("Case1Button");
         t.ClickPart("Beaker");
         t.world.RunFor(1.2f);
         t.world.RunFor(1.2f);
         t.ClickPart("Burner");
         t.world.RunFor(1.2f);
         t.ClickPart("Deeper1");
         t.world.RunFor(1.2f);
         t.ClickPart("Beaker");
         Answer(t, "IceQuestion", "Color", 2);
         EXPECT_FALSE(Shown("IceQuestion"));
         PressInteractable("Case2Button");
         t.ClickPart("Nitrogen_Liquid");
         Answer(t, "IceQuestion", "State", 2);
     },
     ""},
    {"Crystallization",
     [](RunLab& t) {
         // Each step is seen on the dish: the water poured into it dissolves its salt, the filter
         // funnel is held over it, the water's level falls as it evaporates, the dish stands on the
         // tripod over a lit flame and the crystals grow where they can be seen.
         EXPECT_FALSE(Shown("DishWater")) << "water in the dish before it is poured";
         EXPECT_GT(chemistrytests::DrawnColour(engine::GameObject::Find("Liquid")).a, 0.9f) << "the salt";
         const float inCylinder = BoxOf("MeasuringCylinderLiquid").size().y;
         t.ClickPart("MeasuringCylinder");
         t.world.RunFor(0.3f);  // held tipped over the dish
         {
             engine::Transform* c = engine::GameObject::Find("MeasuringCylinder")->transform();
             const engine::Vector3 mouth = c->TransformPoint({0, 1, 0}), foot = c->TransformPoint({0, -1, 0});
             const engine::Bounds into = BoxOf("DishPart");
             EXPECT_LT(mouth.y, foot.y) << "the cylinder pours with its mouth up";
             EXPECT_GT(mouth.y, into.max().y) << "the mouth is down in the dish";
             EXPECT_LT(std::abs(mouth.x - into.center.x), into.extents.x) << "the mouth is not over the dish";
         }
         t.world.RunFor(0.9f);
         EXPECT_TRUE(Shown("DishWater")) << "the poured water";
         EXPECT_LT(BoxOf("MeasuringCylinderLiquid").size().y, 0.15f * inCylinder)
             << "the cylinder came back from pouring as full as it went";
         EXPECT_LE(WidestAtFoot("DishWaterSurface", "DishWaterSurface"), WidestAtFoot("DishWaterSurface", "DishPart") + 0.001f)
             << "the water is wider than the dish's floor: it shows through the dish's sloping wall, under the dish";
         EXPECT_LT(chemistrytests::DrawnColour(engine::GameObject::Find("Liquid")).a, 0.5f)
             << "the salt dissolved";
         t.ClickPart("FilterPaper");
         EXPECT_TRUE(Shown("FilterPaperObject"));
         const engine::Bounds funnel = BoxOf("FilterFunnel"), dishOnBench = BoxOf("DishPart");
         EXPECT_TRUE(funnel.Intersects(BoxOf("FilterStandJawFront"))) << "the funnel is not in the clamp";
         EXPECT_NEAR(funnel.center.x, dishOnBench.center.x, 0.02f) << "the funnel is not over the dish";
         EXPECT_GT(funnel.min().y, dishOnBench.max().y);
         t.world.RunFor(1.2f);
         const float full = BoxOf("DishWaterSurface").size().y;
         t.ClickPart("Splinter");
         t.world.RunFor(9);
         EXPECT_LT(BoxOf("DishWaterSurface").size().y, 0.85f * full) << "the water does not evaporate";
         t.ClickPart("DishPart");
         ASSERT_TRUE(t.Until([] { return Shown("Crystal0") && Shown("Crystal1"); }, 10)) << "crystals grow";
         const engine::Bounds dish = BoxOf("DishPart"), ring = BoxOf("CrystalTripodRing"),
                              flame = BoxOf("DishBurnerFlame"), barrel = BoxOf("CrystalBurnerBarrel");
         EXPECT_NEAR(dish.min().y, ring.max().y, 0.01f) << "the dish does not stand on the tripod";
         EXPECT_TRUE(Shown("DishBurnerFlame")) << "the burner under the dish is not lit";
         EXPECT_NEAR(flame.center.x, barrel.center.x, 0.01f);
         EXPECT_NEAR(flame.min().y, barrel.max().y, 0.01f) << "the flame does not stand on the burner";
         EXPECT_LT(flame.max().y, dish.min().y);
         for (const char* crystal : {"Crystal0_0", "Crystal1_3"}) {
             const engine::Bounds c = BoxOf(crystal);
             EXPECT_TRUE(dish.Contains(c.center)) << crystal << " outside the dish";
             EXPECT_GT(c.max().y, dish.max().y - 0.01f) << crystal << " hidden below the rim";
             EXPECT_GT(c.max().y, dish.max().y + 0.015f) << crystal << " barely over the rim: specks from the front";
         }
         // The crystallisation's time lapse runs its clock at 358 times real time, then stops.
         ASSERT_NE(clockSSController::instance.get(), nullptr);
         EXPECT_EQ(clockSSController::instance->speed, 358);
         EXPECT_FALSE(clockSSController::instance->Fast);
     },
     ""},
    {"Burning of wood",
     [](RunLab& t) {
         t.ClickPart("Axe (1)");
         Answer(t, "WoodQuiz", "Chemical Change", 2);  // wrong first
         EXPECT_TRUE(Shown("WoodQuiz"));
         Answer(t, "WoodQuiz", "Physical Change", 0.5f);
         ASSERT_TRUE(t.Until([] { return Shown("CreateFire"); }, 2));
         PressInteractable("CreateFire");
         EXPECT_TRUE(Shown("WoodFlame"));
         Answer(t, "WoodQuiz", "Chemical Change", 0.5f);
     },
     "Burning of wood"},
    {"Baking soda + Vinegar",
     [](RunLab& t) {
         // Seen through its tube: a milky change in a pale, nearly opaque tube could not be seen.
         auto seen = [] {
             return chemistrytests::SeenThrough(engine::GameObject::Find("LimeWaterTube"),
                                                engine::GameObject::Find("LimeWater"));  // the bench shown
         };
         const engine::Color clear = seen();
         // The stopper and its delivery tube lie on the table until the soda is in, then stopper the
         // test tube with the tube's long arm down in the lime water.
         EXPECT_LT(BoxOf("CorkStopper").max().y, BoxOf("Test_Tube").center.y) << "the stopper before the soda";
         t.ClickPart("Spatula");
         EXPECT_TRUE(Shown("SodaBoard0"));
         t.world.RunFor(1.6f);  // the pour, then the stopper set in
         {
             const engine::Bounds stopper = BoxOf("CorkStopper"), tube = BoxOf("Test_Tube"),
                                  lime = BoxOf("LimeWater"), delivery = BoxOf("CorkDeliveryTube1");
             EXPECT_NEAR(stopper.center.x, tube.center.x, 0.005f);
             EXPECT_NEAR(stopper.center.z, tube.center.z, 0.005f);
             EXPECT_NEAR(stopper.center.y, tube.max().y, 0.02f) << "the test tube is not stoppered";
             EXPECT_LT(delivery.min().y, lime.max().y) << "the delivery tube does not reach into the lime water";
             EXPECT_GT(delivery.min().y, lime.min().y);
             EXPECT_GT(delivery.max().x, lime.min().x);
             EXPECT_LT(delivery.max().x, lime.max().x + 0.01f) << "the delivery tube's arm beside the lime water";
             EXPECT_LT(delivery.max().y - tube.max().y, 0.12f) << "the delivery tube hangs high over the tubes";
         }
         t.ClickPart("Test_Tube");
         EXPECT_TRUE(Shown("SodaBoard1"));
         EXPECT_FALSE(Shown("SodaBoard0"));
         t.world.RunFor(1);
         const engine::Color milky = seen();
         EXPECT_GT(chemistrytests::Whitening(clear, milky), 0.15f)
             << "the lime water does not visibly turn milky: " << clear.r << " -> " << milky.r;
     },
     "Baking soda + Vinegar"},
    {"Burning of Magnesium",
     [](RunLab& t) {
         // The ribbon is held in the forceps' tip, and its far end burns with a flame a student
         // sees across the bench, not a dull speck in the air.
         auto box = [](const char* name) {
             engine::GameObject* go = engine::GameObject::Find(name);  // the bench shown, not its template
             auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
             return r ? r->bounds() : engine::Bounds();
         };
         EXPECT_TRUE(box("MagnesiumRibbon").Intersects(box("Forceps"))) << "the ribbon floats off the forceps";
         t.ClickPart("Forceps");
         EXPECT_TRUE(Shown("MgBoard0"));
         t.world.RunFor(1.2f);
         const engine::Bounds flame = box("MagnesiumGlare"), ribbon = box("MagnesiumRibbon");
         EXPECT_GT(flame.size().x, 0.12f);
         EXPECT_NEAR(flame.size().x, flame.size().y, 0.01f) << "round, not squashed by the forceps' scale";
         EXPECT_TRUE(flame.Contains({ribbon.max().x, ribbon.center.y, ribbon.center.z}))
             << "at the burning end";
         // It burns down to the forceps' tip, leaving white ash (magnesium oxide) where it was.
         engine::Bounds whole = box("MagnesiumAsh");
         whole.Encapsulate(ribbon);
         t.world.RunFor(2.5f);
         const engine::Bounds left = box("MagnesiumRibbon"), ash = box("MagnesiumAsh");
         EXPECT_LT(left.size().x, 0.1f * whole.size().x) << "the ribbon has not burnt away";
         EXPECT_GT(ash.size().x, 0.9f * whole.size().x) << "no ash where the ribbon burnt";
         EXPECT_GT(chemistrytests::DrawnColour(engine::GameObject::Find("MagnesiumAsh")).g, 0.95f)
             << "the ash is not white";
         t.ClickPart("Splinter");
         EXPECT_TRUE(Shown("MgBoard1"));
         // The ribbon has burnt to its ash: no flame burns under the board that says so.
         for (const char* glow : {"MagnesiumGlow", "MagnesiumGlare"}) EXPECT_FALSE(Shown(glow)) << glow;
         t.world.RunFor(1.2f);
         t.ClickPart("Litmus_Paper_Red");
         Answer(t, "MagnesiumQuiz", "Chemical Change", 2);
         EXPECT_FALSE(Shown("MagnesiumQuiz"));
     },
     "Burning of Magnesium"},
    {"Prevention of rusting",
     [](RunLab& t) {
         for (int i = 0; i < 4; ++i) {
             EXPECT_EQ(Shown("OneYearLater"), false) << "before the 4th inspection";
             t.ClickPart("Inspect" + std::to_string(i));
         }
         EXPECT_TRUE(Shown("Info3"));
         PressInteractable("OneYearLater");
         EXPECT_EQ(RustOf("MotorPart0"), 1);
         PressInteractable("PreventRust");
         PressInteractable("PreventionPanel/Method_enginrest");
         PressInteractable("PreventionPanel/Slot_enginrest");
         EXPECT_EQ(TextOf("PreventionPanel/Slot_enginrest"), "Painting");
         PressInteractable("PreventionPanel/SubmitPrevention");
         EXPECT_EQ(RustOf("MotorPart5"), 0) << "submitting cleans every part";
         t.world.Step();
         PressInteractable("OneYearLater");
         EXPECT_EQ(RustOf("MotorPart0"), 0);
         EXPECT_EQ(RustOf("MotorPart6"), 0);
         EXPECT_EQ(RustOf("MotorPart1"), 1) << "the chain had no method";
     },
     "Prevention of rusting"},
};

// The "Let us start" prompt of a bench in free mode: shown as the bench opens, put away by the
// student's first press on a part (it stayed beside the bench until the inference).
TEST_F(ChangesLab, TheStartPromptGoesWithTheFirstPress) {
    struct Case {
        const char* experiment;
        const char* prompt;
        const char* firstPart;
    };
    for (const Case& c : {Case{"Breaking of eggs", "EggStart", "Egg"},
                          Case{"Crystallization", "CrystalStart", "MeasuringCylinder"},
                          Case{"Burning of wood", "WoodStart", "Axe (1)"},
                          Case{"Baking soda + Vinegar", "SodaStart", "Spatula"},
                          Case{"Burning of Magnesium", "MagnesiumStart", "Forceps"},
                          Case{"Prevention of rusting", "RustStart", "Inspect0"}}) {
        SCOPED_TRACE(c.experiment);
        Choose(c.experiment);
        EXPECT_TRUE(Shown(c.prompt)) << "the prompt as the bench opens";
        ClickPart(c.firstPart);
        world.RunFor(0.2f);
        EXPECT_FALSE(Shown(c.prompt)) << "the prompt after the first press";
    }
}

// The bench timers' readings are in the clear: nothing of a bench that runs them stands between the
// camera and a timer's display (the eggs' tripod had a leg across the second timer's last digit).
TEST_F(ChangesLab, TheBenchTimersReadingsStandClearOfTheApparatus) {
    struct Case {
        const char* experiment;
        const char* apparatus;
    };
    for (const Case& c : {Case{"Breaking of eggs", "EggApparatus"}, Case{"Ice & Water", "IceApparatus"},
                          Case{"Crystallization", "CrystalApparatus"}, Case{"Burning of wood", "WoodApparatus"}}) {
        SCOPED_TRACE(c.experiment);
        Choose(c.experiment);
        world.RunFor(1.5f);
        engine::GameObject* bench = nullptr;
        engine::World::Current().ForEachObject([&](engine::GameObject* go) {
            if (!bench && go->activeInHierarchy() && go->name.rfind(c.apparatus, 0) == 0) bench = go;
        }, false);
        ASSERT_NE(bench, nullptr) << c.apparatus;
        on_screen::AtBothSizes(
            [&] {
                engine::Camera* cam = engine::Camera::main();
                const engine::Vector3 eye = cam->transform()->position();
                for (const char* timer : {"ClockScreen", "CrystalClockScreen"}) {
                    engine::GameObject* display = engine::GameObject::Find(timer);
                    ASSERT_NE(display, nullptr) << timer;
                    const engine::Rect reading = on_screen::Drawn(display);
                    const float far = (display->GetComponent<engine::Renderer>()->bounds().center - eye).magnitude();
                    for (const engine::Renderer* shape : bench->GetComponentsInChildren<engine::Renderer>()) {
                        if (!shape->enabled() || !shape->gameObject()->activeInHierarchy()) continue;
                        if ((shape->bounds().center - eye).magnitude() >= far) continue;
                        EXPECT_FALSE(on_screen::DrawnShape(*shape).Overlaps(reading))
                            << shape->gameObject()->name << " stands in front of " << timer;
                    }
                }
            },
            [&] { world.RunFor(0.1f); });
    }
}

// Each bench is filmed near enough that its apparatus stands large in the window, on a laptop's
// screen and the suite's (from the far place of old the egg's pot was a tenth of the screen high and
// the magnesium's forceps a few pixels wide); the wood's tree, as tall as a room, is framed from
// further off.
TEST_F(ChangesLab, EachBenchsApparatusStandsLargeInTheWindow) {
    struct Case {
        const char* experiment;
        const char* part;
        float height;  // the least share of the window's height it is drawn
    };
    for (const Case& c :
         {Case{"Breaking of eggs", "PotBody", 0.18f}, Case{"Ice & Water", "Beaker", 0.17f},
          Case{"Crystallization", "MeasuringCylinder", 0.22f}, Case{"Burning of Magnesium", "Forceps", 0.28f},
          Case{"Baking soda + Vinegar", "Test_Tube", 0.19f}}) {
        Choose(c.experiment);
        world.RunFor(1.5f);
        for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(c.experiment) + " at " + std::to_string(w));
            engine::Screen::SetResolution(w, h);
            world.RunFor(0.1f);
            const engine::Rect drawn = on_screen::Drawn(engine::GameObject::Find(c.part));
            EXPECT_GT(drawn.height, c.height * static_cast<float>(h)) << c.part;
            EXPECT_GE(drawn.y, 0) << c.part << " cut at the window's bottom";
            EXPECT_LE(drawn.y + drawn.height, static_cast<float>(h)) << c.part << " cut at the top";
        }
        engine::Screen::SetResolution(1920, 1080);
    }
}

// The magnesium's forceps are a pair a student names: two arms joined at their foot, sprung apart
// along their length and closing at their tips on the ribbon's end (they were a plain grey slab).
TEST_F(ChangesLab, TheForcepsPinchTheRibbonBetweenTheirTwoArms) {
    Choose("Burning of Magnesium");
    engine::GameObject* forceps = engine::GameObject::Find("Forceps");  // the bench shown
    ASSERT_NE(forceps, nullptr);
    auto* mesh = forceps->GetComponent<engine::MeshFilter>()->sharedMesh.get();
    ASSERT_NE(mesh, nullptr);
    engine::Transform* t = forceps->transform();
    const engine::Vector3 foot = t->TransformPoint({0, -0.5f, 0}), top = t->TransformPoint({0, 0.5f, 0});
    const float length = (top - foot).magnitude();
    const engine::Vector3 along = (top - foot) / length,
                          across =
                              (t->TransformPoint({0.5f, 0, 0}) - t->TransformPoint({0, 0, 0})).normalized();
    // Across the forceps, what they draw at each share of their length from the foot.
    struct Slice {
        float lo = 1e9f, hi = -1e9f, nearest = 1e9f;  // across, and the least distance off the axis
        engine::Vector3 sum;
        int n = 0;
    };
    auto slice = [&](float from, float to) {
        Slice s;
        for (const engine::Vector3& v : mesh->vertices) {
            const engine::Vector3 w = t->TransformPoint(v);
            const float at = engine::Vector3::Dot(w - foot, along) / length;
            if (at < from || at > to) continue;
            const float x = engine::Vector3::Dot(w - foot, across);
            s.lo = std::min(s.lo, x);
            s.hi = std::max(s.hi, x);
            s.nearest = std::min(s.nearest, std::abs(x));
            s.sum = s.sum + w;
            ++s.n;
        }
        return s;
    };
    const Slice joint = slice(-0.01f, 0.03f), middle = slice(0.4f, 0.55f), tips = slice(0.97f, 1.05f);
    ASSERT_GT(middle.n, 0) << "nothing drawn along the forceps' middle: a box";
    EXPECT_LT(joint.nearest, 0.002f) << "the arms are not joined at the foot";
    EXPECT_LT(middle.lo, -0.01f);
    EXPECT_GT(middle.hi, 0.01f);
    EXPECT_GT(middle.nearest, 0.006f) << "no gap between the arms along their middle";
    ASSERT_GT(tips.n, 0);
    EXPECT_LT(tips.hi - tips.lo, 0.03f) << "the tips do not close";
    // The ribbon's held end lies between the tips.
    const engine::Bounds ribbon = BoxOf("MagnesiumRibbon");
    const engine::Vector3 pinch = tips.sum / static_cast<float>(tips.n),
                          held{ribbon.min().x, ribbon.center.y, ribbon.center.z};
    EXPECT_LT((held - pinch).magnitude(), 0.02f) << "the ribbon's end is not in the tips";
}

// The egg boils in a glass pot: the student sees the egg and the water's bubbles through it.
TEST_F(ChangesLab, TheEggBoilsInAPotTheStudentSeesInto) {
    Choose("Breaking of eggs");
    EXPECT_LT(chemistrytests::DrawnColour(engine::GameObject::Find("PotBody")).a, 0.5f) << "an opaque pot";
    ClickPart("Egg");
    world.RunFor(1.2f);
    ClickPart("Burner");
    ASSERT_TRUE(Until([] { return Shown("PotBubbles"); }, 25));
    const engine::Bounds pot = BoxOf("PotBody"), egg = BoxOf("Egg");
    EXPECT_TRUE(pot.Contains(egg.center)) << "the egg is not in the pot";
    // An egg sinks: it lies on the pot's floor under the water (it stood half out of it, on its surface).
    const engine::Bounds water = BoxOf("PotWater");
    EXPECT_LT(egg.max().y, water.max().y) << "the egg stands out of the water";
    EXPECT_LT(egg.min().y - water.min().y, 0.02f) << "the egg does not lie on the pot's floor";
    auto* boil = engine::GameObject::Find("Boil")->GetComponent<engine::ParticleSystem>();
    world.RunFor(0.5f);
    ASSERT_FALSE(boil->DrawnParticles().empty()) << "no bubbles rise";
    for (const auto& b : boil->DrawnParticles())
        EXPECT_TRUE(pot.Contains(b.position)) << "a bubble outside the pot, " << b.position.y << " m high";
}

// The ice bench begins with a case button, not a part: either case puts its prompt away (it stood
// beside the bench through the question and the reset hint).
TEST_F(ChangesLab, TheIceBenchsStartPromptGoesWithTheCaseChosen) {
    for (const char* caseButton : {"Case1Button", "Case2Button"}) {
        SCOPED_TRACE(caseButton);
        Choose("Breaking of eggs");  // away and back: a fresh ice bench
        Choose("Ice & Water");
        ASSERT_TRUE(Shown("IceStart"));
        PressInteractable(caseButton);
        world.RunFor(0.2f);
        EXPECT_FALSE(Shown("IceStart"));
    }
}

// The first case's tea bag is dipped into the water of the beaker on the tripod and the water
// takes the tea's colour; the second case's nitrogen freezes it; each case starts with clear water
// (the beaker was empty, the bag and the flask never left the bench, and the student was asked
// what had changed when nothing had).
TEST_F(ChangesLab, TheTeaColoursTheBeakersWaterTheNitrogenFreezesItAndEachCaseStartsClear) {
    Choose("Ice & Water");
    PressInteractable("Case1Button");
    auto water = [] { return chemistrytests::DrawnColour(engine::GameObject::Find("BeakerLiquid")); };
    const engine::Color clear = water();
    EXPECT_GT(clear.b, clear.r) << "the beaker holds clear water";
    ClickPart("Beaker");
    world.RunFor(2.4f);
    ClickPart("Burner");
    world.RunFor(1.2f);
    ClickPart("Deeper1");
    world.RunFor(1.7f);
    EXPECT_TRUE(BoxOf("Deeper1").Intersects(BoxOf("BeakerLiquid"))) << "the bag is not dipped into the water";
    world.RunFor(3.0f);
    const engine::Color tea = water();
    EXPECT_GT(tea.r, tea.b + 0.2f) << "the water has not taken the tea's colour";
    PressInteractable("Case2Button");
    world.RunFor(0.2f);
    EXPECT_NEAR(water().r, clear.r, 0.01f) << "the second case's water keeps the first case's tea";
    // The nitrogen is poured from over the beaker, its vapour rises there and the water freezes
    // white (the flask never moved and nothing froze).
    ClickPart("Nitrogen_Liquid");
    world.RunFor(2.2f);
    EXPECT_LT(std::abs(BoxOf("Nitrogen_Liquid").center.x - BoxOf("Beaker").center.x), 0.3f)
        << "the flask is not over the beaker";
    EXPECT_TRUE(Shown("NitrogenVapour")) << "no vapour over the beaker";
    world.RunFor(3.5f);
    const engine::Color ice = water();
    EXPECT_GT(ice.r, 0.8f) << "the water has not frozen";
    ASSERT_TRUE(Until([] { return Shown("IceQuestion"); }, 30));
    PressInteractable("IceQuestion/State");
    world.RunFor(2.5f);
    PressInteractable("Case1Button");
    world.RunFor(0.2f);
    EXPECT_NEAR(water().r, clear.r, 0.01f) << "the first case's water stays frozen from the second";
}

// The bench timers read nothing on a bench that does not time itself, however long the bench before
// ran them (the rusting bench showed the ice bench's minutes running on).
TEST_F(ChangesLab, ABenchOpensWithItsTimersBlank) {
    Choose("Ice & Water");  // its timers start as it opens
    world.RunFor(3);
    ASSERT_NE(TextOf("ClockDisplay"), "");
    Choose("Prevention of rusting");
    world.RunFor(2);
    for (const char* face : {"ClockDisplay", "CrystalClockDisplay"})
        EXPECT_EQ(engine::testkit::TextOfNamed(face), "") << face;
    Choose("Crystallization");  // back on a bench that times itself, before it has started them
    world.RunFor(1);
    for (const char* face : {"ClockDisplay", "CrystalClockDisplay"}) EXPECT_EQ(TextOf(face), "") << face;
}

// The bench timers stand only on the benches that time themselves; on the others nothing of the
// bench stands over a timer (the rusting's "Prevent rusting" button stood over a corner of one, the
// magnesium's forceps over another, both blank).
TEST_F(ChangesLab, TheBenchTimersStandOnlyOnTheBenchesThatTimeThemselves) {
    struct Case {
        const char* experiment;
        bool timed;
        std::vector<const char*> buttons, parts;  // what the student sees of the bench, once it is out
    };
    const std::vector<Case> cases = {
        {"Breaking of eggs", true, {}, {}},
        {"Ice & Water", true, {}, {}},
        {"Crystallization", true, {}, {}},
        {"Burning of wood", true, {}, {}},
        {"Baking soda + Vinegar", false, {}, {"Spatula", "Test_Tube"}},
        {"Burning of Magnesium", false, {}, {"Forceps", "Litmus_Paper_Red"}},
        {"Prevention of rusting", false, {"OneYearLater", "PreventRust"}, {"MotorPart0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Choose(c.experiment);
        world.RunFor(1.5f);
        if (std::string(c.experiment) == "Prevention of rusting") {
            for (int i = 0; i < 4; ++i) ClickPart("Inspect" + std::to_string(i));
            PressInteractable("OneYearLater");
            world.Step();
            ASSERT_TRUE(Shown("PreventRust"));
        }
        for (const char* timer : {"Clock", "CrystalClock"}) EXPECT_EQ(Shown(timer), c.timed) << timer;
        on_screen::AtBothSizes(
            [&] {
                for (const char* timer : {"Clock", "CrystalClock"}) {
                    engine::GameObject* shown = Obj(timer);
                    if (!shown) continue;
                    const engine::Rect face = on_screen::Drawn(shown);
                    for (const char* b : c.buttons)
                        EXPECT_FALSE(on_screen::Laid(b).Overlaps(face)) << b << " stands over " << timer;
                    for (const char* p : c.parts)
                        EXPECT_FALSE(on_screen::Drawn(p).Overlaps(face)) << p << " stands over " << timer;
                }
            },
            [&] { world.RunFor(0.1f); });
    }
}

// From the top view the crystallization's tripod, with the dish heated on it, stands inside the window
// and clear of the view buttons and their caption (it stood at the window's right edge, under them).
TEST_F(ChangesLab, TheCrystallizationsHeatedDishStandsClearOfTheViewButtonsFromTheTop) {
    Choose("Crystallization");
    world.RunFor(1.2f);
    for (const char* part : {"MeasuringCylinder", "FilterPaper", "Splinter"}) {
        ClickPart(part);
        world.RunFor(1.5f);
    }
    ClickPart("DishPart");
    world.RunFor(1.5f);
    PressInteractable("TopViewButton");
    world.RunFor(2);
    on_screen::AtBothSizes(
        [&] {
            const float w = static_cast<float>(engine::Screen::width()),
                        h = static_cast<float>(engine::Screen::height());
            for (const char* part : {"CrystalTripod", "DishPart"}) {
                const engine::Rect drawn = on_screen::Drawn(part);
                EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.x + drawn.width <= w &&
                            drawn.y + drawn.height <= h)
                    << part << " cut at the window's edge: " << drawn.x << ", " << drawn.y << " ("
                    << drawn.width << " x " << drawn.height << ")";
                for (const char* b : {"FrontViewButton", "LeftViewButton", "RightViewButton", "TopViewButton",
                                      "CameraViewCaption"})
                    EXPECT_FALSE(on_screen::Laid(b).Overlaps(drawn)) << part << " under " << b;
            }
        },
        [&] { world.RunFor(0.1f); });
}

TEST_P(RunLab, RunsFromItsFirstClickToItsEnd) {
    const ExperimentRun& run = kRuns[GetParam()];
    EXPECT_FALSE(InferencePanelSeen()) << "an empty inference panel";
    Choose(run.experiment);
    ASSERT_TRUE(Shown("Controller/" + run.experiment));
    run.steps(*this);
    if (HasFatalFailure()) return;
    if (run.inference.empty()) { EXPECT_FALSE(InferencePanelSeen()) << "an empty inference panel"; }
    if (!run.inference.empty()) {
        ASSERT_TRUE(Until([] { return InferencePanelSetText::PanelUp(); }, 10)) << "no inference";
        EXPECT_EQ(TextOf("Canvas/InferencePanel/InferenceHeading"), run.inference);
        world.Step();
        EXPECT_TRUE(InferencePanelSeen());
        for (const char* start : {"EggStart", "IceStart", "CrystalStart", "WoodStart", "SodaStart",
                                  "MagnesiumStart", "RustStart"})
            EXPECT_FALSE(Shown(start)) << "\"Let us start\" beside the inference";
        world.RunFor(1);
        LowerPanel();
    }
    EXPECT_TRUE(Until(ResetHintShown, 15)) << "the reset hint never showed";
    // The reset hint's button restarts the experiment at its first step with a fresh apparatus.
    ExperimentObject* e = Obj("Controller/" + run.experiment)->GetComponent<ExperimentObject>();
    engine::Ref<engine::GameObject> before = e->childObject();
    PressInteractable("Canvas/ResetButton");
    world.Step();
    EXPECT_EQ(e->currentObjectIndex(), 0);
    EXPECT_FALSE(before) << "the old apparatus is gone";
    EXPECT_TRUE(e->childObject()) << "a fresh apparatus is up";
    EXPECT_FALSE(ResetHintShown());
}

INSTANTIATE_TEST_SUITE_P(Experiments, RunLab, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string n = kRuns[info.param].experiment;
                             std::string out;
                             for (char c : n)
                                 if (std::isalnum(static_cast<unsigned char>(c))) out += c;
                             return out;
                         });

}  // namespace

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

// A finished bench's inference does not follow the student to the next bench, nor to its own reset.
TEST_F(ChangesLab, AnInferenceStaysWithItsBench) {
    for (const char* next : {"Burning of Magnesium", "Baking soda + Vinegar"}) {
        Choose("Baking soda + Vinegar");
        ClickPart("Spatula");
        world.RunFor(1.2f);
        ClickPart("Test_Tube");
        ASSERT_TRUE(Until([] { return InferencePanelSetText::PanelUp(); }, 10));
        world.RunFor(1);
        if (std::string(next) == "Baking soda + Vinegar")
            PressInteractable("Canvas/ResetButton");
        else
            Choose(next);
        world.RunFor(1);
        EXPECT_FALSE(InferencePanelSetText::PanelUp()) << next;
        EXPECT_FALSE(InferencePanelSeen()) << next;
    }
}

}  // namespace

// What stands on the magnesium's bench stands on its table: the spirit lamp stood past the table's
// front edge, in the air in front of it, its foot drawn over the table's front face.
TEST_F(ChangesLab, TheMagnesiumsApparatusStandsOnTheTable) {
    Choose("Burning of Magnesium");
    world.RunFor(1.5f);
    const engine::Bounds table = BoxOf("Table");
    for (const char* part : {"SpiritLamp", "AshDish", "Litmus_Paper_Red"}) {
        SCOPED_TRACE(part);
        const engine::Bounds b = BoxOf(part);
        EXPECT_NEAR(b.min().y, table.max().y, 0.005f) << "not standing on the table's top";
        EXPECT_GE(b.min().z, table.min().z) << "past the table's front edge";
        EXPECT_LE(b.max().z, table.max().z) << "past the table's back edge";
        EXPECT_GE(b.min().x, table.min().x);
        EXPECT_LE(b.max().x, table.max().x);
    }
    // Brought onto the table, the lamp stands clear of the dish and the splint beside it.
    for (const char* other : {"AshDish", "Splinter"})
        EXPECT_FALSE(BoxOf("SpiritLamp").Intersects(BoxOf(other))) << "the lamp stands in " << other;
}

// Whatever stands on the table stands within its top, on every bench: the bench timers stood half
// off its left end and over its back edge.
TEST_F(ChangesLab, WhatStandsOnTheTableStandsWithinItsTop) {
    for (const char* experiment : {"Breaking of eggs", "Ice & Water", "Crystallization", "Burning of wood",
                                   "Baking soda + Vinegar", "Burning of Magnesium", "Prevention of rusting"}) {
        SCOPED_TRACE(experiment);
        Choose(experiment);
        world.RunFor(1.5f);
        engine::GameObject* tableObject = engine::GameObject::Find("Table");
        ASSERT_NE(tableObject, nullptr);
        const engine::Bounds table = BoxOf("Table");
        int standing = 0;
        engine::World::Current().ForEachObject([&](engine::GameObject* go) {
            auto* r = go->GetComponent<engine::Renderer>();
            if (go == tableObject || !r || !r->enabled() || !go->activeInHierarchy()) return;
            const engine::Bounds b = r->bounds();
            // Standing on the table: its foot at the top's height.
            if (std::abs(b.min().y - table.max().y) > 0.01f) return;
            ++standing;
            EXPECT_GE(b.min().x, table.min().x - 0.001f) << go->name << " past the table's left end";
            EXPECT_LE(b.max().x, table.max().x + 0.001f) << go->name << " past the table's right end";
            EXPECT_GE(b.min().z, table.min().z - 0.001f) << go->name << " past the table's front edge";
            EXPECT_LE(b.max().z, table.max().z + 0.001f) << go->name << " past the table's back edge";
        }, false);
        EXPECT_GT(standing, 0) << "nothing found standing on the table";
    }
}
