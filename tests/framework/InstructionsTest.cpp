/*
 * Plays the instruction cards of a lab scene by pressing buttons by name and moving the test clock
 * on, then reads the manager's counter, the objects' active flags and their texts. Each test gets
 * a freshly loaded scene, where the counter stands at -1. ShowNextInstruction raises the counter
 * by one, so a test reaches card n by first setting the counter to n - 1. The last tests edit the
 * card list through the enhancer, whose inserted card goes on sharing some of its data with the
 * entry it came from.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionEnhancer.h"
#include "framework/instructions/InstructionsManager.h"

using engine::GameObject;
using engine::SceneManager;
using engine::testkit::PressNamed;
using engine::testkit::TextOfNamed;
using framework::InstructionsManager;

namespace {

const std::string kLab = std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/framework/InstructionsLab.json";

// The scene is registered under its name first so that it can be loaded by that name, and a failed
// load ends the test before its body runs. The one step gives the loaded components a frame before
// anything is checked.
struct Instructions : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        SceneManager::AddBuildScene("InstructionsLab", kLab);
        ASSERT_TRUE(SceneManager::LoadSceneNow("InstructionsLab").ok);
        world.Step();
    }
    // SetPlatform changes state that belongs to the application, not to the scene, so without this
    // reset a test that leaves another platform behind would affect the next one.
    void TearDown() override { engine::Application::ResetForTests(); }
    // Looked up anew on each call because reloading the scene replaces the manager; a reference
    // kept from before the reload must not be used after it.
    static InstructionsManager& manager() {
        return *Obj("InstructionsManager")->GetComponent<InstructionsManager>();
    }
    // Hidden objects included.
    static GameObject* Obj(const std::string& name) {
        GameObject* found = engine::testkit::AnyNamed(name);
        if (!found) throw std::runtime_error("no object " + name);
        return found;
    }
    static bool Active(const char* name) { return Obj(name)->activeSelf(); }
    static engine::Button* Button(const char* name) { return Obj(name)->GetComponent<engine::Button>(); }
    static engine::Transform* T(const char* name) { return Obj(name)->transform(); }
};

TEST_F(Instructions, StartAppendsTheEndingCardsAndHidesTheDisplayers) {
    auto& m = manager();
    EXPECT_EQ(m.instructionCounter, -1);
    EXPECT_EQ(m.allInstructions.size(), 4u);
    EXPECT_EQ(m.allInstructions.back().instruction, "All done");
    EXPECT_EQ(m.nextButtonAtRuntimeAddedOnClickActions.size(), 3u) << "the ending card has no holder";
    EXPECT_TRUE(Active("StartButton"));
    EXPECT_FALSE(Active("EndButton"));
    EXPECT_FALSE(Active("Backdrop"));
    EXPECT_FALSE(Active("WorldDisplayer"));
    EXPECT_FALSE(Active("UIDisplayer"));
    EXPECT_EQ(TextOfNamed("UINextCaption"), "Next");
    EXPECT_EQ(TextOfNamed("WorldNextCaption"), "Next");
    EXPECT_FALSE(Active("Enlarged")) << "the enlarged copy starts hidden";
}

TEST_F(Instructions, CardWaitsHiddenThenShowsWithItsTextAndPointingHand) {
    auto& m = manager();
    m.ShowNextInstruction();
    EXPECT_EQ(m.instructionCounter, 0) << "the counter moves before the call returns";
    EXPECT_TRUE(m.routineStart);
    EXPECT_FALSE(Active("WorldDisplayer"));
    EXPECT_EQ(TextOfNamed("WorldText"), "Light the burner") << "filled while it waits";
    // The checks at 1.9 s and 2.1 s bracket the card's 2 s wait, leaving 0.1 s either way for the
    // size of a frame.
    world.RunFor(1.9f);
    EXPECT_FALSE(Active("WorldDisplayer"));
    world.RunFor(0.2f);
    EXPECT_TRUE(Active("WorldDisplayer"));
    EXPECT_FALSE(m.routineStart);
    EXPECT_EQ(T("WorldDisplayer")->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(T("WorldHand")->position(), (engine::Vector3{4, 5, 6}));
    EXPECT_NEAR(T("WorldHand")->eulerAngles().y, 90, 1e-3f);
}

TEST_F(Instructions, NextFiresTheCardEventsThenItsButtonsThenMovesOnByOne) {
    auto& m = manager();
    std::vector<std::string> order;
    m.allInstructions[0].onClickNextBtn_Events->AddListener([&] { order.push_back("card"); });
    // Neither Extra button is pressed in this test: their listeners run because WorldNext invokes
    // the click events of the buttons that card 0 lists.
    Button("ExtraA")->onClick.AddListener([&] { order.push_back("A"); });
    Button("ExtraB")->onClick.AddListener([&] { order.push_back("B"); });
    m.ShowNextInstruction();
    PressNamed("WorldNext");
    EXPECT_EQ(order, (std::vector<std::string>{"card", "A", "B"}));
    EXPECT_EQ(m.instructionCounter, 1) << "one press moves one card, though moving on re-wires the button";
    EXPECT_TRUE(Active("UIDisplayer")) << "a UI card with no wait shows at once";
    EXPECT_FALSE(Active("WorldDisplayer"));
    EXPECT_FALSE(m.routineStart);
    EXPECT_EQ(TextOfNamed("UIText"), "Press the scene button");

    order.clear();
    PressNamed("UINext");
    EXPECT_TRUE(order.empty()) << "the UI displayer carries only the new card's actions";
    EXPECT_EQ(m.instructionCounter, 2);
}

TEST_F(Instructions, UiCardIsPlacedByItsAnchors) {
    auto& m = manager();
    m.instructionCounter = 0;
    m.ShowNextInstruction();
    auto* r = dynamic_cast<engine::RectTransform*>(T("UIDisplayer"));
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(r->anchorMax.y, 0.3f);
    // With sizeDelta and anchoredPosition at zero the box fills the rectangle between its anchors,
    // so its left edge lies at 0.1 of the parent's width and its top at 0.3 of the parent's
    // height.
    EXPECT_FLOAT_EQ(r->sizeDelta.x, 0);
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, 0) << "the anchors decide, not displayerPosition";
}

TEST_F(Instructions, SceneButtonMovesOnOnlyWhileItsCardIsCurrent) {
    auto& m = manager();
    m.instructionCounter = 0;
    m.ShowNextInstruction();
    PressNamed("SceneButton");
    EXPECT_EQ(m.instructionCounter, 2);
    // SceneButton belongs to card 1 and the counter is now 2; a listener still acting for card 1
    // would make it 3.
    PressNamed("SceneButton");
    EXPECT_EQ(m.instructionCounter, 2) << "card 1 has passed";
    // Setting the counter to 0 and showing card 1 again wires SceneButton anew, and
    // SetToSeeCurrentInstruction shows the card once more without raising the counter. Listeners
    // that piled up could carry one press from 1 past 2.
    m.instructionCounter = 0;
    m.ShowNextInstruction();
    m.SetToSeeCurrentInstruction();  // card 1 shown twice
    PressNamed("SceneButton");
    EXPECT_EQ(m.instructionCounter, 2) << "one press, one card";
}

TEST_F(Instructions, LastCardFinishesAndReloadsTheScene) {
    auto& m = manager();
    // The four cards have indices 0 to 3, so a counter of 2 leads to the ending card and the
    // second call finds nothing more to show.
    m.instructionCounter = 2;
    m.ShowNextInstruction();
    EXPECT_EQ(m.instructionCounter, 3);
    EXPECT_EQ(TextOfNamed("UINextCaption"), "Finish");
    EXPECT_EQ(TextOfNamed("WorldNextCaption"), "Finish");
    m.ShowNextInstruction();
    EXPECT_EQ(m.instructionCounter, 3) << "nothing past the last card";
    PressNamed("UINext");
    // These two checks read the scene before the clock moves; the reload is looked for only after
    // two steps, and through manager(), since m refers to the old scene.
    EXPECT_FALSE(Active("UIDisplayer"));
    EXPECT_TRUE(Active("StartButton"));
    world.Step();
    world.Step();
    EXPECT_EQ(manager().instructionCounter, -1) << "a fresh manager after the reload";
    EXPECT_EQ(TextOfNamed("UINextCaption"), "Next");
}

TEST_F(Instructions, JumpByCounterAndCardBoundControls) {
    auto& m = manager();
    // Control02 is asked for by two cards (a marker each): it is free at both.
    struct Case {
        int counter;
        bool control0, control2, control02;
    };
    // The cards shown are 0, 2 and 1 in turn. Card 1 comes last, so Control2 and Control02, freed
    // at card 2, have to be locked again when the counter goes back.
    const Case cases[] = {{-1, true, false, true}, {1, false, true, true}, {0, false, false, false}};
    for (const auto& c : cases) {
        m.instructionCounter = c.counter;
        m.ShowNextInstruction();
        EXPECT_EQ(m.instructionCounter, c.counter + 1);
        EXPECT_EQ(Button("Control0")->interactable, c.control0) << c.counter;
        EXPECT_EQ(Button("Control2")->interactable, c.control2) << c.counter;
        EXPECT_EQ(Button("Control02")->interactable, c.control02) << c.counter;
    }
}

TEST_F(Instructions, ObjectivePanelHidesAfterOneSecondAndTheCardFollows) {
    auto& m = manager();
    PressNamed("StartButton");
    EXPECT_TRUE(Active("ObjectivePanel"));
    EXPECT_TRUE(Obj("ObjectivePanel")
                    ->GetComponent<engine::Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("ObjectiveContainer_In"));
    EXPECT_FALSE(Active("StartButton"));
    EXPECT_TRUE(Active("EndButton"));
    EXPECT_TRUE(Active("Backdrop"));
    EXPECT_EQ(m.instructionCounter, -1);
    PressNamed("ObjectiveGo");
    EXPECT_TRUE(Obj("ObjectivePanel")
                    ->GetComponent<engine::Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("ObjectiveContainer_Out"));
    world.RunFor(0.9f);
    EXPECT_TRUE(Active("ObjectivePanel"));
    world.RunFor(0.2f);
    EXPECT_FALSE(Active("ObjectivePanel"));
    EXPECT_EQ(m.instructionCounter, -1);
    // At 1.1 s the panel is gone but the counter is still -1, and by 2.1 s it is 0, so the card
    // comes after the panel rather than together with it.
    world.RunFor(1.0f);
    EXPECT_EQ(m.instructionCounter, 0);
}

TEST_F(Instructions, DelayedCallsOneByOneOrAllAtOnce) {
    struct Case {
        bool oneByOne;
        // Expected calls at 0.7, 1.2 and 1.7 s. One by one with a 0.5 s delay, a is due at 0.5,
        // the null entry takes the slot at 1.0, and b comes at 1.5 with done right behind. All at
        // once, everything is due at 0.5, so the later lists stay empty and are not compared.
        std::vector<std::string> at07, at12, at17;
    };
    const Case cases[] = {{true, {"a"}, {"a"}, {"a", "b", "done"}}, {false, {"a", "b", "done"}, {}, {}}};
    for (const auto& c : cases) {
        // The callbacks hold this vector by reference, so they must have finished before the
        // iteration ends; the 1.7 s run below outlasts the last call at 1.5 s.
        std::vector<std::string> calls;
        manager().DelayedCallTheMethod(
            0.5f, [&] { calls.push_back("done"); }, c.oneByOne,
            {[&] { calls.push_back("a"); }, nullptr, [&] { calls.push_back("b"); }});
        world.RunFor(0.7f);
        EXPECT_EQ(calls, c.at07);
        world.RunFor(0.5f);
        if (c.oneByOne) {
            EXPECT_EQ(calls, c.at12) << "a missing entry still costs its wait";
        }
        world.RunFor(0.5f);
        if (c.oneByOne) {
            EXPECT_EQ(calls, c.at17);
        }
    }
}

TEST_F(Instructions, RunTimeQueueAndBadIndices) {
    auto& m = manager();
    int runs = 0;
    // Index 3 is a real card, the ending card, but there are only three holders, 0 to 2, so the
    // action is refused and never counts towards runs.
    m.AddNextButtonOnClickEventAtInstructionIndex(3, {[&] { ++runs; }});
    EXPECT_TRUE(world.log().Contains("3 : is not valid."));
    m.AddNextButtonOnClickEventAtInstructionIndex(0, {[&] { ++runs; }});
    m.CheckForRuntimeNextButtonEventsAndAdd();  // no card yet: nothing
    m.ShowNextInstruction();
    m.CheckForRuntimeNextButtonEventsAndAdd();
    PressNamed("WorldNext");
    EXPECT_EQ(runs, 1);
    m.SetToSeeCurrentInstruction();
    EXPECT_EQ(m.instructionCounter, 1);
}

TEST_F(Instructions, EmptyListOnlyWritesItsLine) {
    auto& m = manager();
    m.allInstructions.clear();
    m.ShowNextInstruction();
    EXPECT_TRUE(world.log().Contains("All total -1  Instructions has been shown."));
    EXPECT_EQ(m.instructionCounter, -1);
}

TEST_F(Instructions, EnlargedCopyShowsOnlyOnPhones) {
    auto* d = Obj("UIDisplayer")->GetComponent<framework::InstructionDisplayer>();
    manager().instructionCounter = 0;
    manager().ShowNextInstruction();
    d->ShowHideEnlargedInstructionDisplayer(true);
    EXPECT_FALSE(Active("Enlarged"));
    EXPECT_FALSE(d->IsMobileEnv);
    // The displayer has already handled a call on another platform, so it has to look at the
    // platform again in a later call, not just at start-up.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    d->ShowHideEnlargedInstructionDisplayer(true);
    EXPECT_TRUE(Active("Enlarged"));
    EXPECT_EQ(TextOfNamed("EnlargedText"), "Press the scene button");
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    d->ShowHideEnlargedInstructionDisplayer(false);
    EXPECT_FALSE(Active("Enlarged"));
    EXPECT_TRUE(d->IsMobileEnv) << "never set back";
}

TEST_F(Instructions, MissingCardWritesItsLine) {
    Obj("UIDisplayer")->GetComponent<framework::InstructionDisplayer>()->DisplayInstruction(nullptr);
    EXPECT_TRUE(world.log().Contains("Instruction Data Is NUll."));
}

TEST_F(Instructions, SwitchToRectTransformCentresOneBoxOnAnother) {
    auto* from = dynamic_cast<engine::RectTransform*>(T("ExtraA"));
    auto* to = dynamic_cast<engine::RectTransform*>(T("ExtraB"));
    from->sizeDelta = {100, 50};
    from->anchoredPosition = {200, -80};
    to->sizeDelta = {40, 40};
    // The pivot in the corner puts the centre of the 40 by 40 box (20, 20) away from its position,
    // so an answer that merely lined up the pivots would fail.
    to->pivot = {0, 0};
    to->anchoredPosition = {0, 0};
    to->anchoredPosition = framework::InstructionDisplayer::SwitchToRectTransform(from, to);
    engine::Vector2 a = engine::RectTransformUtility::ScreenCenter(from);
    engine::Vector2 b = engine::RectTransformUtility::ScreenCenter(to);
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(Instructions, EnhancerInsertsACopyThatSharesPlacementButtonsAndEventsWithTheNewEntry) {
    auto* e = GameObject::Create("Enhancer")->AddComponent<framework::InstructionEnhancer>();
    e->targetScript = &manager();
    e->newEntry.instruction = "Inserted";
    e->newEntry.waitDuration = 0.5f;
    e->newEntry.uiData->handAnchorMin = {0.25f, 0.75f};
    auto& list = manager().allInstructions;
    const size_t n = list.size();
    // Insertion accepts an index equal to the length, which appends; deletion does not, as the
    // next test shows.
    e->Index = static_cast<int>(n);
    ASSERT_TRUE(e->InsetEntry());
    ASSERT_EQ(list.size(), n + 1);
    framework::InstructionData& copy = list.back();
    EXPECT_EQ(copy.instruction, "Inserted");
    EXPECT_EQ(copy.waitDuration, 0.5f);
    EXPECT_EQ(copy.uiData->handAnchorMin.y, 0.75f);

    // Edits made through the entry after the insertion reach the inserted card.
    auto* extra = GameObject::CreateUI("Extra")->AddComponent<engine::Button>();
    e->newEntry.onClickFromButtons->push_back(extra);
    EXPECT_EQ(copy.onClickFromButtons->size(), 1u);
    int fired = 0;
    e->newEntry.onClickNextBtn_Events->AddListener([&] { ++fired; });
    copy.onClickNextBtn_Events->Invoke();
    EXPECT_EQ(fired, 1);
    e->newEntry.uiData->displayerMaxOffset = {10, 20};
    EXPECT_EQ(copy.uiData->displayerMaxOffset.x, 10);
    // Texts and numbers are copied by value.
    e->newEntry.instruction = "Changed";
    EXPECT_EQ(copy.instruction, "Inserted");
    // Cards read from the scene each have their own lists.
    EXPECT_FALSE(list[0].onClickFromButtons.SharesWith(list[1].onClickFromButtons));
}

TEST_F(Instructions, EnhancerRefusesIndicesOutsideTheListAndDeletesByIndex) {
    auto* e = GameObject::Create("Enhancer")->AddComponent<framework::InstructionEnhancer>();
    e->targetScript = &manager();
    e->newEntry.instruction = "Inserted";
    auto& list = manager().allInstructions;
    const size_t n = list.size();
    EXPECT_EQ(framework::InstructionData().waitDuration, 2);
    for (int bad : {-1, static_cast<int>(n) + 1}) {
        e->Index = bad;
        EXPECT_FALSE(e->InsetEntry());
        EXPECT_FALSE(e->DeleteEntry());
        EXPECT_EQ(list.size(), n);
    }
    e->Index = static_cast<int>(n);
    EXPECT_FALSE(e->DeleteEntry()) << "the length is no card";
    // Deleting at 0 moves the later cards down, so inserting at the same index puts the new card
    // exactly where the old one was and brings the length back from n - 1 to n.
    e->Index = 0;
    EXPECT_TRUE(e->DeleteEntry());
    ASSERT_TRUE(e->InsetEntry());
    EXPECT_EQ(list.size(), n);
    EXPECT_EQ(list.front().instruction, "Inserted") << "delete then insert replaces the card";
}

}  // namespace
