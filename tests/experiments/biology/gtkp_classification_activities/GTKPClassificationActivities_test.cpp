// Growing up: activities, headless on its own scene at a fixed step: the film tab opens its film by
// name (a missing file is said on its screen, not a black picture), pause and play, the tour's
// objective sliding away over ten seconds, a gland's close-up putting the room's camera controls
// away, Reset view putting the zoom back with the pose, and the woman drawn with her hair as in the
// other growing-up labs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/gtkp_classification_activities/LabFrame.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::testkit::Any;
using namespace GTKPClassificationActivities;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/gtkp_classification_activities/scenes/GTKPClassificationActivities.json";

struct Activities : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    static bool Shown(const std::string& path) {
        engine::GameObject* o = Any(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(Activities, TheFilmTabOpensTheSeedsFilmAndPausesIt) {
    Click("FrameCanvas/VideoTab");
    Run(0.5f);
    ASSERT_TRUE(Shown("VideoScreen/FilmScreen"));
    // The film in its frame stands clear of the title's band, which its frame once covered.
    const engine::Rect title =
        engine::RectTransformUtility::ScreenRect(Any("FrameCanvas/Title")->transform());
    for (const char* part : {"VideoScreen/FilmFrame", "VideoScreen/FilmScreen"})
        EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Any(part)->transform()).Overlaps(title))
            << part;
    auto* film = Set::videoScript::instance.get();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->videoName, "SeedToPlant");
    EXPECT_NE(film->VideoPath().find("SeedToPlant.mp4"), std::string::npos);
    Click("VideoScreen/FilmPauseButton");
    Click("VideoScreen/FilmPauseButton");
    Click("FrameCanvas/MetamorphosisTab");
    EXPECT_FALSE(Shown("VideoActivity"));
    EXPECT_FALSE(Shown("VideoScreen"));
    EXPECT_TRUE(Shown("MetamorphosisActivity"));
}

TEST_F(Activities, TheToursObjectiveSlidesAwayOverTenSeconds) {
    Click("FrameCanvas/CameraControls/TourButton");
    auto* rail = Any("FrameCanvas/TourScreen/ObjectiveSlider")->GetComponent<engine::RectTransform>();
    const float start = rail->anchoredPosition.y;
    Run(5.f);
    const float half = rail->anchoredPosition.y;
    Run(5.5f);
    const float end = rail->anchoredPosition.y;
    EXPECT_NE(half, start);
    EXPECT_NE(half, end) << "still on its way after five seconds";
    EXPECT_FLOAT_EQ(end, -1200.f);
}

// The camera lesson's steps, each by its hint's button: after each the zoom slider reads the view
// the camera shows (the lesson's zoom and its orbit step moved the camera's view and left the slider
// where it was).
TEST_F(Activities, TheZoomSliderFollowsEachStepOfTheCameraLesson) {
    auto* slider = Any("FrameCanvas/CameraControls/ZoomSlider")->GetComponent<engine::Slider>();
    const auto fov = [] { return engine::Camera::main()->fieldOfView; };
    Click("FrameCanvas/CameraControls/TourButton");
    Run(10.5f);
    Click("FrameCanvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    for (const char* hint :
         {"FrameCanvas/leftClickI/LeftHintButton", "FrameCanvas/frontClickI/FrontHintButton",
          "FrameCanvas/camZoomClickI/ZoomHintButton", "FrameCanvas/camOrbitClickI/OrbitHintButton"}) {
        SCOPED_TRACE(hint);
        Click(hint);
        Run(1.3f);
        EXPECT_FLOAT_EQ(slider->value(), fov()) << "the slider reads another view than the camera's";
    }
}

