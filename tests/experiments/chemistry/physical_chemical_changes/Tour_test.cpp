// The guided tour: the camera lessons, then every experiment in the tour order with its prompts,
// the reset button offering the next one, and the congratulations message reloading the scene.
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

const char* kTour[] = {"Breaking of eggs",     "Ice & Water",           "Crystallization",
                       "Burning of wood",      "Baking soda + Vinegar", "Burning of Magnesium",
                       "Prevention of rusting"};

engine::Button* PromptAction(engine::Button* b) {
    return kit::TabbedLabUI::HintStartButton(kit::Child(b->gameObject(), 1));
}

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
        for (auto& b : ui->experimentTabs)
            EXPECT_EQ(b->interactable, b->gameObject()->name == name) << b->gameObject()->name;
        EXPECT_FALSE(ui->pauseButton->interactable) << "the bench controls stay locked in the tour";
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
        EventManager::TriggerEvent("instructionEnd", std::string(name));
        ASSERT_TRUE(Until([] { return Shown("Canvas/ResetButton/NextExperimentHint"); }, 2));
        PressInteractable("Canvas/ResetButton");
        world.Step();
    }
    EXPECT_TRUE(Shown("Canvas/Congratulations"));
    for (auto& b : ui->experimentTabs) EXPECT_FALSE(b->interactable);
    PressInteractable("Canvas/Congratulations/CongratsActions/CongratsOK");
    world.Step();
    world.Step();
    ASSERT_NE(InstructionDataScript::instance.get(), nullptr);
    EXPECT_FALSE(InstructionDataScript::instance->isInstructionClick)
        << "the reloaded scene is outside the tour";
    EXPECT_FALSE(Shown("Canvas/Congratulations"));
    EXPECT_TRUE(Shown("Canvas/TourButton"));
}

TEST_F(ChangesLab, TheBubbleActsForTheStudentAndAnEndWaitsForTheBubbles) {
    EnterTourAndWalkTheCamera(*this);
    auto* ui = UIManager::instance.get();
    PromptAction(ui->ExperimentButton("Breaking of eggs"))->onClick.Invoke();
    world.Step();
    PressInteractable("EggStart/EggStartGo");
    ASSERT_TRUE(Shown("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)"));
    EXPECT_EQ(TextOf("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleText"),
              "Click here to put the egg in the pot");
    EventManager::TriggerEvent("instructionEnd", std::string("Breaking of eggs"));
    world.RunFor(2);
    EXPECT_FALSE(Shown("Canvas/ResetButton/NextExperimentHint"));
    // The bubble's button performs the step for the student and closes the bubble.
    PressInteractable(
        "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleActions/BubbleButton");
    EXPECT_TRUE(world.log().Contains("EVENT: egg_1"));
    // The next step's bubble follows once the egg's animation is over.
    ASSERT_TRUE(Until(
        [] {
            return TextOf("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleText") ==
                   "Click here to light the burner";
        },
        3));
    EXPECT_FALSE(Shown("Canvas/ResetButton/NextExperimentHint"));
}

}  // namespace
