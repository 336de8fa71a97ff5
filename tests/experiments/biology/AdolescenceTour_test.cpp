// The growing-up labs' guided tour and a gland's close-up, headless on each lab's own scene: the
// tour's camera lesson moves the room's camera, so the tour's button, pressed during a close-up, and
// the lesson's buttons, pressed over one opened mid-lesson, first take the student back to the bodies
// (the close-up's camera, model and card put away, the room's view buttons and zoom shown, the gland's
// name down). The lesson ran over the close-up, its "Left view" turning a camera the student could
// not see.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;

struct Case {
    const char* scene;
    const char* gland;  // under GlandsActivity
    const char* closeUp;
    float objectiveDown = 1.2f;  // seconds the tour's objective takes to come down
};
const Case kCases[] = {
    {"adolescence_hormonal_changes/scenes/Adolescence_Hormonal_Changes.json", "Man/Thyroid", "Thyroid"},
    {"adolescence_metamorphosis/scenes/Adolescence_Metamorphosis.json", "Woman/Ovary", "Ovary"},
    {"adolescence_physical_changes/scenes/Adolescence_Physical_changes.json", "Man/Pituitary", "Pituitary"},
    {"gtkp_classification_activities/scenes/GTKPClassificationActivities.json", "Woman/Ovary", "Ovary",
     10.7f},
};

struct AdolescenceTour : lab_test::LabScene {
    static bool Shown(const std::string& path) {
        GameObject* o = Any(path);
        return o && o->activeInHierarchy();
    }
    static std::string CloseUpCanvas(const Case& c) {
        return std::string("GlandsActivity/") + c.closeUp + "CloseUpCanvas";
    }
    // The lab loaded, its glands' tab open and the gland's close-up up.
    void OpenCloseUp(const Case& c) {
        LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + c.scene, 0.3f);
        Click("FrameCanvas/GlandsTab");
        Press(std::string("GlandsActivity/") + c.gland);
        ASSERT_TRUE(Shown(CloseUpCanvas(c))) << "the gland's close-up opens";
        ASSERT_FALSE(Shown("FrameCanvas/CameraControls/CamViewButtons"));
    }
    // The bodies in the room's camera again, its controls shown, nothing of the close-up left.
    static void ExpectTheRoom(const Case& c) {
        EXPECT_FALSE(Shown(CloseUpCanvas(c))) << "the close-up's card stays over the tour";
        EXPECT_FALSE(Shown("GlandsActivity/CloseUpCamera"));
        EXPECT_FALSE(Shown(std::string("GlandsActivity/") + c.closeUp + "CloseUpModel"));
        EXPECT_TRUE(Shown("Main Camera")) << "the room's camera, which the lesson moves";
        EXPECT_TRUE(Shown("GlandsActivity/GlandsCanvas"));
        EXPECT_TRUE(Shown("FrameCanvas/CameraControls/CamViewButtons"));
        EXPECT_TRUE(Shown("FrameCanvas/CameraControls/ZoomSlider"));
        EXPECT_FALSE(Shown(std::string("GlandsActivity/") + c.gland + "Label")) << "the gland's name left up";
    }
};

TEST_F(AdolescenceTour, PressedDuringAGlandsCloseUpItOpensOnTheRoom) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        OpenCloseUp(c);
        Click("FrameCanvas/CameraControls/TourButton");
        Run(c.objectiveDown);
        EXPECT_TRUE(Shown("FrameCanvas/TourScreen")) << "the tour opens";
        ExpectTheRoom(c);
        // The lesson's first step turns the room the student now sees.
        Click("FrameCanvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
        Run(0.5f);
        ASSERT_TRUE(Shown("FrameCanvas/leftClickI"));
        Click("FrameCanvas/leftClickI/LeftHintButton");
        Run(1.2f);
        EXPECT_TRUE(Shown("FrameCanvas/frontClickI"));
        EXPECT_TRUE(Shown("Main Camera"));
        Click("FrameCanvas/CameraControls/ExitTourButton");
        Run(0.5f);
    }
}

