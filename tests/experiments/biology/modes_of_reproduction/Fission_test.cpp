// Fragmentation, regeneration and multiple fission on the explorer's own scene: the spirogyra's
// question and its explanation pages, the planaria put under the microscope, cut and regrowing by
// its slider, and the multiple-fission videos chosen by their buttons.
#include "experiments/biology/modes_of_reproduction/Fission.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "tests/experiments/biology/modes_of_reproduction/ModesLab.h"

namespace {

using namespace modes_test;
using namespace Modes_Of_Reproduction;

// Built from kUi, which ModesLab.h defines above this point and which is therefore initialised
// first. The trailing slash lets an option's name be appended directly; the panel itself is looked
// up as kUi + "FragQuestion", without it.
const std::string kFrag = kUi + "FragQuestion/";

// Adds only a name of its own to ModesLab; the inherited SetUp loads the scene before each test.
struct FissionLab : ModesLab {};

TEST_F(FissionLab, TheFilamentsQuestionIsMarkedByItsKeyAndExplainedPageByPage) {
    Open("AsexualTab", "FragmentationButton");
    EXPECT_TRUE(Shown("Benches/SpirogyraModel"));
    EXPECT_FALSE(Shown(kUi + "FragQuestion"));
    Press("Benches/SpirogyraModel");
    ASSERT_TRUE(Shown(kUi + "FragQuestion"));
    // FragOption2 is clicked twice, marked and then unmarked, so only 1, 3 and 4 are marked at
    // submission. That is why it is still kUnmarked below while the others take their right or
    // wrong colour.
    for (const char* o : {"FragOption1", "FragOption3", "FragOption4", "FragOption2", "FragOption2"})
        Click(kFrag + o);
    Click(kFrag + "FragSubmit");
    EXPECT_TRUE(Same(Colour(kFrag + "FragOption1"), kWrongMark));
    EXPECT_TRUE(Same(Colour(kFrag + "FragOption3"), kRightMark));
    EXPECT_TRUE(Same(Colour(kFrag + "FragOption4"), kRightMark));
    EXPECT_TRUE(Same(Colour(kFrag + "FragOption2"), kUnmarked));
    EXPECT_FALSE(Shown(kFrag + "FragSubmit"));
    Click(kFrag + "FragExplain");
    // Pages 1 to 5 come one over another; the last has no Next; Previous goes back one, and from
    // the first closes the explanation.
    for (int page = 2; page <= 5; ++page) {
        // A Next button carries the number of its own page: for page 2 this clicks
        // Explanation1/ExplanationNext1 and expects Explanation2.
        Click(kUi + "Explanation" + std::to_string(page - 1) + "/ExplanationNext" + std::to_string(page - 1));
        EXPECT_TRUE(Shown(kUi + "Explanation" + std::to_string(page))) << page;
    }
    EXPECT_FALSE(Shown(kUi + "Explanation5/ExplanationNext5"));
    Click(kUi + "Explanation5/ExplanationPrevious5");
    EXPECT_TRUE(Shown(kUi + "Explanation4"));
    EXPECT_FALSE(Shown(kUi + "Explanation5"));
    for (int page = 4; page >= 1; --page)
        Click(kUi + "Explanation" + std::to_string(page) + "/ExplanationPrevious" + std::to_string(page));
    for (int page = 1; page <= 5; ++page) EXPECT_FALSE(Shown(kUi + "Explanation" + std::to_string(page)));
    Click(kUi + "FragmentationActivity/FragReset");
    EXPECT_TRUE(Shown("Benches/SpirogyraModel"));
    EXPECT_FALSE(Shown(kUi + "FragQuestion"));
    // Colour finds the image of an inactive object too, so the cleared mark can be read while the
    // question is hidden.
    EXPECT_TRUE(Same(Colour(kFrag + "FragOption3"), kUnmarked));
}

TEST_F(FissionLab, ThePlanariaIsCutAndRegrowsStageByStage) {
    Open("AsexualTab", "RegenerationButton");
    EXPECT_TRUE(Shown("Benches/MicroscopeSetup"));
    Click(kUi + "RegenLabelsButton");
    // This has to hold before the slide is pressed: Shown is also false for a label that never
    // came up, and the check after the press would then prove nothing.
    ASSERT_TRUE(Shown("Benches/MicroscopeLabel"));
    Press("Benches/MicroscopeSetup/PlanariaSlide");
    EXPECT_FALSE(Shown("Benches/MicroscopeLabel")) << "the slide's \"click it\" goes with it";
    EXPECT_FALSE(Shown(kUi + "RegenLabelsButton")) << "no label is left for it to show";
    // The two runs bracket the delay of the eyepiece view: still closed after 1.5 s, open by 1.5 +
    // 0.7 = 2.2 s.
    Run(1.5f);
    EXPECT_FALSE(Shown(kUi + "EyepieceView"));
    Run(0.7f);
    ASSERT_TRUE(Shown(kUi + "EyepieceView"));
    Click(kUi + "EyepieceView/LookCloser");
    EXPECT_TRUE(Shown("Benches/PlanariaModel"));
    EXPECT_FALSE(Shown(kUi + "TabBar"));
    // Kept for the rest of the test, so the checks after the cut, the reset and going back all
    // read the same component.
    auto* camera = Regenaration::instance->mouseMovement.get();
    ASSERT_NE(camera, nullptr);
    Click(kUi + "CutButton2");
    EXPECT_FALSE(camera->enabled()) << "the camera holds still over the cut";
    EXPECT_TRUE(Shown("Benches/CutModel2/Cut2Stage0"));
    EXPECT_FALSE(Shown(kUi + "CutButton1"));
    // The step buttons move one stage and stop at the last.
    for (int stage = 1; stage <= 5; ++stage) {
        Click(kUi + "Cut2Panel/Cut2Up");
        // Stages are numbered from 0 to 4. Presses 1 to 4 show the stage of the same number; the
        // fifth gives min(5, 4) = 4, so the model and its words must both stay where they were.
        const int shown = std::min(stage, 4);
        EXPECT_TRUE(Shown("Benches/CutModel2/Cut2Stage" + std::to_string(shown))) << stage;
        EXPECT_TRUE(Shown(kUi + "Cut2Panel/Cut2Words" + std::to_string(shown))) << stage;
        EXPECT_FALSE(Shown("Benches/CutModel2/Cut2Stage0"));
    }
    // Reset goes back only as far as the choice of a cut: the whole planaria and the cut buttons
    // return, and the camera stays held. Leaving by RegenBack is what enables it again.
    Click(kUi + "RegenerationActivity/RegenReset");
    EXPECT_TRUE(Shown("Benches/PlanariaModel"));
    EXPECT_FALSE(Shown("Benches/CutModel2"));
    EXPECT_FALSE(Shown(kUi + "Cut2Panel"));
    EXPECT_TRUE(Shown(kUi + "CutButton4"));
    EXPECT_FALSE(camera->enabled()) << "cutting again keeps the camera still";
    Click(kUi + "RegenerationActivity/RegenBack");
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(Shown("Benches/PlanariaModel"));
    EXPECT_TRUE(Shown(kUi + "TabBar"));
}

// The bench's camera looks down on the microscope: the whole of it, up to its eyepiece, in the
// window as the student opens the bench.
TEST_F(FissionLab, TheWholeMicroscopeIsInSight) {
    Open("AsexualTab", "RegenerationButton");
    Run(0.5f);
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float w = float(camera->pixelWidth()), h = float(camera->pixelHeight());
    for (const char* part : {"Eyepiece", "BodyTube", "Stage", "Foot"}) {
        engine::GameObject* go = Any(std::string("Benches/MicroscopeSetup/Microscope/Microscope") + part);
        ASSERT_TRUE(go) << part;
        const engine::Bounds b = go->GetComponent<engine::Renderer>()->bounds();
        // Projects the middle of the part's top and bottom: with a centre at y = 2 and extents.y =
        // 0.5, the points lie at 1.5 and 2.5. The limit of 0.95 h keeps a margin at one edge, so
        // in a window 600 pixels high y must stay below 570.
        for (float dy : {-1.f, 1.f}) {
            const engine::Vector3 p =
                camera->WorldToScreenPoint(b.center + engine::Vector3{0, dy * b.extents.y, 0});
            EXPECT_TRUE(p.x > 0 && p.x < w && p.y > 0 && p.y < h * 0.95f)
                << part << " out of the window at " << p.x << ", " << p.y << " of " << w << " x " << h;
        }
    }
}

TEST_F(FissionLab, LeavingBeforeTheEyepieceOpensShowsNoEyepieceLater) {
    Open("AsexualTab", "RegenerationButton");
    Press("Benches/MicroscopeSetup/PlanariaSlide");
    // Leaves at 1 s, while the view is still pending, then runs to 3 s in all, beyond the 2.2 s by
    // which the test above finds it open.
    Run(1);
    Click(kUi + "RegenerationActivity/RegenBack");
    Run(2);
    // activeSelf reads the view's own flag, so a hidden parent cannot make this pass.
    EXPECT_FALSE(Any(kUi + "EyepieceView")->activeSelf());
}

TEST_F(FissionLab, TheChoicesLeadToTheirVideosAndResetOffersThemAgain) {
    Open("AsexualTab", "MultipleFissionButton");
    EXPECT_TRUE(Shown(kUi + "FissionVideo0"));
    EXPECT_TRUE(Shown(kUi + "WaterAndFoodButton"));
    // Each choice replaces both the video and the pair of buttons: the dry branch goes from video
    // 0 to 2 and then, when water returns, to 3.
    Click(kUi + "NoWaterAndFoodButton");
    EXPECT_FALSE(Shown(kUi + "FissionVideo0"));
    EXPECT_TRUE(Shown(kUi + "FissionVideo2"));
    EXPECT_FALSE(Shown(kUi + "WaterAndFoodButton"));
    EXPECT_TRUE(Shown(kUi + "WaterComesBackButton"));
    Click(kUi + "WaterComesBackButton");
    EXPECT_TRUE(Shown(kUi + "FissionVideo3"));
    EXPECT_FALSE(Shown(kUi + "StillDryButton"));
    Click(kUi + "MultipleFissionActivity/FissionReset");
    EXPECT_TRUE(Shown(kUi + "FissionVideo0"));
    EXPECT_FALSE(Shown(kUi + "FissionVideo3"));
    for (const char* b : {"WaterAndFoodButton", "NoWaterAndFoodButton"}) {
        EXPECT_TRUE(Shown(kUi + b)) << b;
        // Being visible is not enough after a reset; the button must also accept a click, as the
        // next step takes the branch not chosen before.
        EXPECT_TRUE(Any(kUi + b)->GetComponent<engine::Button>()->interactable) << b;
    }
    Click(kUi + "WaterAndFoodButton");
    EXPECT_TRUE(Shown(kUi + "FissionVideo1"));
    Click(kUi + "MultipleFissionActivity/FissionBack");
    EXPECT_TRUE(Shown(kUi + "TabBar"));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Shown(kUi + "FissionVideo" + std::to_string(k))) << k;
}

}  // namespace
