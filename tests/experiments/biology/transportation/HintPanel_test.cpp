// Transportation in animals and plants: the words the heart's and the kidney's animations show lie
// beside the organ on the close camera, not over it (they lay over it, half seen through the panel).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/transportation/Cameras.h"
#include "tests/experiments/biology/transportation/TransportLab.h"

namespace {

using namespace TransportationInAnimalsAndPlants;
using engine::testkit::Obj;

class TransportationHintPanel : public transport_test::TransportLab {
  protected:
    // Whether the hint panel, shown, covers the middle of the organ as the close camera draws it.
    void ExpectOrganInSight(const std::string& organ) {
        world.RunFor(1);
        engine::GameObject* panel = Obj("UICanvas/AnimPlayer/HintPanel");
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        engine::Camera* cam = GameController::instance->animationCamera.get();
        ASSERT_TRUE(cam && cam->gameObject()->activeInHierarchy());
        const engine::Vector3 p = cam->WorldToScreenPoint(Obj(organ)->transform()->position());
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(panel->transform());
        EXPECT_FALSE(box.Contains({p.x, p.y})) << "the panel " << box.x << ".." << box.x + box.width
                                               << " covers the organ at " << p.x << ", " << p.y;
    }
};

TEST_F(TransportationHintPanel, TheHeartsWordsLeaveTheHeartInSight) {
    Click("UICanvas/TabBar/CirculatoryTab");
    Click("UICanvas/TabBar/CirculatoryRow/ConceptCirculatoryTab");
    engine::testkit::PressPart(world, "ConceptCirculatoryWorld/NonAnimation/HumanModel/ChestHeart");
    world.Step();
    Click("UICanvas/ConceptCirculatoryUI/PlayAnimationButton");
    ExpectOrganInSight("ConceptCirculatoryWorld/HeartBranch/AnimatedHeart/AnimatedHeartMuscle");
}

TEST_F(TransportationHintPanel, TheKidneysWordsLeaveTheKidneyInSight) {
    Click("UICanvas/TabBar/ExcretoryTab");
    Click("UICanvas/TabBar/ExcretoryRow/ConceptExcretoryTab");
    engine::testkit::PressPart(world, "ConceptExcretoryWorld/ExcretoryModel");
    world.Step();
    Click("UICanvas/ConceptExcretoryUI/PlayKidneyButton");
    ExpectOrganInSight("ConceptExcretoryWorld/KidneyBranch/AnimatedKidney/AnimatedKidneyBody");
}

// In the demonstration, the card after each organ's animation leaves the organ, its words' panel and
// the way on (Back to topics) in sight.
TEST_F(TransportationHintPanel, TheDemonstrationsCardAfterAnAnimationLeavesTheOrganAndItsWordsInSight) {
    const struct {
        std::size_t gestures;  // of the demonstration, up to the animation's end
        const char* organ;
    } kCases[] = {{7, "ConceptCirculatoryWorld/HeartBranch/AnimatedHeart"},
                  {12, "ConceptExcretoryWorld/KidneyBranch/AnimatedKidney"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.organ);
        SetUp();
        WalkDemonstration(c.gestures);
        engine::GameObject* card = Obj("UICanvas/DemonstrationCard");
        ASSERT_TRUE(card && card->activeInHierarchy());
        ASSERT_NE(engine::testkit::TextOf(card).find("When you have watched it"), std::string::npos)
            << engine::testkit::TextOf(card);
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(card->transform());
        EXPECT_FALSE(transport_test::Covers(box, c.organ, GameController::instance->animationCamera.get()))
            << "the card covers the organ";
        for (const char* panel : {"UICanvas/AnimPlayer/HintPanel", "UICanvas/TabsBackButton"})
            EXPECT_FALSE(box.Overlaps(engine::RectTransformUtility::ScreenRect(Obj(panel)->transform())))
                << "the card covers " << panel;
    }
}

}  // namespace
