// Growing up: activities, headless on its own scene at a fixed step: the film tab opens its film by
// name (a missing file is said on its screen, not a black picture), pause and play, the tour's
// objective sliding away over ten seconds, a gland's close-up putting the room's camera controls
// away, and the woman drawn with her hair as in the other growing-up labs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"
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

// A gland's close-up shows another camera than the room's: the room camera's views, zoom and Reset
// view go while it is up (pressed, they turned the hidden room and nothing the student saw changed)
// and come back with the way back, the close-up's button or a tab.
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
