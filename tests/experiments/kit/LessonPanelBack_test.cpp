// The lesson panel's video view has a Back of its own, to the start panel; the app's Back (which
// leaves the lab) stands aside while the view is open, so a student sees one Back, not two that do
// different things. Each lab on its own scene, with the app's Back the bundle gives it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"

namespace {

struct LessonLab {
    const char* name;
    const char* scene;   // under the content folder
    const char* canvas;  // the start panel's canvas
};
void PrintTo(const LessonLab& l, std::ostream* os) { *os << l.name; }

struct LessonPanelBack : lab_test::LabScene, ::testing::WithParamInterface<LessonLab> {};

TEST_P(LessonPanelBack, TheVideoViewsOwnBackIsTheOnlyBackOnScreen) {
    const LessonLab& lab = GetParam();
    engine::Time::timeScale = 1;
    auto loaded = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + lab.scene);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // The app's Back as the bundle adds it to the lab's scene.
    engine::GameObject* appBack = engine::GameObject::Create("BackButton");
    ASSERT_NE(appBack->AddComponent("ExperimentBackButton"), nullptr);
    Run(0.5f);
    const std::string canvas = lab.canvas;
    const std::string videoBack = canvas + "/VideoPanel/VideoBackButton";
    struct Step {
        std::string press;
        bool appBackShown;
        const char* what;
    } steps[] = {{canvas + "/ComponentPanel/VideoButton", false, "the video playing"},
                 {videoBack, true, "back on the start panel"},
                 {canvas + "/ComponentPanel/VideoButton", false, "the video again"},
                 {videoBack, true, "back again"}};
    for (const Step& s : steps) {
        Click(s.press);
        Run(0.3f);
        EXPECT_EQ(appBack->activeInHierarchy(), s.appBackShown) << s.what;
        const int backs =
            (engine::testkit::Shown(videoBack) ? 1 : 0) + (appBack->activeInHierarchy() ? 1 : 0);
        EXPECT_EQ(backs, 1) << "one Back on screen, " << s.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Labs, LessonPanelBack,
    ::testing::Values(LessonLab{"Momentum", "physics/momentum/scenes/Momentum.json", "LessonCanvas"},
                      LessonLab{"Earthquake", "physics/earthquake/scenes/Earthquake.json", "LessonCanvas"},
                      LessonLab{"CentripetalForce", "physics/centripetal_force/scenes/CentripetalForce.json",
                                "LessonCanvas"},
                      LessonLab{"Lenses", "physics/lenses/scenes/Lenses.json", "Canvas"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
