// The growing-up labs' room, as a student turns it: a drag turns the camera round the open activity
// any way round, and wherever it stops the camera stands inside the room's four walls, so that what
// it looks at is the room. With a wall behind the activities only, half a turn put the camera behind
// that wall, in a grey nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/biology/AdolescenceScenes.h"

namespace {

using engine::Vector2;

engine::Bounds WallBounds(const char* name) {
    engine::GameObject* wall = engine::testkit::AnyNamed(name);
    EXPECT_TRUE(wall) << "the room has no " << name;
    return wall ? wall->GetComponent<engine::Renderer>()->bounds() : engine::Bounds{};
}

TEST(AdolescenceRoom, ADragRoundTheActivityKeepsTheCameraInsideTheRoom) {
    engine::Prefs::SetInt("seenMobileInputInfo", 1);
    adolescence_test::OnEachScene([&](engine::testkit::TestWorld& world) {
        const engine::Bounds back = WallBounds("BackWall"), front = WallBounds("FrontWall"),
                             left = WallBounds("LeftWall"), right = WallBounds("RightWall");
        bool behind = false;  // the camera went round behind the activity
        // Sixty pixels a drag on the room beside the activity, over more than a whole turn.
        for (int k = 0; k < 16; ++k) {
            engine::HeadlessInput::Drag(Vector2{300, 420}, Vector2{360, 420}, 10);
            while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
            world.Step();
            const engine::Vector3 at = engine::Camera::main()->transform()->position();
            SCOPED_TRACE("after drag " + std::to_string(k + 1));
            EXPECT_LT(at.z, back.min().z) << "the camera is behind the back wall";
            EXPECT_GT(at.z, front.max().z) << "the camera is beyond the front wall";
            EXPECT_GT(at.x, left.max().x) << "the camera is beyond the left wall";
            EXPECT_LT(at.x, right.min().x) << "the camera is beyond the right wall";
            behind = behind || at.z > 1;
        }
        EXPECT_TRUE(behind) << "the drags never took the camera round behind the activity";
    });
}

}  // namespace
