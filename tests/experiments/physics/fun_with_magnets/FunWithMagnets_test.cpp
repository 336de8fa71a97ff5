// The magnet lab: the lab clock's pace and face, the compass's judgement and drag turn as tables,
// then the lab's own scene headless as a student uses it: the tabs and panels, the activities by
// their clicks and drags, the reset mid-way, and the guided tour's gate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/fun_with_magnets/AttractionRepulsion.h"
#include "experiments/physics/fun_with_magnets/Demagnetisation.h"
#include "experiments/physics/fun_with_magnets/MagnetPoles.h"
#include "experiments/physics/fun_with_magnets/Magnetisation.h"
#include "experiments/physics/fun_with_magnets/PlayGround.h"
#include "experiments/physics/fun_with_magnets/Poles.h"
#include "experiments/physics/fun_with_magnets/WhatIsMagnet.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;
using namespace funWithMagnets;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/fun_with_magnets/scenes/funWithMagnets.json";

TEST(MagnetLabClock, FaceOfTheShownSeconds) {
    struct Case {
        float seconds;
        const char* face;
    } cases[] = {{0, "00:00"},      {59.9f, "00:59"},   {60, "01:00"},  {125, "02:05"},
                 {599.9f, "09:59"}, {600, "10:00"},     {-3, "00:00"},  {3725, "62:05"}};
    for (const Case& c : cases) EXPECT_EQ(Timer::ClockText(c.seconds), c.face) << c.seconds;
}

TEST(MagnetLabClock, GathersPaceAsItRuns) {
    // 1.5 t^2 + 3 t of the bench's seconds: ten minutes shown just before 19 s, fifteen by 23.5 s.
    struct Case {
        float t, shown;
    } cases[] = {{0, 0}, {1, 4.5f}, {10, 180}, {19, 598.5f}, {20, 660}, {23.5f, 898.875f}};
    for (const Case& c : cases) EXPECT_NEAR(Timer::ShownSeconds(c.t), c.shown, 1e-3f) << c.t;
    EXPECT_LT(Timer::ShownSeconds(18.9f), 600);
    EXPECT_GE(Timer::ShownSeconds(19.1f), 600);
    EXPECT_LT(Timer::ShownSeconds(23.4f), 900);
    EXPECT_GE(Timer::ShownSeconds(23.6f), 900);
}

TEST(MagnetCompass, JudgementAndDragTurn) {
    struct Case {
        float yaw;
        bool right;
    } cases[] = {{85, true}, {84.99f, false}, {90, true}, {94.99f, true}, {95, false}, {0, false}, {275, false}};
    for (const Case& c : cases) EXPECT_EQ(CompassYawIsRight(c.yaw), c.right) << c.yaw;
    // Right or up turns it back; right-and-down leaves it still.
    EXPECT_FLOAT_EQ(RotateCompass::TurnFor({10, 0, 0}, 2), -20);
    EXPECT_FLOAT_EQ(RotateCompass::TurnFor({0, 1, 0}, 1), -1);
    EXPECT_FLOAT_EQ(RotateCompass::TurnFor({5, -5, 0}, 1), 0);
    EXPECT_FLOAT_EQ(RotateCompass::TurnFor({-90, 0, 0}, 1), 90);
}

const char* kWhat = "Activities/WhatIsMagnet/";
const char* kClosePlan = "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan";

const std::string kBeating = "Activities/Demagnetisation/Beating/";

struct MagnetBench : ::testing::Test {
    engine::testkit::TestWorld world;

    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The guidance's plan covers the bench until the student closes it.
        world.RunFor(0.3f);
        if (Shown(kClosePlan)) Click(kClosePlan);
        world.RunFor(0.5f);
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    void Press(const std::string& path) { engine::testkit::PressPart(world, path); }
    // A drag of a 3D part from where the student sees it, by pixels on the screen.
    void Drag(const std::string& path, float dx, float dy) {
        GameObject* go = engine::testkit::Obj(path);
        ASSERT_NE(go, nullptr) << path;
        engine::Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x + dx, s.y + dy}, 20);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    // The beating's magnet picked up its pins and carried them onto the machine's anvil.
    void ToTheMachine() {
        Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab",
              "Canvas/DemagnetisationSubTabs/ByBeatingTab"});
        Press(kBeating + "BeatenMagnet");
        world.RunFor(6.5f);
        Press(kBeating + "BeatenMagnet");
        world.RunFor(2.5f);
    }
    void Open(std::initializer_list<const char*> tabs) {
        for (const char* t : tabs) Click(t);
    }
    static bool Collider(const std::string& path) {
        GameObject* go = Any(path);
        auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
        return c && c->enabled();
    }
    // The tour from its start to What is a magnet's card for the stand, by the gestures its cards ask for.
    void TourToTheStandsCard() {
        Click("Canvas/GuidedTourButton");
        Click("TourCanvas/TourCard/GuideNext");
        Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/WhatIsMagnetTab"});
        Click(std::string(kWhat) + "WhatIsMagnetScreen/StartWhatIsMagnet");
        Press(std::string(kWhat) + "Bowl");
        world.RunFor(3);
        Press(std::string(kWhat) + "WhatBarMagnet");
        world.RunFor(4.5f);
        Press(std::string(kWhat) + "Paper");
        world.RunFor(5);
    }
    static int GuidanceStep() {
        auto* h = framework::ContextualHelpSystem::instance.get();
        return h ? h->indexCounter : -1;
    }
};

const char* kAR = "Activities/Attraction&Repulsion/Activity1_AR/";

// Every field the scene writes is one its class takes: a field dropped at load leaves its part
// (a sub-tab's colour) unwired.
TEST_F(MagnetBench, TheSceneLoadsEveryFieldItWrites) {
    for (const auto& line : world.log().Lines())
        EXPECT_EQ(line.find("has no field"), std::string::npos) << line;
}

// The side hint speaks of the tab the student is on, in whatever order the tabs are opened: opened
// first, Poles or PlayGround showed "Press What is a magnet" or "Press Concept".
TEST_F(MagnetBench, TheSideHintFollowsTheTabTheStudentIsOn) {
    struct Case {
        const char* tab;
        const char* hint;
    } walk[] = {{"Canvas/PlayGroundTab", "Press Finding the poles"},
                {"Canvas/PlayGroundSubTabs/FindPolesTab", "Click the floating magnet"},
                {"Canvas/ConceptTab", "Press What is a magnet"},
                {"Canvas/ConceptSubTabs/PolesOfMagnetTab", "dip it into the pins"},
                {"Canvas/AdvancedTab", "Press Magnetisation or Demagnetisation"},
                {"Canvas/AdvanceSubTabs/DemagnetisationTab", "Press By heating"},
                {"Canvas/AdvancedTab", "Press Magnetisation or Demagnetisation"},
                {"Canvas/AdvanceSubTabs/MagnetisationTab", "Press By rubbing or By electricity"},
                {"Canvas/PlayGroundTab", "Press Finding the poles"},
                {"Canvas/PlayGroundSubTabs/FindingDirectionTab", "click the hanging magnet"}};
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    for (const Case& c : walk) {
        Click(c.tab);
        world.RunFor(0.5f);
        EXPECT_NE(TextOf(hint).find(c.hint), std::string::npos) << "at " << c.tab << ": " << TextOf(hint);
    }
}

