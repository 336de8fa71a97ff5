// The orbit-and-zoom camera of the chemistry and biology labs, as a student's first drag meets it:
// the camera turns round its target at the distance it stood from it. A radius left at the
// camera's default of five metres threw the camera far back or far in at the first drag (the
// diversity lab's specimens, each small and far off after it). The drag starts on the bench's left
// side, clear of the labs' middle parts; a lab whose screen takes it turns nothing and passes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "tests/experiments/chemistry/EachLabScene.h"

namespace {

TEST(LabsOrbitCamera, ADragTurnsItAtTheDistanceItStoodFromItsTarget) {
    int seen = 0;
    labscenes::EachLabScene([&](engine::testkit::TestWorld& world, const std::string&) {
        for (const auto& go : engine::SceneManager::GetActiveScene().objects) {
            if (!go->activeInHierarchy()) continue;
            auto* cam = go->GetComponent<kit::OrbitZoomCamera>();
            if (!cam || !cam->target) continue;
            ++seen;
            const float stands = (go->transform()->position() - cam->target->position()).magnitude();
            engine::HeadlessInput::Drag({300, 300}, {420, 300}, 6);
            world.RunFor(0.3f);
            const float after = (go->transform()->position() - cam->target->position()).magnitude();
            EXPECT_NEAR(after, stands, 0.15f * stands) << go->name << " stood " << stands << " m from its target";
        }
    });
    EXPECT_GT(seen, 0) << "no lab has an orbit camera";
}

}  // namespace
