// The sugarcane over four pots: each click cuts one pot, a click during a cut does nothing, the
// question comes 7 s after the fourth click, any pot answers it, the growth and the reset.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "experiments/biology/reproduction_in_plants/VegetativePropogation.h"
#include "tests/experiments/biology/reproduction_in_plants/PlantsLab.h"

namespace PlantsTest {
namespace {

// The trailing slash lets a child's name be appended directly, as in kRoot + "Pot1".
const std::string kRoot = "VegetativePropagationRoot/";
// Pot k is at index k - 1. The third entry is a path to a child, so a path built as "Pot" + number
// reaches Pot3 itself and not the body that the tests press and measure.
const char* const kPots[] = {"Pot1", "Pot2", "Pot3/Pot3Body", "Pot4"};

class ReproductionInPlantsSugarcane : public ReproductionInPlantsLab {
  protected:
    // The instance is looked up on each call and may come back null, which the first test asserts
    // against before using it.
    VegetativePropogation* Veg() { return VegetativePropogation::instance.get(); }
    void Open() { OpenAsexual("VegetativeButton"); }
    // k runs from 1 to 4 and is not checked. The default 4.6 s outlasts one cut, so the next press
    // is not swallowed by a cut still playing; callers pass 7.2 s after the fourth cut to get past
    // the question's 7 s delay as well.
    void Cut(int k, float wait = 4.6f) {
        Press(kRoot + kPots[k - 1]);
        Wait(wait);
    }
    // Reads the pot's alpha from its live material: 1 while solid, 100/255 (about 0.39) once cut.
    float PotAlpha(int k) {
        return Veg()->pots[k - 1]->GetComponent<engine::Renderer>()->material()->color().a;
    }
};

TEST_F(ReproductionInPlantsSugarcane, EachClickCutsItsPotOnceAndAClickDuringACutDoesNothing) {
    Open();
    ASSERT_NE(Veg(), nullptr);
    Press(kRoot + "Pot1");
    EXPECT_EQ(Veg()->potcount, 1);
    EXPECT_FALSE(Veg()->potColliders[0]->enabled()) << "a cut pot takes no more clicks";
    // One second is well inside the cut, so the press on pot 2 must be refused. The 3.6 s waited
    // afterwards brings the total to 4.6 s, the same wait that Cut uses.
    Wait(1);
    Press(kRoot + "Pot2");
    EXPECT_EQ(Veg()->potcount, 1) << "pressed while the first cut plays";
    Wait(3.6f);
    EXPECT_NEAR(PotAlpha(1), 100 / 255.f, 1e-3) << "the cut pot is marked";
    EXPECT_NEAR(PotAlpha(2), 1, 1e-3);
    // The animator still holds 1, so the refused press on pot 2 did not reach it either.
    EXPECT_EQ(Obj("VegetativePropagationRoot/MacheteHolder")->GetComponent<engine::Animator>()->GetInteger("PotNumber"), 1);
    // The pot refused a moment ago is accepted now: the early press was dropped, neither queued
    // nor counted against the pot.
    Cut(2);
    EXPECT_EQ(Veg()->potcount, 2);
}

TEST_F(ReproductionInPlantsSugarcane, TheQuestionComesSevenSecondsAfterTheFourthClickAndAnyPotAnswersIt) {
    Open();
    for (int k = 1; k <= 3; ++k) Cut(k);
    // The fourth pot is pressed directly, not through Cut, because the delay is timed from this
    // click: 6.8 s later the question is still hidden, and at 7.1 s it is up.
    Press(kRoot + "Pot4");
    Wait(6.8f);
    EXPECT_FALSE(Shown(kUi + "VegetativeUI/VegQuestionPanel"));
    Wait(0.3f);
    EXPECT_TRUE(Shown(kUi + "VegetativeUI/VegQuestionPanel"));
    EXPECT_NE(ShownTextOf(kUi + "VegetativeUI/VegQuestionPanel/VegQuestionText").find("Which pot"), std::string::npos);
    // Cutting a pot switched its collider off, so the question has to switch all of them on again
    // or no cut pot could answer.
    for (auto& c : Veg()->potColliders) EXPECT_TRUE(c->enabled()) << "every pot answers";
    Press(kRoot + "Pot3/Pot3Body");
    EXPECT_TRUE(Shown(kUi + "VegetativeUI/VegQuestionPanel/VegAnswerText"));
    EXPECT_TRUE(Veg()->pots[2]->GetComponent<engine::MeshOutline>()->enabled()) << "the pot that answered";
    EXPECT_TRUE(Shown(kRoot + "TempCane"));
    EXPECT_FALSE(Shown(kRoot + "Pot4")) << "the spare pot stands in for pot 4";
    // The spare's colour is checked in two halves: its alpha against a cut pot that is still in
    // view, its red, green and blue against pot 4, whose material can be read although the pot is
    // hidden.
    const engine::Color spare =
        Obj(kRoot + "TempCane")->GetComponent<engine::Renderer>()->material()->color();
    EXPECT_NEAR(spare.a, PotAlpha(1), 1e-3) << "see-through as the cut pots beside it, its piece in sight";
    const engine::Color clay = Veg()->pots[3]->GetComponent<engine::Renderer>()->material()->color();
    for (auto [drawn, own] : {std::pair{spare.r, clay.r}, {spare.g, clay.g}, {spare.b, clay.b}})
        EXPECT_NEAR(drawn, own, 1e-3) << "in the clay of the pot it stands in for";
    Wait(3.2f);
    EXPECT_TRUE(Shown(kUi + "VegetativeUI/Calendar"));
    EXPECT_FALSE(Shown(kUi + "VegetativeUI/VegQuestionPanel"));
    // That makes 14.2 s since the answer, enough for the growth to finish and the end text to
    // show.
    Wait(11);
    EXPECT_TRUE(Shown(kUi + "VegetativeUI/VegEndText"));
    EXPECT_NEAR(Veg()->growPlant[0]->transform()->localScale.x, 2.553166f, 1e-3) << "the shoots grew";
    auto* root = Obj("VegetativePropagationRoot")->transform();
    // The growth moves and enlarges the whole root, so everything parented under it moves and
    // scales too.
    EXPECT_NEAR(root->position().z, -1.74f, 1e-3);
    EXPECT_NEAR(root->localScale.x, 1.71f, 1e-3);
}

// The card that asks for the four cuts stays while the student cuts, and gives way to the question:
// left up through the question and the growth it asked for what was done. A reset asks again.
TEST_F(ReproductionInPlantsSugarcane, TheCuttingCardStaysThroughTheCutsAndGivesWayToTheQuestion) {
    Open();
    // The lists are compared whole, so a second guidance text shown beside the expected one fails
    // the test as well.
    const std::vector<int> cutting{0}, none{};
    EXPECT_EQ(GuidanceShown(), cutting);
    for (int k = 1; k <= 4; ++k) {
        Cut(k);
        EXPECT_EQ(GuidanceShown(), cutting) << "after cut " << k;
    }
    // With the 4.6 s already waited in the last Cut, this is 7.2 s after the fourth click, just
    // past the question's delay.
    Wait(2.6f);
    ASSERT_TRUE(Shown(kUi + "VegetativeUI/VegQuestionPanel"));
    EXPECT_EQ(GuidanceShown(), none) << "the question stands alone";
    Press(kRoot + "Pot1");
    Wait(5);
    ASSERT_TRUE(Shown(kUi + "VegetativeUI/Calendar"));
    EXPECT_EQ(GuidanceShown(), none) << "and the growth after it";
    Reset();
    world.Step();
    EXPECT_EQ(GuidanceShown(), cutting) << "a reset asks for the cuts again";
}

// Each cut piece drops into its pot and stays there, leaning, within the pot's mouth: lying flat it
// was longer than the mouth and lay across the rim. The stem's labels stay while there is a stem.
TEST_F(ReproductionInPlantsSugarcane, EachCutPieceIsPlantedInsideItsPotAndTheStemsLabelsGoWithTheStem) {
    Open();
    const float mouth = 0.108f;  // the pot's inner radius at its rim
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("pot " + std::to_string(k));
        EXPECT_TRUE(Shown(kRoot + "VegLabels")) << "the stem is still there to name";
        Cut(k);
        const std::string piece = "Pot" + std::to_string(k) + "Piece";
        engine::GameObject* stem = engine::testkit::AnyNamed(piece + "Stem");
        ASSERT_NE(stem, nullptr);
        const engine::Bounds b = stem->GetComponent<engine::Renderer>()->bounds();
        engine::Transform* pot = Veg()->pots[k - 1]->transform();
        // The rim is taken at 0.2 up the pot's own axis, and TransformPoint turns that into world
        // space to match the renderer's bounds. The mouth's radius is in the pot's units too, so
        // it is multiplied by the pot's world scale below.
        const engine::Vector3 mouthAt = pot->TransformPoint(engine::Vector3(0, 0.2f, 0));
        const float scale = pot->lossyScale().x;
        EXPECT_LT(std::fabs(b.min().x - mouthAt.x), mouth * scale) << "its left end pokes out of the pot";
        EXPECT_LT(std::fabs(b.max().x - mouthAt.x), mouth * scale) << "its right end pokes out of the pot";
        // Only the lowest point has to be below the rim; a leaning piece may stick out at the top.
        EXPECT_LT(b.min().y, mouthAt.y) << "it lies in the pot, not on its rim";
    }
    EXPECT_FALSE(Shown(kRoot + "VegLabels")) << "once the stem is all cut, its labels name nothing";
    Reset();
    world.Step();
    EXPECT_TRUE(Shown(kRoot + "VegLabels")) << "a reset puts the stem and its labels back";
}

TEST_F(ReproductionInPlantsSugarcane, ResetDuringTheGrowthPutsTheRootBackAtOnceAndStartsOverFromNoCut) {
    Open();
    auto* root = Obj("VegetativePropagationRoot")->transform();
    const engine::Vector3 at = root->position();
    // The longer last wait lets the question come up, so that the next press on pot 1 counts as
    // the answer that starts the growth.
    for (int k = 1; k <= 4; ++k) Cut(k, k < 4 ? 4.6f : 7.2f);
    Press(kRoot + "Pot1");
    Wait(6);
    // Guards the checks below: had the growth not begun to enlarge the root, they would pass
    // without the reset having undone anything.
    ASSERT_GT(root->localScale.x, 1.1f) << "the growth is under way";
    Reset();
    EXPECT_NEAR(root->position().z, at.z, 1e-4);
    EXPECT_NEAR(root->localScale.x, 1, 1e-4);
    EXPECT_EQ(Veg()->potcount, 0);
    EXPECT_FALSE(Shown(kUi + "VegetativeUI/Calendar"));
    EXPECT_FALSE(Shown(kRoot + "TempCane"));
    EXPECT_TRUE(Shown(kRoot + "Pot4"));
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(PotAlpha(k), 1, 1e-3) << k;
    // Together with the 6 s before the reset this is 18 s after the answer, later than the growth
    // needs to show its end text, so a routine left running would be caught here.
    Wait(12);
    EXPECT_FALSE(Shown(kUi + "VegetativeUI/VegEndText")) << "the old growth's routine was stopped";
    Cut(1);
    EXPECT_EQ(Veg()->potcount, 1);
}

// The growth brings the pots forward and enlarges them; each still stands on the potting bench, as
// it did before the first cut (they once hung in the air in front of it).
TEST_F(ReproductionInPlantsSugarcane, ThePotsStandOnTheirBenchBeforeTheCutsAndThroughTheGrowth) {
    Open();
    auto standOnTheBench = [](const std::vector<std::string>& pots, const char* when) {
        SCOPED_TRACE(when);
        // The bench is measured anew on each call, because it sits under the same root that the
        // growth moves and scales.
        const engine::Bounds bench = Obj(kRoot + "PottingBench")->GetComponent<engine::Renderer>()->bounds();
        for (const std::string& pot : pots) {
            const engine::Bounds b = Obj(kRoot + pot)->GetComponent<engine::Renderer>()->bounds();
            EXPECT_NEAR(b.min().y, bench.max().y, 0.02f) << pot << ": its foot is not on the bench's top";
            EXPECT_GT(b.center.z, bench.min().z) << pot << ": in front of the bench";
            EXPECT_LT(b.center.z, bench.max().z) << pot << ": behind the bench";
            EXPECT_GT(b.center.x, bench.min().x) << pot;
            EXPECT_LT(b.center.x, bench.max().x) << pot;
        }
    };
    standOnTheBench({"Pot1", "Pot2", "Pot3/Pot3Body", "Pot4"}, "before the cuts");
    for (int k = 1; k <= 4; ++k) Cut(k, k < 4 ? 4.6f : 7.2f);
    Press(kRoot + "Pot1");
    Wait(15);
    ASSERT_TRUE(Shown(kUi + "VegetativeUI/VegEndText")) << "the growth is over";
    // TempCane takes the last place in this list because pot 4 is hidden once the question is
    // answered.
    standOnTheBench({"Pot1", "Pot2", "Pot3/Pot3Body", "TempCane"}, "after the growth");
}

// The pots are the terracotta the scene made them through every way back to the start: a cut pot
// is the same pot see-through, and Reset, or Back and the topic opened again, give each its own colour
// (not a plain white) and make it solid again.
TEST_F(ReproductionInPlantsSugarcane, EachPotKeepsItsOwnColourThroughACutAResetAndAReturn) {
    Open();
    auto colour = [this](int k) {
        return Veg()->pots[k - 1]->GetComponent<engine::Renderer>()->material()->color();
    };
    std::vector<engine::Color> first;
    for (int k = 1; k <= 4; ++k) first.push_back(colour(k));
    // A pot reset to plain white would have a blue of 1, so a blue below 0.6 ensures that the
    // comparisons below can tell the two apart.
    ASSERT_LT(first[0].b, 0.6f) << "the scene's pots are not white";
    struct Case {
        const char* name;
        std::function<void()> back;
    } cases[] = {
        {"Reset", [this] { Reset(); }},
        {"Back, then the topic again",
         [this] {
             Back();
             Open();
         }},
    };
    // Both cases run on one scene, so the second starts from whatever the first one's Reset left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cut(1);
        Cut(2);
        const engine::Color cut = colour(1);
        EXPECT_NEAR(cut.a, 100 / 255.f, 1e-3) << "see-through";
        EXPECT_NEAR(cut.r, first[0].r, 1e-3);
        EXPECT_NEAR(cut.g, first[0].g, 1e-3);
        EXPECT_NEAR(cut.b, first[0].b, 1e-3);
        c.back();
        // Pots 3 and 4 were not cut, yet they are compared too: going back must not recolour them.
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const engine::Color now = colour(k);
            EXPECT_NEAR(now.r, first[k - 1].r, 1e-3);
            EXPECT_NEAR(now.g, first[k - 1].g, 1e-3);
            EXPECT_NEAR(now.b, first[k - 1].b, 1e-3);
            EXPECT_NEAR(now.a, 1, 1e-3);
        }
    }
}

