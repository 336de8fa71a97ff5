// The nutrition-in-animals lab, headless from its own scene: the tabs and the activity each opens,
// and the iodine test clicked as a student clicks it (the blinking step, the hand-overs, the
// dropper's level sequence, the result and the close-up, the reset).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "experiments/biology/nutrients_animal/Digestion.h"
#include "experiments/biology/nutrients_animal/Frame.h"
#include "experiments/biology/nutrients_animal/Indicator.h"
#include "experiments/biology/nutrients_animal/Iodine.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace NutrientsAnimal;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/nutrients_animal/scenes/NutrientsAnimal.json";
const std::string kBench = "Activities/IodineTest/IodineBench/";

bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

struct NutritionLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    void OpenIodine() {
        Click("TabCanvas/IodineTest");
        Run(0.1f);
    }
    template <class T>
    T* Step(const std::string& name) {
        GameObject* go = Any(kBench + name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    Highliter* Beaker() { return Step<Highliter>("RiceBeaker"); }
    Highliter* Iodine() { return Step<Highliter>("IodineBottle"); }
    TestTubeHighlight* Tube() { return Step<TestTubeHighlight>("TestTube"); }
    int Con(const std::string& name) {
        return Any(kBench + name)->GetComponent<engine::Animator>()->GetInteger("con");
    }
    engine::Color Colour(BlinkingPart* p) { return p->rendererd->material()->color(); }
    // Whether the part's colour turns cyan within one blink cycle.
    bool BlinksWithin(BlinkingPart* p, float seconds = 0.7f) {
        return world.RunUntil([&] { return Same(Colour(p), kCyan); }, seconds);
    }
    void PressBeakerThenIodine() {
        PressPart(kBench + "RiceBeaker");
        Run(Beaker()->TimeBetweenTwoAnimations + 0.2f);
        PressPart(kBench + "IodineBottle");
    }
};

// ---- the tabs ------------------------------------------------------------------------------------

TEST_F(NutritionLab, EachTabGreysItselfAndOpensItsActivity) {
    auto* select = Obj("TabBar")->GetComponent<ButtonSelect>();
    ASSERT_NE(select, nullptr);
    std::vector<std::string> tabs;
    for (auto& image : select->Button) tabs.push_back(image->gameObject()->name);
    ASSERT_GE(tabs.size(), 2u);
    const engine::Color start = select->Unselected;
    for (size_t k = 0; k < tabs.size(); ++k) {
        SCOPED_TRACE(tabs[k]);
        Click("TabCanvas/" + tabs[k]);
        for (size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_TRUE(Same(select->Button[i]->color, i == k ? select->Selected : start)) << tabs[i];
            EXPECT_EQ(Shown("Activities/" + tabs[i]), i == k) << "every tab opens the activity of its name";
        }
        EXPECT_FALSE(Shown("Activities/Welcome"));
    }
}

TEST_F(NutritionLab, ATabNumberPastTheRowLeavesEveryTabUnselected) {
    auto* select = Obj("TabBar")->GetComponent<ButtonSelect>();
    select->SelectButton(1);
    select->SelectButton(7);
    for (auto& image : select->Button) EXPECT_TRUE(Same(image->color, select->Unselected));
}

// ---- the frame's helpers, on objects of the lab's world ------------------------------------------

TEST_F(NutritionLab, APanelWithNoSpeedStaysWhileOnExitJumpsItBack) {
    GameObject* go = GameObject::Create("SlidingPanel");
    auto* panel = go->AddComponent<CenterMoveUI>();
    go->transform()->SetPosition({5, 0, 0});
    panel->targetEnd = {0, 0, 0};
    panel->targetStart = {9, 0, 0};
    panel->speed = 0;
    Run(1);
    EXPECT_NEAR(go->transform()->position().x, 5, 1e-4f) << "no speed, no move toward its end";
    panel->OnExit();
    EXPECT_NEAR(go->transform()->position().x, 9, 1e-4f)
        << "the default exit speed reaches the start at once";
    panel->speed = 2;
    Run(1);
    EXPECT_NEAR(go->transform()->position().x, 7, 0.1f);
}

TEST_F(NutritionLab, ALabelAlreadyFacingAwayFromTheCameraKeepsItsTurn) {
    GameObject* cam = GameObject::Create("LabelCamera");
    GameObject* facing = GameObject::Create("FacingLabel");
    GameObject* turned = GameObject::Create("TurnedLabel");
    facing->transform()->SetPosition({0, 0, 2});  // straight ahead of the camera: it looks along +z
    turned->transform()->SetPosition({0, 0, 2});
    turned->transform()->SetEulerAngles({0, 90, 0});
    auto* look = cam->AddComponent<LabelsLookCamera>();
    look->target = engine::Ref<engine::Transform>(cam->transform());
    look->allLbls = {engine::Ref<engine::Transform>(facing->transform()),
                     engine::Ref<engine::Transform>(turned->transform())};
    Run(0.5f);
    EXPECT_LT(engine::Quaternion::Angle(facing->transform()->rotation(), engine::Quaternion::identity()),
              0.01f);
    const float left =
        engine::Quaternion::Angle(turned->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_LT(left, 89.f) << "a turned label comes round toward facing away";
    EXPECT_GT(left, 1.f) << "part of the way a step, not at once";
}

// ---- the iodine test -----------------------------------------------------------------------------

TEST_F(NutritionLab, OnlyTheBeakerWaitsAtTheStart) {
    OpenIodine();
    EXPECT_TRUE(Beaker()->enabled());
    EXPECT_TRUE(BlinksWithin(Beaker()));
    EXPECT_FALSE(Iodine()->enabled());
    EXPECT_FALSE(Tube()->enabled());
    // The iodine and the tube, clicked first, do nothing: their colliders are off.
    PressPart(kBench + "IodineBottle");
    PressPart(kBench + "TestTube");
    EXPECT_EQ(Iodine()->n, 0);
    EXPECT_EQ(Tube()->n, 0);
    EXPECT_NE(Con("TestTube"), 2);
}

TEST_F(NutritionLab, TheChainRunsFromRiceWaterToTheStarchResult) {
    OpenIodine();
    PressPart(kBench + "RiceBeaker");
    EXPECT_EQ(Con("RiceBeaker"), 1);
    EXPECT_EQ(Con("TestTube"), 1);
    EXPECT_EQ(Beaker()->ColorDecider, 1);
    EXPECT_TRUE(Any(kBench + "Dropper")->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(Iodine()->enabled()) << "the hand-over waits for the pour";
    Run(Beaker()->TimeBetweenTwoAnimations + 0.1f);
    EXPECT_FALSE(Beaker()->enabled());
    EXPECT_FALSE(Any(kBench + "RiceBeaker")->GetComponent<engine::Collider>()->enabled());
    ASSERT_TRUE(Iodine()->enabled());
    EXPECT_TRUE(BlinksWithin(Iodine()));

    PressPart(kBench + "IodineBottle");
    EXPECT_EQ(Con("Dropper"), 3);
    EXPECT_EQ(Con("TestTube"), 2);
    Run(Iodine()->TimeBetweenTwoAnimations + 0.1f);
    ASSERT_TRUE(Tube()->enabled());
    EXPECT_TRUE(BlinksWithin(Tube()));
    EXPECT_TRUE(Shown(kBench + "TestTube/BlueBlack"));

    PressPart(kBench + "TestTube");
    EXPECT_TRUE(Shown("Activities/IodineTest/IodineCanvas/StarchResult"));
    EXPECT_TRUE(world.RunUntil([] { return Shown("Activities/IodineTest/CloseCamera"); }, 0.7f))
        << "the close-up comes within one blink cycle";
    EXPECT_FALSE(Shown("Activities/IodineTest/BenchCamera"));
    EXPECT_FALSE(Tube()->enabled());
    // The pointer leaving the finished tube (the close-up moved the view) starts no blinking.
    Tube()->OnMouseExit();
    Run(0.7f);
    EXPECT_FALSE(Tube()->Blinking());
    EXPECT_TRUE(Same(Colour(Tube()), Tube()->startcolor));
}

// The rice water poured into the tube leaves the beaker: its level goes down while it is tipped, its
// foot stays on the beaker's floor, and Reset fills it again (it once poured and stayed full).
// The beaker tipped over the tube visibly pours: the rice water runs from its lowest lip straight
// down into the tube's mouth while it is held there, then stops. Its lip stood 8 cm past the tube,
// nothing running out, while the tube filled. Reset mid-pour stands it upright at its place.
TEST_F(NutritionLab, TheRiceWaterRunsFromTheBeakersLipIntoTheTube) {
    OpenIodine();
    const std::string stream = kBench + "RiceBeaker/RiceBeakerStream";
    PressPart(kBench + "RiceBeaker");
    ASSERT_TRUE(world.RunUntil([&] { return Shown(stream); }, 1.5f)) << "the rice water runs";
    Run(0.2f);
    auto box = [&](const std::string& part) {
        return Any(kBench + part)->GetComponent<engine::Renderer>()->bounds();
    };
    const engine::Bounds water = box("RiceBeaker/RiceBeakerStream"), tube = box("TestTube/TubeGlass");
    // The lip on the side it tips toward, at the top of its glass (6 cm from its middle, 16 cm up).
    const engine::Vector3 lip = Any(kBench + "RiceBeaker")->transform()->TransformPoint({0.06f, 0.16f, 0});
    EXPECT_LT(water.size().x, 0.015f) << "a thin stream straight down";
    EXPECT_GT(water.min().x, tube.min().x) << "into the tube's mouth";
    EXPECT_LT(water.max().x, tube.max().x) << "into the tube's mouth";
    EXPECT_GT(water.max().y, tube.max().y) << "from above the tube";
    EXPECT_LT(water.min().y, tube.max().y - 0.05f) << "down inside the tube";
    EXPECT_NEAR(water.max().y, lip.y, 0.01f) << "from the beaker's lip";
    EXPECT_NEAR(water.center.x, lip.x, 0.01f) << "from the beaker's lip";
    EXPECT_TRUE(world.RunUntil([&] { return !Shown(stream); }, 1)) << "and stops";
    PressPart(kBench + "RiceBeaker");  // nothing: its turn has gone
    Click("Activities/IodineTest/IodineCanvas/IodineReset");
    PressPart(kBench + "RiceBeaker");
    Run(1.f);
    Click("Activities/IodineTest/IodineCanvas/IodineReset");
    Run(0.2f);
    GameObject* beaker = Any(kBench + "RiceBeaker");
    EXPECT_GT(beaker->transform()->TransformDirection({0, 1, 0}).y, 0.99f)
        << "upright after a reset mid-pour";
    EXPECT_FALSE(Shown(stream));
}

TEST_F(NutritionLab, ThePouredRiceWaterLeavesTheBeakerAndResetFillsItAgain) {
    OpenIodine();
    engine::Transform* water = Any(kBench + "RiceBeaker/RiceBeakerLiquid")->transform();
    const float high = water->localScale.y, foot = water->localPosition.y - water->localScale.y;
    PressPart(kBench + "RiceBeaker");
    Run(2.2f);
    EXPECT_LT(water->localScale.y, 0.8f * high) << "the level went down";
    EXPECT_NEAR(water->localPosition.y - water->localScale.y, foot, 1e-3f) << "on the beaker's floor";
    Click("Activities/IodineTest/IodineCanvas/IodineReset");
    Run(0.3f);
    EXPECT_NEAR(water->localScale.y, high, 1e-4f) << "full again";
    EXPECT_NEAR(water->localPosition.y - water->localScale.y, foot, 1e-3f);
}

TEST_F(NutritionLab, TheDropperGoesOnToTheTubeOnlyWhenTheIodineCameInTime) {
    struct Case {
        const char* what;
        float handOver;   // the beaker step's wait before the iodine may be clicked
        int atLevelDown;  // "con" just after the level sequence's third step
        int atEnd;
    };
    const Case cases[] = {
        {"iodine before the third step", 0.3f, 2, 3},
        {"iodine after the third step", 2.2f, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLab(kScene, 0.3f);
        OpenIodine();
        Beaker()->TimeBetweenTwoAnimations = c.handOver;
        auto* level = Any("Activities/IodineTest/DropperLevel")->GetComponent<LiquidLevelController>();
        const float third = level->TimeBeforeLevelUp + level->TimeBeforeLevelDown;
        PressBeakerThenIodine();
        const float since = c.handOver + 0.2f;
        ASSERT_EQ(Con("Dropper"), 3);
        if (since < third) Run(third - since + 0.05f);
        EXPECT_EQ(Con("Dropper"), c.atLevelDown);
        Run(level->TimeBeforeLevelUpIodine + 0.1f);
        EXPECT_EQ(Con("Dropper"), c.atEnd);
    }
}

// Drawn up full, the dropper waits in the bottle's neck for the iodine's click, however long the
// student takes (it was lifted out at once and hung in the air, in no hand); the click lifts it out
// and carries it over the tube, under the hint's card, and it comes back to the bottle.
TEST_F(NutritionLab, TheFullDropperWaitsInTheBottleUntilTheIodinesClick) {
    const float kMouth = 0.135f;  // the bottle's mouth over its foot
    on_screen::AtBothSizes([&] {
        for (const float wait : {0.3f, 8.f}) {
            SCOPED_TRACE(wait);
            LoadLab(kScene, 0.3f);
            OpenIodine();
            engine::Transform* dropper = Any(kBench + "Dropper")->transform();
            const engine::Vector3 bottle = Any(kBench + "IodineBottle")->transform()->position();
            auto tipInNeck = [&] {
                const engine::Vector3 tip = dropper->position();
                return tip.y - bottle.y < kMouth && std::abs(tip.x - bottle.x) < 0.01f;
            };
            PressPart(kBench + "RiceBeaker");
            bool stayed = true;
            for (float t = 0; t < Beaker()->TimeBetweenTwoAnimations + 0.2f + wait; t += 0.05f) {
                Run(0.05f);
                stayed = stayed && tipInNeck();
            }
            EXPECT_TRUE(stayed) << "the dropper left the bottle before the iodine's click";
            EXPECT_TRUE(Shown(kBench + "Dropper/DropperIodine")) << "drawn up, it holds its iodine";
            ASSERT_TRUE(Iodine()->enabled());
            PressPart(kBench + "IodineBottle");
            const engine::Vector3 tube = Any(kBench + "TestTube")->transform()->position();
            // All the way, its bulb in sight under the hint's card at the window's top.
            const float under = on_screen::Laid("Activities/IodineTest/IodineCanvas/IodineHint").y;
            float highest = 0;
            auto until = [&](auto&& there, float seconds) {
                return world.RunUntil(
                    [&] {
                        const engine::Rect r = on_screen::Drawn(dropper->gameObject());
                        highest = std::max(highest, r.y + r.height);
                        return there();
                    },
                    seconds);
            };
            EXPECT_TRUE(until([&] { return std::abs(dropper->position().x - tube.x) < 0.005f; }, 2.5f))
                << "the click carries it over the tube";
            EXPECT_TRUE(until(tipInNeck, 3.f)) << "and back into the bottle";
            EXPECT_LE(highest, under) << "the dropper rose behind the hint's card";
        }
    },
    [] {});
}

// The dropper's rubber bulb sits on its glass's top, away from the tip that goes into the bottle
// and the tube (it stood round the tip, so the dropper showed a bare glass stick in the bottle and
// was carried bulb first over the tube).
TEST_F(NutritionLab, TheDroppersBulbSitsOnTheTopOfItsGlass) {
    OpenIodine();
    const engine::Bounds glass = Any(kBench + "Dropper/DropperGlass")->GetComponent<engine::Renderer>()->bounds();
    const engine::Bounds bulb = Any(kBench + "Dropper/DropperBulb")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_NEAR(bulb.min().y, glass.max().y, 0.003f) << "the bulb's foot on the glass's top";
    EXPECT_GT(bulb.max().y, glass.max().y + 0.02f) << "the bulb above the glass";
}

TEST_F(NutritionLab, ResetBringsBackTheFirstStepWithOneBlinkOnly) {
    OpenIodine();
    PressBeakerThenIodine();
    Run(0.5f);
    const std::string reset = "Activities/IodineTest/IodineCanvas/IodineReset";
    Click(reset);
    const int routines = world.player().world().RoutineCount();
    Click(reset);
    Click(reset);
    EXPECT_EQ(world.player().world().RoutineCount(), routines) << "a second reset starts no second blink";
    EXPECT_TRUE(Beaker()->enabled());
    EXPECT_TRUE(Any(kBench + "RiceBeaker")->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(Iodine()->enabled());
    EXPECT_FALSE(Tube()->enabled());
    EXPECT_EQ(Con("TestTube"), 4);
    EXPECT_EQ(Con("Dropper"), 4);
    EXPECT_FALSE(Shown(kBench + "TestTube/BlueBlack"));
    // The test again from its first click.
    PressBeakerThenIodine();
    EXPECT_EQ(Con("TestTube"), 2);
}

TEST_F(NutritionLab, PressingTheOpenTabAgainLeavesTheTestRunning) {
    // Pressed at each moment of the chain, the open tab cuts nothing short: the drip reaches the
    // tube, the close-up follows the last click.
    struct Case {
        const char* what;
        float afterIodine;  // seconds after the iodine's click when the tab is pressed again
    };
    const Case cases[] = {{"as the dropper lifts", 0.5f}, {"mid-drip", 1.6f}, {"as the tube waits", 3.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLab(kScene, 0.3f);
        OpenIodine();
        PressBeakerThenIodine();
        Run(c.afterIodine);
        Click("TabCanvas/IodineTest");
        Run(0.1f);
        EXPECT_TRUE(Shown("Activities/IodineTest"));
        EXPECT_EQ(Con("Dropper"), 3) << "the dropper still carries its drops";
        GameObject* dropper = Any(kBench + "Dropper");
        EXPECT_TRUE(world.RunUntil(
            [&] { return dropper->transform()->localPosition.y < 0.2f && Tube()->enabled(); }, 4.5f))
            << "the dropper comes back down to its bottle and the tube's turn comes";
        PressPart(kBench + "TestTube");
        EXPECT_TRUE(Shown("Activities/IodineTest/IodineCanvas/StarchResult"));
        EXPECT_TRUE(world.RunUntil([] { return Shown("Activities/IodineTest/CloseCamera"); }, 0.7f));
    }
}

// ---- the human digestion ------------------------------------------------------------------------

struct DigestionLab : NutritionLab {
    const std::string kCanvas = "Activities/HumanDigestion/DigestionCanvas/";
    const std::string kModel = "Activities/HumanDigestion/DigestionBench/BodyModel/";
    void SetUp() override {
        NutritionLab::SetUp();
        Click("TabCanvas/HumanDigestion");
        Run(0.1f);
    }
    HumanDigestion* Stages() {
        return Obj("Activities/HumanDigestion/Digestion")->GetComponent<HumanDigestion>();
    }
    int Condition() {
        return Obj(kModel.substr(0, kModel.size() - 1))
            ->GetComponent<engine::Animator>()
            ->GetInteger("condition");
    }
    // The stage whose objects show, or -1 for none; fails when objects of two stages show.
    int ShownStage() {
        int shown = -1;
        auto* d = Stages();
        for (int i = 0; i < static_cast<int>(d->Protien.size()); ++i) {
            bool on = d->Protien[i]->activeSelf();
            EXPECT_EQ(d->Carbohdrates[i]->activeSelf(), on) << i;
            EXPECT_EQ(d->Fat[i]->activeSelf(), on) << i;
            if (on) {
                EXPECT_EQ(shown, -1) << "two stages at once";
                shown = i;
            }
        }
        return shown;
    }
    bool PopUp() { return Shown(kCanvas + "PipePopUp"); }
};

TEST_F(DigestionLab, TheModelRestsUntilStartThenStepsWithinItsSixStages) {
    EXPECT_EQ(Condition(), HumanDigestion::kRest);
    EXPECT_EQ(ShownStage(), -1);
    struct Press {
        const char* button;
        int stage;
    };
    const Press walk[] = {{"DigestionStart", 0}, {"DigestionPrevious", 0}, {"DigestionNext", 1},
                          {"DigestionNext", 2},  {"DigestionNext", 3},     {"DigestionNext", 4},
                          {"DigestionNext", 5},  {"DigestionNext", 5},     {"DigestionPrevious", 4}};
    for (const Press& p : walk) {
        SCOPED_TRACE(std::string(p.button) + " to " + std::to_string(p.stage));
        Click(kCanvas + p.button);
        EXPECT_EQ(Stages()->ActiveNo, p.stage);
        EXPECT_EQ(Condition(), p.stage);
        EXPECT_EQ(ShownStage(), p.stage);
    }
}

// The stage's card shows only with a stage's words on it: at rest (the tab opened, Reset) it stood up
// empty and white beside the body.
TEST_F(DigestionLab, TheStageCardShowsOnlyWithAStage) {
    EXPECT_FALSE(Shown(kCanvas + "StagePanel")) << "the tab opened: no stage";
    struct Press {
        const char* button;
        bool card;
    };
    const Press walk[] = {{"DigestionNext", true},  {"DigestionReset", false}, {"DigestionPrevious", true},
                          {"DigestionReset", false}, {"DigestionStart", true},  {"DigestionNext", true},
                          {"DigestionReset", false}};
    for (const Press& p : walk) {
        SCOPED_TRACE(p.button);
        Click(kCanvas + p.button);
        EXPECT_EQ(Shown(kCanvas + "StagePanel"), p.card);
        EXPECT_EQ(ShownStage() >= 0, p.card) << "the card and a stage's words go together";
    }
}

TEST_F(DigestionLab, EachArrivalAtTheFoodPipeShowsItsPopUpForTwoAndAHalfSeconds) {
    Click(kCanvas + "DigestionStart");
    Click(kCanvas + "DigestionNext");
    EXPECT_TRUE(PopUp());
    Run(2.6f);
    EXPECT_FALSE(PopUp());
    Click(kCanvas + "DigestionNext");
    Click(kCanvas + "DigestionPrevious");  // back from the stomach to the food pipe
    EXPECT_TRUE(PopUp());
    Run(1.5f);
    Click(kCanvas + "DigestionPrevious");
    Click(kCanvas + "DigestionNext");  // a second arrival within the first one's time
    Run(1.5f);
    EXPECT_TRUE(PopUp()) << "the second arrival has its own 2.5 s";
    Run(1.2f);
    EXPECT_FALSE(PopUp());
}

// The pop-up tells of the food pipe only while the food is there: leaving the stage (on to the
// stomach, back to the mouth, Start, Reset) takes it down at once; it told of the food pipe over the
// stomach's card, or over the model at rest, for the rest of its 2.5 s.
TEST_F(DigestionLab, TheFoodPipesPopUpGoesWithItsStage) {
    const char* leaves[] = {"DigestionNext", "DigestionPrevious", "DigestionStart", "DigestionReset"};
    for (const char* leave : leaves) {
        SCOPED_TRACE(leave);
        Click(kCanvas + "DigestionStart");
        Click(kCanvas + "DigestionNext");
        ASSERT_TRUE(PopUp());
        Run(0.5f);
        Click(kCanvas + leave);
        EXPECT_FALSE(PopUp()) << "at stage " << Stages()->ActiveNo;
        Run(2.5f);
        EXPECT_FALSE(PopUp());
    }
}

TEST_F(DigestionLab, ResetLeavesTheModelAtRestWhileStartShowsTheMouth) {
    Click(kCanvas + "DigestionStart");
    Click(kCanvas + "DigestionNext");
    Click(kCanvas + "DigestionNext");
    Click(kCanvas + "DigestionReset");
    EXPECT_EQ(Condition(), HumanDigestion::kRest);
    EXPECT_EQ(ShownStage(), -1);
    EXPECT_EQ(Stages()->ActiveNo, 0);
    Stages()->ResetWholeHumanDigestion();
    EXPECT_EQ(Condition(), 0);
    EXPECT_EQ(ShownStage(), 0);
}

TEST_F(DigestionLab, TheStomachBlinksUntilHoveredThenArmsTheLiver) {
    auto* stomach = Obj(kModel + "Stomach")->GetComponent<HighlightnAnimation>();
    auto* liver = Any(kModel + "Liver")->GetComponent<HumanHighlighter>();
    EXPECT_TRUE(BlinksWithin(stomach));
    stomach->OnMouseEnter();  // hovering stops the blinking
    EXPECT_TRUE(Same(Colour(stomach), kBlue));
    stomach->OnMouseExit();
    Run(0.7f);
    EXPECT_TRUE(Same(Colour(stomach), stomach->startcolor)) << "leaving restores the colour without blinking";
    EXPECT_FALSE(stomach->Blinking());

    EXPECT_FALSE(liver->enabled());
    PressPart(kModel + "Stomach");
    EXPECT_EQ(Obj(kModel + "Stomach")->GetComponent<engine::Animator>()->GetInteger("con"), 1);
    ASSERT_TRUE(liver->enabled());
    EXPECT_FALSE(liver->Blinking()) << "the liver starts blinking 5 s after it is armed";
    Run(5.1f);
    EXPECT_TRUE(BlinksWithin(liver));
    PressPart(kModel + "Liver");
    EXPECT_TRUE(Shown(kCanvas + "LiverInfo"));
    EXPECT_EQ(liver->n, 1);
}

// The body as the student sees it: the whole of it, its head too, between the tabs and the stage
// buttons on a laptop's screen and the suite's, and standing on its post on the plinth (the camera
// once cut the head off at the window's top, the head came out as the neck drawn on up, and the
// trunk's round foot hung over the plinth).
TEST_F(DigestionLab, TheWholeBodyStandsInSightOnItsPost) {
    ASSERT_NE(Any(kModel + "Head"), nullptr) << "the head, on its own mesh";
    Click(kCanvas + "DigestionStart");
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        engine::Screen::SetResolution(w, h);
        Run(0.1f);
        const engine::Rect head = on_screen::Drawn(kModel + "Head"),
                           trunk = on_screen::Drawn(kModel + "Body");
        const engine::Rect model = on_screen::Drawn(kModel.substr(0, kModel.size() - 1));
        EXPECT_LT(head.y + head.height, on_screen::Laid("TabCanvas/HumanDigestion").y)
            << "the head under the tabs";
        EXPECT_GT(model.y, on_screen::Laid(kCanvas + "DigestionStart").y +
                               on_screen::Laid(kCanvas + "DigestionStart").height)
            << "the plinth above the stage buttons";
        EXPECT_GT(head.width, 0.3f * trunk.width) << "a head, wider than the neck it sits on";
        EXPECT_GT(head.y, trunk.y + 0.6f * trunk.height) << "the head over the shoulders";
    }
    engine::Screen::SetResolution(1920, 1080);
    auto box = [&](const char* part) {
        return Obj(kModel + part)->GetComponent<engine::Renderer>()->bounds();
    };
    EXPECT_LE(box("Body").min().y, box("Post").max().y) << "the body's foot on its post";
    EXPECT_LE(box("Post").min().y, box("Plinth").max().y + 1e-3f) << "the post on the plinth";
}

// The videos from the app's own folder where the content build puts them, for one test.
struct ContentMedia {
    ContentMedia() { engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources"); }
    ~ContentMedia() { engine::Resources::SetFolder(""); }
};

// "Watch the video" shows the food's way through the body: it plays round while its panel shows,
// stops when the panel goes (Close, Reset, another tab), and starts from its beginning each time.
TEST_F(DigestionLab, TheFoodsVideoPlaysRoundAndFromItsStartEachTimeItShows) {
    ContentMedia media;
    const std::string panel = kCanvas + "FoodVideoPanel";
    EXPECT_FALSE(Shown(panel)) << "the tab opened: the model, no video over it";
    Click(kCanvas + "DigestionVideo");
    ASSERT_TRUE(Shown(panel + "/FoodVideo"));
    auto* player = Obj(panel + "/FoodVideo")->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(world.RunUntil([&] { return player->isPlaying() && player->time() > 1; }, 3))
        << player->url();
    EXPECT_NE(player->url().find("FoodJourney.mp4"), std::string::npos);
    const std::string missing = panel + "/FoodVideo/FoodVideoMissing";
    EXPECT_FALSE(Shown(missing) && !ShownTextOf(missing).empty()) << "the clip is there";
    world.RunFor(player->length() + 0.5f);
    EXPECT_TRUE(player->isPlaying()) << "round and round";
    struct Away {
        const char* how;
        std::vector<std::string> clicks;  // the panel taken away, then shown again
    };
    const Away aways[] = {
        {"Close", {kCanvas + "FoodVideoPanel/FoodVideoClose", kCanvas + "DigestionVideo"}},
        {"Reset", {kCanvas + "DigestionReset", kCanvas + "DigestionVideo"}},
        {"another tab and back", {"TabCanvas/IodineTest", "TabCanvas/HumanDigestion"}},
    };
    for (const Away& a : aways) {
        SCOPED_TRACE(a.how);
        Run(2);
        Click(a.clicks[0]);
        Run(0.1f);
        EXPECT_FALSE(player->isPlaying()) << "stopped with its panel";
        if (a.clicks[0] != "TabCanvas/IodineTest") EXPECT_FALSE(Shown(panel));
        Click(a.clicks[1]);
        Run(0.2f);
        EXPECT_TRUE(Shown(panel));
        EXPECT_TRUE(player->isPlaying());
        EXPECT_LT(player->time(), 0.5) << "from its start";
    }
}

// The video's panel stands over the model between the hints at the left and the stage's card at the
// right, above the food pipe's pop-up, all of them readable at once, and clear of the buttons under
// it: opened at the food pipe (its pop-up up) and at the stomach with the liver's words.
TEST_F(DigestionLab, TheVideoLeavesTheHintsTheStageAndTheButtonsInSight) {
    struct Moment {
        const char* where;
        bool liver;                       // the stomach and the liver clicked first
        std::vector<const char*> others;  // what shows beside the video
    };
    const Moment moments[] = {
        {"the food pipe",
         false,
         {"DigestionHint", "StagePanel", "PipePopUp", "DigestionStart", "DigestionNext", "DigestionVideo",
          "DigestionReset"}},
        {"the stomach, the liver clicked",
         true,
         {"DigestionHint", "LiverInfo", "StagePanel", "DigestionPrevious"}},
    };
    Click(kCanvas + "DigestionStart");
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.where);
        Click(kCanvas + "DigestionNext");
        if (m.liver) {
            PressPart(kModel + "Stomach");
            Run(5.5f);
            PressPart(kModel + "Liver");
        }
        Click(kCanvas + "DigestionVideo");
        Run(0.1f);
        for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            engine::Screen::SetResolution(w, h);
            Run(0.1f);
            const engine::Rect video = on_screen::Laid(kCanvas + "FoodVideoPanel");
            for (const char* other : m.others) {
                ASSERT_TRUE(Shown(kCanvas + other)) << other;
                EXPECT_FALSE(video.Overlaps(on_screen::Laid(kCanvas + other))) << other;
            }
        }
        engine::Screen::SetResolution(1920, 1080);
        Click(kCanvas + "FoodVideoPanel/FoodVideoClose");
    }
}

// ---- the flower indicators ----------------------------------------------------------------------

struct IndicatorLab : NutritionLab {
    const std::string kBenchI = "Activities/NaturalIndicator/IndicatorBench/";
    void SetUp() override {
        NutritionLab::SetUp();
        Click("TabCanvas/NaturalIndicator");
        Run(0.1f);
    }
    ActivitiesGM* Activity() {
        return Obj("Activities/NaturalIndicator/IndicatorActivity")->GetComponent<ActivitiesGM>();
    }
    engine::Animator* Flower(const std::string& name) {
        return Obj(kBenchI + name)->GetComponent<engine::Animator>();
    }
};

TEST_F(IndicatorLab, TheBeakerTakesTheColourChosenLastWhenEachWaitEnds) {
    struct Click {
        const char* bottle;
        float after;  // seconds after the click before
    };
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        float then;  // seconds after the last click when the beaker is read
        int code;
        engine::Color colour;
    };
    const engine::Color start = ActivitiesGM::kStartColour;
    const std::vector<Case> cases = {
        {"no bottle yet", {}, 0, 4, start},
        {"blue, within its wait", {{"BlueBottle", 0}}, 4.0f, 4, start},
        {"blue", {{"BlueBottle", 0}}, 4.7f, 0, {0, 0, 1, 1}},
        {"red", {{"RedBottle", 0}}, 4.7f, 1, {1, 0, 0, 1}},
        {"yellow", {{"YellowBottle", 0}}, 4.7f, 2, {1, 235.f / 255, 4.f / 255, 1}},
        {"red, then blue 2 s later: red never shows",
         {{"RedBottle", 0}, {"BlueBottle", 2}},
         2.6f,
         0,
         {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLab(kScene, 0.3f);
        NutritionLab::Click("TabCanvas/NaturalIndicator");
        Run(0.1f);
        for (const auto& k : c.clicks) {
            Run(k.after);
            PressPart(kBenchI + k.bottle);
        }
        Run(c.then);
        EXPECT_EQ(Activity()->blink, c.code);
        EXPECT_TRUE(Same(Activity()->BeakerColour(), c.colour));
    }
}

// A bottle clicked visibly pours: tipped mouth down over the beaker, its liquid runs in a stream from
// its mouth to the beaker's surface, and the stream has ended when the beaker takes the colour. It
// rose over the beaker and tipped only to lie on its side, mouth up, with nothing running out.
TEST_F(IndicatorLab, ABottlesLiquidRunsIntoTheBeakerBeforeTheBeakerTakesItsColour) {
    auto box = [&](const std::string& part) {
        return Obj(kBenchI + part)->GetComponent<engine::Renderer>()->bounds();
    };
    struct Case {
        const char* bottle;
        int code;
    };
    for (const Case& c : {Case{"Blue", 0}, Case{"Red", 1}, Case{"Yellow", 2}}) {
        SCOPED_TRACE(c.bottle);
        const std::string name = std::string(c.bottle) + "Bottle";
        GameObject* b = Obj(kBenchI + name);
        const engine::Vector3 rest = b->transform()->position();
        PressPart(kBenchI + name);
        ASSERT_TRUE(world.RunUntil([&] { return Shown(kBenchI + name + "/" + name + "Stream"); }, 2))
            << "the liquid runs";
        Run(0.3f);
        const engine::Bounds stream = box(name + "/" + name + "Stream"),
                             liquid = box("IndicatorBeaker/IndicatorBeakerLiquid");
        const engine::Vector3 up = b->transform()->TransformDirection({0, 1, 0});
        EXPECT_LT(up.y, -0.3f) << "the mouth turned down";
        EXPECT_NEAR(stream.center.x, liquid.center.x, 0.02f) << "over the beaker's middle";
        EXPECT_NEAR(stream.min().y, liquid.max().y, 0.01f) << "down to the beaker's surface";
        EXPECT_LT(stream.size().x, 0.02f) << "a thin stream straight down";
        EXPECT_NEAR(stream.max().y, b->transform()->TransformPoint({0, 0.12f, 0}).y, 0.01f)
            << "from the mouth";
        EXPECT_TRUE(Same(Activity()->BeakerColour(), ActivitiesGM::kStartColour)) << "the colour comes after";
        EXPECT_TRUE(world.RunUntil([&] { return !Shown(kBenchI + name + "/" + name + "Stream"); }, 3));
        EXPECT_TRUE(Same(Activity()->BeakerColour(), ActivitiesGM::kStartColour))
            << "the stream ends before the colour shows";
        Run(1.5f);
        EXPECT_EQ(Activity()->blink, c.code);
        EXPECT_LT((b->transform()->position() - rest).magnitude(), 5e-3f) << "back in its place";
        EXPECT_GT(b->transform()->TransformDirection({0, 1, 0}).y, 0.99f) << "upright";
        NutritionLab::Click("Activities/NaturalIndicator/IndicatorCanvas/IndicatorReset");
        Run(0.2f);
    }
}

// Reset in the middle of a pour stands the bottle back upright with its stream stopped, and the
// beaker keeps its own colour: the bottle's wait went on and coloured it after the reset.
TEST_F(IndicatorLab, ResetMidPourLeavesTheBeakerItsOwnColour) {
    PressPart(kBenchI + "RedBottle");
    Run(2);
    NutritionLab::Click("Activities/NaturalIndicator/IndicatorCanvas/IndicatorReset");
    Run(0.2f);
    GameObject* b = Obj(kBenchI + "RedBottle");
    EXPECT_GT(b->transform()->TransformDirection({0, 1, 0}).y, 0.99f) << "upright";
    EXPECT_FALSE(Shown(kBenchI + "RedBottle/RedBottleStream"));
    Run(4);
    EXPECT_EQ(Activity()->blink, 4);
    EXPECT_TRUE(Same(Activity()->BeakerColour(), ActivitiesGM::kStartColour));
    PressPart(kBenchI + "YellowBottle");
    Run(4.7f);
    EXPECT_EQ(Activity()->blink, 2) << "a bottle after the reset still colours it";
}

TEST_F(IndicatorLab, AFlowerTakesTheCodeOfTheMomentItIsClicked) {
    PressPart(kBenchI + "Lily");
    EXPECT_EQ(Flower("Lily")->GetInteger("Color"), 4) << "before any bottle";
    PressPart(kBenchI + "RedBottle");
    Run(2);
    PressPart(kBenchI + "Hibiscus");
    EXPECT_EQ(Flower("Hibiscus")->GetInteger("Color"), 4) << "within the bottle's wait";
    Run(3);
    PressPart(kBenchI + "Hibiscus");
    EXPECT_EQ(Flower("Hibiscus")->GetInteger("Color"), 1);
}

TEST_F(IndicatorLab, ABottleOfAnotherNameLeavesTheBeakerAndResetRestoresIt) {
    Activity()->Game("Green");
    Run(5);
    EXPECT_EQ(Activity()->blink, 4);
    EXPECT_TRUE(Same(Activity()->BeakerColour(), ActivitiesGM::kStartColour));
    PressPart(kBenchI + "YellowBottle");
    Run(5);
    EXPECT_EQ(Activity()->blink, 2);
    NutritionLab::Click("Activities/NaturalIndicator/IndicatorCanvas/IndicatorReset");
    EXPECT_EQ(Activity()->blink, 4);
    engine::Color c = Activity()->BeakerColour();
    EXPECT_TRUE(Same(c, ActivitiesGM::kStartColour));
    EXPECT_NEAR(c.a, 0.8f, 1e-3f) << "the light-blue beaker, 80 % opaque";
    EXPECT_EQ(Obj(kBenchI + "YellowBottle")->GetComponent<engine::Animator>()->GetInteger("Con"), 2);
}

}  // namespace
