/*
 * Swaps the resting lead for two cylinders while the jockey is on the wire, and lays them again
 * each frame through a shared bend point so they follow the jockey. With ends at heights 0.10 and
 * 0.25 and a rise of 0.04, the bend stands at 0.29, midway between them in x and z.
 */
#include "experiments/physics/current_electricity/JockeyLead.h"

#include <algorithm>
#include <cmath>

#include "experiments/kit/common/Children.h"

namespace CurrentElectricity {

void JockeyLead::LateUpdate() {
    const bool onWire = jockeyOnWire && jockeyOnWire->activeInHierarchy();
    kit::Show(restLead, !onWire);
    for (auto& s : segments)
        if (s) kit::Show(s->gameObject(), onWire);
    if (!onWire || !from || !to || segments.size() < 2) return;
    const engine::Vector3 a = from->position(), b = to->position();
    const engine::Vector3 bend{(a.x + b.x) / 2, std::max(a.y, b.y) + rise, (a.z + b.z) / 2};
    Lay(segments[0].get(), a, bend);
    Lay(segments[1].get(), bend, b);
}

void JockeyLead::Lay(engine::Transform* segment, engine::Vector3 a, engine::Vector3 b) const {
    if (!segment) return;
    const engine::Vector3 d = b - a;
    // The floor keeps the division below from being by zero when both ends coincide.
    const float length = std::max(d.magnitude(), 1e-6f);
    // The angle from straight up: 0 for a segment pointing up, 90 for a level one, 180 for one
    // pointing down. The clamp stops rounding from pushing the ratio past 1, where acos gives NaN.
    const float tilt = std::acos(std::clamp(d.y / length, -1.f, 1.f)) * 180 / 3.14159265f;
    const float heading = std::atan2(d.x, d.z) * 180 / 3.14159265f;
    segment->SetPosition((a + b) * 0.5f);
    segment->SetRotation(engine::Quaternion::Euler(tilt, heading, 0));
    // The cylinder is 2 high unscaled, so a length of 0.5 needs a y scale of 0.25.
    segment->localScale = {2 * radius, length / 2, 2 * radius};
}

}  // namespace CurrentElectricity
