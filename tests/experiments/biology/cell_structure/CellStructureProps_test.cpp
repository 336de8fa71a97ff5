// The cell chapter's living models, headless: the amoebae wander and stay between the tray's walls,
// the muscle cell contracts and relaxes by a press or its buttons, the leaf cells fill with
// scattered chloroplasts, and the start-up redirect opens the biology lab.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "CellStructureScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/biology/cell_structure/SceneTest.h"
#include "experiments/kit/browser/Wanderer.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;

// Each test here starts with the scene loaded and the activities opened, so it can click the
// example bar's buttons at once.
class CellStructureProps : public cellscene::Scene {
  protected:
    void SetUp() override {
        // The base loads the scene the click below acts on, so it has to run first.
        Scene::SetUp();
        Click("Canvas/TopBar/Activities/Activities", 1.0f);
    }
};

TEST_F(CellStructureProps, TheAmoebaeWanderAndStayBetweenTheTraysWalls) {
    // The amoebae draw their first direction on the frame after the click, from the lab's unseeded
    // generator; one seeded here, given before that frame, makes the walk the same every run.
    engine::testkit::Click(world, "Canvas/ExampleBar/Amoebae In Pond Water");
    // The click above is the testkit's, which is followed here by no running time. The fixture's
    // own Click runs the world for 1.2 s, and the amoebae would have drawn before their generators
    // were replaced.
    GameObject* tray = Obj("Amoebae In Pond Water");
    ASSERT_NE(tray, nullptr);
    // All four amoebae share this generator, so the walk depends on the order in which they draw.
    // The lambdas hold it by reference, so it must outlive the frames in which they draw.
    std::mt19937 r{7};
    std::vector<engine::Vector3> start;
    for (int i = 0; i < 4; ++i) {
        GameObject* amoeba = Obj("Amoebae In Pond Water/Amoeba" + std::to_string(i));
        // Each draw is -1, 0 or 1. The standard fixes the output of mt19937 but not that of the
        // distribution, so a seed stands for the same walk only with the same standard library.
        amoeba->GetComponent<kit::Wanderer>()->draw = [&r] {
            return std::uniform_int_distribution<int>(-1, 1)(r);
        };
        start.push_back(amoeba->transform()->localPosition);
    }
    // Positions are sampled once per simulated second; what happens between two samples is not
    // checked.
    for (int second = 0; second < 30; ++second) {
        world.RunFor(1);
        for (int i = 0; i < 4; ++i) {
            engine::Vector3 p =
                Obj("Amoebae In Pond Water/Amoeba" + std::to_string(i))->transform()->localPosition;
            // The limit is the wall's 0.17 plus 0.01 of slack, on either side of the tray's
            // centre: an x of -0.175 passes, one of 0.185 fails.
            EXPECT_LT(std::abs(p.x), 0.17f + 0.01f) << "amoeba " << i << " at " << second << " s";
            EXPECT_LT(std::abs(p.z), 0.10f + 0.01f) << "amoeba " << i << " at " << second << " s";
        }
    }
    // Each comparison adds 0 or 1. It measures from the start to the last position, not the path
    // walked, so an amoeba that has come back to within 0.01 of its start counts as still; asking
    // for three of four leaves room for one such.
    int moved = 0;
    for (int i = 0; i < 4; ++i)
        moved +=
            (Obj("Amoebae In Pond Water/Amoeba" + std::to_string(i))->transform()->localPosition - start[i])
                .magnitude() > 0.01f;
    EXPECT_GE(moved, 3) << "they wander";
    Click("Canvas/ExampleBar/Muscle Cell");
    EXPECT_FALSE(Obj("Amoebae In Pond Water/TrayFloor")) << "the next example puts the tray away";
}

// The draws replayed from seeded generators, among them seeds whose draws once carried an amoeba out
// over or under a wall (knocked by another, it rose or tilted and moved on along its tilted axes).
class AmoebaDraws : public CellStructureProps, public ::testing::WithParamInterface<unsigned> {};

