// Labs with a guided tour of their own, each on its own scene as a student meets it: one card at a
// time. The free guidance's card is up on the bench; the tour's button takes it down for the tour's
// own cards, the student's first steps in the tour still move the free guidance on without its card
// coming back, and leaving the tour (which reloads the lab) gives the free guidance back at its start.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/bending_of_light/Laser.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GamePlanWindow.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::testkit::Shown;

struct LabToursLead;

struct LabTour {
    const char* name;       // the lab
    const char* scene;      // under the content folder
    const char* firstStep;  // the free guidance's card there
    const char* tourButton;
    const char* tourCard;           // the tour's first card
    void (*inTour)(LabToursLead&);  // the tour's first steps as the student does them, one of
                                    // which the free guidance counts
    const char* tourHint;           // the tour's card after them
    const char* stepAfter;          // the free guidance's step then
    const char* leave;              // the tour's way out
};
void PrintTo(const LabTour& t, std::ostream* os) { *os << t.name; }

// A lab with a tour, as the student meets it.
struct TourLab : lab_test::LabScene {
    // The free guidance's card as the student sees it: its text while it is up, else "".
    static std::string FreeCard() {
        auto* help = framework::ContextualHelpSystem::instance.get();
        auto* card = help ? help->sideHintWindow.get() : nullptr;
        return card && card->isAppeared ? card->hintWindoTextValue : "";
    }
    static bool GamePlanUp() {
        auto* help = framework::ContextualHelpSystem::instance.get();
        auto* plan = help ? help->gamePlanWindow.get() : nullptr;
        return plan && plan->lastPlayedAnimClip == plan->appearClip &&
               plan->gameObject()->activeInHierarchy();
    }
    // The lab as the student opens it (the mobile hint already seen); a game plan is closed on the
    // bench, where the lab shows it.
    void Open(const std::string& scene) {
        engine::Time::timeScale = 1;
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
        auto r = world.LoadSceneFile(scene);
        ASSERT_TRUE(r.ok) << r.error;
        Run(0.5f);
    }
    void ClickIfShown(const std::string& path) {
        if (Shown(path)) Click(path);
    }
    // The bench, from the start panel of a lab that opens on one, and the game plan of a first visit
    // closed there.
    void ToBench() {
        ClickIfShown("LessonCanvas/ComponentPanel/SimulationButton");
        Run(1.2f);
        ClickIfShown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        Run(0.5f);
    }
    void Scroll(engine::Vector2 at) {
        engine::HeadlessInput::MoveMouse(at);
        Run(0.1f);
        engine::HeadlessInput::Scroll(1);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.2f);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::HeadlessInput::Drag(from, to, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    }
    // The refraction bench's laser pressed where the camera sees it and moved `dy` pixels up.
    void DragLaser(float dy) {
        auto* laser = BendingOfLight::LaserRotation::instance.get();
        auto* box =
            laser && laser->laserObject ? laser->laserObject->GetComponent<engine::Collider>() : nullptr;
        ASSERT_NE(box, nullptr);
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(box->bounds().center);
        Drag({at.x, at.y}, {at.x, at.y + dy});
        Run(0.3f);
    }
};

struct LabToursLead : TourLab, ::testing::WithParamInterface<LabTour> {};

