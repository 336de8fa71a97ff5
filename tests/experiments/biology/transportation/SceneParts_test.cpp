// Transportation in animals and plants: the small components of its scene, headless: the drops
// carried round the plant's hidden lines and the mover's ends of path, the click on the plant's pot,
// the parts-of-a-plant question whose names are its hint, and the guidance canvas sent behind the
// sign-on background and brought back after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "experiments/biology/transportation/SceneParts.h"
#include "tests/experiments/biology/transportation/TransportLab.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace {

using namespace TransportationInAnimalsAndPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

using transport_test::kScene;
const std::string kParts = "UICanvas/PlantsTopicUI/PlantParts/";

class TransportationPlantsPage : public transport_test::TransportLab {
  protected:
    // A mover of its own over `points`, its object at the first point.
    MoveOnCurvedLine* Mover(const std::vector<engine::Vector3>& points, bool loop, bool instant, engine::Vector3 at) {
        auto* holder = engine::GameObject::Create("Route");
        holder->transform()->SetPosition(at);
        auto* line = holder->AddComponent<engine::LineRenderer>();
        line->SetPositions(points);
        auto* drop = engine::GameObject::Create("Drop");
        holder->SetActive(false);
        auto* m = holder->AddComponent<MoveOnCurvedLine>();
        m->lineRenderer = engine::Ref<engine::LineRenderer>(line);
        m->objectToMove = engine::Ref<engine::GameObject>(drop);
        m->speed = 1;
        m->loop = loop;
        m->loopByInstantToFirstPoint = instant;
        holder->SetActive(true);
        return m;
    }
    static engine::Vector3 At(MoveOnCurvedLine* m) { return m->objectToMove->transform()->position(); }
};

TEST_F(TransportationPlantsPage, TheTopicShowsThePlantWithWaterRisingAndFoodGoingDown) {
    Click("UICanvas/TabBar/PlantsTab");
    ASSERT_TRUE(Shown("PlantsTopicWorld/Plant/WaterDrop"));
    auto* water = Obj("PlantsTopicWorld/Plant/XylemRoute")->GetComponent<MoveOnCurvedLine>();
    auto* food = Obj("PlantsTopicWorld/Plant/PhloemRoute")->GetComponent<MoveOnCurvedLine>();
    EXPECT_FALSE(Obj("PlantsTopicWorld/Plant/XylemRoute")->GetComponent<engine::LineRenderer>()->enabled());
    const float waterFrom = At(water).y, foodFrom = At(food).y;
    world.RunFor(1.2f);
    EXPECT_GT(At(water).y, waterFrom) << "water goes up";
    EXPECT_LT(At(food).y, foodFrom) << "food goes down";
    // Round and round: back at the roots after the top, never above the top leaf.
    float highest = 0;
    for (int k = 0; k < 600; ++k) {
        world.Step();
        highest = std::max(highest, At(water).y);
    }
    EXPECT_LT(highest, 1.f);
    EXPECT_TRUE(water->move);
    // A press on the pot names them.
    EXPECT_FALSE(Shown("UICanvas/PlantsTopicUI/PlantNote"));
    engine::testkit::PressPart(world, "PlantsTopicWorld/Plant/Pot");
    EXPECT_TRUE(Shown("UICanvas/PlantsTopicUI/PlantNote"));
}

TEST_F(TransportationPlantsPage, AMoverEndsOnItsLastPointOrGoesRoundByTheWayItIsTold) {
    const engine::Vector3 origin{10, 0, 0};
    // (points, loop, instant return, seconds, where the object is then).
    const struct {
        std::vector<engine::Vector3> points;
        bool loop, instant;
        float seconds;
        engine::Vector3 end;
    } kCases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, false, 5, {11, 1, 0}},  // one way: stays on the last point
        {{{0, 2, 0}}, false, false, 2, {10, 2, 0}},                         // one point: goes there and stays
        {{{0, 2, 0}}, true, false, 2, {10, 2, 0}},                          // one point, round: stays on it
        {{{0, 0, 0}, {2, 0, 0}}, true, false, 2.5f, {11.5f, 0, 0}},        // round: straight back from the last
        {{{0, 0, 0}, {2, 0, 0}}, true, true, 2.5f, {10.5f, 0, 0}},         // instant: put back on the first
    };
    for (const auto& c : kCases) {
        MoveOnCurvedLine* m = Mover(c.points, c.loop, c.instant, origin);
        EXPECT_EQ(At(m), c.points.front() + origin) << "starts on the first point";
        world.RunFor(c.seconds);
        EXPECT_NEAR(At(m).x, c.end.x, 0.05f) << c.points.size() << " points, loop " << c.loop << c.instant;
        EXPECT_NEAR(At(m).y, c.end.y, 0.05f);
        m->gameObject()->SetActive(false);
        EXPECT_FALSE(m->move);
    }
}

