// The conduction tester on its own scene, headless at a fixed step: the bulb per solid block and the
// chart, the swap of blocks, the guidance steps once per reset, the result per liquid, the pour
// refused until the drain, the electrode and its indicators, the salt's brightening, the information
// table, the medium switch's reset, the guided tour's order, and the mended faults (a weak liquid's
// LED range never below none, a beaker poured again after the drain, the electrode's warning going
// with the pointer, a pour other than the first vinegar leaving the guidance on a step of its own).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/chemical_effect_current/Circuit.h"
#include "experiments/chemistry/chemical_effect_current/Frame.h"
#include "experiments/chemistry/chemical_effect_current/Liquids.h"
#include "experiments/chemistry/chemical_effect_current/Solids.h"
#include "experiments/chemistry/chemical_effect_current/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace ChemicalEffectCurrent;
namespace tk = engine::testkit;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/chemical_effect_current/scenes/ChemicalEffectCurrent.json";
const std::string kSolid = "SolidObject/";
const std::string kLiquid = "LiquidObject/";
const std::string kTable = "LiquidObject/IndicatorTable/";

struct ConductionTester : ::testing::Test {
    tk::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        if (tk::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            tk::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(1.2f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }

    static std::string Step() {
        int k = kit::GuidanceCounter();
        for (const char* name : {"CopperBlock", "SilverBlock", "PourVinegar", "LowerElectrode", "ChooseBulb",
                                 "DrainBeaker", "FreeTesting"})
            if (kit::StepIndex(name) == k) return name;
        return "#" + std::to_string(k);
    }
    void PressBlock(const std::string& name) {
        tk::PressPart(world, kSolid + name + "Block");
        world.RunFor(1.5f);
    }
    void Liquids() {
        tk::Click(world, "Canvas/LiquidButton");
        world.RunFor(1.2f);
    }
    // A beaker pressed and its pour played to the end (the centre beaker full).
    void Pour(const std::string& beaker) {
        tk::PressPart(world, kLiquid + beaker);
        world.RunFor(5.5f);
    }
    void LowerElectrode() {
        tk::PressPart(world, kLiquid + "ElectrodeCircuit/ElectrodeBar");
        world.RunFor(2.5f);
    }
    void Drain() {
        tk::Click(world, "Canvas/LiquidControls/TapButton");
        world.RunFor(1.5f);
    }
    static LiquidConductionOfElectricity* Centre() { return LiquidConductionOfElectricity::instance.get(); }
    static bool Clickable(const std::string& path) {
        GameObject* go = tk::Any(path);
        auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
        return c && c->enabled();
    }
    // An object by its path, or by its name once it has moved under another parent (an indicator
    // fixed to the electrode).
    static GameObject* At(const std::string& path) {
        if (GameObject* go = tk::Any(path)) return go;
        return tk::AnyNamed(path.substr(path.rfind('/') + 1));
    }
    static float Distance(const std::string& a, GameObject* b) {
        GameObject* go = At(a);
        if (!go || !b) {
            ADD_FAILURE() << "no " << a;
            return 1e9f;
        }
        return (go->transform()->position() - b->transform()->position()).magnitude();
    }
};

// Each block in the gap lights the bulb as its row says (silver brightest, iron dimmest) or leaves
// it dark, and its result stays on the chart after the next block has taken its place.
TEST_F(ConductionTester, EachBlockLightsTheBulbAsItConductsAndTheChartKeepsEveryResult) {
    struct Case {
        const char* block;
        bool lit;
        float range, intensity;
    } cases[] = {{"Copper", true, 1, 2},   {"Silver", true, 1.25f, 2.5f}, {"Iron", true, 0.75f, 1.5f},
                 {"Glass", false, 0, 0},   {"Wood", false, 0, 0},         {"Rubber", false, 0, 0}};
    auto* ui = UIManagerChemicalEffectCurrent::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->bulbMat);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        PressBlock(c.block);
        EXPECT_EQ(ui->bulbMat->IsKeywordEnabled("_EMISSION"), c.lit);
        EXPECT_EQ(tk::Shown(kSolid + "Bulb/HaloBulb"), c.lit);
        EXPECT_EQ(tk::Shown(kSolid + "Bulb/BulbGlow"), c.lit);
        if (c.lit) {
            EXPECT_FLOAT_EQ(tk::Any(kSolid + "Bulb/HaloBulb")->GetComponent<engine::Light>()->range, c.range);
            EXPECT_FLOAT_EQ(tk::Any(kSolid + "Bulb/BulbGlow")->GetComponent<engine::Light>()->intensity, c.intensity);
        }
        std::string chart = std::string("Canvas/ComparePanel/Chart") + c.block;
        EXPECT_TRUE(tk::Shown(chart + "Result"));
        EXPECT_FALSE(tk::Shown(chart + "Test"));
    }
    for (const Case& c : cases) EXPECT_TRUE(tk::Shown(std::string("Canvas/ComparePanel/Chart") + c.block + "Result"));
    // The wood lies at its own place in the gap.
    PressBlock("Wood");
    EXPECT_LT(Distance(kSolid + "WoodBlock", tk::Any(kSolid + "WoodSetPos")), 0.002f);
}