TEST_P(AmoebaDraws, NoSequenceCarriesAnAmoebaThroughTheTraysWalls) {
    unsigned seed = GetParam();
    std::mt19937 r{seed};
    // The tray is made by the click; its amoebae draw their first direction on the next frame.
    engine::testkit::Click(world, "Canvas/ExampleBar/Amoebae In Pond Water");
    // The pointers are found once and used for the whole run, where the test above looks each
    // amoeba up by its path every second. The tray must therefore stay up until the loop ends.
    std::vector<GameObject*> amoebae;
    for (int i = 0; i < 4; ++i) {
        amoebae.push_back(engine::testkit::Any("Amoebae In Pond Water/Amoeba" + std::to_string(i)));
        ASSERT_NE(amoebae.back(), nullptr);
        amoebae.back()->GetComponent<kit::Wanderer>()->draw = [&r] {
            return std::uniform_int_distribution<int>(-1, 1)(r);
        };
    }
    for (int second = 0; second < 40; ++second) {
        world.RunFor(1);
        for (int i = 0; i < 4; ++i) {
            engine::Vector3 p = amoebae[i]->transform()->localPosition;
            // An ASSERT ends the test at the first amoeba found outside, so one escape is reported
            // once and not again for every second that is left.
            ASSERT_LT(std::abs(p.x), 0.17f + 0.01f)
                << "seed " << seed << ", amoeba " << i << " at " << second << " s";
            ASSERT_LT(std::abs(p.z), 0.10f + 0.01f)
                << "seed " << seed << ", amoeba " << i << " at " << second << " s";
            // The height must stay between 0.012 and 0.016. This catches an amoeba rising over a
            // wall or sinking under it while its x and z are still within bounds.
            ASSERT_NEAR(p.y, 0.014f, 0.002f)
                << "seed " << seed << ", amoeba " << i << " at " << second << " s: in the water";
        }
    }
}

// Each seed becomes a test of its own with a fresh fixture. GoogleTest names these by index and
// not by value, so the test ending in /3 runs seed 128; the failure messages give the seed itself.
INSTANTIATE_TEST_SUITE_P(Seeds, AmoebaDraws,
                         ::testing::Values(1u, 2u, 3u, 128u, 129u, 134u, 147u, 150u, 171u, 207u, 1004u, 1010u,
                                           1013u, 1017u, 1029u, 1061u, 1504u, 1938u));

TEST_F(CellStructureProps, TheMuscleCellContractsAndRelaxesByAPressOrItsButtons) {
    Click("Canvas/ExampleBar/Muscle Cell");
    auto* anim = Obj("Muscle Cell/MuscleCell")->GetComponent<engine::Animator>();
    // What one state of the cell shows. The button is the one on offer in that state, so it names
    // the change to come: the relaxed cell offers ContractButton.
    struct State {
        bool fired;
        const char* label;
        const char* button;
    };
    // Checks the animator's flag, the label and the button together, and that the other state's
    // label and button are gone. For the contracted state, RelaxedLabel and ContractButton must be
    // absent.
    auto expect = [&](const State& s, const std::string& after) {
        EXPECT_EQ(anim->GetBool("isFired"), s.fired) << after;
        EXPECT_TRUE(Obj(std::string("Muscle Cell/") + s.label)) << after;
        EXPECT_FALSE(Obj(std::string("Muscle Cell/") + (s.fired ? "RelaxedLabel" : "ContractedLabel")))
            << after;
        EXPECT_TRUE(Obj(std::string("Canvas/MuscleButtons/") + s.button)) << after;
        EXPECT_FALSE(Obj(std::string("Canvas/MuscleButtons/") + (s.fired ? "ContractButton" : "RelaxButton")))
            << after;
    };
    const State relaxed{false, "RelaxedLabel", "ContractButton"},
        contracted{true, "ContractedLabel", "RelaxButton"};
    expect(relaxed, "at first");
    engine::testkit::PressPart(world, "Muscle Cell/MuscleCell");
    world.RunFor(0.7f);
    expect(contracted, "a press");
    EXPECT_LT(Obj("Muscle Cell/MuscleCell")->transform()->localScale.x, 0.7f) << "it shortens";
    engine::testkit::PressPart(world, "Muscle Cell/MuscleCell");
    // The cell must be back at full length within this 0.7 s, since its scale is then held to 1
    // within 0.01.
    world.RunFor(0.7f);
    expect(relaxed, "a second press");
    EXPECT_NEAR(Obj("Muscle Cell/MuscleCell")->transform()->localScale.x, 1, 0.01f);
    Click("Canvas/MuscleButtons/ContractButton", 0.7f);
    expect(contracted, "the contract button");
    Click("Canvas/MuscleButtons/RelaxButton", 0.7f);
    expect(relaxed, "the relax button");
    Click("Canvas/ExampleBar/Chloroplasts In Leaf Cells");
    // The buttons hang under the Canvas and not under the example's own object, so their removal
    // is checked separately.
    EXPECT_FALSE(Obj("Canvas/MuscleButtons")) << "its buttons go with it";
}

