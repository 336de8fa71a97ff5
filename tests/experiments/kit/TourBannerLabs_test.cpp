// Labs that say their tour or guided mode is on with a banner, each on its own scene as a student
// meets it: the tour started by its button, the banner shows as a notice (light, with dark letters,
// no button in it) and in a colour none of the shown buttons has. In the buttons' navy with white
// letters it read as one more button, which did nothing when pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Shown;

struct BannerLab {
    const char* name;
    const char* scene;   // under the content folder's experiments
    const char* start;   // the button that starts the tour
    const char* banner;  // the banner it shows
    const char* opening = nullptr;  // the start panel's button that opens the bench, where there is one
};
void PrintTo(const BannerLab& l, std::ostream* os) { *os << l.name; }

struct TourBanner : lab_test::LabScene, ::testing::WithParamInterface<BannerLab> {};

using on_screen::Darkest;
using on_screen::Lightest;

TEST_P(TourBanner, IsANoticeNotAButton) {
    const BannerLab& lab = GetParam();
    const std::string scene = std::string(QUILLET_CONTENT_DIR) + "/experiments/" + lab.scene;
    if (lab.opening) {
        // The bench's game plan comes up once its start panel opens the bench, not over the panel.
        auto loaded = world.LoadSceneFile(scene);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        Run(0.5f);
        Click(lab.opening);
        Run(1.5f);
        Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    } else {
        LoadLab(scene, 0.5f);
    }
    ASSERT_FALSE(Shown(lab.banner)) << "up before the tour";
    Click(lab.start);
    Run(1.2f);
    ASSERT_TRUE(Shown(lab.banner));
    engine::GameObject* banner = Any(lab.banner);
    EXPECT_EQ(banner->GetComponentInChildren<engine::Button>(true), nullptr);
    const auto* picture = banner->GetComponent<engine::Image>();
    const auto* words = banner->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(words, nullptr);
    EXPECT_GE(Darkest(picture->color), 0.75f) << "a light notice";
    EXPECT_LE(Lightest(words->color), 0.3f) << "dark letters";
    int buttons = 0;
    for (const auto* b :
         Any(lab.banner)->transform()->root()->gameObject()->GetComponentsInChildren<engine::Button>()) {
        const auto* look = b->gameObject()->GetComponent<engine::Image>();
        if (!look || !b->gameObject()->activeInHierarchy()) continue;
        ++buttons;
        EXPECT_NE(look->color, picture->color) << "the banner looks like " << b->gameObject()->name;
    }
    EXPECT_GE(buttons, 1) << "the tour's own buttons";
}

const BannerLab kLabs[] = {
    {"AnimalTissues", "biology/tissues_animals/scenes/AnimalTissuesScene.json", "Canvas/GuidedTourButton",
     "Canvas/TourBanner"},
    {"PlantTissues", "biology/tissues/scenes/Tissues.json", "Canvas/GuidedModeButton",
     "Canvas/GuidedModeBanner"},
    {"ReproductionModule", "biology/reproduction_module/scenes/Reproduction_Module.json",
     "Canvas/GuidedModeButton", "Canvas/GuidedModeBanner"},
    {"DiversityAnimals", "biology/diversity/scenes/Diversity.json", "Canvas/AnimalTourButton",
     "Canvas/AnimalTourBanner"},
    {"DiversityPlants", "biology/diversity/scenes/Diversity.json", "Canvas/PlantTourButton",
     "Canvas/PlantTourBanner"},
    {"ChemicalEffectCurrent", "chemistry/chemical_effect_current/scenes/ChemicalEffectCurrent.json",
     "Canvas/TourButton", "Canvas/TourBanner"},
    {"Seperation", "chemistry/seperation/scenes/Seperation.json", "Canvas/TourButton",
     "Canvas/TourMode/TourBanner"},
    {"Electrolysis", "chemistry/electrolysis/scenes/Electrolysis.json", "Canvas/TourButton",
     "Canvas/TourBanner"},
    {"WorkEnergy", "physics/work_energy/scenes/WorkPowerAndEnergy.json", "Canvas/TourButton",
     "Canvas/TourBanner"},
    // The benches whose tour shows cards of its own.
    {"DCMotor", "physics/dc_motor/scenes/DCMotor.json", "Canvas/TourButton", "Canvas/TourBanner",
     "LessonCanvas/ComponentPanel/SimulationButton"},
    {"EmiAndGenerators", "physics/emi_and_generators/scenes/emiAndgenerators.json", "Canvas/TourButton",
     "Canvas/TourBanner"},
    {"ElectricCurrent", "physics/electric_current/scenes/ElectricCurrent.json", "Canvas/TourButton",
     "Canvas/TourBanner", "LessonCanvas/ComponentPanel/SimulationButton"},
    // The labs whose tour slides its objective away over the bench.
    {"MO1", "biology/mo1/scenes/MO1.json", "Canvas/TourButton", "Canvas/TourScreen/TourBanner"},
    {"GettingToKnowPlants", "biology/getting_to_know_plants/scenes/GettingTOKnowPlants.json",
     "FrameCanvas/CameraControls/TourButton", "FrameCanvas/TourScreen/TourBanner"},
    {"AdolescenceMetamorphosis", "biology/adolescence_metamorphosis/scenes/Adolescence_Metamorphosis.json",
     "FrameCanvas/CameraControls/TourButton", "FrameCanvas/TourScreen/TourBanner"},
    {"ModesOfReproduction", "biology/modes_of_reproduction/scenes/Modes_Of_Reproduction.json",
     "UICanvas/TourButton", "UICanvas/TourScreen/TourBanner"},
    {"CattleFarming", "biology/cattle_farming/scenes/CattleFarming.json", "Canvas/TourButton",
     "Canvas/TourScreen/TourBanner"},
};

INSTANTIATE_TEST_SUITE_P(Labs, TourBanner, ::testing::ValuesIn(kLabs),
                         [](const ::testing::TestParamInfo<BannerLab>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