TEST_F(ConductionTester, TheBlockInTheGapStaysAndAnotherSendsItHome) {
    PressBlock("Copper");
    Vector3 at = tk::Any(kSolid + "CopperBlock")->transform()->position();
    PressBlock("Copper");
    EXPECT_LT((tk::Any(kSolid + "CopperBlock")->transform()->position() - at).magnitude(), 1e-4f);
    EXPECT_TRUE(ConductionOfElectricityC::instance->isCopper);
    PressBlock("Glass");
    EXPECT_LT(Distance(kSolid + "CopperBlock", tk::Any(kSolid + "CopperResetPos")), 0.002f);
    EXPECT_FALSE(ConductionOfElectricityC::instance->isCopper);
    EXPECT_TRUE(ConductionOfElectricityC::instance->isGlass);
    // The chart's Test button puts its block in as the press does.
    tk::Click(world, "Canvas/ComparePanel/ChartIronTest");
    world.RunFor(1.5f);
    EXPECT_TRUE(ConductionOfElectricityC::instance->isIron);
}

// Copper and silver move the guidance on once each until the reset; the reset restarts it at the
// liquids' first step when the student had got past it, else at the first step.
TEST_F(ConductionTester, TheBlocksStepsCountOncePerResetAndTheResetRestartsTheGuidance) {
    EXPECT_EQ(Step(), "CopperBlock");
    PressBlock("Copper");
    EXPECT_EQ(Step(), "SilverBlock");
    PressBlock("Silver");
    EXPECT_EQ(Step(), "PourVinegar");
    PressBlock("Copper");
    EXPECT_EQ(Step(), "PourVinegar") << "a second copper press before the reset reports nothing";
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_EQ(Step(), "PourVinegar") << "the solids done: the guidance restarts at the liquids";
    EXPECT_FALSE(CopperControllerCEffect::instance->isCopperContextualHelpHidden);

    kit::JumpToStep("ChooseBulb");
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_EQ(Step(), "ChooseBulb") << "the restart waits a second";
    world.RunFor(1);
    EXPECT_EQ(Step(), "PourVinegar") << "on the liquids' steps: the guidance restarts at their first";
    kit::JumpToStep("FreeTesting");
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_EQ(Step(), "PourVinegar") << "the free testing after the guided path: the liquids' first step";

    kit::JumpToStep("SilverBlock");
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_EQ(Step(), "CopperBlock");
    PressBlock("Copper");
    EXPECT_EQ(Step(), "SilverBlock") << "after the reset copper counts again";
}

