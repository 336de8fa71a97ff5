#include "experiments/physics/work_energy/SpeedoMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/HighwayController.h"

namespace Work_Power_And_Energy {

void SpeedoMeter::Start() {
    if (!CarController::instance) return;
    struct Row {
        float top, max, angle;
    };
    static const Row rows[] = {{20, 16, -50},  {30, 30, -110}, {40, 37, -157},
                               {50, 44, -203}, {60, 51, -253}, {80, 58, -314}};
    for (const Row& r : rows)
        if (CarController::instance->TopSpeed == r.top) {
            maxSpeed = r.max;
            maxSpeedArrowAngle = r.angle;
        }
}

void SpeedoMeter::LateUpdate() {
    CarController* car = CarController::instance.get();
    HighwayController* road = HighwayController::instance.get();
    float norm = road ? road->norm : 0.f;
    // The dial follows the chosen car (the scene's target is the first car only) and reads its
    // speed in the lab's metres, as the speed beside it is given.
    engine::Rigidbody* body = road && road->target ? road->target.get() : target.get();
    const float metres = road ? road->metresPerUnit : 1.f;
    // A stopped car is held in place each frame while the physics step still nudges its body; the
    // dial shows it at rest, not the nudge.
    bool held = car && car->isStop && body && body->gameObject() == car->gameObject();
    // The dial reads the lab's speed in the lab's unit: while the car brakes over the stopping
    // distance it slows as v = U sqrt(1 - s / S) (even braking), whatever the stand-in body's own
    // velocity (the car is carried along the road, not driven by its wheels there).
    if (held)
        speed = 0;
    else if (road && norm > 0)
        speed = road->U * std::sqrt(std::max(0.f, 1.f - norm));
    else
        speed = body ? body->speed() * metres : 0.f;
    if (car && car->braked && speed < 1.4f && !doonce) {  // below 5 km/h the engine's sound stops
        doonce = true;
        kit::SetFloatField(car->audioSource.get(), "volume", 0);
    }
    if (speedLabel) kit::SetText(speedLabel.get(), std::to_string(static_cast<int>(std::lround(speed))) + " m/s");
    if (!arrow) return;
    float z = norm <= 0 ? engine::Mathf::Lerp(minSpeedArrowAngle, maxSpeedArrowAngle,
                                              maxSpeed > 0 ? speed / maxSpeed : 0.f)
                        : engine::Mathf::Lerp(maxSpeedArrowAngle, 0, norm);
    engine::Vector3 e = arrow->localEulerAngles();
    arrow->SetLocalEulerAngles({e.x, e.y, z});
}

}  // namespace Work_Power_And_Energy