TEST_F(CellStructureProps, EachLeafCellFillsWithScatteredChloroplasts) {
    Click("Canvas/ExampleBar/Chloroplasts In Leaf Cells");
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = Obj("Chloroplasts In Leaf Cells/LeafCell" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        int followers = 0;
        for (engine::Transform* c : cell->transform()->children()) {
            // A match at position 0 means the name begins with "Follower". The original and its
            // copies are told from the cell's other children by this prefix alone.
            if (c->gameObject()->name.rfind("Follower", 0) != 0) continue;
            ++followers;
            // A copy is made of the scattered follower and scatters again: twice the ranges, inside the wall.
            engine::Vector3 p = c->localPosition;
            // The ranges are not centred on zero, so each end has its own check; 1e-4 allows for
            // float rounding.
            EXPECT_GE(p.x, -0.5f - 1e-4f);
            EXPECT_LE(p.x, 0.52f + 1e-4f);
            EXPECT_GE(p.z, -0.2f - 1e-4f);
            EXPECT_LE(p.z, 0.3f + 1e-4f);
            // The comparison is exact: the scatter must leave the height untouched.
            EXPECT_EQ(p.y, 0);
            // The ranges above already lie inside this limit: 0.6 - 0.045 is 0.555, and x reaches
            // 0.52 at most. The check ties them to the wall, so widening the scatter and its
            // ranges together still fails here once a chloroplast reaches the wall.
            EXPECT_LT(std::abs(p.x), 0.6f - 0.045f) << "inside the cell's wall";
            EXPECT_LT(std::abs(p.z - 0.05f), 0.37f - 0.03f) << "inside the cell's wall";
        }
        EXPECT_EQ(followers, 13) << "the follower and its twelve copies";
    }
}

// A Manager alone: cells without a follower and a count of none.
TEST(CellStructureManager, FillsTheCellsThatHaveAFollowerWithTheCountItIsGiven) {
    // The expected child counts include the one child each cell starts with: three items give the
    // filled cell 1 + 3 = 4 children, and none leave it at 1.
    struct Case {
        int items;
        int withFollower, without;
    };
    for (const Case& c : {Case{3, 4, 1}, Case{0, 1, 1}}) {
        engine::testkit::TestWorld world;
        ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
        auto* filled = GameObject::Create("Filled");
        GameObject::Create("Follower")->transform()->SetParent(filled->transform(), false);
        // This cell has a child too, but under another name, so a count that stays at 1 shows that
        // the manager does not copy just any child.
        auto* bare = GameObject::Create("Bare");
        GameObject::Create("Other")->transform()->SetParent(bare->transform(), false);
        auto* m = GameObject::Create("Manager")->AddComponent<CellStructure::Manager>();
        // The cell to fill comes last, so the manager has to get past both a cell without a
        // follower and a null entry to reach it.
        m->Cells = {bare, nullptr, filled};
        m->NoOfItems = c.items;
        world.RunFor(0.05f);
        EXPECT_EQ(filled->transform()->childCount(), 1) << "it waits a tenth of a second";
        // Brings the total to 0.15 s, past the tenth of a second.
        world.RunFor(0.1f);
        EXPECT_EQ(filled->transform()->childCount(), c.withFollower) << c.items;
        EXPECT_EQ(bare->transform()->childCount(), c.without) << c.items;
    }
}

TEST(CellStructureSceneTest, OpensTheBiologyLabInPlaceOfItsScene) {
    engine::testkit::TestWorld world;
    const std::string lab = ::testing::TempDir() + "/BioLabScene.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scene is loaded from it.
    std::ofstream(lab)
        << R"({"objects": [{"id": 1, "name": "BioLabBench", "active": true, "components": []}]})";
    // The lab's name has to lead to the file before the redirect runs and asks for it.
    engine::SceneManager::AddBuildScene(CellStructure::kBioLabScene, lab);
    ASSERT_TRUE(world
                    .LoadSceneText("{'objects': [{'id': 1, 'name': 'Redirect', 'active': true, 'components': "
                                   "[{'type': 'CellStructure.SceneTest'}]}]}")
                    .ok);
    world.RunFor(0.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, CellStructure::kBioLabScene);
    EXPECT_TRUE(Obj("BioLabBench"));
    // With the redirect's own object gone, the lab has replaced its scene and was not loaded
    // beside it.
    EXPECT_FALSE(Obj("Redirect"));
}

}  // namespace