// Each liquid shows its caption and result: both lights and the turning needle for a conductor,
// the LED alone for a weak one, nothing for distilled water; the dish of salt for those that do not
// conduct fully; the poured beaker locked until the drain, the others free.
TEST_F(ConductionTester, EachLiquidShowsItsResultAndLocksItsBeakerUntilTheDrain) {
    struct Case {
        const char* beaker;
        const char* caption;
        Conducts result;
        bool needleP;
        float cloudiness;
    } cases[] = {
        {"LemonJuice", "Lemon Juice", Conducts::Fully, false, 0},
        {"TapWater", "Tap Water", Conducts::Fully, false, 0},
        {"VegetableOil", "Vegetable Oil", Conducts::Weakly, false, 0},
        {"Milk", "Milk", Conducts::Fully, false, 1.5f},
        {"Vineager", "Vinegar", Conducts::Fully, false, 0},
        {"DistilledWater", "Distilled Water", Conducts::Not, true, 0.25f},
        {"SaltSolution", "Salt Solution", Conducts::Fully, false, 0},
        {"Sugar", "Sugar", Conducts::Weakly, true, 0.25f},
        {"Honey", "Honey", Conducts::Weakly, true, 0},
        {"Acid", "Hydrochloric Acid", Conducts::Fully, false, 0},
        {"Alcohol", "Alcohol", Conducts::Weakly, true, 0},
    };
    Liquids();
    LiquidConductionOfElectricity* l = Centre();
    ASSERT_NE(l, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaker);
        Pour(c.beaker);
        EXPECT_EQ(tk::TextOf("Canvas/LiquidControls/BeakerCaption/BeakerCaptionText"), c.caption);
        float ledR = l->ledLight->range, ledI = l->ledLight->intensity;
        float bulbR = l->bulbLight->range, bulbI = l->bulbLight->intensity;
        switch (c.result) {
            case Conducts::Fully:
                EXPECT_FLOAT_EQ(ledR, 0.17f);
                EXPECT_FLOAT_EQ(ledI, 14);
                EXPECT_FLOAT_EQ(bulbR, 0.25f);
                EXPECT_FLOAT_EQ(bulbI, 20);
                break;
            case Conducts::Weakly:
                EXPECT_GE(ledR, 0) << "a light's range is never below none";
                EXPECT_FLOAT_EQ(ledI, 9);
                EXPECT_FLOAT_EQ(bulbR, 0);
                EXPECT_FLOAT_EQ(bulbI, 0);
                break;
            case Conducts::Not:
                EXPECT_FLOAT_EQ(ledI, 0);
                EXPECT_FLOAT_EQ(bulbI, 0);
                break;
        }
        EXPECT_EQ(kit::Shown(l->ledGlowObject), c.result != Conducts::Not);
        EXPECT_EQ(kit::Shown(l->bulbGlowObject), c.result == Conducts::Fully);
        EXPECT_EQ(At("CompassLookNeedle")->activeSelf(),
                  c.result == Conducts::Fully);
        EXPECT_EQ(kit::Shown(l->saltPlate), c.result != Conducts::Fully);
        EXPECT_EQ(kit::Shown(l->mCompassNeedleP), c.needleP);
        EXPECT_FLOAT_EQ(l->clearFluid->floats["_Cloudiness"], c.cloudiness);
        EXPECT_FALSE(Clickable(kLiquid + c.beaker)) << "its own beaker waits for the drain";
        EXPECT_TRUE(Clickable(kLiquid + std::string(c.beaker == std::string("Alcohol") ? "Acid" : "Alcohol")));
        // A second pour before the drain is refused.
        tk::PressPart(world, kLiquid + std::string(c.beaker == std::string("Honey") ? "Milk" : "Honey"));
        world.RunFor(1);
        EXPECT_EQ(tk::TextOf("Canvas/LiquidControls/BeakerCaption/BeakerCaptionText"), c.caption);
        EXPECT_TRUE(tk::Shown("Canvas/LiquidControls/BeakerCaption"))
            << "the caption's card names the liquid";
        Drain();
        EXPECT_FALSE(l->isWaterRemove);
        EXPECT_EQ(tk::TextOf("Canvas/LiquidControls/BeakerCaption/BeakerCaptionText"), " ");
        EXPECT_FALSE(tk::Shown("Canvas/LiquidControls/BeakerCaption"))
            << "no blank card over the drained bench";
    }
}

// A name printed on its card as the front view shows it: its line's height (as the window draws a 3D
// text: its local up, a tenth of its characterSize x fontSize, on the screen), its letters, and how
// far its card reaches across and up the screen.
struct NameOnCard {
    std::string text;
    float line = 0, cardWide = 0, cardHigh = 0;
};
NameOnCard MeasureName(const std::string& path) {
    const engine::Camera* eye = engine::Camera::main();
    // The name's holder turns it to the view; the words lean back on it with their card.
    GameObject* holder = tk::Obj(path);
    auto* mesh = holder ? holder->GetComponentInChildren<engine::TextMesh>() : nullptr;
    GameObject* name = mesh ? mesh->gameObject() : nullptr;
    GameObject* card = name ? kit::BelowIfAny(name, holder->name + "Card") : nullptr;
    EXPECT_TRUE(eye && name && card) << path;
    if (!eye || !name || !card) return {};
    EXPECT_NE(mesh, nullptr) << path;
    if (!mesh) return {};
    auto seen = [&](const GameObject* go, Vector3 local) {
        const Vector3 p = eye->WorldToScreenPoint(go->transform()->TransformPoint(local));
        return engine::Vector2{p.x, p.y};
    };
    const engine::Vector2 at = seen(name, {0, 0, 0}),
                          up = seen(name, {0, mesh->characterSize * mesh->fontSize / 10, 0});
    return {mesh->text, std::hypot(up.x - at.x, up.y - at.y),
            seen(card, {0.5f, 0, 0}).x - seen(card, {-0.5f, 0, 0}).x,
            std::abs(seen(card, {0, 0.5f, 0}).y - seen(card, {0, -0.5f, 0}).y)};
}

