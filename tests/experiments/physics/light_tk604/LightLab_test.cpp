// The light lab's frame on its own scene, headless: the tab tree fixed in code (only the
// experiments the lab holds), the tour's order through them, and the tour handing on after a
// self-run activity's end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using namespace Light_TK604;

TEST(LightLabTabs, TheTreeTextHoldsEveryTabAndExperimentInOrder) {
    auto tree = kit::TabTree::Parse(TabTreeText(), "Light_TK604");
    ASSERT_TRUE(tree) << tree.error;
    std::vector<std::string> names;
    kit::TabTree::ForEach(*tree.tree, [&](const std::string& name, int level, bool) {
        names.push_back(std::to_string(level) + " " + name);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"1 Path of Light", "2 Bending of Tunnel", "2 Periscope", "1 Reflection",
                                               "2 Laws of Reflection",
                                               "2 Regular & Irregular Reflection", "1 Prism",
                                               "1 Mirrors & Lenses"}));
    EXPECT_EQ(TourSequence(),
              (std::vector<std::string>{kBendingTunnel, kPeriscope, kLawsOfReflection, kRegularIrregular, kPrism,
                                        kMirrorsLenses}));
    // Every activity but the prism and the periscope is run by its own controller and hands the tour
    // on at its end.
    const kit::LabFrameSettings s = Settings();
    EXPECT_EQ(s.selfRunExperiments,
              (std::set<std::string>{kBendingTunnel, kLawsOfReflection, kRegularIrregular, kMirrorsLenses}));
    EXPECT_GE(s.selfRunTourEndSeconds, 0);
}

using LightLab = light_tk604_test::LightLabScene;

TEST_F(LightLab, TheTabBarOffersExactlyTheLabsExperiments) {
    Load();
    for (const char* tab : {"Canvas/TabBar/Path of Light", "Canvas/TabBar/Reflection", "Canvas/TabBar/Prism",
                            "Canvas/TabBar/Mirrors & Lenses",
                            "Canvas/TabBar/Path of Light/subTab_Path of Light/Bending of Tunnel",
                            "Canvas/TabBar/Path of Light/subTab_Path of Light/Periscope",
                            "Canvas/TabBar/Reflection/subTab_Reflection/Laws of Reflection",
                            "Canvas/TabBar/Reflection/subTab_Reflection/Regular & Irregular Reflection"})
        EXPECT_NE(engine::testkit::Any(tab), nullptr) << tab;
    EXPECT_EQ(UIManager::instance->experimentSequence, TourSequence());
}

}  // namespace

// A tab on the bar itself opened after a tab with a row: its bench is not left under that row.
TEST_F(LightLab, ATabOnTheBarClosesTheRowAnotherTabOpened) {
    Load();
    const std::string row = "Canvas/TabBar/Reflection/subTab_Reflection";
    for (const char* tab : {"Prism", "Mirrors & Lenses"}) {
        engine::testkit::Click(world, "Canvas/TabBar/Reflection");
        world.RunFor(0.2f);
        ASSERT_TRUE(engine::testkit::Shown(row)) << tab;
        engine::testkit::Click(world, std::string("Canvas/TabBar/") + tab);
        world.RunFor(0.5f);
        EXPECT_FALSE(engine::testkit::Shown(row)) << tab;
    }
}

// While the tour's camera lesson runs no tab on the bar opens a bench: a restless student's press
// on the prism's tab would put its bench and hints under the lesson's. Leaving the tour frees them.
TEST_F(LightLab, TheTourLocksEveryTabUntilItIsLeft) {
    Load();
    const char* tabs[] = {"Path of Light", "Reflection", "Prism", "Mirrors & Lenses"};
    auto interactable = [](const std::string& tab) {
        auto* go = engine::testkit::Obj("Canvas/TabBar/" + tab);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    };
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(1);
    for (const char* tab : tabs) EXPECT_FALSE(interactable(tab)) << tab << " in the camera lesson";
    engine::testkit::Click(world, "Canvas/ExitTourButton");
    world.RunFor(1);
    for (const char* tab : tabs) EXPECT_TRUE(interactable(tab)) << tab << " after the tour";
}

// The tour entered after an experiment opens on the lab's own objective, not on the one that
// experiment wrote on the panel (its bench is gone: the lesson stands at the tour's first bench).
TEST_F(LightLab, TheTourOpensOnTheLabsObjectiveWhicheverExperimentWasOpen) {
    Load();
    const std::string objective = engine::testkit::TextOf("Canvas/ObjectivePanel");
    ASSERT_NE(objective.find("Explore how light travels"), std::string::npos) << objective;
    for (const char* tab : {"Mirrors & Lenses", "Prism"}) {
        SCOPED_TRACE(tab);
        Load();
        Open(tab);
        ASSERT_NE(engine::testkit::TextOf("Canvas/ObjectivePanel"), objective);
        engine::testkit::Click(world, "Canvas/TourButton");
        world.RunFor(1);
        EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/ObjectivePanel"), objective);
    }
}

// The camera lesson looks at the first bench's picture, the tunnel, from views of its own: each
// shows it whole on the screen and clear of the lesson's hint, where the lab's front view, at arm's
// length from the tunnel's mouth, showed a grey cone running off the screen.
TEST_F(LightLab, TheCameraLessonShowsTheTunnelWholeBesideItsHints) {
    Load();
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(1.5f);
    auto whole = [&](const char* step, const char* hint) {
        SCOPED_TRACE(step);
        ASSERT_NE(engine::testkit::Obj("StillBench"), nullptr);
        const engine::Rect tunnel = on_screen::Drawn(engine::testkit::Obj("StillBench"));
        EXPECT_GE(tunnel.x, 0);
        EXPECT_GE(tunnel.y, 0);
        EXPECT_LE(tunnel.x + tunnel.width, static_cast<float>(engine::Screen::width()));
        EXPECT_LE(tunnel.y + tunnel.height, static_cast<float>(engine::Screen::height()));
        EXPECT_GT(tunnel.width, engine::Screen::width() / 4.f) << "the tunnel is seen, not a speck";
        ASSERT_TRUE(engine::testkit::Shown(std::string("Canvas/") + hint)) << hint;
        EXPECT_FALSE(tunnel.Overlaps(on_screen::Laid(std::string("Canvas/") + hint)));
    };
    engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(1.5f);
    whole("the lesson's start", "leftClickI");
    engine::testkit::Click(world, "Canvas/CamViewButtons/LeftViewButton");
    world.RunFor(1.5f);
    whole("the left view", "frontClickI");
    engine::testkit::Click(world, "Canvas/CamViewButtons/FrontViewButton");
    world.RunFor(1.5f);
    whole("the front view", "camZoomClickI");
}