TEST_F(MagnetBench, TabsShowOnePanelAtATimeAndTheRowsFollowTheMainTab) {
    EXPECT_FALSE(Shown("Canvas/ConceptSubTabs"));
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/WhatIsMagnetTab"});
    EXPECT_TRUE(Shown("Activities/WhatIsMagnet"));
    Click("Canvas/ConceptSubTabs/PolesOfMagnetTab");
    EXPECT_FALSE(Shown("Activities/WhatIsMagnet"));
    EXPECT_TRUE(Shown("Activities/PolesOfMagnet"));
    Open({"Canvas/AdvancedTab"});
    EXPECT_FALSE(Shown("Canvas/ConceptSubTabs"));
    EXPECT_TRUE(Shown("Canvas/AdvanceSubTabs"));
    EXPECT_FALSE(Shown("Activities/PolesOfMagnet")) << "a main tab hides every panel";
    Open({"Canvas/AdvanceSubTabs/DemagnetisationTab", "Canvas/DemagnetisationSubTabs/ByBeatingTab"});
    EXPECT_TRUE(Shown("Activities/Demagnetisation/Beating"));
    Click("Canvas/DemagnetisationSubTabs/ByACTab");
    EXPECT_FALSE(Shown("Activities/Demagnetisation/Beating"));
    EXPECT_TRUE(Shown("Activities/Demagnetisation/Electricity"));
    EXPECT_TRUE(Shown("Activities/Demagnetisation/Electricity/ElectricityScreen/ACClickHere"));
}

TEST_F(MagnetBench, WhatIsAMagnetGoesInOrderAndTheStandLiftsThePin) {
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/WhatIsMagnetTab"});
    EXPECT_FALSE(Collider(std::string(kWhat) + "WhatBarMagnet")) << "the magnet waits for the bowl";
    EXPECT_FALSE(Collider(std::string(kWhat) + "Paper"));
    Press(std::string(kWhat) + "Bowl");
    EXPECT_FALSE(Collider(std::string(kWhat) + "Bowl")) << "each object is clicked once";
    world.RunFor(3);
    ASSERT_TRUE(Collider(std::string(kWhat) + "WhatBarMagnet"));
    Press(std::string(kWhat) + "WhatBarMagnet");
    world.RunFor(4.5f);
    ASSERT_TRUE(Collider(std::string(kWhat) + "Paper"));
    Press(std::string(kWhat) + "Paper");
    world.RunFor(5);
    ASSERT_TRUE(Collider(std::string(kWhat) + "StandSlide/StandClamp"));
    GameObject* pin = Any(std::string(kWhat) + "PinHome/StandPin");
    ASSERT_NE(pin, nullptr);
    const float pinY = pin->transform()->position().y;
    Drag(std::string(kWhat) + "StandSlide/StandClamp", 0, -220);
    EXPECT_GT(pin->transform()->position().y, pinY + 0.03f) << "the pin hangs on the magnet";
    {
        // Under the magnet, not beside it in the air.
        const engine::Vector3 p = pin->transform()->position();
        const engine::Vector3 m = Any(std::string(kWhat) + "StandSlide/StandClamp/OnStand/WhatBarMagnet")->transform()->position();
        EXPECT_LT(std::fabs(p.x - m.x), 0.08f);
        EXPECT_LT(std::fabs(p.z - m.z), 0.02f);
        EXPECT_LT(p.y, m.y);
        EXPECT_GT(p.y, m.y - 0.08f);
    }
    Drag(std::string(kWhat) + "StandSlide/StandClamp", 0, 300);
    EXPECT_NEAR(pin->transform()->position().y, pinY, 1e-3f) << "lifted away, the pin drops back";
    world.RunFor(5.5f);
    EXPECT_TRUE(Shown("Activities/WhatIsMagnet/WhatIsMagnetScreen/WhatIsMagnetInference"));
    // Another tab resets the activity: back to the bowl alone clickable, the inference gone.
    Click("Canvas/ConceptSubTabs/PolesOfMagnetTab");
    Click("Canvas/ConceptSubTabs/WhatIsMagnetTab");
    EXPECT_TRUE(Collider(std::string(kWhat) + "Bowl"));
    EXPECT_FALSE(Collider(std::string(kWhat) + "StandSlide/StandClamp"));
    EXPECT_FALSE(Shown("Activities/WhatIsMagnet/WhatIsMagnetScreen/WhatIsMagnetInference"));
}

// Start goes once pressed (left up, it asked for a press already made) and comes back with each
// fresh start of the activity: a Reset, or the tab opened again.
TEST_F(MagnetBench, StartGoesOncePressedAndComesBackWithAFreshStart) {
    const std::string start = std::string(kWhat) + "WhatIsMagnetScreen/StartWhatIsMagnet";
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/WhatIsMagnetTab"});
    ASSERT_TRUE(Shown(start));
    Click(start);
    EXPECT_FALSE(Shown(start));
    Click("Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(Shown(start)) << "after a Reset";
    Click(start);
    Click("Canvas/ConceptSubTabs/PolesOfMagnetTab");
    Click("Canvas/ConceptSubTabs/WhatIsMagnetTab");
    EXPECT_TRUE(Shown(start)) << "the tab opened again";
}

// Off the table the heated magnet is carried in tongs whose jaws hold it (over the candle it hung in
// the air), and a Reset lays it back without them.
TEST_F(MagnetBench, TheHeatedMagnetIsHeldInTongsOverTheCandle) {
    const std::string magnet = "Activities/Demagnetisation/Heating/HeatingMagnet";
    Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab",
          "Canvas/DemagnetisationSubTabs/ByHeatingTab"});
    EXPECT_FALSE(Shown(magnet + "/HeatTongs")) << "on the table it needs none";
    Press(magnet);
    world.RunFor(4.5f);
    Press(magnet);
    world.RunFor(2);  // over the candle
    ASSERT_TRUE(Shown(magnet + "/HeatTongs"));
    const engine::Bounds bar =
        Any(magnet + "/HeatingMagnetNorth")->GetComponent<engine::Renderer>()->bounds();
    for (const char* jaw : {"HeatTongsJawUp", "HeatTongsJawDown"}) {
        const engine::Bounds b =
            Any(magnet + "/HeatTongs/" + jaw)->GetComponent<engine::Renderer>()->bounds();
        const float gap = std::fmin(std::fabs(b.min().y - bar.max().y), std::fabs(b.max().y - bar.min().y));
        EXPECT_LT(gap, 0.004f) << jaw << " off the magnet's face";
        EXPECT_LT(b.min().x, bar.max().x) << jaw << " beside the magnet, not on it";
    }
    Click("Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(Shown(magnet + "/HeatTongs"));
}

// The lowest and highest of an object's shown shapes, in the bench's heights.
std::pair<float, float> Heights(const std::string& path) {
    float lo = 1e9f, hi = -1e9f;
    for (const engine::Renderer* r : Any(path)->GetComponentsInChildren<engine::Renderer>()) {
        lo = std::fmin(lo, r->bounds().min().y);
        hi = std::fmax(hi, r->bounds().max().y);
    }
    return {lo, hi};
}

