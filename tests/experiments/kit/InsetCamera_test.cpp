// The benches' inset cameras: one draws only while its panel is shown and it is wanted, with the
// drawn picture in its place otherwise; a follower takes the main camera's pose after its moves.
#include "experiments/kit/optics/InsetCamera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::GameObject;

TEST(InsetCamera, DrawsOnlyWhileItsPanelIsShownAndItIsWanted) {
    engine::testkit::TestWorld world;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(canvas->transform());
    GameObject* camera = GameObject::Create("InsetCamera");
    GameObject* picture = GameObject::Create("Picture");
    struct Case {
        bool canvasShown, panelShown, wanted, draws;
    } cases[] = {{true, true, true, true},
                 {true, true, false, false},
                 {true, false, true, false},
                 // A panel of its own shown under a hidden parent is not on the screen.
                 {false, true, true, false}};
    for (const Case& c : cases) {
        canvas->SetActive(c.canvasShown);
        panel->SetActive(c.panelShown);
        EXPECT_EQ(kit::ShowInsetCamera(camera, panel, c.wanted, picture), c.draws);
        EXPECT_EQ(camera->activeSelf(), c.draws);
        EXPECT_EQ(picture->activeSelf(), !c.draws);
    }
    // Without a panel nothing draws; without a camera the picture stays.
    EXPECT_FALSE(kit::ShowInsetCamera(camera, nullptr, true, picture));
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_FALSE(kit::ShowInsetCamera(nullptr, panel, true, picture));
    EXPECT_TRUE(picture->activeSelf());
}

TEST(InsetCamera, AFollowerTakesThePoseOfWhatItFollowsAfterTheFramesMoves) {
    engine::testkit::TestWorld world;
    GameObject* main = GameObject::Create("Main");
    auto* follower = GameObject::Create("Follower")->AddComponent<kit::FollowPose>();
    world.Step();  // nothing to follow yet: it stays where it is
    EXPECT_FLOAT_EQ(follower->transform()->position().x, 0);
    follower->target = main;
    main->transform()->SetPosition({1, 2, 3});
    main->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    world.Step();
    EXPECT_NEAR((follower->transform()->position() - engine::Vector3(1, 2, 3)).magnitude(), 0, 1e-5f);
    EXPECT_NEAR(follower->transform()->eulerAngles().y, 90, 1e-3f);
}

}  // namespace
