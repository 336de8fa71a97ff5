// Labs whose camera tour has a Start on its banner, each on its own scene as a student meets it:
// the Start goes once it has taken the lesson on, and once the lesson has begun a further press of
// Start (or of the objective's Next) does nothing. A repeat press gave the first hint again,
// standing under the hint the student was on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::testkit::Shown;

struct StartLab {
    const char* name;
    const char* scene;     // under the content folder's experiments
    const char* canvas;    // the canvas the tour's screen stands on
    const char* leftView;  // the view button the first hint asks for
};
void PrintTo(const StartLab& l, std::ostream* os) { *os << l.name; }

struct CameraTourStart : lab_test::LabScene, ::testing::WithParamInterface<StartLab> {
    std::string On(const char* path) const { return std::string(GetParam().canvas) + "/" + path; }
};

TEST_P(CameraTourStart, ARepeatPressOnceTheLessonHasBegunDoesNothing) {
    const StartLab& lab = GetParam();
    LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + lab.scene, 0.5f);
    Click(On("TourButton"));
    Run(1.1f);  // the objective slides away
    Click(On("TourBanner/TourStart"));
    ASSERT_TRUE(Shown(On("Hint_left"))) << "Start gives the lesson's first hint";
    // Answered, the Start goes (left up, it asked again for what was done through the whole
    // lesson); the banner's words stay to say the tour is on.
    EXPECT_FALSE(Shown(On("TourBanner/TourStart"))) << "the Start stays up through the lesson";
    EXPECT_TRUE(Shown(On("TourBanner/TourBannerText")));

    Click(On(lab.leftView));
    Run(1.1f);
    ASSERT_TRUE(Shown(On("Hint_front")));
    ASSERT_FALSE(Shown(On("Hint_left")));

    if (Shown(On("TourBanner/TourStart"))) Click(On("TourBanner/TourStart"));
    if (Shown(On("ObjectivePanel/ObjectiveNext"))) Click(On("ObjectivePanel/ObjectiveNext"));
    Run(0.5f);
    EXPECT_FALSE(Shown(On("Hint_left"))) << "the first hint came back under the second";
    EXPECT_TRUE(Shown(On("Hint_front"))) << "the student is still on the second hint";
}

const StartLab kLabs[] = {
    {"ControlAndCoordination", "biology/control_and_coordination/scenes/ControlAndCoordination.json",
     "UICanvas", "CameraButtons/LeftViewButton"},
    {"HeredityAndEvolution", "biology/heredity_and_evolution/scenes/Heredity_And_Evolution.json", "Canvas",
     "SideButtons/ViewLeft"},
    {"Respiration", "biology/respiration/scenes/Respiration.json", "UICanvas",
     "LFTR/CameraButtons/LeftViewButton"},
    {"LivingOrganism", "biology/living_organism/scenes/LivingOrganism.json", "UICanvas",
     "CameraControls/CameraButtons/LeftViewButton"},
};

INSTANTIATE_TEST_SUITE_P(Labs, CameraTourStart, ::testing::ValuesIn(kLabs),
                         [](const ::testing::TestParamInfo<StartLab>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