TEST_F(MagnetBench, WhatIsAMagnetKeepsItsPinsAndStandInSight) {
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/WhatIsMagnetTab"});
    const std::string what = kWhat;
    // The stand as a student knows one: its rod rises from its base, the pin lies on the base (not
    // buried in it) under the clamp.
    const engine::Bounds base = Any(what + "Stand/StandBase")->GetComponent<engine::Renderer>()->bounds();
    const engine::Vector3 rod = Any(what + "Stand/StandRod")->transform()->position();
    EXPECT_TRUE(rod.x > base.min().x && rod.x < base.max().x && rod.z > base.min().z && rod.z < base.max().z)
        << "the rod stands beside its base";
    const engine::Vector3 pinAt = Any(what + "PinHome/StandPin")->transform()->position();
    EXPECT_TRUE(pinAt.x > base.min().x && pinAt.x < base.max().x) << "the pin lies off the base";
    EXPECT_GE(Heights(what + "PinHome/StandPin").first, base.max().y - 1e-3f) << "the pin is inside the base";
    // The bar magnet brings the pins it picked up back with it, clinging to its ends above the table.
    Click(what + "WhatIsMagnetScreen/StartWhatIsMagnet");
    Press(what + "Bowl");
    world.RunFor(3);
    Press(what + "WhatBarMagnet");
    world.RunFor(4.5f);
    const engine::Rect north = on_screen::Drawn(what + "WhatBarMagnet/WhatBarMagnetNorth"),
                       south = on_screen::Drawn(what + "WhatBarMagnet/WhatBarMagnetSouth");
    const float left = std::fmin(north.x, south.x),
                right = std::fmax(north.x + north.width, south.x + south.width);
    for (int i = 0; i < 5; ++i) {
        const std::string pin =
            what + "WhatBarMagnet/ClingPos" + std::to_string(i) + "/BowlPin" + std::to_string(i);
        ASSERT_NE(Any(pin), nullptr) << pin;
        EXPECT_GE(Heights(pin).first, -1e-3f) << pin << " sank into the table";
        const engine::Rect drawn = on_screen::Drawn(pin);
        EXPECT_TRUE(drawn.x < left || drawn.x + drawn.width > right) << pin << " is hidden under the magnet";
    }
    // On the stand's clamp, raised as it starts, the magnet is clear of the side hint at both sizes.
    Press(what + "Paper");
    world.RunFor(5);
    ASSERT_TRUE(Shown("ContextualHelp/SideHint/SideHintBox"));
    on_screen::AtBothSizes(
        [&] {
            EXPECT_FALSE(
                on_screen::Laid("ContextualHelp/SideHint/SideHintBox")
                    .Overlaps(on_screen::Drawn(what + "StandSlide/StandClamp/OnStand/WhatBarMagnet")));
        },
        [&] { world.Step(); });
}

TEST_F(MagnetBench, PolesResetWithinThreeSecondsShowsNoInferenceLater) {
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/PolesOfMagnetTab"});
    const std::string magnet = "Activities/PolesOfMagnet/PolesBarMagnet";
    const engine::Vector3 home = Any(magnet)->transform()->position();
    Press(magnet);
    world.RunFor(2);
    Click("Canvas/ResetButton");
    world.RunFor(9);
    EXPECT_FALSE(Shown("Activities/PolesOfMagnet/PolesOfMagnetScreen/PolesInference"));
    EXPECT_FALSE(Shown("Activities/PolesOfMagnet/PolesOfMagnetScreen/PolesResetPopUp"));
    EXPECT_NEAR((Any(magnet)->transform()->position() - home).magnitude(), 0, 1e-4f);
    EXPECT_TRUE(Collider(magnet)) << "free mode: the reset leaves the magnet clickable";
    Press(magnet);
    world.RunFor(6);
    EXPECT_TRUE(Shown("Activities/PolesOfMagnet/PolesOfMagnetScreen/PolesInference"));
    // The pins end at the two poles, none in the middle.
    for (int i = 0; i < 5; ++i) {
        GameObject* p = engine::testkit::AnyNamed("HeapPin" + std::to_string(i));
        ASSERT_NE(p, nullptr);
        const float x = Any(magnet)->transform()->InverseTransformPoint(p->transform()->position()).x;
        EXPECT_GT(std::fabs(x), 0.06f) << "pin " << i;
    }
}

// Like poles pushed apart leave a gap a student sees between the magnets' ends, a quarter of a magnet
// at least: pushed only while they touched, they came to rest end to end, as if they had attracted.
void ExpectAGapBetween(const GameObject* left, const GameObject* right) {
    const engine::Rect a = on_screen::Drawn(left), b = on_screen::Drawn(right);
    EXPECT_GT(b.x - (a.x + a.width), a.width / 4)
        << left->name << " and " << right->name << " lie end to end";
}

TEST_F(MagnetBench, UnlikePolesSnapTogetherLikePolesPushApart) {
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/AttractionRepulsionTab",
          "Canvas/AttractionRepulsionSubTabs/Activity1Tab"});
    GameObject* left = Any(std::string(kAR) + "Magnets/LeftMagnet");
    GameObject* right = Any(std::string(kAR) + "Magnets/RightMagnet");
    ASSERT_TRUE(left && right);
    ASSERT_TRUE(Shown(std::string(kAR) + "Activity1_ARScreen/Activity1Hand"));
    Drag(std::string(kAR) + "Magnets/LeftMagnet", 260, 0);
    world.RunFor(0.2f);
    EXPECT_FALSE(Shown(std::string(kAR) + "Activity1_ARScreen/Activity1Hand"))
        << "the note asking for the drag stayed up over the result";
    // The pressed magnet holds the other: north meets south and the right one snaps onto it.
    EXPECT_EQ(right->transform()->parent(), left->transform()) << "north meets south: they snap";
    EXPECT_TRUE(Shown(std::string(kAR) + "Activity1_ARScreen/Activity1Inference"));
    auto* turn = Any(std::string(kAR) + "Activity1_ARScreen/TurnLeftMagnet")->GetComponent<engine::Button>();
    EXPECT_FALSE(turn->interactable) << "the turn buttons go off at the contact";

    Click("Canvas/ResetButton");
    EXPECT_NE(right->transform()->parent(), left->transform());
    EXPECT_TRUE(turn->interactable);
    EXPECT_EQ(left->tag, "North");
    Click(std::string(kAR) + "Activity1_ARScreen/TurnLeftMagnet");
    EXPECT_EQ(left->tag, "South");
    const float before = right->transform()->position().x;
    Drag(std::string(kAR) + "Magnets/LeftMagnet", 260, 0);
    world.RunFor(1.5f);
    EXPECT_NE(right->transform()->parent(), left->transform()) << "south meets south: no snap";
    EXPECT_GT(right->transform()->position().x, before) << "the right magnet is pushed away";
    ExpectAGapBetween(left, right);
    EXPECT_TRUE(Shown(std::string(kAR) + "Activity1_ARScreen/Activity1Inference"));
    // Turned twice, a magnet is back to its start tag.
    Click("Canvas/ResetButton");
    Click(std::string(kAR) + "Activity1_ARScreen/TurnLeftMagnet");
    Click(std::string(kAR) + "Activity1_ARScreen/TurnLeftMagnet");
    EXPECT_EQ(left->tag, "North");
}

