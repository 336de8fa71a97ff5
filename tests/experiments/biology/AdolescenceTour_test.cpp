// The growing-up labs' guided tour pressed while a gland's close-up is up, headless on each lab's own
// scene: the tour's camera lesson moves the room's camera, so the tour first takes the student back
// to the bodies (the close-up's camera, model and card put away, the room's view buttons and zoom
// shown, the gland's name down). The lesson ran over the close-up, its "Left view" turning a camera
// the student could not see.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;

struct AdolescenceTour : lab_test::LabScene {
    static bool Shown(const std::string& path) {
        GameObject* o = Any(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(AdolescenceTour, PressedDuringAGlandsCloseUpItOpensOnTheRoom) {
    struct Case {
        const char* scene;
        const char* gland;  // under GlandsActivity
        const char* closeUp;
    } cases[] = {
        {"adolescence_hormonal_changes/scenes/Adolescence_Hormonal_Changes.json", "Man/Thyroid", "Thyroid"},
        {"adolescence_metamorphosis/scenes/Adolescence_Metamorphosis.json", "Woman/Ovary", "Ovary"},
        {"adolescence_physical_changes/scenes/Adolescence_Physical_changes.json", "Man/Pituitary",
         "Pituitary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + c.scene, 0.3f);
        Click("FrameCanvas/GlandsTab");
        Press(std::string("GlandsActivity/") + c.gland);
        const std::string canvas = std::string("GlandsActivity/") + c.closeUp + "CloseUpCanvas";
        ASSERT_TRUE(Shown(canvas)) << "the gland's close-up opens";
        ASSERT_FALSE(Shown("FrameCanvas/CameraControls/CamViewButtons"));

        Click("FrameCanvas/CameraControls/TourButton");
        Run(1.2f);
        EXPECT_TRUE(Shown("FrameCanvas/TourScreen")) << "the tour opens";
        EXPECT_FALSE(Shown(canvas)) << "the close-up's card stays over the tour";
        EXPECT_FALSE(Shown("GlandsActivity/CloseUpCamera"));
        EXPECT_FALSE(Shown(std::string("GlandsActivity/") + c.closeUp + "CloseUpModel"));
        EXPECT_TRUE(Shown("Main Camera")) << "the room's camera, which the lesson moves";
        EXPECT_TRUE(Shown("GlandsActivity/GlandsCanvas"));
        EXPECT_TRUE(Shown("FrameCanvas/CameraControls/CamViewButtons"));
        EXPECT_TRUE(Shown("FrameCanvas/CameraControls/ZoomSlider"));
        EXPECT_FALSE(Shown(std::string("GlandsActivity/") + c.gland + "Label")) << "the gland's name left up";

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

}  // namespace