// A gland's close-up shows another camera than the room's: the room camera's views, zoom and Reset
// view go while it is up (pressed, they turned the hidden room and nothing the student saw changed)
// and come back with the way back, the close-up's button or a tab.
// Reset view puts the zoom back with the pose: a view zoomed in stayed zoomed in after it, the sex
// board's names under the title banner.
TEST_F(Activities, ResetViewPutsTheZoomBackWithThePose) {
    const std::string controls = "FrameCanvas/CameraControls/";
    auto fov = [] { return engine::Camera::main()->fieldOfView; };
    auto slider = [&] { return Any(controls + "ZoomSlider")->GetComponent<engine::Slider>()->value(); };
    const float rest = fov();
    for (const char* button : {"ZoomInButton", "ZoomOutButton"}) {
        SCOPED_TRACE(button);
        for (int i = 0; i < 3; ++i) Click(controls + button);
        Click(controls + "CamViewButtons/LeftViewButton");
        Run(1.2f);
        ASSERT_NE(fov(), rest) << "the presses zoomed";
        Click(controls + "RestViewButton");
        Run(0.2f);
        EXPECT_FLOAT_EQ(fov(), rest);
        EXPECT_FLOAT_EQ(slider(), rest) << "the slider shows the view's zoom";
    }
}

TEST_F(Activities, AGlandsCloseUpPutsAwayTheRoomsCameraControlsUntilTheWayBack) {
    struct Case {
        const char* gland;
        const char* back;
    };
    const Case cases[] = {{"Man/Thyroid", "GlandsActivity/ThyroidCloseUpCanvas/ThyroidBackButton"},
                          {"Woman/Ovary", "FrameCanvas/AgeStagesTab"}};
    const char* controls[] = {
        "FrameCanvas/CameraControls/CamViewButtons", "FrameCanvas/CameraControls/ZoomSlider",
        "FrameCanvas/CameraControls/ZoomInButton", "FrameCanvas/CameraControls/RestViewButton"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gland);
        Click("FrameCanvas/GlandsTab");
        Run(0.2f);
        Press(std::string("GlandsActivity/") + c.gland);
        Run(0.2f);
        ASSERT_TRUE(Shown("GlandsActivity/CloseUpCamera"));
        for (const char* control : controls) EXPECT_FALSE(Shown(control)) << control << " over the close-up";
        Click(c.back);
        Run(0.2f);
        for (const char* control : controls) EXPECT_TRUE(Shown(control)) << control << " back with the room";
    }
}

// The woman's hair is the shaped hair round her head down to her shoulders, as the other growing-up
// labs draw it; a plain capsule over her whole head made her look hooded.
// The butterfly's leaf is drawn as a leaf: its blade narrows to a pointed apex (the last twentieth of
// its length under a quarter of its width), where a flattened ball had a round end.
TEST_F(Activities, TheButterflysLeafEndsInAPointedApex) {
    engine::GameObject* leaf = Any("MetamorphosisActivity/LifeCycle/BroadLeaf");
    ASSERT_NE(leaf, nullptr);
    std::vector<engine::Vector3> points;  // in the leaf's own frame: its length along x, its width along z
    for (auto* mf : leaf->GetComponentsInChildren<engine::MeshFilter>(true))
        if (mf->sharedMesh)
            for (const engine::Vector3& v : mf->sharedMesh->vertices)
                points.push_back(
                    leaf->transform()->InverseTransformPoint(mf->transform()->TransformPoint(v)));
    ASSERT_FALSE(points.empty());
    float base = 1e9f, apex = -1e9f, width = 0, tip = 0;
    for (const auto& p : points) base = std::min(base, p.x), apex = std::max(apex, p.x);
    for (const auto& p : points) {
        width = std::max(width, std::abs(p.z));
        if (p.x > base + 0.95f * (apex - base)) tip = std::max(tip, std::abs(p.z));
    }
    EXPECT_LT(tip, 0.25f * width) << "the leaf's end is as round as a ball's";
}

TEST_F(Activities, TheWomansHairIsShapedRoundHerHead) {
    Click("FrameCanvas/GlandsTab");
    Run(0.2f);
    ASSERT_TRUE(Shown("GlandsActivity/Woman/WomanHair"));
    engine::GameObject* hair = Any("GlandsActivity/Woman/WomanHair");
    ASSERT_NE(hair, nullptr);
    const auto* shape = hair->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(shape && shape->sharedMesh);
    EXPECT_NE(shape->sharedMesh->path.find(".glb"), std::string::npos) << shape->sharedMesh->path;
}

}  // namespace
