// The guided tour: the camera lessons, then every experiment in the tour order with its prompts,
// the reset button offering the next one, and the congratulations message reloading the scene.
#include <any>
#include <string>
#include <vector>

#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

// The order is itself under test: each pass of the walk expects the log to name this entry as
// started and only its button to be unlocked. Physical and chemical experiments are mixed, so the
// group is looked up for each name.
const char* kTour[] = {"Breaking of eggs",     "Ice & Water",           "Crystallization",
                       "Burning of wood",      "Baking soda + Vinegar", "Burning of Magnesium",
                       "Prevention of rusting"};

// The prompt is taken to be the button's second child, for group tabs and experiment buttons
// alike; its start button is what the student would press.
engine::Button* PromptAction(engine::Button* b) {
    return kit::TabbedLabUI::HintStartButton(kit::Child(b->gameObject(), 1));
}

// Every tour test starts here. The presses must keep this order, as each view button brings up the
// hint for the next lesson, and finishing the orbit hint leads to the first experiment. A failed
// assertion in here leaves only this helper, not the test that called it.
void EnterTourAndWalkTheCamera(ChangesLab& t) {
    PressInteractable("Canvas/TourButton");
    ASSERT_TRUE(TourOn());
    EXPECT_TRUE(Shown("Canvas/TourBanner"));
    EXPECT_TRUE(Shown("Canvas/ExitTourButton"));
    PressInteractable("Canvas/ObjectivePanel/ObjectiveNext");
    PressInteractable("Canvas/CamViewButtons/LeftViewButton");
    EXPECT_TRUE(Shown("Canvas/frontClickI"));
    PressInteractable("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(Shown("Canvas/camZoomClickI"));
    PressInteractable("Canvas/camZoomClickI/ZoomHintButton");
    PressInteractable("Canvas/camOrbitClickI/OrbitHintButton");
    t.world.Step();
}

TEST_F(ChangesLab, TheTourWalksEveryExperimentInOrderAndEndsWithAReload) {
    EnterTourAndWalkTheCamera(*this);
    auto* ui = UIManager::instance.get();
    for (const char* name : kTour) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(world.log().Contains(std::string("Start experiment name ") + name));
        std::string group = UIManager::TourGroupOf(name);
        engine::Button* tab = ui->TabButton(group);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->interactable);
        // Exactly one experiment button may be open at a time, so the student can't leave the
        // tour's order.
        for (auto& b : ui->experimentTabs)
            EXPECT_EQ(b->interactable, b->gameObject()->name == name) << b->gameObject()->name;
        EXPECT_FALSE(ui->pauseButton->interactable) << "the bench controls stay locked in the tour";
        // The group's prompt comes first; the experiment's own prompt is expected only once this
        // has been answered.
        PromptAction(tab)->onClick.Invoke();
        engine::Button* exp = ui->ExperimentButton(name);
        ASSERT_TRUE(kit::Child(exp->gameObject(), 1)->activeSelf()) << "the experiment's prompt";
        PromptAction(exp)->onClick.Invoke();
        world.Step();
        ASSERT_TRUE(Shown(std::string("Controller/") + name));
        EXPECT_FALSE(tab->interactable) << "group tabs lock while an experiment runs";
        // The experiment's last part (or its script) reports the end; the bubbles go first.
        if (engine::GameObject* bubbles = Obj("Canvas/ExperimentInstructions"))
            while (bubbles->transform()->childCount() > 0)
                engine::World::Current().DestroyImmediate(bubbles->transform()->GetChild(0)->gameObject());
        // The name is wrapped in a string because the payload travels as std::any, where a bare
        // character pointer would be a different type.
        EventManager::TriggerEvent("instructionEnd", std::string(name));
        // The hint must be up before the press: it is what makes the reset button lead on to the
        // next experiment. The next pass then checks the log for that name.
        ASSERT_TRUE(Until([] { return Shown("Canvas/ResetButton/NextExperimentHint"); }, 2));
        PressInteractable("Canvas/ResetButton");
        world.Step();
    }
    EXPECT_TRUE(Shown("Canvas/Congratulations"));
    // With the tour finished no experiment is next, so none is unlocked.
    for (auto& b : ui->experimentTabs) EXPECT_FALSE(b->interactable);
    PressInteractable("Canvas/Congratulations/CongratsActions/CongratsOK");
    world.Step();
    world.Step();
    // The instance is fetched anew, and the interface pointer from above is no longer used, since
    // both may change with the reloaded scene.
    ASSERT_NE(InstructionDataScript::instance.get(), nullptr);
    EXPECT_FALSE(InstructionDataScript::instance->isInstructionClick)
        << "the reloaded scene is outside the tour";
    EXPECT_FALSE(Shown("Canvas/Congratulations"));
    EXPECT_TRUE(Shown("Canvas/TourButton"));
}

