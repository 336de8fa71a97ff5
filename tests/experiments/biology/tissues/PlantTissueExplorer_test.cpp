// The plant tissue explorer, headless from its own scene: the screens a student walks (main screen,
// the two plant trees, their detail, group and final screens) by clicks on the buttons and labels,
// the back and cross buttons' one run-time handler, the captions, the camera reset on every screen
// change, the reset button, and the guard cells' loop.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/experiments/LabScene.h"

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
    Tissues::ButtonsScript* E() { return Tissues::ButtonsScript::instance.get(); }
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

TEST_F(Explorer, ParentButtonShowsThePlantGuidanceWhoseLabelsWaitForItsClose) {
    Click("Canvas/PlantTissuesButton");
    EXPECT_TRUE(Shown("Canvas/PlantGuidance"));
    EXPECT_TRUE(Shown("Canvas/ChildButtons"));
    // While a panel shows, no label of either plant reacts.
    auto* guide = Tissues::P_InstructionScript::instance.get();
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
    auto* loop = Tissues::AnimateScript::instance.get();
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

}  // namespace
