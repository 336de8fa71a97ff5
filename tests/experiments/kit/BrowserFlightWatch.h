#pragma once
// What a student sees of a browser's camera flight: how long the splash blacks the screen out, and
// how long the camera is seen moving through a cover light enough to look through.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

namespace browser_test {

struct FlightSeen {
    float black = 0, moving = 0;  // seconds
    float coverWhenViewWent = -1;  // how dark the cover was on the frame the watched view went (-1: it stayed)
    float path = 0, largestSeenStep = 0;  // how far the camera went, and its longest frame's move seen
    float benchOutOfSight = 0;            // seconds the flight is seen with the watched bench part off the screen
};

// Steps `seconds` of virtual time in fiftieths, looking at `cover` and `camera` after each, and at
// `view` (if any): the frame it goes, a student sees it go unless the cover is dark by then; and at
// `bench` (if any), a part the flight should keep in sight.
inline FlightSeen WatchFlight(engine::testkit::TestWorld& world, engine::Image* cover, engine::Transform* camera,
                              float seconds, engine::GameObject* view = nullptr,
                              engine::Transform* bench = nullptr) {
    FlightSeen seen;
    const float dt = 1.f / 50;
    engine::Vector3 last = camera->position();
    for (float t = 0; t < seconds; t += dt) {
        world.RunFor(dt, dt);
        float alpha = cover && cover->gameObject()->activeInHierarchy() ? cover->color.a : 0;
        if (alpha >= 0.9f) seen.black += dt;
        const float step = (camera->position() - last).magnitude();
        seen.path += step;
        if (alpha < 0.9f) seen.largestSeenStep = std::max(seen.largestSeenStep, step);
        if (alpha < 0.5f && step > 1e-4f) seen.moving += dt;
        if (bench && alpha < 0.5f) {
            const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(bench->position());
            if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > engine::Screen::width() || at.y > engine::Screen::height())
                seen.benchOutOfSight += dt;
        }
        if (view && seen.coverWhenViewWent < 0 && !view->activeInHierarchy()) seen.coverWhenViewWent = alpha;
        last = camera->position();
    }
    return seen;
}

}  // namespace browser_test