TEST_F(ChangesLab, TheBubbleActsForTheStudentAndAnEndWaitsForTheBubbles) {
    EnterTourAndWalkTheCamera(*this);
    auto* ui = UIManager::instance.get();
    // The action is invoked directly on the experiment's prompt, so the group's prompt can be
    // skipped here.
    PromptAction(ui->ExperimentButton("Breaking of eggs"))->onClick.Invoke();
    world.Step();
    PressInteractable("EggStart/EggStartGo");
    ASSERT_TRUE(Shown("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)"));
    EXPECT_EQ(TextOf("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleText"),
              "Click here to put the egg in the pot");
    // The end is reported early, while the first bubble is still open.
    EventManager::TriggerEvent("instructionEnd", std::string("Breaking of eggs"));
    // Two seconds is the limit within which the full walk sees the hint, so its absence here shows
    // that the open bubble holds it back.
    world.RunFor(2);
    EXPECT_FALSE(Shown("Canvas/ResetButton/NextExperimentHint"));
    // The bubble's button performs the step for the student and closes the bubble.
    PressInteractable(
        "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleActions/BubbleButton");
    EXPECT_TRUE(world.log().Contains("EVENT: egg_1"));
    // The next step's bubble follows once the egg's animation is over.
    ASSERT_TRUE(Until(
        [] {
            // Every bubble is a clone with the same name and path, so only its text tells the next
            // step's bubble from the last one.
            return TextOf("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleText") ==
                   "Click here to light the burner";
        },
        3));
    // The early end still offers nothing, because a new bubble has taken the place of the closed
    // one.
    EXPECT_FALSE(Shown("Canvas/ResetButton/NextExperimentHint"));
}

// In the tour the egg's questions are not asked: a continue card follows each, which moves the walk
// on; after the last one the reset button offers the next experiment at once and never the reset
// hint, and its action reports the egg's end.
TEST_F(ChangesLab, TheEggsContinueCardsWalkOnAndTheLastOffersTheNextExperimentAtOnce) {
    EnterTourAndWalkTheCamera(*this);
    PromptAction(UIManager::instance->ExperimentButton("Breaking of eggs"))->onClick.Invoke();
    world.Step();
    PressInteractable("EggStart/EggStartGo");
    const std::string bubble = "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/";
    struct Step {
        const char* bubble;
        bool question;
    };
    // The flag marks the steps followed by a continue card. The first two steps have none, and
    // their next bubble comes without further input.
    const Step steps[] = {{"Click here to put the egg in the pot", false},
                          {"Click here to light the burner", false},
                          {"Click here to break the egg", true},
                          {"Click here to cut the egg", true},
                          {"Click here to scoop the egg", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bubble);
        // The wait is for this step's own text, as the path alone would also match the bubble of
        // another step. Thirty seconds is only an upper limit.
        ASSERT_TRUE(Until([&] { return ShownTextOf(bubble + "BubbleText") == step.bubble; }, 30));
        PressInteractable(bubble + "BubbleActions/BubbleButton");
        if (!step.question) continue;
        ASSERT_TRUE(Until([] { return Shown("EggQuestionGuided"); }, 30));
        EXPECT_FALSE(Shown("EggQuestion")) << "the tour does not ask";
        // Closing the card is what lets the next bubble come, so the loop would time out on the
        // following step without this press.
        PressInteractable("EggQuestionGuided/D0/D05/D052/DummyContinue");
        EXPECT_FALSE(Shown("EggQuestionGuided"));
    }
    // Checked with no world step after the last card's press, so a hint that came even one frame
    // later would fail.
    EXPECT_TRUE(Shown("Canvas/ResetButton/NextExperimentHint")) << "at once";
    EXPECT_TRUE(Obj("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    // A long idle stretch, to show that the plain reset hint does not turn up late beside the
    // offer.
    world.RunFor(12);
    EXPECT_FALSE(Shown("Canvas/ResetButton/ResetHint"));
    std::vector<std::string> ends;
    // Listening starts only now, so the list holds just what the hint's action sends. Comparing
    // with a one-entry list also catches an end reported twice.
    EventManager::StartListening("instructionEnd",
                                 [&](const std::any& a) { ends.push_back(kit::ArgText(a)); });
    PressInteractable(
        "Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart");
    EXPECT_EQ(ends, std::vector<std::string>{"Breaking of eggs"});
}

}  // namespace