TEST_F(MagnetBench, ACutMagnetsPiecesAttractOrRepelAsTheirCutEndsFace) {
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/AttractionRepulsionTab",
          "Canvas/AttractionRepulsionSubTabs/Activity2Tab"});
    const std::string base = "Activities/Attraction&Repulsion/Activity2_AR/";
    const std::string piece = base + "CutMagnets/CutNorthPiece";
    GameObject* cut = Any(piece);
    GameObject* other = Any(base + "CutMagnets/CutSouthPiece");
    ASSERT_TRUE(cut && other);
    EXPECT_FALSE(Collider(piece)) << "the cut comes first";
    EXPECT_TRUE(Shown(base + "Activity2_ARScreen/CutterHand"));
    Press(base + "Cutter");
    EXPECT_FALSE(Collider(base + "Cutter")) << "one magnet, one cut";
    world.RunFor(1.5f);
    EXPECT_TRUE(Collider(piece));
    EXPECT_TRUE(Shown(base + "Activity2_ARScreen/TurnCutPiece"));
    EXPECT_FALSE(Shown(piece + "/MagnetNorthText")) << "the whole magnet's N is now the piece's own";
    EXPECT_TRUE(Shown(piece + "/NorthTextBarMagnet"));
    // The cut end (south) faces the other piece's cut end (north): they snap end to end.
    Drag(piece, 150, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(other->transform()->parent(), cut->transform());
    EXPECT_TRUE(Shown(base + "Activity2_ARScreen/Activity2Inference"));
    // The retry names this activity's own button (activity 1's pop-up said to turn "a magnet").
    EXPECT_EQ(ShownTextOf(base + "Activity2_ARScreen/CutPieceResetPopUp"),
              "Press Reset, turn the cut piece and try again.");
    EXPECT_FALSE(Shown("Activities/Attraction&Repulsion/AttractionAndRepulsionScreen/AttractionResetPopUp"));
    // The cutter was set down behind them: nothing hangs over the slid pieces to shade their letters.
    auto box = [](const std::string& path) {
        engine::Bounds b = Any(path)->GetComponentsInChildren<engine::Renderer>()[0]->bounds();
        for (auto* r : Any(path)->GetComponentsInChildren<engine::Renderer>()) b.Encapsulate(r->bounds());
        return b;
    };
    const engine::Bounds cutter = box(base + "Cutter"), pieces = box(base + "CutMagnets");
    EXPECT_TRUE(cutter.min().x > pieces.max().x || pieces.min().x > cutter.max().x ||
                cutter.min().z > pieces.max().z || pieces.min().z > cutter.max().z)
        << "the cutter over the pieces";

    Click("Canvas/ResetButton");
    EXPECT_NE(other->transform()->parent(), cut->transform());
    EXPECT_FALSE(Collider(piece)) << "cut again first";
    EXPECT_FALSE(Shown(base + "Activity2_ARScreen/Activity2Inference"));
    EXPECT_FALSE(Shown(base + "Activity2_ARScreen/CutPieceResetPopUp"));
    EXPECT_TRUE(Shown(piece + "/MagnetNorthText"));
    Press(base + "Cutter");
    world.RunFor(1.5f);
    // Turned end for end, the piece faces the other with its north end: pushed away, never snapped.
    Click(base + "Activity2_ARScreen/TurnCutPiece");
    EXPECT_EQ(cut->tag, "South");
    const float before = other->transform()->position().x;
    Drag(piece, 150, 0);
    world.RunFor(1.5f);
    EXPECT_NE(other->transform()->parent(), cut->transform());
    EXPECT_GT(other->transform()->position().x, before + 0.001f) << "the other piece is pushed away";
    ExpectAGapBetween(cut, other);
    EXPECT_TRUE(Shown(base + "Activity2_ARScreen/Activity2Inference"));
    // The far ends are labelled: south and south, so north faces north.
    EXPECT_TRUE(Shown(piece + "/SouthTextBarMagnet") && Shown(base + "CutMagnets/CutSouthPiece/SouthTextBarMagnet1"))
        << "the same pole twice";
    // Apart, each piece is a whole magnet: both its poles lettered (the other's north half had none).
    for (const std::string& north :
         {piece + "/NorthTextBarMagnet", base + "CutMagnets/CutSouthPiece/NorthTextBarMagnet1"})
        EXPECT_TRUE(Shown(north)) << north;
}

// On the laptop screen each hand hint stands clear of every tab over it (they overlapped the bottom
// of the third row by 8 px) and of the parts it points the student at (the beating's lay against
// the hammer stand's top).
TEST_F(MagnetBench, EachHandHintStandsClearOfTheTabsAndOfThePartsToPress) {
    on_screen::LaptopScreen laptop;
    world.Step();
    struct Case {
        std::vector<const char*> tabs;
        const char* hint;
        std::vector<const char*> parts;
    } cases[] = {
        {{"Canvas/ConceptTab", "Canvas/ConceptSubTabs/AttractionRepulsionTab",
          "Canvas/AttractionRepulsionSubTabs/Activity1Tab"},
         "Activities/Attraction&Repulsion/Activity1_AR/Activity1_ARScreen/Activity1Hand",
         {"Activities/Attraction&Repulsion/Activity1_AR/Magnets"}},
        {{"Canvas/ConceptTab", "Canvas/ConceptSubTabs/AttractionRepulsionTab",
          "Canvas/AttractionRepulsionSubTabs/Activity2Tab"},
         "Activities/Attraction&Repulsion/Activity2_AR/Activity2_ARScreen/CutterHand",
         {"Activities/Attraction&Repulsion/Activity2_AR/Cutter",
          "Activities/Attraction&Repulsion/Activity2_AR/CutMagnets"}},
        {{"Canvas/ConceptTab", "Canvas/ConceptSubTabs/AttractionRepulsionTab",
          "Canvas/AttractionRepulsionSubTabs/Activity2Tab"},
         "Activities/Attraction&Repulsion/Activity2_AR/Activity2_ARScreen/Activity2Hand",
         {"Activities/Attraction&Repulsion/Activity2_AR/CutMagnets"}},
        {{"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/MagnetisationTab",
          "Canvas/MagnetisationSubTabs/ByElectricityTab"},
         "Activities/Magnetisation/ByElectricity/ByElectricityScreen/SwitchOnPopUp",
         {}},
        {{"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab",
          "Canvas/DemagnetisationSubTabs/ByBeatingTab"},
         "Activities/Demagnetisation/Beating/BeatingScreen/MachinePopUp",
         {"Activities/Demagnetisation/Beating/HammerMachine"}},
        {{"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab",
          "Canvas/DemagnetisationSubTabs/ByBeatingTab"},
         "Activities/Demagnetisation/Beating/BeatingScreen/BeatenMagnetPopUp",
         {"Activities/Demagnetisation/Beating/HammerMachine"}},
        {{"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab",
          "Canvas/DemagnetisationSubTabs/ByACTab"},
         "Activities/Demagnetisation/Electricity/ElectricityScreen/ACClickHere",
         {}},
        {{"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindingDirectionTab"},
         "Activities/FindingDirectionOfSunrise/FindingDirectionOfSunriseScreen/DirectionHand",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        for (const char* t : c.tabs) Click(t);
        world.RunFor(0.5f);
        GameObject* hint = Any(c.hint);
        ASSERT_NE(hint, nullptr);
        hint->SetActive(true);
        world.Step();
        const engine::Rect at = on_screen::Laid(hint);
        for (const char* row :
             {"Canvas/ConceptTab", "Canvas/PlayGroundTab", "Canvas/AdvancedTab", "Canvas/ConceptSubTabs",
              "Canvas/PlayGroundSubTabs", "Canvas/AdvanceSubTabs", "Canvas/AttractionRepulsionSubTabs",
              "Canvas/MagnetisationSubTabs", "Canvas/DemagnetisationSubTabs"}) {
            GameObject* holder = engine::testkit::Obj(row);
            if (!holder) continue;
            std::vector<GameObject*> tabs{holder};
            for (engine::Transform* t : holder->transform()->children()) tabs.push_back(t->gameObject());
            for (GameObject* tab : tabs)
                if (tab->activeInHierarchy() && tab->GetComponent<engine::Button>())
                    EXPECT_FALSE(at.Overlaps(on_screen::Laid(tab))) << "over the tab " << tab->name;
        }
        for (const char* part : c.parts) EXPECT_FALSE(at.Overlaps(on_screen::Drawn(part))) << "over " << part;
        hint->SetActive(false);
    }
}

const char* kPoles = "Activities/FindThePolesOfMagnet/";

TEST_F(MagnetBench, TheUnmarkedMagnetRestsLikeTheFloatingOneAndPoleAIsNorth) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindPolesTab"});
    const std::string base = kPoles, content = base + "FindPolesContent/", screen = base + "FindThePolesOfMagnetScreen/";
    ASSERT_TRUE(Shown("Activities/FindThePolesOfMagnet"));
    EXPECT_FALSE(Shown("Activities/FindingDirectionOfSunrise"));
    const std::string floating = content + "FloatDish/FloatingMagnet", magnet = content + "PolesMagnet";
    EXPECT_TRUE(Shown(screen + "FloatHand"));
    EXPECT_FALSE(Collider(magnet)) << "the floating magnet shows north first";
    // North is the bench's far side (+z): an end points north when it lies further off than the other.
    auto pointsNorth = [](const std::string& end, const std::string& other) {
        GameObject *e = engine::testkit::AnyNamed(end), *o = engine::testkit::AnyNamed(other);
        EXPECT_TRUE(e && o) << end;
        return e && o && e->transform()->position().z - o->transform()->position().z > 0.05f;
    };
    const std::string floatN = "FloatBarNorth", floatS = "FloatBarSouth";
    EXPECT_FALSE(pointsNorth(floatN, floatS));
    Press(floating);
    EXPECT_FALSE(Collider(floating)) << "one float";
    world.RunFor(3.5f);
    EXPECT_TRUE(pointsNorth(floatN, floatS)) << "at rest its N end points north";
    ASSERT_TRUE(Collider(magnet));
    EXPECT_TRUE(Shown(screen + "PolesMagnetHand"));
    GameObject* m = Any(magnet);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(Any(content + "PolesHolder"), nullptr);
    const engine::Vector3 home = m->transform()->position();
    Press(magnet);
    world.RunFor(2.5f);
    // Hung on the holder, the magnet is found under it.
    const std::string hung = content + "PolesHolder/PolesMagnet";
    EXPECT_FALSE(Collider(hung)) << "no press while it turns";
    world.RunFor(3);
    EXPECT_EQ(m->transform()->parent(), Any(content + "PolesHolder")->transform()) << "hung on the holder";
    EXPECT_TRUE(pointsNorth("PolesMagnetEndA", "PolesMagnetEndB")) << "at rest pole A points north, as the floating N does";
    // The hint to click it again stands clear of it up on the holder's pin (it hid its letter A).
    ASSERT_TRUE(Shown(screen + "PolesMagnetHand"));
    on_screen::AtBothSizes(
        [&] { EXPECT_FALSE(on_screen::Laid(screen + "PolesMagnetHand").Overlaps(on_screen::Drawn(hung))); },
        [&] { world.Step(); });
    EXPECT_FALSE(Shown(screen + "PolesQuestion"));
    ASSERT_TRUE(Collider(hung));
    Press(hung);
    world.RunFor(1);
    ASSERT_TRUE(Shown(screen + "PolesQuestion"));
    auto interactable = [](const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    };
    // A wrong answer first: pole B red, pole A locked, the wrong text.
    Click(screen + "PolesQuestion/PoleB");
    EXPECT_TRUE(Shown(screen + "PolesWrong"));
    EXPECT_FALSE(Shown(screen + "PolesCorrect"));
    EXPECT_FALSE(interactable(screen + "PolesQuestion/PoleA"));
    // The reset puts everything back: the magnet on the table, the float turned away, the answers open.
    Click("Canvas/ResetButton");
    EXPECT_EQ(m->transform()->parent(), Any(base + "FindPolesContent")->transform());
    EXPECT_NEAR((m->transform()->position() - home).magnitude(), 0, 1e-4f);
    EXPECT_FALSE(pointsNorth(floatN, floatS));
    EXPECT_FALSE(Shown(screen + "PolesQuestion"));
    EXPECT_FALSE(Shown(screen + "PolesWrong"));
    EXPECT_TRUE(interactable(screen + "PolesQuestion/PoleA") && interactable(screen + "PolesQuestion/PoleB"));
    EXPECT_TRUE(Collider(floating));
    EXPECT_FALSE(Collider(magnet));
    Press(floating);
    world.RunFor(3.5f);
    Press(magnet);
    world.RunFor(5.5f);
    Press(hung);
    world.RunFor(1);
    Click(screen + "PolesQuestion/PoleA");
    EXPECT_TRUE(Shown(screen + "PolesCorrect"));
    EXPECT_FALSE(interactable(screen + "PolesQuestion/PoleB"));
}