// A gland pressed in the middle of the lesson: the hint's own button goes back to the room first.
TEST_F(AdolescenceTour, ALessonsButtonPressedOverACloseUpTurnsTheRoom) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + c.scene, 0.3f);
        Click("FrameCanvas/CameraControls/TourButton");
        Run(c.objectiveDown);
        Click("FrameCanvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
        Run(0.5f);
        Click("FrameCanvas/GlandsTab");
        Press(std::string("GlandsActivity/") + c.gland);
        ASSERT_TRUE(Shown(CloseUpCanvas(c)));
        ASSERT_TRUE(Shown("FrameCanvas/leftClickI")) << "the lesson's hint over the close-up";
        Click("FrameCanvas/leftClickI/LeftHintButton");
        Run(1.2f);
        ExpectTheRoom(c);
        EXPECT_TRUE(Shown("FrameCanvas/frontClickI")) << "the lesson goes on";
    }
}

// A gland opened under each of the lesson's view hints: the hint stands clear of the close-up's
// title, on the laptop screen as on the large one. It covered the title's end until its button was
// pressed.
TEST_F(AdolescenceTour, TheLessonsHintStandsClearOfACloseUpsTitle) {
    for (const Case& c : kCases) {
        for (const char* hint : {"leftClickI", "frontClickI"}) {
            SCOPED_TRACE(std::string(c.scene) + ", " + hint);
            LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + c.scene, 0.3f);
            Click("FrameCanvas/CameraControls/TourButton");
            Run(c.objectiveDown);
            Click("FrameCanvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
            Run(0.5f);
            if (std::string(hint) == "frontClickI") {
                Click("FrameCanvas/leftClickI/LeftHintButton");
                Run(1.2f);
            }
            Click("FrameCanvas/GlandsTab");
            Press(std::string("GlandsActivity/") + c.gland);
            ASSERT_TRUE(Shown(CloseUpCanvas(c)));
            ASSERT_TRUE(Shown(std::string("FrameCanvas/") + hint)) << "the lesson's hint over the close-up";
            const std::string title = CloseUpCanvas(c) + "/" + c.closeUp + "CloseUpTitle";
            on_screen::AtBothSizes(
                [&] {
                    EXPECT_FALSE(
                        on_screen::Laid(std::string("FrameCanvas/") + hint).Overlaps(on_screen::Laid(title)))
                        << "the hint covers the close-up's title";
                },
                [&] { Run(0.1f); });
        }
    }
}

// The butterfly's plant brought to the front by Look closer, then the tour started, or the lesson's
// button pressed after a closer look mid-lesson: the plant steps back first, its caption of the four
// stages going with it. Left up, that caption stood under the lesson's hint, which covered its end.
TEST_F(AdolescenceTour, TheLessonStepsBackFromTheButterflysCloserLook) {
    const std::string names = "MetamorphosisActivity/LifeCycle/LifeCycleNames";
    auto lookCloser = [&] {
        Click("FrameCanvas/MetamorphosisTab");
        Click("MetamorphosisScreen/LookCloserButton");
        Run(3);
        ASSERT_TRUE(Shown(names)) << "the closer look names the four stages";
    };
    auto expectSteppedBack = [&] {
        EXPECT_FALSE(Shown(names)) << "the stages' caption stays up under the lesson's hint";
        EXPECT_FALSE(Shown("MetamorphosisScreen/LookCloserHint"));
    };
    for (const Case& c : kCases) {
        const std::string scene = std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + c.scene;
        LoadLab(scene, 0.3f);
        if (!Any("FrameCanvas/MetamorphosisTab")) continue;  // a lab without the butterfly
        SCOPED_TRACE(c.scene);
        lookCloser();
        Click("FrameCanvas/CameraControls/TourButton");
        Run(c.objectiveDown);
        ASSERT_TRUE(Shown("FrameCanvas/TourScreen")) << "the tour opens";
        expectSteppedBack();
        Click("FrameCanvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
        Run(0.5f);
        lookCloser();
        ASSERT_TRUE(Shown("FrameCanvas/leftClickI"));
        Click("FrameCanvas/leftClickI/LeftHintButton");
        Run(1.2f);
        expectSteppedBack();
        EXPECT_TRUE(Shown("FrameCanvas/frontClickI")) << "the lesson goes on";
    }
}

}  // namespace
