// The module's shell, switcher and bus as the student meets them: tab bar, experiment buttons,
// reset, pause, labels, and the parts' listeners surviving resets.
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

TEST_F(ChangesLab, BuildsTheTabBarFromTheTabTree) {
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->tabularButtons.size(), 2u);
    ASSERT_EQ(ui->experimentTabs.size(), 7u);
    EXPECT_EQ(TextOf("Canvas/TabBar/Physical Changes/TabPrefabText"), "Physical Changes");
    EXPECT_EQ(TextOf("Canvas/TabBar/Physical Changes/TabHint/TabHintBox"),
              "Click here to start Physical Changes experiments");
    // Second-level experiment buttons keep the plural caption.
    EXPECT_EQ(ui->experimentTabs[0]->transform()->GetPath(),
              "Canvas/TabBar/Physical Changes/subTab_Physical Changes/Breaking of eggs");
    EXPECT_TRUE(world.log().Contains("s: Physical Changes"));
}
}  // namespace

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

TEST_F(ChangesLab, AnExperimentButtonShowsThatActivityAloneAndRewiresReset) {
    Choose("Crystallization");
    EXPECT_TRUE(Shown("Controller/Crystallization"));
    Choose("Breaking of eggs");
    EXPECT_TRUE(Shown("Controller/Breaking of eggs"));
    EXPECT_FALSE(Shown("Controller/Crystallization"));
    EXPECT_FALSE(UIManager::instance->ExperimentButton("Breaking of eggs")->interactable);
    EXPECT_TRUE(UIManager::instance->ExperimentButton("Crystallization")->interactable);
    // The reset button restarts the experiment chosen last only.
    std::vector<std::string> resets;
    EventManager::StartListening("resetExperiment",
                                 [&](const std::any& a) { resets.push_back(kit::ArgText(a)); });
    PressInteractable("Canvas/ResetButton");
    EXPECT_EQ(resets, std::vector<std::string>{"Breaking of eggs"});
}

TEST_F(ChangesLab, TheLaboratoryRoomHidesForTheOutdoorExperiments) {
    Choose("Burning of wood");
    EXPECT_FALSE(Shown("Simulationlab"));
    Choose("Ice & Water");
    EXPECT_TRUE(Shown("Simulationlab"));
}

TEST_F(ChangesLab, PauseSpeedAndOpeningATab) {
    Choose("Breaking of eggs");
    ASSERT_TRUE(Shown("Canvas/BurnerHeatControl"));
    auto* slider = Obj("Canvas/BurnerHeatControl/BurnerHeatSlider")->GetComponent<engine::Slider>();
    slider->set_value(2);
    EXPECT_EQ(engine::Time::timeScale, 3);
    PressInteractable("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    PressInteractable("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1) << "a second pause resumes at normal speed, not 3";
    PressInteractable("Canvas/PauseButton");
    PressInteractable("Canvas/TabBar/Chemical Changes");
    EXPECT_EQ(engine::Time::timeScale, 1) << "opening a tab ends a pause";
}

// The burner's heat control is on the screen, captioned, only while a bench with a burner is out; it
// goes back to low heat and normal speed when the student leaves for a bench without one.
TEST_F(ChangesLab, TheBurnerHeatShowsOnlyOnBenchesWithABurner) {
    EXPECT_FALSE(Shown("Canvas/BurnerHeatControl")) << "no bench is out yet";
    struct Case {
        const char* experiment;
        bool burner;
    };
    for (Case c :
         {Case{"Breaking of eggs", true}, Case{"Ice & Water", true}, Case{"Baking soda + Vinegar", false},
          Case{"Crystallization", true}, Case{"Burning of Magnesium", false}, Case{"Burning of wood", false},
          Case{"Prevention of rusting", false}}) {
        Choose(c.experiment);
        EXPECT_EQ(Shown("Canvas/BurnerHeatControl"), c.burner) << c.experiment;
        if (!c.burner) continue;
        EXPECT_EQ(ShownTextOf("Canvas/BurnerHeatControl/BurnerHeatCaption"), "Burner heat");
        EXPECT_EQ(ShownTextOf("Canvas/BurnerHeatControl/BurnerHeatLow"), "Low");
        EXPECT_EQ(ShownTextOf("Canvas/BurnerHeatControl/BurnerHeatHigh"), "High");
    }
    // Turned up on the egg bench, then left: each bench starts at low heat and normal speed.
    for (const char* next : {"Ice & Water", "Baking soda + Vinegar"}) {
        Choose("Breaking of eggs");
        ASSERT_TRUE(Shown("Canvas/BurnerHeatControl"));
        auto* slider = Obj("Canvas/BurnerHeatControl/BurnerHeatSlider")->GetComponent<engine::Slider>();
        slider->set_value(2);
        EXPECT_EQ(engine::Time::timeScale, 3);
        Choose(next);
        EXPECT_EQ(slider->value(), 0) << next;
        EXPECT_EQ(engine::Time::timeScale, 1) << next;
    }
}

// Choosing an experiment closes its group's row, so the bench is not left under the list.
TEST_F(ChangesLab, ChoosingAnExperimentClosesItsRow) {
    PressInteractable("Canvas/TabBar/Physical Changes");
    ASSERT_TRUE(Shown("Canvas/TabBar/Physical Changes/subTab_Physical Changes"));
    PressInteractable("Canvas/TabBar/Physical Changes/subTab_Physical Changes/Crystallization");
    EXPECT_TRUE(Shown("Controller/Crystallization"));
    EXPECT_FALSE(Shown("Canvas/TabBar/Physical Changes/subTab_Physical Changes"));
}

TEST_F(ChangesLab, TheLabelsButtonFlipsEachLabel) {
    ASSERT_TRUE(Shown("Label0"));
    PressInteractable("Canvas/LabelsButton");
    EXPECT_FALSE(Shown("Label0"));
    EXPECT_TRUE(Shown("Label1"));
    EXPECT_TRUE(Shown("Label2"));
    EXPECT_TRUE(world.log().Contains("3"));
}

TEST_F(ChangesLab, PartsOfAResetApparatusStaySilentOnTheBus) {
    Choose("Breaking of eggs");
    auto* bus = kit::ModuleEventBus::Find(EventManager::kChannel);
    ASSERT_NE(bus, nullptr);
    int before = bus->ListenerCount("interact");
    PressInteractable("Canvas/ResetButton");
    world.Step();
    PressInteractable("Canvas/ResetButton");
    world.Step();
    // The destroyed parts' listeners are skipped and dropped; only the new parts answer.
    EventManager::TriggerEvent("interact", std::string("Egg"));
    EXPECT_LE(bus->ListenerCount("interact"), before);
    EXPECT_TRUE(world.log().Contains("EVENT: egg_1"));
}

}  // namespace