// Each beaker's name on its card, as the front view shows the liquids: a line of at least 18 px at
// 768 high (letters of 13 px), and the whole name inside its card's width (the window's font draws
// a letter about half a line wide; its widest names come to 0.52).
TEST_F(ConductionTester, EachBeakersNameCanBeReadAndFitsItsCard) {
    Liquids();
    const engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    for (const char* beaker : {"LemonJuice", "TapWater", "VegetableOil", "Milk", "Vineager", "DistilledWater",
                               "SaltSolution", "Sugar", "Honey", "Acid", "Alcohol"}) {
        SCOPED_TRACE(beaker);
        const NameOnCard name = MeasureName(kLiquid + beaker + "Name");
        EXPECT_GE(name.line * 768 / eye->pixelHeight(), 18)
            << "a line of " << name.line << " px of " << eye->pixelHeight();
        EXPECT_LE(0.52f * name.line * name.text.size(), name.cardWide)
            << "\"" << name.text << "\" in a line of " << name.line << " px on a card " << name.cardWide
            << " px wide";
    }
}

// Each block's name stands on its card with a margin round it, as the bench opens: half a line of card
// either side of its letters (each about half a line wide) and a quarter of a line above and below
// its line (the cards were a line's width short of that and lower than a line, the names filling
// them to their edges).
TEST_F(ConductionTester, EachBlocksNameHasAMarginRoundItOnItsCard) {
    for (const char* block : {"Copper", "Silver", "Iron", "Glass", "Wood", "Rubber"}) {
        SCOPED_TRACE(block);
        const NameOnCard name = MeasureName(kSolid + block + "Name");
        EXPECT_GE(name.cardWide, 0.5f * name.line * name.text.size() + name.line)
            << "\"" << name.text << "\" in a line of " << name.line << " px";
        EXPECT_GE(name.cardHigh, 1.5f * name.line) << "a line of " << name.line << " px";
    }
}

// Every name on the two benches, from each of the views the student picks, is turned about its upright
// square to the camera's line of sight, its card above the table and leaning back, so that it reads
// from the top too. Facing the front only, from the side views each card of a row hid the end of the
// next one's word ("Vine", "Mil", "opp").
TEST_F(ConductionTester, EachNameTurnsToEveryViewAboveTheTable) {
    const float tableTop = tk::Obj("Room/Table")->GetComponent<engine::Renderer>()->bounds().max().y;
    for (const std::string& bench : {kSolid, kLiquid}) {
        if (bench == kLiquid) Liquids();
        for (const char* view : {"Left", "Right", "Front", "Top"}) {
            tk::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            world.RunFor(2);
            const engine::Transform* eye = engine::Camera::main()->transform();
            Vector3 sight = eye->forward();
            sight.y = 0;
            const bool fromAbove = sight.magnitude() < 0.05f;
            sight = sight.normalized();
            int names = 0;
            for (auto* mesh : tk::Obj(bench.substr(0, bench.size() - 1))->GetComponentsInChildren<engine::TextMesh>()) {
                GameObject* words = mesh->gameObject();
                engine::Transform* up = words->transform()->parent();
                GameObject* holder = up ? up->gameObject() : nullptr;
                GameObject* card = holder ? kit::BelowIfAny(words, holder->name + "Card") : nullptr;
                if (!card) continue;
                ++names;
                SCOPED_TRACE(bench + view + ": " + holder->name);
                if (!fromAbove)
                    EXPECT_GT(Vector3::Dot(holder->transform()->forward(), sight), 0.98f) << "turned to the camera";
                // Its face toward the camera: the words are read the right way round, never edge on.
                const Vector3 toWords = (words->transform()->position() - eye->position()).normalized();
                EXPECT_GT(Vector3::Dot(words->transform()->forward(), toWords), 0.4f) << "read, not edge on";
                EXPECT_GE(card->GetComponent<engine::Renderer>()->bounds().min().y, tableTop - 0.005f)
                    << "its card on the table (its thickness at most below), not sunk into it";
            }
            EXPECT_GE(names, 6) << bench << view;
        }
    }
}

// Pouring a beaker a second time after its drain plays its pour again (the pour's flag is cleared
// at its end, so the next press starts it afresh).
TEST_F(ConductionTester, ABeakerDrainedPoursAgain) {
    Liquids();
    Pour("TapWater");
    Drain();
    Pour("Acid");  // another liquid frees the tap water's beaker
    Drain();
    Pour("TapWater");
    EXPECT_EQ(tk::TextOf("Canvas/LiquidControls/BeakerCaption/BeakerCaptionText"), "Tap Water");
    EXPECT_TRUE(Centre()->isElectrodeReady);
}

