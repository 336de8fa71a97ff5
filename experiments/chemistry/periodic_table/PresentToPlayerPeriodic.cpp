/*
 * Moves a card between its resting pose and a point in front of the camera, with one coroutine for
 * the whole trip: out, hold, back. `Present` starts it, while `Return` only raises a flag that the
 * coroutine looks at after arriving, so a return asked for on the way out still completes the
 * outward trip first. `presenting` stays true from start to end and bars a second run.
 */
#include "experiments/chemistry/periodic_table/PresentToPlayerPeriodic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace PeriodicTable {

// Smoothstep, slow at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5. Clamping
// holds a time past the end at 1.
float PresentToPlayerPeriodic::SmoothPosition(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

void PresentToPlayerPeriodic::Present() {
    if (presenting) return;
    presenting = true;
    StartCoroutine(PresentOverTime());
}

void PresentToPlayerPeriodic::Return() {
    // Ignored at rest, since a flag left raised would end the next hold at once.
    if (presenting) returning = true;
}

engine::Routine PresentToPlayerPeriodic::PresentOverTime() {
    if (!TargetTranfsorm) TargetTranfsorm = gameObject();
    engine::Transform* moved = TargetTranfsorm->transform();
    initialPosition = transform()->position();
    initialRotation = transform()->rotation();
    engine::Vector3 p, f{0, 0, 1};
    if (engine::Camera* cam = engine::Camera::main()) {
        p = cam->transform()->position();
        f = cam->transform()->forward();
    }
    if (OrientYAxisOnly) {
        f.y = 0;
        // A view straight up or down leaves almost nothing level to normalise, so the z axis
        // stands in.
        f = f.magnitude() > 1e-5f ? f.normalized() : engine::Vector3{0, 0, 1};
    }
    const engine::Quaternion targetRotation = engine::Quaternion::LookRotation(f, engine::Vector3::up());
    const engine::Vector3 target = p + f * PresentationDistance + engine::Vector3{0, -0.1f, 0};
    // Keeps the divisions by `travel` defined for a `TravelTime` of 0.
    const float travel = std::max(TravelTime, 1e-3f);

    inPosition = false;
    float start = engine::Time::time;
    while (!inPosition) {
        const float t = std::clamp(SmoothPosition((engine::Time::time - start) / travel), 0.f, 1.f);
        moved->SetPosition(initialPosition + (target - initialPosition) * t);
        if (OrientToCamera)
            moved->SetRotation(engine::Quaternion::Slerp(moved->rotation(), targetRotation,
                                                         std::min(1.f, engine::Time::deltaTime * 10)));
        inPosition = engine::Vector3::Distance(moved->position(), target) < 0.05f;
        co_await engine::NextFrame();
    }
    // Arrived: the card rests on its place, not up to 5 cm short of it on the side it came from, so
    // its open face stands where the screen leaves room for it whichever element it is.
    moved->SetPosition(target);
    // Each Slerp step covers only a share of the remaining turn, about a sixth at 60 frames a
    // second, so the loop can end short of the final rotation.
    if (OrientToCamera) moved->SetRotation(targetRotation);
    while (!returning) co_await engine::NextFrame();

    inPosition = false;
    float progress = 0;
    start = engine::Time::time;
    // Ends on time, not on distance as the outward loop does, so `inPosition` can turn true
    // shortly before the card is home.
    while (progress < 1) {
        progress = (engine::Time::time - start) / travel;
        const float t = std::clamp(SmoothPosition(progress), 0.f, 1.f);
        moved->SetPosition(target + (initialPosition - target) * t);
        if (OrientToCamera)
            moved->SetRotation(engine::Quaternion::Slerp(moved->rotation(), initialRotation,
                                                         std::min(1.f, engine::Time::deltaTime * 10)));
        inPosition = engine::Vector3::Distance(moved->position(), initialPosition) < 0.05f;
        co_await engine::NextFrame();
    }
    moved->SetPosition(initialPosition);
    moved->SetRotation(initialRotation);
    presenting = returning = false;
}

}  // namespace PeriodicTable