TEST_F(TransportationPlantsPage, ThePartsQuestionKeepsItsNamesHiddenUntilTheHintAndPagesItsQuestions) {
    Click("UICanvas/TabBar/PlantsTab");
    const std::string label = kParts + "PlantPicture/PlantPart1/PartLabel";
    EXPECT_FALSE(Shown(label)) << "the names start hidden";
    EXPECT_EQ(ShownTextOf(kParts + "PartsQuestion"), "Which part takes in water from the soil?");
    Click(kParts + "PartsHint");
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shown(kParts + "PlantPicture/PlantPart" + std::to_string(k) + "/PartLabel"));
    EXPECT_EQ(engine::testkit::TextOf(label), "Root");
    // The hint stays as it is across the questions; previous stops at the first, next at the last.
    Click(kParts + "PartsPrevious");
    EXPECT_EQ(ShownTextOf(kParts + "PartsQuestion"), "Which part takes in water from the soil?");
    for (int k = 0; k < 3; ++k) Click(kParts + "PartsNext");
    EXPECT_EQ(ShownTextOf(kParts + "PartsQuestion"), "Which part makes food for the plant?");
    EXPECT_TRUE(Shown(label));
    // A press on a part only names it in the log: nothing changes on the screen.
    Click(kParts + "PlantPicture/PlantPart3/PartButton");
    EXPECT_EQ(ShownTextOf(kParts + "PartsQuestion"), "Which part makes food for the plant?");
    Click(kParts + "PartsHint");
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Shown(kParts + "PlantPicture/PlantPart" + std::to_string(k) + "/PartLabel"));
    // An activity of the topic puts the page away.
    Click("UICanvas/TabBar/PlantsRow/PotatoTab");
    EXPECT_FALSE(Shown("UICanvas/PlantsTopicUI/PlantParts"));
}

TEST_F(TransportationPlantsPage, TheGuidanceGoesBehindTheSignOnBackgroundAndComesBackAfterIt) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    ASSERT_NE(help, nullptr);
    engine::Canvas* canvas = nullptr;
    for (auto* c : help->GetComponentsInChildren<engine::Canvas>(false))
        if (!canvas && c->renderMode == engine::RenderMode::ScreenSpaceOverlay) canvas = c;
    ASSERT_NE(canvas, nullptr);
    auto* backdrop = engine::GameObject::Create("SignOnBackground");
    backdrop->SetActive(false);
    backdrop->AddComponent<ReorderCanvasBySSOAuthBg>();
    backdrop->SetActive(true);
    EXPECT_EQ(canvas->sortingOrder, -1);
    backdrop->SetActive(false);
    EXPECT_EQ(canvas->sortingOrder, 5);
    canvas->sortingOrder = 0;
    world.RunFor(1.2f);
    EXPECT_EQ(canvas->sortingOrder, 5) << "brought to the front again a second later";
}

TEST(TransportationSignOn, WithoutGuidanceTheBackgroundChangesNothingNowOrLater) {
    engine::testkit::TestWorld world;
    auto* backdrop = engine::GameObject::Create("SignOnBackground");
    backdrop->AddComponent<ReorderCanvasBySSOAuthBg>();
    world.Step();
    backdrop->SetActive(false);
    world.RunFor(1.5f);
    EXPECT_EQ(framework::ContextualHelpSystem::instance.get(), nullptr);
}

}  // namespace