TEST_F(MagnetBench, ThePlaygroundsTwoActivitiesSwapAndEachStartsAfresh) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindPolesTab"});
    const std::string content = std::string(kPoles) + "FindPolesContent/";
    Press(content + "FloatDish/FloatingMagnet");
    world.RunFor(3.5f);
    Press(content + "PolesMagnet");
    world.RunFor(2);  // left mid-lift
    Click("Canvas/PlayGroundSubTabs/FindingDirectionTab");
    EXPECT_FALSE(Shown("Activities/FindThePolesOfMagnet"));
    EXPECT_TRUE(Shown("Activities/FindingDirectionOfSunrise"));
    Press("Activities/FindingDirectionOfSunrise/DirectionContent/HangingMagnet");
    world.RunFor(4);
    Click("Canvas/PlayGroundSubTabs/FindPolesTab");
    EXPECT_FALSE(Shown("Activities/FindingDirectionOfSunrise"));
    world.RunFor(6);
    EXPECT_EQ(Any(content + "PolesMagnet")->transform()->parent(), Any(std::string(kPoles) + "FindPolesContent")->transform())
        << "the routines of the lift stopped with the panel";
    EXPECT_TRUE(Collider(content + "FloatDish/FloatingMagnet"));
    EXPECT_FALSE(Collider(content + "PolesMagnet"));
    Click("Canvas/PlayGroundSubTabs/FindingDirectionTab");
    EXPECT_TRUE(Shown("Activities/FindingDirectionOfSunrise/FindingDirectionOfSunriseScreen/DirectionHand"));
    EXPECT_TRUE(Collider("Activities/FindingDirectionOfSunrise/DirectionContent/HangingMagnet"));
    EXPECT_FALSE(Collider("Activities/FindingDirectionOfSunrise/DirectionContent/Compass"));
}

// The side hint keeps pace with the hanging magnet: after the first swing it still asks for the second
// click (it told the rest north-south one click early), and only after the second does it turn to
// the compass.
TEST_F(MagnetBench, TheSideHintKeepsPaceWithTheHangingMagnet) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindingDirectionTab"});
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    struct Case {
        const char* after;
        const char* says;
        const char* notYet;
    } walk[] = {{"the tab", "click the hanging magnet", "north-south"},
                {"the first swing", "Click it once more", "north-south"},
                {"the second swing", "turn the compass", "once more"}};
    for (const Case& c : walk) {
        SCOPED_TRACE(c.after);
        if (std::string(c.after) != "the tab") {
            Press("Activities/FindingDirectionOfSunrise/DirectionContent/HangingMagnet");
            world.RunFor(4);
        }
        EXPECT_NE(TextOf(hint).find(c.says), std::string::npos) << TextOf(hint);
        EXPECT_EQ(TextOf(hint).find(c.notYet), std::string::npos) << TextOf(hint);
    }
}

