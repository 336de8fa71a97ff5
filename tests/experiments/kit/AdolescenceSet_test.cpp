// The adolescence set alone, bound by a lab declared here on the physical-changes preset, in a small
// scene: the centring mover's arrival, fade and exit, the holder's reset, the labels' switch, the
// notice that hides itself, and the board's sums.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"
#include "experiments/kit/organism/adolescence/AdolescenceSet.h"

namespace GrowLab {
// The scene text spells this name out as the prefix of its component types, as in
// GrowLab.CenteeMove, so the two must change together. It is a named array because a string
// literal cannot itself be a template argument.
inline constexpr char kModule[] = "GrowLab";
inline kit::AdolescenceProfile Settings() { return kit::AdolescenceProfile::PhysicalChanges(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Set = kit::AdolescenceSet<Lab>;
// The scene names its components by text, so they must be registered before LoadSceneText looks
// them up.
QUILLET_REGISTER(GrowLabModule) { Set::Register(); }
}  // namespace GrowLab

namespace {

using engine::testkit::Any;
using engine::Vector3;
using namespace GrowLab;

// Everything under one shown root, so that the look-ups reach what the components hide.
const char* kScene = R"({"objects": [
 {"id": 30, "name": "Lab", "children": [
 {"id": 1, "name": "Start", "transform": {"position": [0, 0, 0]}},
 {"id": 2, "name": "End", "transform": {"position": [3, 0, 0]}},
 {"id": 3, "name": "Mover", "components": [{"type": "GrowLab.CenteeMove", "targetEnd": {"ref": 2, "component": "Transform"},
   "targetStart": {"ref": 1, "component": "Transform"}, "speed": 1, "img": {"ref": 21, "component": "Image"},
   "Comb": {"ref": 4}}]},
 {"id": 4, "name": "Names", "active": false},
 {"id": 5, "name": "Shelf", "components": [{"type": "GrowLab.Reset", "parent": {"ref": 6}}], "children": [
  {"id": 6, "name": "Holder", "children": [{"id": 7, "name": "A"}, {"id": 8, "name": "B", "active": false}]},
  {"id": 9, "name": "Empty"}]},
 {"id": 10, "name": "Notice", "components": [{"type": "GrowLab.SetActiveFalseObjs"}]},
 {"id": 11, "name": "LabelA"}, {"id": 12, "name": "LabelB"}]},
 {"id": 20, "name": "Canvas", "rect": {"sizeDelta": [1920, 1080]}, "components": [{"type": "Canvas"}], "children": [
  {"id": 21, "name": "Hint", "rect": {}, "components": [{"type": "Image"}]},
  {"id": 22, "name": "Switch", "rect": {}, "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true},
   {"type": "GrowLab.TagOnOff", "Label_": [{"ref": 11}, {"ref": 12}]}]}]}
]})";

// Each test gets a fresh world with one frame already run, so no test sees what another moved or
// hid.
struct AdolescenceSet : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneText(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // These helpers use the look-up's result unchecked, so their paths must match the names in
    // kScene.
    static Set::CenteeMove* Mover() { return Any("Lab/Mover")->GetComponent<Set::CenteeMove>(); }
    static Vector3 MoverAt() { return Any("Lab/Mover")->transform()->position(); }
    static float Alpha() { return Any("Canvas/Hint")->GetComponent<engine::Image>()->color.a; }
};

// The points are 3 units apart and the speed is 1. After 1 s the mover is near x = 1, and 2.2 s
// more would carry it to 3.2, so the exact 3 shows that it is held at the end point. Had the
// second click started the move again, it would only have reached about 2.2.
TEST_F(AdolescenceSet, TheMoverTravelsAtItsSpeedFadesItsHintAndShowsItsNamesOnArrival) {
    Mover()->onClickX();
    world.RunFor(1.f);
    EXPECT_NEAR(MoverAt().x, 1.f, 0.05f) << "a unit a second";
    EXPECT_LT(Alpha(), 0.1f) << "clear after about a second";
    EXPECT_GE(Alpha(), 0.f);
    EXPECT_FALSE(Any("Lab/Names")->activeSelf());
    Mover()->onClickX();  // a second choice goes on with the move
    world.RunFor(2.2f);
    EXPECT_FLOAT_EQ(MoverAt().x, 3.f) << "it stops on the point";
    EXPECT_TRUE(Any("Lab/Names")->activeSelf());

    // Exit mid-move: back at the start at once, the hint opaque, the names left as they are; a new
    // choice starts a new move and a new fade.
    Mover()->OnExit();
    Mover()->onClickX();
    // Half a second leaves both the move and the fade unfinished, so the exit has something to
    // undo in each.
    world.RunFor(0.5f);
    Mover()->OnExit();
    EXPECT_FLOAT_EQ(MoverAt().x, 0.f);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Any("Lab/Names")->activeSelf());
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(MoverAt().x, 0.f) << "not chosen, it stays";

    // A speed that covers the distance in one frame arrives at once; the fade still takes its second.
    Mover()->speed = 1000;
    Mover()->onClickX();
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(MoverAt().x, 3.f);
    EXPECT_GT(Alpha(), 0.9f);
}