// Each beaker pours into the centre beaker clear of the electrodes hanging over it, from its lift to
// its return, and its liquid still fills the centre beaker: tipped in the electrodes' plane, the
// beaker closed round the left electrode.
TEST_F(ConductionTester, EachBeakerPoursClearOfTheElectrodes) {
    Liquids();
    const std::vector<engine::Bounds> rods = {
        tk::Obj(kLiquid + "ElectrodeCircuit/ElectrodeLeft")->GetComponent<engine::Renderer>()->bounds(),
        tk::Obj(kLiquid + "ElectrodeCircuit/ElectrodeRight")->GetComponent<engine::Renderer>()->bounds()};
    for (const char* beaker : {"LemonJuice", "TapWater", "VegetableOil", "Milk", "Vineager", "DistilledWater",
                               "SaltSolution", "Sugar", "Honey", "Acid", "Alcohol"}) {
        SCOPED_TRACE(beaker);
        const std::string glass = kLiquid + beaker + "/" + beaker + "Glass";
        ASSERT_NE(tk::Obj(glass), nullptr);
        tk::PressPart(world, kLiquid + beaker);
        int through = 0;
        for (float t = 0; t < 5.5f; t += 0.05f) {
            world.RunFor(0.05f);
            const engine::Bounds b = tk::Obj(glass)->GetComponent<engine::Renderer>()->bounds();
            for (const engine::Bounds& rod : rods) through += b.Intersects(rod);
        }
        EXPECT_EQ(through, 0) << "frames with the beaker through an electrode";
        EXPECT_TRUE(Centre()->isElectrodeReady) << "the pour filled the centre beaker";
        Drain();
    }
}