TEST_F(MagnetBench, TheCompassIsSetByItsButtonsAndJudged) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindingDirectionTab"});
    const std::string base = "Activities/FindingDirectionOfSunrise/";
    EXPECT_FALSE(Collider(base + "DirectionContent/Compass")) << "the compass waits for the swings";
    Press(base + "DirectionContent/HangingMagnet");
    world.RunFor(4);
    Press(base + "DirectionContent/HangingMagnet");
    world.RunFor(4);
    ASSERT_TRUE(Collider(base + "DirectionContent/Compass"));
    // Five turns clockwise: 75 degrees, wrong; the compass is then shown at 95.
    for (int i = 0; i < 5; ++i) Click(base + "FindingDirectionOfSunriseScreen/CompassButtons/CompassClockwise");
    Click(base + "FindingDirectionOfSunriseScreen/CompassButtons/CompassSet");
    EXPECT_TRUE(Shown(base + "FindingDirectionOfSunriseScreen/DirectionWrong"));
    EXPECT_FALSE(Collider(base + "DirectionContent/Compass"));
    Click("Canvas/ResetButton");
    EXPECT_FALSE(Shown(base + "FindingDirectionOfSunriseScreen/DirectionWrong"));
    Press(base + "DirectionContent/HangingMagnet");
    world.RunFor(4);
    Press(base + "DirectionContent/HangingMagnet");
    world.RunFor(4);
    // The card lies still under the red pointer, its E where the pointer is set: turned with it, the card
    // read N wherever the pointer went.
    const std::string dial = base + "DirectionContent/CompassDial/";
    ASSERT_TRUE(Any(dial + "CompassE") && Any(dial + "CompassN")) << "no card of its own under the pointer";
    const engine::Vector3 e = Any(dial + "CompassE")->transform()->position(),
                          n = Any(dial + "CompassN")->transform()->position();
    for (int i = 0; i < 6; ++i) Click(base + "FindingDirectionOfSunriseScreen/CompassButtons/CompassClockwise");
    Click(base + "FindingDirectionOfSunriseScreen/CompassButtons/CompassSet");
    EXPECT_TRUE(Shown(base + "FindingDirectionOfSunriseScreen/DirectionCorrect"));
    EXPECT_NEAR((Any(dial + "CompassN")->transform()->position() - n).magnitude(), 0, 1e-5f)
        << "the card turned";
    const engine::Transform* pointer = Any(base + "DirectionContent/Compass/CompassNeedleN")->transform();
    const engine::Vector3 hub = Any(base + "DirectionContent/Compass")->transform()->position();
    const engine::Vector3 to = pointer->position() - hub, toE = e - hub;
    EXPECT_GT((to.x * toE.x + to.z * toE.z) / (std::hypot(to.x, to.z) * std::hypot(toE.x, toE.z)), 0.99f)
        << "the red pointer is set to the card's E";
}

// The card's letters lie a little over the card, not on it: 0.2 mm over, the window's depth buffer
// could not part the far letter (the N) from the card, which drew over it.
TEST_F(MagnetBench, TheCompassLettersLieClearOverItsCard) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindingDirectionTab"});
    const std::string dial = "Activities/FindingDirectionOfSunrise/DirectionContent/CompassDial/";
    ASSERT_TRUE(Any(dial + "CompassCard"));
    const float top = Any(dial + "CompassCard")->GetComponent<engine::Renderer>()->bounds().max().y;
    for (const char* letter : {"CompassN", "CompassE", "CompassS", "CompassW"}) {
        ASSERT_TRUE(Any(dial + letter)) << letter;
        EXPECT_GT(Any(dial + letter)->transform()->position().y - top, 0.001f) << letter << " on the card";
    }
}

TEST_F(MagnetBench, TheHangingMagnetsStandIsInSightUnderTheTabsAndHint) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindingDirectionTab"});
    const std::string content = "Activities/FindingDirectionOfSunrise/DirectionContent/";
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect hint = on_screen::Laid(
                "Activities/FindingDirectionOfSunrise/FindingDirectionOfSunriseScreen/DirectionHand");
            for (const char* tab : {"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindPolesTab",
                                    "Canvas/PlayGroundSubTabs/FindingDirectionTab"})
                for (const char* part : {"HangArm", "Thread", "HangingMagnet"}) {
                    const engine::Rect drawn = on_screen::Drawn(content + part);
                    EXPECT_FALSE(on_screen::Laid(tab).Overlaps(drawn)) << part << " behind " << tab;
                    EXPECT_FALSE(hint.Overlaps(drawn)) << part << " under the hint";
                }
        },
        [&] { world.Step(); });
}

TEST_F(MagnetBench, ADragAcrossTheCompassTurnsItByThePixelsRightOrUpTurningItBack) {
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindingDirectionTab"});
    const std::string base = "Activities/FindingDirectionOfSunrise/DirectionContent/";
    Press(base + "HangingMagnet");
    world.RunFor(4);
    Press(base + "HangingMagnet");
    world.RunFor(4);
    ASSERT_TRUE(Collider(base + "Compass"));
    engine::Transform* compass = Any(base + "Compass")->transform();
    auto turnedBy = [&](float dx, float dy) {
        const float before = compass->eulerAngles().y;
        Drag(base + "Compass", dx, dy);
        return std::remainder(compass->eulerAngles().y - before, 360.f);
    };
    struct Case {
        float dx, dy, turn;
    } cases[] = {{40, 0, -40}, {-30, 0, 30}, {0, 25, -25}, {20, -20, 0}};
    for (const Case& c : cases) EXPECT_NEAR(turnedBy(c.dx, c.dy), c.turn, 0.5f) << c.dx << "," << c.dy;
    EXPECT_FALSE(Any(base + "Compass")->GetComponent<RotateCompass>()->_isRotating) << "released with the drag";
}

TEST_F(MagnetBench, TheTwoMagnetsPolesPullOrPushAsTheirFacingEndsSay) {
    Open({"Canvas/ConceptTab", "Canvas/ConceptSubTabs/AttractionRepulsionTab",
          "Canvas/AttractionRepulsionSubTabs/Activity1Tab"});
    auto pole = [&](const char* name) { return Any(std::string(kAR) + "Magnets/" + name)->GetComponent<Magnet>(); };
    Magnet* leftNorth = pole("LeftMagnet/LeftMagnetNorth");
    Magnet* leftSouth = pole("LeftMagnet/LeftMagnetSouth");
    Magnet* rightSouth = pole("RightMagnet/RightMagnetSouth");
    ASSERT_TRUE(leftNorth && leftSouth && rightSouth && MagnetWorld::instance);
    MagnetWorld* poles = MagnetWorld::instance.get();
    // The nearer pole of the left magnet (north) pulls the right magnet's south end towards it.
    const float nearPull = poles->CalculateGilbertForce(rightSouth, leftNorth).x;
    EXPECT_LT(nearPull, 0) << "pulled left, towards the left magnet";
    EXPECT_GT(std::fabs(nearPull), std::fabs(poles->CalculateGilbertForce(rightSouth, leftSouth).x))
        << "the facing end acts the more";
    // Turned end for end, the left magnet faces the right one with its south end: a push.
    Click(std::string(kAR) + "Activity1_ARScreen/TurnLeftMagnet");
    EXPECT_GT(poles->CalculateGilbertForce(rightSouth, leftSouth).x, 0) << "pushed right, away";
    EXPECT_GT(std::fabs(poles->CalculateGilbertForce(rightSouth, leftSouth).x),
              std::fabs(poles->CalculateGilbertForce(rightSouth, leftNorth).x));
}

TEST_F(MagnetBench, RubbingStrokesOnlyAtTheSliderEndAndLiftsMorePinsEachTime) {
    Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/MagnetisationTab", "Canvas/MagnetisationSubTabs/ByRubbingTab"});
    const std::string base = "Activities/Magnetisation/ByRubbing/";
    Press(base + "RubbingMagnet");
    world.RunFor(1.5f);
    auto* slider = Any(base + "ByRubbingScreen/StrokeControls/StrokeSlider")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    slider->set_value(0.99f);
    world.RunFor(3.5f);
    EXPECT_FALSE(Shown(base + "ByRubbingScreen/RubMessage1")) << "short of the end: no stroke";
    auto* magnet = Any(base + "RubbingMagnet")->GetComponent<MagnetControllerM>();
    auto moved = [&] {
        int n = 0;
        for (auto& p : magnet->pins)
            if (p->transform()->position().y > 0.02f) ++n;
        return n;
    };
    struct Stroke {
        const char* message;
        int pins;
    } strokes[] = {{"RubMessage1", 0}, {"RubMessage2", 4}, {"RubMessage3", 8}};
    for (const Stroke& s : strokes) {
        slider->set_value(1);
        world.RunFor(3.2f + 10);
        EXPECT_TRUE(Shown(base + "ByRubbingScreen/" + s.message)) << s.message;
        EXPECT_EQ(moved(), s.pins) << s.message;
        if (Shown(base + "ByRubbingScreen/RepeatButton")) {
            Click(base + "ByRubbingScreen/RepeatButton");
            world.RunFor(2);
        }
    }
    world.RunFor(6);
    EXPECT_TRUE(Shown(base + "ByRubbingScreen/RubbingResetPopUp"));
}

