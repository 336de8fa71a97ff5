// The tab bar and the guided tour on the explorer's own scene: a tab shows its own ways and hides
// the other's, and the tour's camera lesson goes left view, front view, zoom, orbit in that order,
// locks the tab bar, and ends on the seed bench with its sprayer and calendar shown ahead.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/experiments/biology/modes_of_reproduction/ModesLab.h"

namespace {

using namespace modes_test;

struct TourLab : ModesLab {
    static bool Interactable(const std::string& path) {
        auto* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
};

TEST_F(TourLab, ATabShowsItsOwnWaysAndHidesTheOthers) {
    EXPECT_FALSE(Shown(kUi + "TabBar/VegetativeButton"));
    EXPECT_FALSE(Shown(kUi + "TabBar/SeedButton"));
    Click(kUi + "TabBar/AsexualTab");
    EXPECT_TRUE(Shown(kUi + "TabBar/VegetativeButton"));
    EXPECT_TRUE(Shown(kUi + "TabBar/MultipleFissionButton"));
    EXPECT_FALSE(Shown(kUi + "TabBar/SeedButton"));
    Click(kUi + "TabBar/SexualTab");
    EXPECT_FALSE(Shown(kUi + "TabBar/VegetativeButton"));
    EXPECT_TRUE(Shown(kUi + "TabBar/DoubleFertilisationButton"));
    // A second press keeps the row open.
    Click(kUi + "TabBar/SexualTab");
    EXPECT_TRUE(Shown(kUi + "TabBar/SeedButton"));
}

// Back from a bench opens the row of ways it was chosen from, and that row only.
TEST_F(TourLab, BackFromABenchOpensItsOwnRowOfWaysAlone) {
    const struct {
        const char* tab;
        const char* way;
        const char* back;
        const char* own;    // a way of its row
        const char* other;  // a way of the other row
    } benches[] = {
        {"SexualTab", "SeedButton", "SeedActivity/SeedBack", "SeedButton", "VegetativeButton"},
        {"AsexualTab", "VegetativeButton", "VegetativeActivity/VegBack", "VegetativeButton", "SeedButton"}};
    for (const auto& b : benches) {
        SCOPED_TRACE(b.way);
        Open(b.tab, b.way);
        Click(kUi + b.back);
        EXPECT_TRUE(Shown(kUi + "TabBar/" + b.own));
        EXPECT_FALSE(Shown(kUi + "TabBar/" + b.other));
    }
}

TEST_F(TourLab, TheCameraLessonGoesInOrderAndEndsOnTheSeedBench) {
    Click(kUi + "TourButton");
    EXPECT_TRUE(Shown(kUi + "TourScreen/TourBanner"));
    EXPECT_TRUE(Shown(kUi + "ExitTourButton"));
    EXPECT_FALSE(Interactable(kUi + "TabBar/AsexualTab")) << "the tour locks the tabs";
    EXPECT_FALSE(Interactable(kUi + "TabBar/SexualTab"));
    Run(1.2f);
    Click(kUi + "TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    // Each hint in turn, and only the one the lesson is at.
    struct Step {
        const char* hint;
        const char* press;
    };
    const Step steps[] = {{"leftClickI", "CameraButtons/LeftViewButton"},
                          {"frontClickI", "CameraButtons/FrontViewButton"},
                          {"camZoomClickI", "camZoomClickI/ZoomHintButton"},
                          {"camOrbitClickI", "camOrbitClickI/OrbitHintButton"}};
    const char* hints[] = {"leftClickI", "frontClickI", "camZoomClickI", "camOrbitClickI", "cubeClickI"};
    for (const Step& s : steps) {
        for (const char* h : hints)
            EXPECT_EQ(Shown(kUi + h), std::string(h) == s.hint) << s.hint << ": " << h;
        Click(kUi + s.press);
        Run(1.2f);
    }
    ASSERT_TRUE(Shown(kUi + "cubeClickI"));
    Click(kUi + "cubeClickI/TourSeedsButton");
    EXPECT_TRUE(Shown("Benches/SeedBench"));
    EXPECT_FALSE(Shown("Benches/SeedBench/Sprayer"));
    Run(0.5f);
    EXPECT_TRUE(Shown("Benches/SeedBench/Shower")) << "water showers over the bowls";
    Run(0.7f);
    EXPECT_TRUE(Shown("Benches/SeedBench/Sprayer")) << "the tour shows the sprayer and calendar ahead";
    EXPECT_TRUE(Shown("Benches/SeedBench/Calendar"));
    Run(1);
    EXPECT_FALSE(Shown("Benches/SeedBench/Shower"));
    // The bench is still the student's to work.
    Press("Benches/SeedBench/Beans");
    EXPECT_TRUE(Any("Benches/SeedBench")->GetComponent<engine::Animator>()->GetBool("BeansToBowl"));
    Run(1.6f);
    EXPECT_TRUE(Outlined("Benches/SeedBench/Maize"));
}

}  // namespace