const LabTour kTours[] = {
    {"ChemicalEffectCurrent", "chemistry/chemical_effect_current/scenes/ChemicalEffectCurrent.json",
     "Click the copper block to put it in the circuit's gap.", "Canvas/TourButton", "Canvas/Objective",
     [](LabToursLead& t) {
         t.Click("Canvas/Objective/ObjectiveNext");
         t.Scroll({960, 600});
         t.Drag({900, 600}, {1000, 620});
         t.Run(1.2f);
         t.Press("SolidObject/CopperBlock");
         t.Run(1.5f);
     },
     "Canvas/observeBulbBI", "SilverBlock", "Canvas/ExitTourButton"},
    {"Materials", "chemistry/materials/scenes/Materials.json", "Choose Physical properties",
     "Canvas/MaterialFScreen/GuidedTourButton", "Canvas/Objective",
     [](LabToursLead& t) {
         t.Click("Canvas/Objective/ObjectiveNext");
         t.Click("Canvas/MaterialFScreen/PhysicalButton");
         t.Run(1.2f);
     },
     "Canvas/camLeftI", "ChooseBlock", "Canvas/ExitTour"},
    {"ElectricCurrent", "physics/electric_current/scenes/ElectricCurrent.json",
     "Drag the battery onto its contact to close the circuit.", "Canvas/TourButton",
     "Canvas/ObjectiveHolder/ObjectiveCard",
     [](LabToursLead& t) {
         t.Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
         t.Click("Canvas/Views/LeftViewButton");
         t.Click("Canvas/Views/FrontViewButton");
         for (const char* showMe : {"cameraZoomInOutI", "cameraOrbitI", "wireClickFirstI", "batteryDragI"}) {
             t.Click(std::string("Canvas/TourPanel/") + showMe + "/" + showMe + "ShowMe");
             t.Run(0.3f);
         }
     },
     "Canvas/TourPanel/resistorFirstClickI", "WireAfter", "Canvas/ExitTourButton"},
    {"PotentialDivider", "physics/potential_divider/scenes/PotentialDivider.json",
     "Choose a circuit from the list on the left.", "Canvas/TourButton", "Canvas/ObjectivePanel",
     [](LabToursLead& t) {
         t.Click("Canvas/ObjectivePanel/ObjectiveNext");
         engine::testkit::Any("Canvas/CircuitList/CircuitListContent")
             ->GetComponent<engine::RectTransform>()
             ->anchoredPosition.y += 160;
         t.Run(0.1f);
         t.Click("Canvas/CircuitList/CircuitListContent/Circuit1Button");
         t.Run(0.5f);
     },
     "Canvas/clickInfoI", "MeasureMode", "Canvas/ExitTourButton"},
    {"BendingOfLight", "physics/bending_of_light/scenes/BendingOfLight.json",
     "Press Water to shine the laser into a tank of water.", "Canvas/Controls/GuideButton",
     "Canvas/ObjectivePanel",
     [](LabToursLead& t) {
         t.Click("Canvas/ObjectivePanel/ObjectiveNext");
         t.Click("Canvas/CamButtons/LeftViewButton");
         t.Run(1);
         t.Click("Canvas/CamButtons/TopViewButton");
         t.Run(1);
         t.Click("Canvas/Controls/ShowLabelsButton");
         t.Click("Canvas/Controls/HideLabelsButton");
         t.Click("Canvas/Controls/SetTargetButton");
         t.Click("Canvas/Controls/SetTargetButton");
         t.Run(0.2f);
         for (int k = 0; k < 30 && Shown("Canvas/HintDragLaser"); ++k) t.DragLaser(30);
     },
     "Canvas/HintZoom", "MeasureMode", "Canvas/Controls/ExitGuideButton"},
    {"StatesOfMatter", "chemistry/states_of_matter/scenes/StatesOfMatter.json",
     "Rest the pointer on a beaker to magnify its molecules; click the ice beaker to tilt it.", "Canvas/TourButton",
     "StatesTour/1. Objective",
     [](LabToursLead& t) {
         t.Click("StatesTour/1. Objective/1. ObjectiveNext");
         t.PressPart("1. States/WaterBeaker");  // the pointer rests on it, then leaves
         engine::HeadlessInput::MoveMouse({5, 5});
         t.Run(0.2f);
         t.PressPart("1. States/WaterBeaker");
         t.Run(0.6f);
     },
     "StatesTour/4. Left View", "EthanolTilted", "Canvas/ExitTourButton"},
};

TEST_P(LabToursLead, TheTourTakesTheLeadAndLeavingItGivesTheFreeGuidanceBack) {
    const LabTour& c = GetParam();
    Open(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + c.scene);
    ToBench();
    ASSERT_EQ(FreeCard(), c.firstStep) << "outside the tour the free guidance shows its step";

    Click(c.tourButton);
    Run(1.5f);
    ASSERT_TRUE(Shown(c.tourCard)) << "the tour starts from its button";
    EXPECT_EQ(FreeCard(), "") << "the free card goes as the tour starts";
    EXPECT_FALSE(GamePlanUp());

    c.inTour(*this);
    Run(2);
    EXPECT_TRUE(Shown(c.tourHint)) << "the tour moved on to its next card";
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(c.stepAfter))
        << "the student's steps in the tour still move the guidance on";
    EXPECT_EQ(FreeCard(), "") << "and its card stays down beside the tour's";

    Click(c.leave);
    Run(1);
    ToBench();
    Run(1);
    EXPECT_FALSE(Shown(c.tourHint)) << "leaving reloads the lab outside the tour";
    EXPECT_EQ(FreeCard(), c.firstStep) << "the free guidance is back at its start";
}