// B is already inactive in the scene, so the reset must hide children outright and not flip their
// state.
TEST_F(AdolescenceSet, TheHoldersResetHidesItsChildrenAndAnEmptyHolderIsNoFault) {
    auto* reset = Any("Lab/Shelf")->GetComponent<Set::Reset>();
    reset->SetChildFalse();
    EXPECT_FALSE(Any("Lab/Shelf/Holder/A")->activeSelf());
    EXPECT_FALSE(Any("Lab/Shelf/Holder/B")->activeSelf());
    reset->parent = Any("Lab/Shelf/Empty");
    reset->SetChildFalse();
    // Only the children are hidden, never the holder itself.
    EXPECT_TRUE(Any("Lab/Shelf/Empty")->activeSelf());
    reset->parent = nullptr;
    // With no holder set, the check is simply that the call returns.
    reset->SetChildFalse();
}

TEST_F(AdolescenceSet, TheLabelsFollowTheirSwitchEveryFrameAndTheNoticeGoesAfterTwoSeconds) {
    auto* toggle = Any("Canvas/Switch")->GetComponent<engine::Toggle>();
    // The label is hidden by hand while the switch stays as it was, so only a component that
    // applies the switch's state each frame, not just on a change, can bring it back.
    Any("Lab/LabelA")->SetActive(false);
    world.Step();
    EXPECT_TRUE(Any("Lab/LabelA")->activeSelf()) << "the switch is on: the label shows again";
    toggle->set_isOn(false);
    world.Step();
    EXPECT_FALSE(Any("Lab/LabelA")->activeSelf());
    EXPECT_FALSE(Any("Lab/LabelB")->activeSelf());

    EXPECT_TRUE(Any("Lab/Notice")->activeSelf());
    // The three single frames already run count towards the notice's time as well: with them 1.8 s
    // must still fall short of two seconds, and 2.1 s must pass it.
    world.RunFor(1.8f);
    EXPECT_TRUE(Any("Lab/Notice")->activeSelf());
    world.RunFor(0.3f);
    EXPECT_FALSE(Any("Lab/Notice")->activeSelf());
}

// In the table the second mother's pick adds 1 and the other father's pick adds 2 to a base of 15,
// so the four pairs give 15, 16, 17 and 18 and no two share a sum.
TEST_F(AdolescenceSet, EachPairOfPicksHasItsOwnSumAndChild) {
    auto* go = engine::GameObject::Create("Board");
    auto* board = go->AddComponent<Set::DOSui>();
    engine::GameObject* kids[4];
    for (int k = 0; k < 4; ++k) {
        kids[k] = engine::GameObject::Create("Child" + std::to_string(k));
        // Each child starts hidden and belongs to one case only, so finding it active shows that
        // its own pair turned it on.
        kids[k]->SetActive(false);
    }
    board->girl1 = kids[0], board->girl2 = kids[1], board->boy1 = kids[2], board->boy2 = kids[3];
    struct Case {
        // The handlers are taken from the base class and called on the lab's own board, which must
        // therefore keep deriving from kit::SexBoard.
        void (kit::SexBoard::*father)();
        void (kit::SexBoard::*mother)();
        int sum;
        int child;
    } cases[] = {{&kit::SexBoard::MaleXclick, &kit::SexBoard::FemaleX1click, 15, 0},
                 {&kit::SexBoard::MaleXclick, &kit::SexBoard::FemaleX2click, 16, 1},
                 {&kit::SexBoard::MaleYclick, &kit::SexBoard::FemaleX1click, 17, 2},
                 {&kit::SexBoard::MaleYclick, &kit::SexBoard::FemaleX2click, 18, 3}};
    for (const Case& c : cases) {
        // One board serves all four cases, so the reset comes before the picks, and both picks
        // come before the result is asked for.
        board->ClickReset();
        (board->*c.father)();
        (board->*c.mother)();
        board->Resultcase();
        // The sum stays readable in c after the result, while m has gone back to 0.
        EXPECT_EQ(board->c, c.sum);
        EXPECT_EQ(board->ChildOf(c.sum), kids[c.child]);
        EXPECT_TRUE(kids[c.child]->activeSelf());
        EXPECT_EQ(board->m, 0) << "the pick is used";
    }
    // A sum that no pair gives yields null, so a caller must check before using the child.
    EXPECT_EQ(board->ChildOf(11), nullptr);
    EXPECT_EQ(board->ChildOf(0), nullptr);
}

}  // namespace