// The stroke is made with the magnet's end on the bar: laid on, it rests its lower edge on the bar's top
// near one end, and the stroke slides that edge along the top to the other end, never in the air beside
// the bar nor sunk into it.
TEST_F(MagnetBench, TheRubbingMagnetsEndRunsOnTheBarsTop) {
    Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/MagnetisationTab",
          "Canvas/MagnetisationSubTabs/ByRubbingTab"});
    const std::string base = "Activities/Magnetisation/ByRubbing/";
    const engine::Bounds bar = Any(base + "IronBar/IronBarBody")->GetComponent<engine::Renderer>()->bounds();
    // The lowest corner of the magnet's south half (its unit cube as placed).
    auto lowest = [&] {
        engine::Transform* half = Any(base + "RubbingMagnet/RubbingMagnetSouth")->transform();
        engine::Vector3 low{0, 1e9f, 0};
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 c =
                half->TransformPoint({k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f});
            if (c.y < low.y) low = c;
        }
        return low;
    };
    Press(base + "RubbingMagnet");
    world.RunFor(1.5f);
    auto* slider = Any(base + "ByRubbingScreen/StrokeControls/StrokeSlider")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    struct Pose {
        const char* when;
        std::function<void()> get_there;
    } poses[] = {{"laid on the bar", [] {}}, {"at the stroke's end", [&] {
                                                  slider->set_value(1);
                                                  world.RunFor(3.2f);
                                              }}};
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.when);
        p.get_there();
        const engine::Vector3 edge = lowest();
        EXPECT_NEAR(edge.y, bar.max().y, 0.003f) << "the magnet's end off the bar's top";
        EXPECT_GT(edge.x, bar.min().x);
        EXPECT_LT(edge.x, bar.max().x) << "the end past the bar";
    }
}

TEST_F(MagnetBench, TheCoilsClockRunsOnceAndThePinsJumpAtTenMinutes) {
    Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/MagnetisationTab",
          "Canvas/MagnetisationSubTabs/ByElectricityTab"});
    const std::string base = "Activities/Magnetisation/ByElectricity/";
    Press(base + "CoilSwitch");
    EXPECT_FALSE(Collider(base + "CoilSwitch")) << "no second press before the pins come";
    world.RunFor(10);
    // The side hint asks for the switch only once the pins have come (it said the bar was a magnet and
    // to switch off while the switch could not yet be pressed).
    const std::string said = ShownTextOf("ContextualHelp/SideHint/SideHintBox/SideHintText");
    EXPECT_NE(said.find("until the pins jump"), std::string::npos) << said;
    // 1.5 t^2 + 3 t: one clock, one pace (three minutes after ten seconds, the press's frames aside).
    const std::string face = engine::testkit::TextOf("LabClock");
    ASSERT_EQ(face.size(), 5u) << face;
    const int shown = std::stoi(face.substr(0, 2)) * 60 + std::stoi(face.substr(3, 2));
    EXPECT_GE(shown, 180) << face;
    EXPECT_LE(shown, 184) << face;
    world.RunFor(9.5f);
    auto* sw = Any(base + "CoilSwitch")->GetComponent<SwitchController>();
    EXPECT_TRUE(sw->attracting);
    world.RunFor(11);
    EXPECT_TRUE(sw->isSwitchOn);
    EXPECT_TRUE(Collider(base + "CoilSwitch"));
    // Leaving mid-way stops the clock and puts the pins back.
    Click("Canvas/MagnetisationSubTabs/ByRubbingTab");
    EXPECT_EQ(engine::testkit::TextOfNamed("ClockText"), "00:00") << "shown again at 00:00 next time";
    EXPECT_FALSE(Timer::instance->runTimer);
    EXPECT_FALSE(sw->isSwitchOn);
}

// The pins the magnet picks up hang from it on its way to the machine: they once finished their
// jump to where the magnet had dipped and hung there in the air, the magnet gone up and on.
TEST_F(MagnetBench, ThePinsPickedUpForTheBeatingHangFromTheMagnet) {
    Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab",
          "Canvas/DemagnetisationSubTabs/ByBeatingTab"});
    const std::string base = "Activities/Demagnetisation/Beating/";
    auto* magnet = Any(base + "BeatenMagnet")->GetComponent<BeatingMagnetController>();
    ASSERT_FALSE(magnet->pins.empty());
    const auto cling = [&](const char* when) {
        for (size_t i = 0; i < magnet->pins.size() && i < magnet->pinsPos.size(); ++i)
            EXPECT_LT((magnet->pins[i]->transform()->position() - magnet->pinsPos[i]->transform()->position())
                          .magnitude(),
                      0.005f)
                << "pin " << i << " " << when;
    };
    Press(base + "BeatenMagnet");
    world.RunFor(6.5f);
    cling("after the pick-up");
    Press(base + "BeatenMagnet");
    world.RunFor(2.5f);
    cling("on the machine");
    // On the anvil they hang beside it as the student sees them: their lower ends once showed against
    // the anvil's face, as if they had sunk into it.
    on_screen::LaptopScreen laptop;
    world.Step();
    engine::GameObject* anvil = engine::testkit::AnyNamed("HammerMachineAnvil");
    const engine::Rect drawn = on_screen::DrawnShape(*anvil->GetComponent<engine::Renderer>());
    for (size_t i = 0; i < magnet->pins.size(); ++i)
        for (const engine::Rect& b : on_screen::EachDrawn(magnet->pins[i].get()))
            EXPECT_FALSE(b.Overlaps(drawn)) << "pin " << i << " against the anvil: " << b.x << ".." << b.x + b.width
                                            << " the anvil " << drawn.x << ".." << drawn.x + drawn.width;
}

// With the magnet on the anvil the switch is asked for once, by the side hint: a pop-up beside the
// stand once said the same words a second time.
TEST_F(MagnetBench, OnTheMachineTheSwitchIsAskedForOnce) {
    const std::string base = kBeating;
    ToTheMachine();
    ASSERT_TRUE(Collider(base + "MachineSwitch"));
    EXPECT_EQ(ShownTextOf("ContextualHelp/SideHint/SideHintBox/SideHintText"),
              "Click the machine's switch to start the hammer.");
    EXPECT_FALSE(Shown(base + "BeatingScreen/MachinePopUp"));
}

TEST_F(MagnetBench, TheHammerDropsFivePinsAtFifteenBlowsAndFiveAtThirty) {
    const std::string base = kBeating;
    ToTheMachine();
    ASSERT_TRUE(Collider(base + "MachineSwitch"));
    Press(base + "MachineSwitch");
    auto* hammer = engine::testkit::AnyNamed("HammerMachineHammer")->GetComponent<HammerController>();
    ASSERT_TRUE(world.RunUntil([&] { return hammer->hitCount >= 10; }, 10));
    Press(base + "BeatenMagnet");  // mid-beating: nothing
    EXPECT_TRUE(Collider(base + "BeatenMagnet"));
    ASSERT_TRUE(world.RunUntil([&] { return hammer->isMagnetBeaten; }, 20));
    EXPECT_EQ(hammer->hitCount, 30);
    world.RunFor(21);
    auto* magnet = Any(base + "BeatenMagnet")->GetComponent<BeatingMagnetController>();
    // Fallen, each pin lies flat on the table, clear of the machine's base, not standing on its point in it.
    const engine::Bounds machineBase =
        engine::testkit::AnyNamed("HammerMachineBase")->GetComponent<engine::Renderer>()->bounds();
    for (size_t i = 0; i < magnet->pins.size(); ++i) {
        EXPECT_LT(magnet->pins[i]->transform()->position().y, 0.01f) << "pin " << i << " fell";
        const engine::Vector3 along = magnet->pins[i]->transform()->TransformDirection({0, 0, 1});
        EXPECT_LT(std::fabs(along.y), 0.2f) << "pin " << i << " stands up";
        for (const engine::Renderer* r : magnet->pins[i]->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            EXPECT_GE(b.min().y, -1e-3f) << "pin " << i << " in the table";
            EXPECT_FALSE(b.min().x < machineBase.max().x && b.max().x > machineBase.min().x &&
                         b.min().z < machineBase.max().z && b.max().z > machineBase.min().z &&
                         b.min().y < machineBase.max().y)
                << "pin " << i << " in the machine's base";
        }
    }
    Press(base + "BeatenMagnet");
    world.RunFor(2.5f);
    EXPECT_TRUE(Shown(base + "BeatingScreen/BeatingInference"));
}