INSTANTIATE_TEST_SUITE_P(Labs, LabToursLead, ::testing::ValuesIn(kTours),
                         [](const ::testing::TestParamInfo<LabTour>& i) {
                             return std::string(i.param.name);
                         });

// Labs whose tour (the scene's instruction cards, or cards of the lab's own) starts by its button on
// a first visit with the game plan still open: the plan goes as the tour's first card comes, one
// card at a time, and no free guidance card comes up beside the tour's.
struct CardTour {
    const char* name;
    const char* scene;
    const char* tourButton;
    const char* tourCard;
};
void PrintTo(const CardTour& t, std::ostream* os) { *os << t.name; }

struct CardToursLead : TourLab, ::testing::WithParamInterface<CardTour> {};

const CardTour kCardTours[] = {
    {"LifeProcesses", "biology/life_processes/scenes/LifeProcesses.json", "UICanvas/InstructionButton",
     "UICanvas/InstructionCard"},
    {"Transportation", "biology/transportation/scenes/TransportationInAnimalsAndPlants.json",
     "UICanvas/DemonstrationButton", "UICanvas/DemonstrationCard"},
    {"PeriodicTable", "chemistry/periodic_table/scenes/PeriodicTable.json", "Canvas/MenuControls/TourButton",
     "TourCanvas/TourCard"},
    {"ElectricCkt", "physics/electric_ckt/scenes/electricCkt.json", "Canvas/TourButton", "Canvas/TourCard"},
    {"FocalLengthOfMirrors", "physics/focal_length_of_mirrors/scenes/FocalLengthOfMirrors.json",
     "Canvas/GuideButton", "Canvas/InstructionCard"},
    {"GasTest", "chemistry/gas_test/scenes/GasTest.json", "Canvas/GuidedTourButton",
     "Canvas/InstructionCard"},
    {"Forces", "physics/forces/scenes/forces.json", "TourCanvas/_1/1", "TourCanvas/_Instructions"},
    {"Mirrors", "physics/mirrors/scenes/Mirrors.json", "Canvas/InstructionButton",
     "InstructionMode/InstructionCanvas/InstructionPanel"},
    {"Mole", "chemistry/mole/scenes/Mole.json", "Canvas/TourButton", "Canvas/ObjectivePanel"},
    {"Materials", "chemistry/materials/scenes/Materials.json", "Canvas/MaterialFScreen/GuidedTourButton",
     "Canvas/Objective"},
    {"AtomicStructure", "chemistry/atomic_structure/scenes/AtomicStructure.json",
     "Canvas/MenuScreen/TourButton", "Canvas/TourPanel/TourObjective"},
    {"Prism", "physics/prism/scenes/Prism.json", "Canvas/InstructionsButton", "CardsCanvas/InstructionCards"},
    {"Sound", "physics/sound/scenes/Sound.json", "Canvas/InstructionsButton",
     "InstructionCanvas/InstructionPanel/Objectives"},
};

TEST_P(CardToursLead, TheTourButtonTakesTheGamePlanDownForItsFirstCard) {
    const CardTour& c = GetParam();
    Open(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + c.scene);
    Run(1);
    ASSERT_TRUE(GamePlanUp()) << "a first visit opens on the game plan";
    Click(c.tourButton);
    Run(2);
    EXPECT_TRUE(Shown(c.tourCard)) << "the tour's first card";
    EXPECT_FALSE(GamePlanUp()) << "the game plan went as the tour came";
    EXPECT_EQ(FreeCard(), "") << "and no free guidance card came in its place";
}

INSTANTIATE_TEST_SUITE_P(Labs, CardToursLead, ::testing::ValuesIn(kCardTours),
                         [](const ::testing::TestParamInfo<CardTour>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
