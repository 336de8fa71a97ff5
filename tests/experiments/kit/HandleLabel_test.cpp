// A 3D label on a moving object: hidden (its mesh and its label child) while the object moves, shown
// again once it stands, every frame or, by the routine a scene starts by name, every t seconds.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/parts/HandleLabel.h"

namespace {

const char* kScene = R"({'objects':[
  {'name':'Tag','components':[{'type':'MeshRenderer'},{'type':'kit.HandleLabel'}],
   'children':[{'name':'Text'}]}]})";

struct LabelOnBench {
    engine::testkit::TestWorld world;
    engine::GameObject* tag = nullptr;
    LabelOnBench() {
        EXPECT_TRUE(world.LoadSceneText(kScene, "Label").ok);
        tag = engine::GameObject::Find("Tag");
        world.Step();
    }
    bool Shown() const {
        return tag->GetComponent<engine::MeshRenderer>()->enabled() &&
               tag->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    void Move(float dx) {
        auto p = tag->transform()->position();
        p.x += dx;
        tag->transform()->SetPosition(p);
    }
};

TEST(HandleLabel, EveryFrameTheLabelHidesWhileItsObjectMovesAndReturnsWhenItStands) {
    LabelOnBench bench;
    EXPECT_TRUE(bench.Shown());
    bench.Move(0.001f);  // any move at all, however small
    bench.world.Step();
    EXPECT_FALSE(bench.Shown());
    bench.world.Step();
    EXPECT_TRUE(bench.Shown()) << "the first frame it stands still";
}

TEST(HandleLabel, TheTimedCheckStartedByNameUsesItsPeriodAndADistance) {
    LabelOnBench bench;
    auto* label = bench.tag->GetComponent<kit::HandleLabel>();
    label->set_enabled(false);  // only the timed check decides now
    ASSERT_TRUE(label->StartCoroutine("UpdateLabel", 0.5f).State().lock());

    bench.Move(0.1f);
    bench.world.RunFor(0.4f);
    EXPECT_TRUE(bench.Shown()) << "nothing is checked before the period is up";
    bench.world.RunFor(0.2f);
    EXPECT_FALSE(bench.Shown());
    EXPECT_TRUE(bench.world.log().Contains("Update Label false"));

    bench.Move(0.03f);  // under the distance: standing, as far as the timed check sees
    bench.world.RunFor(0.5f);
    EXPECT_TRUE(bench.Shown());
}

}  // namespace