TEST_F(ReproductionInPlantsSugarcane, WithAGuidanceTextShownAClickOnPotOneClearsTheOutlinesOthersLeaveThem) {
    Open();
    ASSERT_TRUE(GameManager::instance->isGuidance);
    // The argument is an index, so this outlines pot 2. The press on pot 3 leaves that outline on,
    // and only the later press on pot 1 clears it.
    Veg()->EnableCertainOutline(1);
    Press(kRoot + "Pot3/Pot3Body");
    EXPECT_TRUE(Veg()->pots[1]->GetComponent<engine::MeshOutline>()->enabled());
    Wait(4.6f);
    Press(kRoot + "Pot1");
    EXPECT_FALSE(Veg()->pots[1]->GetComponent<engine::MeshOutline>()->enabled());
}

TEST_F(ReproductionInPlantsSugarcane, InTheTourClicksAreIgnoredAndTheTourStepsCutThePots) {
    Click(kUi + "TourButton");
    ASSERT_TRUE(GameManager::instance->isInstructionOn);
    OpenAsexual("VegetativeButton");
    EXPECT_TRUE(GuidanceShown().empty()) << "no guidance text in the tour";
    for (int k = 1; k <= 4; ++k) {
        Click(kUi + "TourSteps/TourCutPot" + std::to_string(k));
        Wait(4.6f);
    }
    EXPECT_EQ(Veg()->potcount, 4);
    // This is 7.6 s after the fourth step, so the question is up and the same step button now
    // answers it instead of cutting.
    Wait(3);
    Click(kUi + "TourSteps/TourCutPot4");
    EXPECT_TRUE(Shown(kUi + "VegetativeUI/VegQuestionPanel/VegAnswerText")) << "pot 4's step answers";
}

}  // namespace
}  // namespace PlantsTest