// The tap opens once the centre beaker holds a liquid, and with it the message to drain.
TEST_F(ConductionTester, TheTapWaitsForALiquidAndTheDrainEmptiesTheBeaker) {
    Liquids();
    auto* tap = tk::Any("Canvas/LiquidControls/TapButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(tap->interactable);
    EXPECT_FALSE(tk::Shown("Canvas/LiquidControls/DrainMessage"));
    Pour("Milk");
    EXPECT_TRUE(tap->interactable);
    EXPECT_TRUE(tk::Shown("Canvas/LiquidControls/DrainMessage"));
    EXPECT_EQ(Step(), "FreeTesting");
    Drain();
    EXPECT_FALSE(tap->interactable);
    EXPECT_FALSE(tk::Shown("Canvas/LiquidControls/DrainMessage"));
    EXPECT_LT(tk::Any(kLiquid + "CenterBeaker/CenterWater")->transform()->localPosition.y,
              LiquidConductionOfElectricity::kDrainLevel);
}

// Vinegar first moves the guidance on; any other pour (or vinegar again) leaves the guided path for
// its free-testing step, where the electrode, bulb and drain steps do not pull it back.
TEST_F(ConductionTester, OnlyTheFirstVinegarPourMovesTheGuidanceOnAnyOtherLeavesItFree) {
    kit::JumpToStep("PourVinegar");
    Liquids();
    Pour("Vineager");
    EXPECT_EQ(Step(), "LowerElectrode");
    LowerElectrode();
    EXPECT_EQ(Step(), "ChooseBulb");
    tk::PressPart(world, kTable + "TesterBulb");
    world.RunFor(1);
    EXPECT_EQ(Step(), "DrainBeaker");
    Drain();
    EXPECT_EQ(Step(), "FreeTesting");
    Pour("Vineager");
    EXPECT_EQ(Step(), "FreeTesting") << "vinegar a second time";
    LowerElectrode();
    EXPECT_EQ(Step(), "FreeTesting");
    Drain();
    EXPECT_EQ(Step(), "FreeTesting");
}

// Liquids opened with the solids' steps undone: the side hint follows the bench opened, to its
// first step, and the student's vinegar pour moves it on from there.
TEST_F(ConductionTester, OpeningLiquidsBringsTheLiquidsHint) {
    for (bool copperDone : {false, true}) {
        SCOPED_TRACE(copperDone ? "after the copper block" : "from the start");
        tk::Click(world, "Canvas/SolidButton");
        kit::JumpToStep("CopperBlock");
        world.RunFor(1.2f);
        if (copperDone) PressBlock("Copper");
        Liquids();
        EXPECT_EQ(Step(), "PourVinegar");
        world.RunFor(5.5f);
        const std::string hint = tk::ShownTextOf("SideHintText");
        EXPECT_EQ(hint.find("copper"), std::string::npos) << hint;
        EXPECT_EQ(hint.find("silver"), std::string::npos) << hint;
        EXPECT_NE(hint.find("vinegar"), std::string::npos) << hint;
        Pour("Vineager");
        EXPECT_EQ(Step(), "LowerElectrode");
        Drain();
    }
}

// Back on the solids from the liquids' first step, the hint follows the tab again: a block left
// untested is asked for (the liquids' hint stayed over the blocks); once both are done, the vinegar
// step stands, since it says to choose Liquids.
TEST_F(ConductionTester, GoingBackToSolidsBringsTheSolidsHintBack) {
    struct Case {
        std::vector<const char*> tested;
        const char* step;
        const char* hintSays;
    } cases[] = {{{}, "CopperBlock", "copper"},
                 {{"Copper"}, "SilverBlock", "silver"},
                 {{"Copper", "Silver"}, "PourVinegar", "Choose Liquids"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        tk::Click(world, "Canvas/SolidButton");
        kit::JumpToStep("CopperBlock");
        world.RunFor(1.2f);
        for (const char* block : c.tested) PressBlock(block);
        Liquids();
        ASSERT_EQ(Step(), "PourVinegar");
        tk::Click(world, "Canvas/SolidButton");
        world.RunFor(5.5f);
        EXPECT_EQ(Step(), c.step);
        const std::string hint = tk::ShownTextOf("SideHintText");
        EXPECT_NE(hint.find(c.hintSays), std::string::npos) << hint;
        // The solids asked for again, the first one tested moves the guidance on as before.
        if (c.tested.empty()) {
            PressBlock("Copper");
            EXPECT_EQ(Step(), "SilverBlock");
        }
    }
}

// The electrodes go down only once a pour has reached them; until then the press does nothing and
// the warning says why. In the liquid the circuit glows half a second after they touch it, and the
// chosen compass's needle turns.
TEST_F(ConductionTester, TheElectrodesWaitForAPourThenLightTheCircuitAndTurnTheNeedle) {
    Liquids();
    LiquidCkt* ckt = LiquidCkt::instance.get();
    ASSERT_NE(ckt, nullptr);
    LowerElectrode();
    EXPECT_FALSE(ckt->isCktSet);
    EXPECT_FALSE(Centre()->isElectrodeInBeaker);
    tk::PressPart(world, kTable + "MagneticCompass");
    world.RunFor(1.2f);
    Pour("SaltSolution");
    LowerElectrode();
    EXPECT_TRUE(ckt->isCktSet);
    EXPECT_TRUE(Centre()->isElectrodeInBeaker);
    EXPECT_TRUE(kit::Shown(Centre()->cktGlow));
    // The compass, fixed to the electrode, now stands by the beaker and its needle turns to -44.
    EXPECT_LT(Distance(kTable + "MagneticCompass", tk::Any(kTable + "CompassSetPosB")), 0.002f);
    world.RunFor(15);
    float yaw = At("CompassLookNeedle")->transform()->localEulerAngles().y;
    EXPECT_NEAR(std::fmod(yaw + 360, 360), 316, 0.5f);
    Drain();
    EXPECT_FALSE(ckt->isCktSet);
    EXPECT_FALSE(kit::Shown(Centre()->cktGlow));
    EXPECT_TRUE(Clickable(kLiquid + "ElectrodeCircuit")) << "the electrode can be lowered again";
    EXPECT_LT(Distance(kTable + "MagneticCompass", tk::Any(kLiquid + "ElectrodeCircuit/CompassSetPos")), 0.002f)
        << "drained, the compass goes back onto the raised electrode";
}

// One indicator at a time: choosing another sends the chosen one back to the table; the bulb
// reports its step at each choice; each shows only while it is chosen.
TEST_F(ConductionTester, OneIndicatorAtATimeEachShowingOnlyWhileChosen) {
    Liquids();
    tk::PressPart(world, kTable + "LED");
    world.RunFor(1.2f);
    EXPECT_TRUE(LEDSelected::instance->chosen_);
    EXPECT_LT(Distance(kTable + "LED", tk::Any(kLiquid + "ElectrodeCircuit/LEDSetPos")), 0.002f);
    EXPECT_TRUE(kit::Shown(Centre()->ledGlow));
    kit::JumpToStep("ChooseBulb");
    tk::PressPart(world, kTable + "TesterBulb");
    world.RunFor(1.2f);
    EXPECT_EQ(Step(), "DrainBeaker");
    EXPECT_FALSE(LEDSelected::instance->chosen_);
    EXPECT_FALSE(kit::Shown(Centre()->ledGlow));
    EXPECT_TRUE(kit::Shown(Centre()->bulbGlow));
    EXPECT_LT(Distance(kTable + "LED", tk::Any(kTable + "LEDResetPos")), 0.002f);
    EXPECT_EQ(tk::Any(kTable + "LED")->transform()->parent()->gameObject()->name, "IndicatorTable");
}

// Salt in distilled water: 2.5 s after it falls in the glows come and the needle starts turning;
// the lights brighten frame by frame until the LED's range passes its full value.
TEST_F(ConductionTester, SaltInDistilledWaterBrightensTheLightsStepByStep) {
    Liquids();
    tk::PressPart(world, kTable + "TesterBulb");
    world.RunFor(1.2f);
    Pour("DistilledWater");
    LiquidConductionOfElectricity* l = Centre();
    EXPECT_FALSE(kit::Shown(l->bulbGlowObject));
    tk::PressPart(world, kLiquid + "Spoon");
    EXPECT_FALSE(SpoonPickUpAddDrop::instance->isSaltAdded) << "the spoon waits for the electrodes";
    LowerElectrode();
    tk::PressPart(world, kLiquid + "Spoon");
    ASSERT_TRUE(world.RunUntil([] { return SpoonPickUpAddDrop::instance->isSaltAdded; }, 8));
    EXPECT_TRUE(kit::Shown(l->bulbGlowObject));
    EXPECT_TRUE(kit::Shown(l->ledGlowObject));
    float r0 = l->ledLight->range;
    world.Step();
    EXPECT_NEAR(l->ledLight->range - r0, 0.0007f, 1e-5f);
    ASSERT_TRUE(world.RunUntil([] { return !SpoonPickUpAddDrop::instance->isSaltAdded; }, 10));
    EXPECT_GT(l->ledLight->range, LiquidConductionOfElectricity::_ledRValue);
    EXPECT_GT(l->bulbLight->range, 0.17f);
    // The spoon ignores a press once the salt is in.
    tk::PressPart(world, kLiquid + "Spoon");
    EXPECT_FALSE(SpoonPickUpAddDrop::instance->spoonAnim->GetBool("IsSpoonTrig") &&
                 SpoonPickUpAddDrop::instance->isSaltAdded);
    Drain();
    EXPECT_EQ(SpoonPickUpAddDrop::instance->naClSubstance->transform()->parent()->gameObject()->name, "Spoon");
}

// The information table drains the beaker and holds every beaker until it is closed.
TEST_F(ConductionTester, TheInformationTableDrainsTheBeakerAndBlocksPouringUntilClosed) {
    Liquids();
    Pour("Honey");
    tk::Click(world, "Canvas/LiquidControls/InfoButton");
    world.RunFor(1.5f);
    EXPECT_TRUE(tk::Shown("Canvas/InfoTable"));
    EXPECT_FALSE(Centre()->isWaterRemove);
    EXPECT_FALSE(Clickable(kLiquid + "Milk"));
    tk::Click(world, "Canvas/InfoTable/InfoClose");
    EXPECT_FALSE(tk::Shown("Canvas/InfoTable"));
    EXPECT_TRUE(Clickable(kLiquid + "Milk"));
}

// Leaving the liquids for the solids drains the beaker, sends the indicator home and reports the
// drain; choosing the medium shown resets it.
TEST_F(ConductionTester, SwitchingMediumResetsTheBenchLeft) {
    Liquids();
    tk::PressPart(world, kTable + "LED");
    world.RunFor(1.2f);
    Pour("Vineager");
    LowerElectrode();
    kit::JumpToStep("DrainBeaker");
    tk::Click(world, "Canvas/SolidButton");
    world.RunFor(1.5f);
    EXPECT_EQ(Step(), "FreeTesting") << "the drain inside the reset reports its step";
    EXPECT_FALSE(Centre()->isWaterRemove);
    EXPECT_FALSE(LEDSelected::instance->chosen_);
    EXPECT_TRUE(tk::Shown("SolidObject"));
    EXPECT_FALSE(tk::Shown("LiquidObject"));
    PressBlock("Silver");
    tk::Click(world, "Canvas/SolidButton");
    world.RunFor(1.5f);
    EXPECT_LT(Distance(kSolid + "SilverBlock", tk::Any(kSolid + "SilverResetPos")), 0.002f);
}

// The electrode's panels go with the pointer, the warning too.
TEST_F(ConductionTester, TheElectrodesPanelsLeaveWithThePointer) {
    Liquids();
    GameObject* bar = tk::Any(kLiquid + "ElectrodeCircuit/ElectrodeBar");
    engine::Camera* cam = engine::Camera::main();
    Vector3 p = cam->WorldToScreenPoint(bar->transform()->position());
    engine::HeadlessInput::MoveMouse({p.x, p.y});
    world.RunFor(0.2f);
    EXPECT_TRUE(tk::Shown("Canvas/ElectrodeWarning"));
    EXPECT_TRUE(tk::Shown("Canvas/ElectrodeInfo"));
    engine::HeadlessInput::MoveMouse({5, 5});
    world.RunFor(0.2f);
    EXPECT_FALSE(tk::Shown("Canvas/ElectrodeWarning"));
    EXPECT_FALSE(tk::Shown("Canvas/ElectrodeInfo"));
}

// The tour: one hint at a time, each completed by the control it names, from the camera lesson
// through the solids and the liquids to its last hint.
TEST_F(ConductionTester, TheTourLeadsOneControlAtATimeToItsEnd) {
    auto* tour = InstructionDataScriptCurrentEffects::instance.get();
    ASSERT_NE(tour, nullptr);
    auto hint = [](const char* name) { return tk::Shown(std::string("Canvas/") + name); };
    tk::Click(world, "Canvas/TourButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(tour->isInstructionClick);
    ASSERT_TRUE(tour->instructionModeProfile);
    EXPECT_EQ(tk::Any("PostFX")->GetComponent<engine::PostProcessVolume>()->profile(), tour->instructionModeProfile)
        << "the tour's look is on";
    EXPECT_FALSE(tk::Any("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Clickable(kSolid + "CopperBlock"));
    tk::Click(world, "Canvas/Objective/ObjectiveNext");
    EXPECT_TRUE(hint("camZoomInOutI"));
    engine::HeadlessInput::MoveMouse({960, 600});
    engine::HeadlessInput::Scroll(1);
    world.RunFor(0.2f);
    EXPECT_TRUE(hint("camOrbitI"));
    EXPECT_FALSE(hint("camZoomInOutI"));
    engine::HeadlessInput::Drag({900, 600}, {1000, 620}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.RunFor(1.2f);
    EXPECT_TRUE(hint("copperClickI"));
    EXPECT_TRUE(Clickable(kSolid + "CopperBlock"));
    for (const char* block : {"Copper", "Silver", "Iron", "Glass", "Wood"}) {
        SCOPED_TRACE(block);
        PressBlock(block);
        EXPECT_TRUE(hint("observeBulbBI"));
        tk::Click(world, "Canvas/observeBulbBI/observeBulbBIButton");
        EXPECT_FALSE(hint("observeBulbBI"));
    }
    EXPECT_FALSE(Clickable(kSolid + "GlassBlock")) << "each press locks the block before it";
    PressBlock("Rubber");
    tk::Click(world, "Canvas/observeChartI/observeChartIButton");
    EXPECT_TRUE(hint("resetClickI"));
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_TRUE(hint("liquidClickI"));
    // The reset's guidance restart a second later takes the free guidance to the liquids' first step
    // (the solids are done), as the tour's next hint does, without its card.
    EXPECT_EQ(Step(), "PourVinegar");
    EXPECT_FALSE(tk::Shown("ContextualHelp/SideHint/SideHintBox")) << "one card at a time: the tour's";
    Liquids();
    EXPECT_TRUE(hint("lemonJuiceI"));
    EXPECT_FALSE(Clickable(kLiquid + "TapWater")) << "only the lemon juice can be poured";
    Pour("LemonJuice");
    EXPECT_TRUE(hint("ledClickI"));
    tk::PressPart(world, kTable + "LED");
    world.RunFor(3.5f);
    EXPECT_TRUE(hint("electrodeI"));
    LowerElectrode();
    EXPECT_TRUE(hint("drainClickI"));
    Drain();
    EXPECT_TRUE(hint("oilBeakerI"));
    EXPECT_TRUE(Clickable(kLiquid + "VegetableOil"));
    Pour("VegetableOil");
    EXPECT_TRUE(hint("bulbSelectedI"));
    tk::PressPart(world, kTable + "TesterBulb");
    world.RunFor(3.5f);
    EXPECT_TRUE(hint("electrodeI"));
    LowerElectrode();
    EXPECT_TRUE(hint("spoonClickI"));
    tk::PressPart(world, kLiquid + "Spoon");
    ASSERT_TRUE(world.RunUntil([&] { return hint("observeEffectI"); }, 8));
    tk::Click(world, "Canvas/observeEffectI/observeEffectIButton");
    EXPECT_TRUE(hint("mCompassSelectedI"));
    tk::PressPart(world, kTable + "MagneticCompass");
    world.RunFor(1.5f);
    EXPECT_TRUE(hint("obserMCompassEI"));
    tk::Click(world, "Canvas/obserMCompassEI/obserMCompassEIButton");
    EXPECT_TRUE(hint("infoClickI"));
    tk::Click(world, "Canvas/LiquidControls/InfoButton");
    EXPECT_TRUE(hint("infoExitI"));
    tk::Click(world, "Canvas/InfoTable/InfoClose");
    EXPECT_TRUE(hint("instructionDoneI"));
}

}  // namespace
