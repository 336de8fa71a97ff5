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

}  // namespace
