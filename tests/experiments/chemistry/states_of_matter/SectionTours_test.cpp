// The phase and experiment sections' tours on the lab's scene, card by card in their order, by the
// gestures each card asks for (or its own button where the card has one): which card shows, which
// parts take a click under it, what the card's own actions add, and that a reset restarts the tour
// from its first card.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/states_of_matter/GasContainer.h"
#include "experiments/chemistry/states_of_matter/PhaseBench.h"
#include "tests/experiments/chemistry/states_of_matter/StatesOfMatterLab.h"

namespace {

using namespace StatesOfMatter;
using engine::GameObject;
using engine::testkit::Obj;

// Drives a section's guided tour through the loaded lab scene and checks it from outside.
// StartTour opens the section and its tour, the tests then answer each card with a press, and
// Showing tells which card came of it. CameraCards walks the ending that both sections share, so
// it must come after the section's own last card. The scene and the Kept() record carry over from
// card to card within a test, and the Lab fixture clears that record around each one.
class Tours : public somtests::Lab {
  protected:
    // The section has to be open before its tour is asked for. Starting a tour reloads the scene,
    // so it gets the same three steps as Lab::Reload before any card is looked up.
    void StartTour(const char* section) {
        Section(section);
        UIManager::instance->PlayInstrutions();
        world.Step();
        world.Step();
        world.Step();
    }
    // Obj gives null for an object that is not shown, so a card that exists but is hidden counts
    // as not showing.
    bool Showing(const std::string& canvas, const std::string& card) { return Obj(canvas + "/" + card) != nullptr; }
    // The camera's cards every section's tour ends with, from "7. Left View".
    void CameraCards(const std::string& canvas, const std::string& aPart) {
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // call belongs at the end of a test.
        ASSERT_TRUE(Showing(canvas, "7. Left View"));
        world.RunFor(0.6f);
        engine::testkit::PressInteractable("Canvas/CamViewButtons/LeftViewButton");
        world.Step();
        ASSERT_TRUE(Showing(canvas, "8. Front View"));
        engine::testkit::PressInteractable("Canvas/CamViewButtons/FrontViewButton");
        world.Step();
        ASSERT_TRUE(Showing(canvas, "9. PAN"));
        engine::testkit::PressPart(world, aPart);
        // Drag only queues its frames, and the run after it plays them. The 300 pixel sweep
        // matters because a press without a turn does not count as a pan.
        engine::HeadlessInput::Drag({700, 350}, {1000, 350}, 10);
        world.RunFor(0.4f);
        // The numbers jump from 9 to 11 because the zoom card in between passes too quickly to be
        // caught here.
        ASSERT_TRUE(Showing(canvas, "11. Reset"));
        engine::testkit::PressInteractable("Canvas/CamViewButtons/ResetViewButton");
        world.Step();
        EXPECT_TRUE(Showing(canvas, "12. Congrats"));
    }
};

TEST_F(Tours, TheExperimentTourPumpsByClickAndByCard) {
    StartTour("ExperimentButton");
    // Fetched after StartTour, since the reload replaces the scene's objects and an earlier
    // pointer would belong to the old scene.
    Experiment3* gas = Experiment3::instance.get();
    ASSERT_TRUE(Showing("ExperimentTour", "1. Objective"));
    EXPECT_FALSE(gas->gasMeshes[0]->enabled()) << "the caps wait for their card";
    engine::testkit::PressInteractable("ExperimentTour/1. Objective/1. ObjectiveNext");
    world.Step();
    ASSERT_TRUE(Showing("ExperimentTour", "2. Gas A"));
    EXPECT_TRUE(gas->gasMeshes[0]->enabled());
    EXPECT_FALSE(gas->gasMeshes[1]->enabled());
    const int before = gas->Molecules("GasA");
    engine::testkit::PressPart(world, "3. Experiment/GasContainer/Pumps/Pump1/Gas Cap 1");
    world.Step();
    // The click on the cap pumps five and also completes the card, which pumps five more: from 20
    // molecules the count would reach 30.
    EXPECT_EQ(gas->Molecules("GasA"), before + 10) << "five by the click, five by the card";
    ASSERT_TRUE(Showing("ExperimentTour", "3. Gas B"));
    EXPECT_FALSE(gas->gasMeshes[0]->enabled());
    // The card's own way on: the tour's button for this flag pumps five.
    const int b = gas->Molecules("GasB");
    // No cap is clicked this time, so only the card's own five arrive, against ten for gas A.
    gas->InstructionNextClick(2);
    world.Step();
    EXPECT_EQ(gas->Molecules("GasB"), b + 5);
    ASSERT_TRUE(Showing("ExperimentTour", "4. Gas Outlet"));
    engine::testkit::PressPart(world, "3. Experiment/GasContainer/Outlet2");
    world.Step();
    ASSERT_TRUE(Showing("ExperimentTour", "5. Tablet"));
    engine::testkit::PressInteractable("ExperimentTour/5. Tablet/5. TabletNext");
    world.Step();
    ASSERT_TRUE(Showing("ExperimentTour", "6. Settings"));
    engine::testkit::PressInteractable("ExperimentTour/6. Settings/6. SettingsNext");
    world.Step();
    CameraCards("ExperimentTour", "3. Experiment/GasContainer/Pumps/Pump1/Pump1Body");
}

TEST_F(Tours, ThePhaseTourLightsHoversAndLeavesTheBurnerFlagClear) {
    StartTour("PhaseButton");
    ASSERT_TRUE(Showing("PhaseTour", "1. Objective"));
    auto* ice = Obj("2. Phase/Experiment - Ice")->GetComponent<engine::Collider>();
    auto* iodine = Obj("2. Phase/Experiment - Iodine")->GetComponent<engine::Collider>();
    EXPECT_FALSE(ice->enabled());
    engine::testkit::PressInteractable("PhaseTour/1. Objective/1. ObjectiveNext");
    world.Step();
    ASSERT_TRUE(Showing("PhaseTour", "2. Click on container"));
    EXPECT_TRUE(ice->enabled());
    EXPECT_FALSE(iodine->enabled()) << "only the ice takes a click";
    engine::testkit::PressPart(world, "2. Phase/Experiment - Ice");
    world.RunFor(0.4f);
    ASSERT_TRUE(Showing("PhaseTour", "3. Burner"));
    engine::testkit::PressPart(world, "2. Phase/Burner");
    world.Step();
    EXPECT_TRUE(Kept().burnerStarted);
    ASSERT_TRUE(Showing("PhaseTour", "4. Hover Mouse"));
    engine::testkit::PressPart(world, "2. Phase/IceBench/IceHover");
    // The press left the pointer over the hover area. Moving it to the corner ends the hover, and
    // the tablet card is expected only after that.
    engine::HeadlessInput::MoveMouse({5, 5});
    world.Step();
    world.Step();
    ASSERT_TRUE(Showing("PhaseTour", "5. Tablet"));
    // Kept() outlives a scene reload, so a flag left set here would still be set when the section
    // is next loaded.
    EXPECT_FALSE(Kept().burnerStarted);
    EXPECT_FALSE(Kept().mouseHover);
    engine::testkit::PressInteractable("PhaseTour/5. Tablet/5. TabletNext");
    world.Step();
    engine::testkit::PressInteractable("PhaseTour/6. Settings/6. SettingsNext");
    world.Step();
    CameraCards("PhaseTour", "2. Phase/Shelf");
}

TEST_F(Tours, AResetInATourStartsItAgainFromItsFirstCard) {
    StartTour("ExperimentButton");
    // Moves past the first card first, as a reset that did nothing would otherwise look the same
    // as a restart.
    engine::testkit::PressInteractable("ExperimentTour/1. Objective/1. ObjectiveNext");
    world.Step();
    ASSERT_TRUE(Showing("ExperimentTour", "2. Gas A"));
    UIManager::instance->Reset();
    world.Step();
    world.Step();
    EXPECT_TRUE(Showing("ExperimentTour", "1. Objective"));
    EXPECT_EQ(Obj("ExperimentTour/2. Gas A"), nullptr);
    // Leaving it reloads the section without the tour.
    engine::testkit::PressShown("Canvas/ExitTourButton");
    // The exit reloads the scene too, so what follows is looked up afresh by path. The tour button
    // is back and the experiment section is still the open one.
    world.Step();
    world.Step();
    EXPECT_EQ(Obj("ExperimentTour/1. Objective"), nullptr);
    EXPECT_NE(Obj("Canvas/TourButton"), nullptr);
    EXPECT_NE(Obj("3. Experiment"), nullptr);
}

}  // namespace

