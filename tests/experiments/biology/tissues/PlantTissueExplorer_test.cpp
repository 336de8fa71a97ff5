// The plant tissue explorer, headless from its own scene: the screens a student walks (main screen,
// the two plant trees, their detail, group and final screens) by clicks on the buttons and labels,
// the back and cross buttons' one run-time handler, the captions, the camera reset on every screen
// change, the reset button, and the guard cells' loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/tissues/LabFrame.h"
#include "framework/events/EventManager.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/LabelsManager.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/tissues/scenes/Tissues.json";

const std::string kMeristem = "TissueBranches/MeristematicTissues/";
const std::string kPermanent = "TissueBranches/PermanentTissues/";
const std::string kMeristemTags = kMeristem + "MeristemPlantModel/";
const std::string kPermanentTags = kPermanent + "PermanentPlantModel/";

std::string Card(const std::string& root, const std::string& label) {
    return root + label + "/" + label + "Shown/" + label + "Card";
}

struct Explorer : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.5f); }
    Tissues::Explorer::ButtonsScript* E() { return Tissues::Explorer::ButtonsScript::instance.get(); }
    std::string Caption() {
        return Shown("Canvas/NameLabel") ? TextOf("Canvas/NameLabel/NameLabelText") : "";
    }
    engine::Button* ButtonAt(const std::string& path) {
        auto* go = engine::testkit::Any(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    // The plant guidance closed and a branch opened, as a student does.
    void OpenBranch(bool meristem) {
        Click("Canvas/PlantTissuesButton");
        Click("Canvas/PlantGuidance/PlantGuidanceOk");
        Click(meristem ? "Canvas/ChildButtons/MeristematicTissues" : "Canvas/ChildButtons/PermanentTissues");
        Run(1.2f);
        Click(meristem ? "Canvas/MeristemGuidance/MeristemGuidanceOk"
                       : "Canvas/PermanentGuidance/PermanentGuidanceOk");
    }
    void PressLabel(const std::string& card) {
        Press(card);
        Run(1.2f);
    }
    float Fov() { return E()->mainCam->fieldOfView; }
    float SliderValue() { return E()->slider->value(); }
};

TEST_F(Explorer, MainScreenShowsTheLabAndOnlyItsOwnControls) {
    EXPECT_TRUE(Shown("LabSurroundings"));
    EXPECT_TRUE(Shown("Canvas/PlantTissuesButton"));
    EXPECT_TRUE(Shown("Canvas/CamViewButtons"));
    EXPECT_FALSE(Shown("Canvas/ChildButtons"));
    EXPECT_FALSE(Shown("Canvas/NameLabel"));
    // Back and reset would do nothing here: they wait for a branch.
    for (const char* hidden :
         {"Canvas/BackButton", "Canvas/ResetButton", "Canvas/CrossButton", "Canvas/LabelsButton"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_FALSE(Shown("TissueBranches/MeristematicTissues"));
    EXPECT_FALSE(Shown("TissueBranches/PermanentTissues"));
}

// The zoom slider says what it does: its caption over it, close above it and clear of it, in every
// branch as on the main screen.
TEST_F(Explorer, TheZoomSliderHasItsCaptionOverIt) {
    for (bool branch : {false, true}) {
        SCOPED_TRACE(branch ? "in a branch" : "the main screen");
        if (branch) OpenBranch(true);
        ASSERT_TRUE(Shown("Canvas/ZoomSlider"));
        ASSERT_TRUE(Shown("Canvas/ZoomCaption"));
        EXPECT_EQ(TextOf("Canvas/ZoomCaption"), "Zoom");
        const engine::Rect slider = on_screen::Laid("Canvas/ZoomSlider"),
                           caption = on_screen::Laid("Canvas/ZoomCaption");
        EXPECT_FALSE(caption.Overlaps(slider));
        EXPECT_GT(caption.y, slider.y) << "the caption under its slider";
        EXPECT_LT(caption.y - (slider.y + slider.height), 30.f) << "the caption far from its slider";
        EXPECT_LT(std::fabs((caption.x + caption.width / 2) - (slider.x + slider.width / 2)), 2.f);
    }
}

TEST_F(Explorer, ParentButtonShowsThePlantGuidanceWhoseLabelsWaitForItsClose) {
    Click("Canvas/PlantTissuesButton");
    EXPECT_TRUE(Shown("Canvas/PlantGuidance"));
    EXPECT_TRUE(Shown("Canvas/ChildButtons"));
    // While a panel shows, no label of either plant reacts.
    auto* guide = Tissues::Explorer::P_InstructionScript::instance.get();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->m_label1->enabled());
    EXPECT_FALSE(guide->p_label3->enabled());
    Click("Canvas/PlantGuidance/PlantGuidanceOk");
    EXPECT_FALSE(Shown("Canvas/PlantGuidance"));
    EXPECT_TRUE(guide->m_label1->enabled());
    EXPECT_TRUE(guide->complex_label2->enabled());
}

TEST_F(Explorer, MeristemBranchOpensWithItsCaptionAndReturnsWithTheOtherSpelling) {
    OpenBranch(true);
    EXPECT_EQ(Caption(), "Meristematic Tissues");
    EXPECT_TRUE(Shown(kMeristem + "MeristemPlantModel"));
    EXPECT_FALSE(Shown("LabSurroundings"));
    EXPECT_FALSE(Shown("Canvas/CamViewButtons"));
    EXPECT_FALSE(Shown("Canvas/PlantTissuesButton"));
    EXPECT_TRUE(Shown("Canvas/LabelsButton"));
    EXPECT_TRUE(Shown("Canvas/BackButton"));
    EXPECT_EQ(E()->BackHandler(), &kit::TissueExplorer::TreeScreen1ToMain_backBtn);

    PressLabel(Card(kMeristemTags, "ApicalMeristemLabel"));
    EXPECT_EQ(Caption(), "Apical Meristem");
    EXPECT_TRUE(Shown(kMeristem + "ApicalMeristemScreen"));
    EXPECT_FALSE(Shown(kMeristem + "MeristemPlantModel"));
    // A meristem label hides back and reset and shows the cross.
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    EXPECT_FALSE(Shown("Canvas/ResetButton"));
    EXPECT_TRUE(Shown("Canvas/CrossButton"));

    Click("Canvas/CrossButton");
    EXPECT_EQ(Caption(), "Merismetic Tissues");
    EXPECT_TRUE(Shown(kMeristem + "MeristemPlantModel"));
    EXPECT_FALSE(Shown(kMeristem + "ApicalMeristemScreen"));
    EXPECT_FALSE(Shown("Canvas/CrossButton"));
    EXPECT_TRUE(Shown("Canvas/BackButton"));

    Click("Canvas/BackButton");
    EXPECT_TRUE(Shown("LabSurroundings"));
    EXPECT_TRUE(Shown("Canvas/PlantTissuesButton"));
    EXPECT_TRUE(Shown("Canvas/ChildButtons"));
    EXPECT_FALSE(Shown("Canvas/NameLabel"));
    EXPECT_FALSE(Shown("TissueBranches/MeristematicTissues"));
}

// Each meristem label opens its own close view; the plant's second and third labels open the
// third and the second screen.
TEST_F(Explorer, EveryMeristemLabelOpensItsScreen) {
    struct Case {
        const char* label;
        const char* screen;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"ApicalMeristemLabel", "ApicalMeristemScreen", "Apical Meristem"},
        {"IntercalaryMeristemLabel", "IntercalaryMeristemScreen", "Intercalary Meristem"},
        {"LateralMeristemLabel", "LateralMeristemScreen", "Lateral Meristem"},
        {"RootApicalMeristemLabel", "RootApicalMeristemScreen", "Root Apical Meristem"}};
    OpenBranch(true);
    for (const Case& c : cases) {
        PressLabel(Card(kMeristemTags, c.label));
        EXPECT_TRUE(Shown(kMeristem + c.screen)) << c.label;
        EXPECT_EQ(Caption(), c.caption);
        int shown = 0;
        for (auto& s : E()->m_Tissues) shown += s->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << c.label;
        Click("Canvas/CrossButton");
    }
    EXPECT_EQ(E()->m_Tissues[2]->name, "IntercalaryMeristemScreen");
}

TEST_F(Explorer, PermanentLabelOpensAGroupAndItsPartsOpenFinalScreens) {
    OpenBranch(false);
    EXPECT_EQ(Caption(), "Permanent Tissues");
    PressLabel(Card(kPermanentTags, "SimpleTissuesLabel"));
    EXPECT_EQ(Caption(), "Simple Tissues");
    EXPECT_TRUE(Shown(kPermanent + "SimpleTissuesScreen/SimpleMesh"));
    // A permanent label leaves back, reset and cross as they were.
    EXPECT_TRUE(Shown("Canvas/BackButton"));
    EXPECT_TRUE(Shown("Canvas/ResetButton"));
    EXPECT_FALSE(Shown("Canvas/CrossButton"));
    EXPECT_EQ(E()->BackHandler(), &kit::TissueExplorer::P_ScreenToTree_backbtn);

    Press(kPermanent + "SimpleTissuesScreen/SimpleMesh/CollenchymaPart/Collenchyma");
    Run(1.2f);
    EXPECT_EQ(Caption(), "Collenchyma");
    EXPECT_TRUE(Shown(kPermanent + "SimpleTissuesScreen/CollenchymaScreen"));
    EXPECT_FALSE(Shown(kPermanent + "SimpleTissuesScreen/SimpleMesh"));
    EXPECT_TRUE(Shown("Canvas/CrossButton"));
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    EXPECT_EQ(E()->CrossHandler(), &kit::TissueExplorer::FinalToSimpleScreen_bckbtn);

    Click("Canvas/CrossButton");
    EXPECT_EQ(Caption(), "Simple Tissues");
    EXPECT_TRUE(Shown(kPermanent + "SimpleTissuesScreen/SimpleMesh"));
    EXPECT_FALSE(Shown(kPermanent + "SimpleTissuesScreen/CollenchymaScreen"));
    Click("Canvas/BackButton");
    EXPECT_EQ(Caption(), "Permanent Tissues");
    EXPECT_TRUE(Shown(kPermanent + "PermanentPlantModel"));
    EXPECT_EQ(E()->BackHandler(), &kit::TissueExplorer::TreeScreen1ToMain_backBtn);
}

TEST_F(Explorer, EveryFinalScreenCrossesBackToItsGroup) {
    struct Case {
        const char* label;
        const char* part;
        const char* final;
        const char* group;
    };
    const std::vector<Case> cases = {
        {"SimpleTissuesLabel", "SimpleTissuesScreen/SimpleMesh/ParenchymaPart/Parenchyma",
         "SimpleTissuesScreen/ParenchymaScreen", "Simple Tissues"},
        {"SimpleTissuesLabel", "SimpleTissuesScreen/SimpleMesh/SclerenchymaPart/Sclerenchyma",
         "SimpleTissuesScreen/SclerenchymaScreen", "Simple Tissues"},
        {"ComplexTissuesLabel", "ComplexTissuesScreen/ComplexMesh/XylemPart/Xylem",
         "ComplexTissuesScreen/XylemScreen", "Complex Tissues"},
        {"ComplexTissuesLabel", "ComplexTissuesScreen/ComplexMesh/PhloemPart/Phloem",
         "ComplexTissuesScreen/PhloemScreen", "Complex Tissues"},
        {"GuardCellLabel", "GuardCellScreen/GuardMesh/GuardCellModel/GuardOpening1/GuardCellBody1",
         "GuardCellScreen/EpidermisScreen", "Guard Cell /Epidermal Cell"}};
    OpenBranch(false);
    for (const Case& c : cases) {
        PressLabel(Card(kPermanentTags, c.label));
        Press(kPermanent + c.part);
        Run(1.2f);
        EXPECT_TRUE(Shown(kPermanent + c.final)) << c.part;
        Click("Canvas/CrossButton");
        EXPECT_FALSE(Shown(kPermanent + c.final)) << c.part;
        EXPECT_EQ(Caption(), c.group);
        Click("Canvas/BackButton");
        EXPECT_EQ(Caption(), "Permanent Tissues") << c.part;
    }
}

// The labels are the plant model's: on a close-up, a group or a final screen "Hide Labels" would
// do nothing, so it shows on the trees alone, and again on each way back to a tree.
TEST_F(Explorer, TheLabelsButtonShowsOnTheTreesAloneAndComesBackWithThem) {
    struct Case {
        bool meristem;
        const char* label;
        const char* part;   // a part of the group's mesh to open its final screen, or null
        const char* leave;  // the button that goes back to the tree from the label's screen
    };
    const std::vector<Case> cases = {
        {true, "ApicalMeristemLabel", nullptr, "Canvas/CrossButton"},
        {true, "RootApicalMeristemLabel", nullptr, "Canvas/CrossButton"},
        {false, "SimpleTissuesLabel", "SimpleTissuesScreen/SimpleMesh/ParenchymaPart/Parenchyma",
         "Canvas/BackButton"},
        {false, "ComplexTissuesLabel", nullptr, "Canvas/ResetButton"},
        {false, "GuardCellLabel", "GuardCellScreen/GuardMesh/GuardCellModel/GuardOpening1/GuardCellBody1",
         "Canvas/BackButton"}};
    for (const Case& c : cases) {
        OpenBranch(c.meristem);
        EXPECT_TRUE(Shown("Canvas/LabelsButton")) << c.label;
        PressLabel(Card(c.meristem ? kMeristemTags : kPermanentTags, c.label));
        EXPECT_NE(Caption(), c.meristem ? "Meristematic Tissues" : "Permanent Tissues") << c.label;
        EXPECT_FALSE(Shown("Canvas/LabelsButton")) << c.label;
        if (c.part) {
            Press(kPermanent + c.part);
            Run(1.2f);
            EXPECT_FALSE(Shown("Canvas/LabelsButton")) << c.part;
            Click("Canvas/CrossButton");
            EXPECT_FALSE(Shown("Canvas/LabelsButton")) << c.part;
        }
        Click(c.leave);
        EXPECT_TRUE(Shown(c.meristem ? kMeristemTags : kPermanentTags)) << c.label;
        EXPECT_TRUE(Shown("Canvas/LabelsButton")) << c.label;
        EXPECT_EQ(TextOf("Canvas/LabelsButton/LabelsButtonText"), "Hide Labels");
        Click("Canvas/BackButton");
        EXPECT_FALSE(Shown("Canvas/LabelsButton")) << c.label;
    }
}

// The labels button's word holds on every tree: labels hidden on one tree are hidden on the other
// when it opens (and shown again on both once shown); the button hid only the labels in sight at its
// press, and the next tree showed its labels under "Show Labels".
TEST_F(Explorer, EachTreesLabelsAreAsTheLabelsButtonSaysWhicheverTreeHidThem) {
    auto labelsShown = [](bool meristem) {
        const std::string tree = meristem ? kMeristemTags : kPermanentTags;
        std::vector<std::string> labels =
            meristem ? std::vector<std::string>{"ApicalMeristemLabel", "LateralMeristemLabel"}
                     : std::vector<std::string>{"SimpleTissuesLabel", "GuardCellLabel"};
        int shown = 0;
        for (const std::string& l : labels) shown += Shown(tree + l + "/" + l + "Shown");
        return shown == 0 ? "hidden" : shown == static_cast<int>(labels.size()) ? "shown" : "some shown";
    };
    const std::string button = "Canvas/LabelsButton/LabelsButtonText";
    for (bool hiddenOnMeristem : {true, false}) {
        SCOPED_TRACE(hiddenOnMeristem ? "hidden on the meristem tree" : "hidden on the permanent tree");
        OpenBranch(hiddenOnMeristem);
        Click("Canvas/LabelsButton");
        EXPECT_EQ(labelsShown(hiddenOnMeristem), std::string("hidden"));
        Click("Canvas/BackButton");
        OpenBranch(!hiddenOnMeristem);
        EXPECT_EQ(TextOf(button), "Show Labels");
        EXPECT_EQ(labelsShown(!hiddenOnMeristem), std::string("hidden"))
            << "the other tree, under Show Labels";
        Click("Canvas/LabelsButton");
        EXPECT_EQ(TextOf(button), "Hide Labels");
        EXPECT_EQ(labelsShown(!hiddenOnMeristem), std::string("shown"));
        Click("Canvas/BackButton");
        OpenBranch(hiddenOnMeristem);
        EXPECT_EQ(TextOf(button), "Hide Labels");
        EXPECT_EQ(labelsShown(hiddenOnMeristem), std::string("shown")) << "the first tree, under Hide Labels";
        Click("Canvas/BackButton");
    }
}

TEST_F(Explorer, EveryScreenChangeResetsSliderAndFieldOfView) {
    OpenBranch(true);
    engine::testkit::SetSlider("Canvas/ZoomSlider", 25);
    E()->mainCam->fieldOfView = 30;
    PressLabel(Card(kMeristemTags, "LateralMeristemLabel"));
    EXPECT_EQ(SliderValue(), 50);
    EXPECT_EQ(Fov(), 60);
    engine::testkit::SetSlider("Canvas/ZoomSlider", 70);
    Click("Canvas/CrossButton");
    EXPECT_EQ(SliderValue(), 50);
    EXPECT_EQ(Fov(), 60);
}

TEST_F(Explorer, LabelClickPressesTheInstructionsNextInFreeModeToo) {
    int presses = 0;
    E()->instructionNext->onClick.AddListener([&] { ++presses; });
    OpenBranch(true);
    PressLabel(Card(kMeristemTags, "ApicalMeristemLabel"));
    EXPECT_EQ(presses, 1);
    Click("Canvas/CrossButton");
    Click("Canvas/BackButton");
    OpenBranch(false);
    PressLabel(Card(kPermanentTags, "ComplexTissuesLabel"));
    Press(kPermanent + "ComplexTissuesScreen/ComplexMesh/XylemPart/Xylem");
    Run(0.5f);
    EXPECT_EQ(presses, 3);
}

TEST_F(Explorer, BackAndCrossCarryOneRunTimeHandlerAndKeepTheScenesOwn) {
    OpenBranch(true);
    for (int i = 0; i < 3; ++i) {
        PressLabel(Card(kMeristemTags, "ApicalMeristemLabel"));
        Click("Canvas/CrossButton");
    }
    EXPECT_EQ(ButtonAt("Canvas/BackButton")->onClick.ListenerCount(), 1);
    EXPECT_EQ(ButtonAt("Canvas/CrossButton")->onClick.ListenerCount(), 1);
    // The scene's own listeners (none on back; the reset's call) stay.
    EXPECT_EQ(ButtonAt("Canvas/ResetButton")->onClick.GetPersistentEventCount(), 1);
}

TEST_F(Explorer, ResetDoesNothingOnTheMainScreenAndReturnsToTheTreeInABranch) {
    E()->Reset_Btn();
    EXPECT_TRUE(Shown("Canvas/PlantTissuesButton"));
    EXPECT_FALSE(Shown("Canvas/NameLabel"));

    OpenBranch(false);
    PressLabel(Card(kPermanentTags, "ComplexTissuesLabel"));
    Click("Canvas/ResetButton");
    EXPECT_EQ(Caption(), "Permanent Tissues");
    EXPECT_TRUE(Shown(kPermanent + "PermanentPlantModel"));
    EXPECT_FALSE(Shown(kPermanent + "ComplexTissuesScreen"));
}

// The child buttons are the tab relay's tabs: each press raises "iAmEvent" with the button's name,
// and the activity controller shows that branch alone.
TEST_F(Explorer, TheChildButtonsTellTheActivityControllerWhichBranchToShow) {
    for (const char* tab :
         {"Canvas/ChildButtons/MeristematicTissues", "Canvas/ChildButtons/PermanentTissues"})
        EXPECT_EQ(ButtonAt(tab)->onClick.ListenerCount(), 1) << tab;
    OpenBranch(true);
    framework::EventManager::TriggerEvent("iAmEvent", std::string("PermanentTissues"));
    EXPECT_TRUE(Shown("TissueBranches/PermanentTissues"));
    EXPECT_FALSE(Shown("TissueBranches/MeristematicTissues"));
}

TEST_F(Explorer, InGuidedModeTheFirstFourReturnsToThePermanentTreeLockBack) {
    E()->isInstructionsOn = true;
    std::vector<bool> interactable;
    for (int i = 0; i < 6; ++i) {
        E()->P_ScreenToTree_backbtn();
        interactable.push_back(ButtonAt("Canvas/BackButton")->interactable);
    }
    EXPECT_EQ(interactable, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(E()->p_back_counter, 4);
}

TEST_F(Explorer, GuardCellsKeepOpeningAndClosingOnEveryScreen) {
    auto* loop = Tissues::Explorer::AnimateScript::instance.get();
    ASSERT_NE(loop, nullptr);
    auto* cell = loop->guard_opening1->transform();
    // Over one whole loop (4 s) the cell reaches both ends, swelling as it opens.
    auto sweep = [&] {
        float low = 1, high = -1, widest = 0;
        for (int i = 0; i < 41; ++i) {
            Run(0.1f);
            low = std::min(low, cell->localPosition.x);
            high = std::max(high, cell->localPosition.x);
            widest = std::max(widest, cell->localScale.x);
        }
        EXPECT_NEAR(low, loop->final_opening1_pos, 1e-3);
        EXPECT_NEAR(high, loop->init_opening1_pos, 1e-3);
        EXPECT_NEAR(widest, loop->final_opening1_scale, 0.01);
    };
    sweep();
    OpenBranch(true);
    EXPECT_FALSE(Shown(kPermanent + "GuardCellScreen"));
    sweep();
}

// ----- guided mode -----------------------------------------------------------------------------

struct Guided : Explorer {
    Tissues::Explorer::P_InstructionScript* G() {
        return Tissues::Explorer::P_InstructionScript::instance.get();
    }
    framework::InstructionsManager* Cards() {
        auto* go = Obj("InstructionsManager");
        return go ? go->GetComponent<framework::InstructionsManager>() : nullptr;
    }
    std::string CardName() {
        auto* m = Cards();
        int i = m ? m->instructionCounter : -1;
        return m && i >= 0 && i < static_cast<int>(m->allInstructions.size()) ? m->allInstructions[i].name
                                                                              : "";
    }
    bool Interactable(const std::string& path) {
        auto* go = engine::testkit::Any(path);
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->interactable;
    }
    void Start() {
        Click("Canvas/GuidedModeButton");
        Run(0.2f);
    }
};

TEST_F(Guided, StartLocksEveryControlAndLeavesOnlyTheFirstLabelOfEachList) {
    OpenBranch(false);
    Start();
    EXPECT_TRUE(E()->isInstructionsOn);
    EXPECT_TRUE(Shown("Canvas/PlantTissuesButton"));  // back on the main screen
    for (const char* locked :
         {"Canvas/PlantTissuesButton", "Canvas/ChildButtons/MeristematicTissues",
          "Canvas/ChildButtons/PermanentTissues", "Canvas/LabelsButton", "Canvas/ZoomSlider",
          "Canvas/BackButton", "Canvas/ResetButton", "Canvas/CamViewButtons/LeftViewButton",
          "Canvas/CamViewButtons/RightViewButton", "Canvas/CamViewButtons/TopViewButton",
          "Canvas/CamViewButtons/FrontViewButton"})
        EXPECT_FALSE(Interactable(locked)) << locked;
    const std::vector<std::pair<engine::Collider*, bool>> labels = {
        {G()->m_label1.get(), true},       {G()->m_label2.get(), false},
        {G()->m_label3.get(), false},      {G()->m_label4.get(), false},
        {G()->p_label1.get(), true},       {G()->p_label2.get(), false},
        {G()->p_label3.get(), false},      {G()->simple_label1.get(), true},
        {G()->simple_label2.get(), false}, {G()->simple_label3.get(), false},
        {G()->complex_label1.get(), true}, {G()->complex_label2.get(), false}};
    for (auto [collider, on] : labels) EXPECT_EQ(collider->enabled(), on) << collider->gameObject()->name;
    // The plant copy also holds the orbit and the wheel.
    EXPECT_FALSE(G()->mouseMovement->enabled());
    EXPECT_FALSE(G()->mouseMovement->is_test_scrolling);
}

// Started with "Plant Tissues" open, it is back on the lab's first screen: the branch buttons go
// until its card asks for "Plant Tissues" (they stood there, locked, before that card).
TEST_F(Guided, StartedFromAnOpenPlantTissuesItsBranchButtonsWaitForItsCard) {
    Click("Canvas/PlantTissuesButton");
    Run(0.2f);
    ASSERT_TRUE(Shown("Canvas/ChildButtons/MeristematicTissues"));
    Start();
    EXPECT_TRUE(Shown("Canvas/PlantTissuesButton"));
    for (const char* branch :
         {"Canvas/ChildButtons/MeristematicTissues", "Canvas/ChildButtons/PermanentTissues"})
        EXPECT_FALSE(Shown(branch)) << branch << " before its card";
}

TEST_F(Guided, TheLeftViewButtonWakesTwoSecondsAfterTheFirstCard) {
    Start();
    Click("Canvas/InstructionCard/GuideNext");
    EXPECT_FALSE(Interactable("Canvas/CamViewButtons/LeftViewButton"));
    Run(1.9f);
    EXPECT_FALSE(Interactable("Canvas/CamViewButtons/LeftViewButton"));
    Run(0.3f);
    EXPECT_TRUE(Interactable("Canvas/CamViewButtons/LeftViewButton"));
    EXPECT_FALSE(Interactable("Canvas/CamViewButtons/FrontViewButton"));
    Click("Canvas/CamViewButtons/LeftViewButton");
    EXPECT_TRUE(Interactable("Canvas/CamViewButtons/FrontViewButton"));
    EXPECT_FALSE(Interactable("Canvas/CamViewButtons/LeftViewButton"));
    Click("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(Interactable("Canvas/ZoomSlider"));
    EXPECT_TRUE(G()->mouseMovement->enabled());
    EXPECT_TRUE(G()->mouseMovement->is_test_scrolling);
}

// A restless student crosses back from a meristem in free mode (the cross hides the cards' Next),
// then starts guided mode there: its first card still has its Next, and the mode goes on by it.
TEST_F(Guided, GuidedModeStartedAfterACrossInFreeModeOpensWithItsNext) {
    OpenBranch(true);
    PressLabel(Card(kMeristemTags, "ApicalMeristemLabel"));
    Click("Canvas/CrossButton");
    Run(1.2f);
    Start();
    Run(1.5f);
    ASSERT_EQ(CardName(), "Welcome");
    EXPECT_TRUE(Shown("Canvas/InstructionCard/GuideNext"));
    Click("Canvas/InstructionCard/GuideNext");
    EXPECT_EQ(CardName(), "LeftView");
}

// A chain step is added once to its button: the first card's routine run twice (the card shown
// again) must not make one press of the left view button run its step twice.
TEST_F(Guided, ChainStepsAreAddedOnceHoweverOftenTheirCardRuns) {
    Start();
    auto* left = ButtonAt("Canvas/CamViewButtons/LeftViewButton");
    int before = left->onClick.ListenerCount();
    G()->Ins_Zero();
    G()->Ins_Zero();
    Run(2.2f);
    G()->Ins_Zero();
    Run(2.2f);
    EXPECT_EQ(left->onClick.ListenerCount(), before + 1);
    G()->Ins_Five();
    G()->Ins_Five();
    EXPECT_EQ(engine::testkit::Any("Canvas/PlantTissuesButton")
                  ->GetComponent<engine::Button>()
                  ->onClick.ListenerCount(),
              1);
}

TEST_F(Guided, LabelsShowForTheMeristemCardsAndNeverHideThere) {
    auto* labels = E()->labelsManager.get();
    ASSERT_NE(labels, nullptr);
    EXPECT_TRUE(labels->isShowingLabel);
    G()->Ins_Seven();
    EXPECT_TRUE(labels->isShowingLabel);
    labels->OnClick_ToggleShowHideLabels();
    ASSERT_FALSE(labels->isShowingLabel);
    G()->Ins_Seven();
    EXPECT_TRUE(labels->isShowingLabel);
}

TEST_F(Guided, TheMeristemStepsOpenTheirScreensTheSecondAndThirdCrossed) {
    const std::vector<std::pair<void (kit::TissueGuide::*)(), int>> cases = {
        {&kit::TissueGuide::Activate_M_Label1, 0},
        {&kit::TissueGuide::Activate_M_Label2, 2},
        {&kit::TissueGuide::Activate_M_Label3, 1},
        {&kit::TissueGuide::Activate_M_Label4, 3}};
    OpenBranch(true);
    for (auto [step, screen] : cases) {
        (G()->*step)();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(E()->m_Tissues[i]->activeSelf(), i == screen) << screen;
        EXPECT_TRUE(Shown("Canvas/CrossButton"));
        Click("Canvas/CrossButton");
    }
}

// The cards in order, each moved on by what the student does: its Next, the control it names, or
// a click on the label or tissue it names (which presses the Next itself). The Next shows only on
// the cards it moves on: a card that names a control or a part asks for that one thing.
TEST_F(Guided, TheCardsWalkInOrderByTheStudentsGestures) {
    enum Kind { NextButton, Button, Part };
    struct Step {
        const char* card;
        Kind kind;
        std::string path;
        std::string inSight = {};  // the model the card leaves whole in sight, where it shows one
    };
    const std::string m = kMeristemTags, p = kPermanentTags, perm = kPermanent;
    const std::vector<Step> steps = {
        {"Welcome", NextButton, ""},
        {"LeftView", Button, "Canvas/CamViewButtons/LeftViewButton"},
        {"FrontView", Button, "Canvas/CamViewButtons/FrontViewButton"},
        {"Zoom", NextButton, ""},
        {"Orbit", NextButton, ""},
        {"PlantTissues", Button, "Canvas/PlantTissuesButton"},
        {"Meristematic", Button, "Canvas/ChildButtons/MeristematicTissues"},
        {"MeristemLabels", NextButton, ""},
        {"Apical", Part, Card(m, "ApicalMeristemLabel")},
        {"ApicalSeen", Button, "Canvas/CrossButton"},
        {"Intercalary", Part, Card(m, "IntercalaryMeristemLabel")},
        {"IntercalarySeen", Button, "Canvas/CrossButton"},
        {"ToTheLab", Button, "Canvas/BackButton"},
        {"Permanent", NextButton, ""},
        {"PermanentButton", Button, "Canvas/ChildButtons/PermanentTissues"},
        {"Simple", Part, Card(p, "SimpleTissuesLabel")},
        {"Parenchyma", Part, perm + "SimpleTissuesScreen/SimpleMesh/ParenchymaPart/Parenchyma",
         perm + "SimpleTissuesScreen/SimpleMesh"},
        {"ParenchymaSeen", Button, "Canvas/CrossButton"},
        {"SimpleDone", Button, "Canvas/BackButton"},
        {"ComplexNext", NextButton, ""},
        {"Complex", Part, Card(p, "ComplexTissuesLabel")},
        {"Xylem", Part, perm + "ComplexTissuesScreen/ComplexMesh/XylemPart/Xylem",
         perm + "ComplexTissuesScreen/ComplexMesh"},
        {"XylemSeen", Button, "Canvas/CrossButton"},
        {"ComplexDone", Button, "Canvas/BackButton"},
        {"SkinNext", NextButton, ""},
        {"Guard", Part, Card(p, "GuardCellLabel")},
        {"GuardCell", Part, perm + "GuardCellScreen/GuardMesh/GuardCellModel/GuardOpening1/GuardCellBody1",
         perm + "GuardCellScreen/GuardMesh/GuardCellModel"},
        {"EpidermisSeen", Button, "Canvas/CrossButton"},
        {"GuardDone", Button, "Canvas/BackButton"},
        {"Done", NextButton, ""}};
    Start();
    Run(1.5f);
    ASSERT_EQ(Cards()->allInstructions.size(), steps.size());
    for (const Step& s : steps) {
        Run(2.2f);  // the left view button wakes 2 s into its card
        ASSERT_EQ(CardName(), s.card);
        EXPECT_EQ(Shown("Canvas/InstructionCard/GuideNext"), s.kind == NextButton) << s.card;
        if (!s.inSight.empty())
            EXPECT_FALSE(on_screen::Laid("Canvas/InstructionCard").Overlaps(on_screen::Drawn(s.inSight)))
                << s.card << ": the card lies over the model it asks about";
        if (s.kind == NextButton)
            Click("Canvas/InstructionCard/GuideNext");
        else if (s.kind == Button) {
            ASSERT_TRUE(Interactable(s.path)) << s.card << ": " << s.path;
            Click(s.path);
        } else
            Press(s.path);
    }
    Run(1.0f);
    // Finish reloads the scene: free mode again.
    ASSERT_NE(E(), nullptr);
    EXPECT_FALSE(E()->isInstructionsOn);
    EXPECT_TRUE(Shown("Canvas/GuidedModeButton"));
}

}  // namespace
