// The restless student of a tabbed chemistry lab whose experiments are tabs on the bar itself: in the
// guided tour's camera lesson they press another experiment's tab. The tab takes no press, so no
// bench opens under the lesson (each once opened its bench with its message, start panel or first
// step beside the lesson's hint) and the lesson still asks for the left view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "tests/experiments/TourLessonTabs.h"

namespace {

namespace tk = engine::testkit;

struct Lab {
    const char* scene;                // below the content's chemistry folder
    const char* tabs[2];              // pressed in the lesson, another experiment's first
    const char* benchText;            // where the pressed bench would say its first words
    const char* benchSays;            // ... and a piece of them
};

class TourLocksTabs : public ::testing::TestWithParam<Lab> {};

TEST_P(TourLocksTabs, AnotherExperimentsTabOpensNothingUnderTheCameraLesson) {
    const Lab& lab = GetParam();
    engine::Time::timeScale = 1;
    tk::TestWorld world;
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/" + lab.scene);
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.5f);
    if (tk::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
        tk::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    tour_lesson::EnterCameraLesson(world);
    tour_lesson::PressTabs(world, {lab.tabs[0], lab.tabs[1]}, 1.5f);
    EXPECT_EQ(tk::ShownTextOf(lab.benchText).find(lab.benchSays), std::string::npos)
        << "a bench opened under the lesson: " << tk::ShownTextOf(lab.benchText);
}

INSTANTIATE_TEST_SUITE_P(
    Chemistry, TourLocksTabs,
    ::testing::Values(
        Lab{"extraction_of_metals/scenes/ExtractionOfMetals.json",
            {"High Reactivity", "Moderate Reactivity"},
            "Canvas/MessagePanel/MessageBox/MessageText",
            "sodium chloride"},
        Lab{"separation_of_substances/scenes/SeparationOfSubstances.json",
            {"Magnetic Separation", "Evaporation & Condensation"},
            "Canvas/StartPanel/StartMessage/StartMessageText",
            "iron filings"},
        Lab{"titration/scenes/Titration.json",
            {"Strong Acid vs Weak Base", "Weak Acid vs Strong Base"},
            "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleText",
            "ammonia"}),
    [](const ::testing::TestParamInfo<Lab>& info) {
        const std::string scene = info.param.scene;
        std::string name;
        for (char c : scene.substr(0, scene.find('/')))
            if (c != '_') name += c;
        return name;
    });

}  // namespace