namespace {

using namespace StatesOfMatter;

TEST_F(Tours, InThePhaseTourAContainerShowsNoLabelAndTheBurnersCardLightsIt) {
    StartTour("PhaseButton");
    auto* ice = Obj("2. Phase/Experiment - Ice")->GetComponent<SelectBeakers>();
    // Called directly because the container's collider is off during the first card, so the
    // handler itself is tested whatever the pointer could reach.
    ice->OnMouseOver();
    EXPECT_EQ(Obj("2. Phase/PhaseScreen/IceLabel"), nullptr) << "no label over a container in the tour";
    EXPECT_NE(ice->beakers[0]->sharedMaterial(), ice->highlightMaterial) << "and no highlight";
    ice->OnMouseExit();
    engine::testkit::PressInteractable("PhaseTour/1. Objective/1. ObjectiveNext");
    world.Step();
    // The card's own ways on: the container picked for the student, then the burner lit.
    ice->InstructionNextClick(1);
    world.RunFor(0.4f);
    EXPECT_EQ(Kept().current, kIce);
    // The pick switches the container's collider off again, so it takes no second click while the
    // burner card is up.
    EXPECT_FALSE(ice->GetComponent<engine::Collider>()->enabled());
    ASSERT_TRUE(Showing("PhaseTour", "3. Burner"));
    // The counter moves past a step's index once that step is reported, so a counter greater than
    // this index means the heating was recorded.
    const int heated = kit::StepIndex("IceHeated");
    // The number is this component's own card number: here 2 lights the burner, while on the gas
    // container 2 pumps gas B.
    ice->InstructionNextClick(2);
    world.Step();
    EXPECT_TRUE(OnBurnerClick::instance->Lit());
    EXPECT_GT(kit::GuidanceCounter(), heated) << "lit as a click on the burner lights it";
    EXPECT_TRUE(Showing("PhaseTour", "4. Hover Mouse"));
}

}  // namespace