TEST_F(MagnetBench, AResetDuringTheACFallLeavesNoInferenceBehind) {
    Open({"Canvas/AdvancedTab", "Canvas/AdvanceSubTabs/DemagnetisationTab", "Canvas/DemagnetisationSubTabs/ByACTab"});
    const std::string base = "Activities/Demagnetisation/Electricity/";
    Press(base + "ACRegulator");
    EXPECT_FALSE(Collider(base + "ACRegulator")) << "no click during the fifteen seconds";
    world.RunFor(15.2f);
    ASSERT_TRUE(Collider(base + "ACRegulator"));
    Press(base + "ACRegulator");
    world.RunFor(7);
    Click("Canvas/ResetButton");
    world.RunFor(25);
    EXPECT_FALSE(Shown(base + "ElectricityScreen/ACInference"));
    EXPECT_FALSE(Shown(base + "ElectricityScreen/ACResetPopUp"));
    EXPECT_TRUE(Collider(base + "ACRegulator"));
}

TEST_F(MagnetBench, GuidedModeLocksTheRowAndHidesResetPopUps) {
    Click("Canvas/GuidedTourButton");
    EXPECT_TRUE(Guided());
    auto interactable = [](const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    };
    EXPECT_FALSE(interactable("Canvas/PlayGroundTab"));
    EXPECT_FALSE(interactable("Canvas/ResetButton"));
    Click("TourCanvas/TourCard/GuideNext");
    Click("Canvas/ConceptTab");
    EXPECT_FALSE(interactable("Canvas/ConceptTab"));
    EXPECT_TRUE(interactable("Canvas/ConceptSubTabs/WhatIsMagnetTab"));
    EXPECT_FALSE(interactable("Canvas/ConceptSubTabs/PolesOfMagnetTab"));
    EXPECT_FALSE(interactable("Canvas/ConceptSubTabs/AttractionRepulsionTab"));
    // A second press of the tour's button changes nothing: it is hidden.
    EXPECT_FALSE(Shown("Canvas/GuidedTourButton"));
    EXPECT_TRUE(Shown("Canvas/ExitTourButton"));
}

TEST_F(MagnetBench, TheTourWaitsAtThePolesCardWhenTheStandIsLoweredAndLiftedInTwoDrags) {
    TourToTheStandsCard();
    EXPECT_NE(ShownTextOf("TourCanvas/TourCard/GuideText").find("Drag the stand's clamp"), std::string::npos);
    // The card stands clear of the stand and the pin it asks about.
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect card = on_screen::Laid("TourCanvas/TourCard");
            EXPECT_FALSE(card.Overlaps(on_screen::Drawn(std::string(kWhat) + "Stand"))) << "over the stand";
            EXPECT_FALSE(card.Overlaps(on_screen::Drawn(std::string(kWhat) + "PinHome/StandPin")))
                << "over the pin";
        },
        [&] { world.Step(); });
    Drag(std::string(kWhat) + "StandSlide/StandClamp", 0, -220);
    Drag(std::string(kWhat) + "StandSlide/StandClamp", 0, 300);
    world.RunFor(0.5f);
    const std::string card = ShownTextOf("TourCanvas/TourCard/GuideText");
    EXPECT_NE(card.find("Press Poles of a magnet"), std::string::npos)
        << "the second drag moved the card on: " << card;
    // The tab the card asks for opens at the activity's end, and the tour goes on there.
    world.RunFor(5);
    auto* poles = Any("Canvas/ConceptSubTabs/PolesOfMagnetTab")->GetComponent<engine::Button>();
    ASSERT_TRUE(poles->interactable) << "the tour's dead end: the card asks for a locked tab";
    Click("Canvas/ConceptSubTabs/PolesOfMagnetTab");
    EXPECT_NE(ShownTextOf("TourCanvas/TourCard/GuideText").find("Click the bar magnet"), std::string::npos);
}

}  // namespace

namespace {

// The tour from its start to Finding the poles' Reset, by the gestures its cards ask for: after the
// Reset the card asks for the direction of sunrise, and the floating magnet's note asking for a click
// has gone with its click, which would send the student round the activity again.
TEST_F(MagnetBench, AfterTheToursResetOfFindingThePolesOnlyTheNextCardAsks) {
    TourToTheStandsCard();
    Drag(std::string(kWhat) + "StandSlide/StandClamp", 0, -220);
    world.RunFor(0.5f);
    Drag(std::string(kWhat) + "StandSlide/StandClamp", 0, 300);
    world.RunFor(5.5f);
    Click("Canvas/ConceptSubTabs/PolesOfMagnetTab");
    Press("Activities/PolesOfMagnet/PolesBarMagnet");
    world.RunFor(10);
    Open({"Canvas/ConceptSubTabs/AttractionRepulsionTab", "Canvas/AttractionRepulsionSubTabs/Activity1Tab"});
    Click(std::string(kAR) + "Activity1_ARScreen/TurnRightMagnet");
    world.RunFor(1);
    Drag(std::string(kAR) + "Magnets/LeftMagnet", 260, 0);
    world.RunFor(3);
    Open({"Canvas/PlayGroundTab", "Canvas/PlayGroundSubTabs/FindPolesTab"});
    const std::string content = std::string(kPoles) + "FindPolesContent/",
                      screen = std::string(kPoles) + "FindThePolesOfMagnetScreen/";
    EXPECT_TRUE(Shown(screen + "FloatHand")) << "the card asks for the floating magnet";
    Press(content + "FloatDish/FloatingMagnet");
    world.RunFor(3.5f);
    Press(content + "PolesMagnet");
    world.RunFor(5.5f);
    Press(content + "PolesHolder/PolesMagnet");
    world.RunFor(1);
    Click(screen + "PolesQuestion/PoleA");
    world.RunFor(1);
    ASSERT_NE(ShownTextOf("TourCanvas/TourCard/GuideText").find("Press Reset"), std::string::npos)
        << ShownTextOf("TourCanvas/TourCard/GuideText");
    Click("Canvas/ResetButton");
    world.RunFor(4);
    const std::string next = "Press Direction of sunrise";
    EXPECT_NE(ShownTextOf("TourCanvas/TourCard/GuideText").find(next), std::string::npos);
    EXPECT_FALSE(Shown(screen + "FloatHand"))
        << "a note asks for the floating magnet under the card's " << next;
    EXPECT_FALSE(Collider(content + "FloatDish/FloatingMagnet"));
    Click("Canvas/PlayGroundSubTabs/FindingDirectionTab");
    EXPECT_NE(ShownTextOf("TourCanvas/TourCard/GuideText").find("Click the hanging magnet"),
              std::string::npos);
}

}  // namespace
