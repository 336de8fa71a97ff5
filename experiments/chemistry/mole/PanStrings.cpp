/*
 * Keeps each string of a pan stretched between its knot and the hook. Start works out the knots
 * once from the strings as the scene places them, and LateUpdate then lays each string afresh
 * between the two ends.
 */
#include "experiments/chemistry/mole/PanStrings.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"

namespace Mole {

using engine::Vector3;

void PanStrings::Start() {
    if (!hook) kit::ReportMissing("the hook the pan hangs from", this);
    knots_.clear();
    for (auto& s : strings) {
        if (!s) {
            // An empty entry keeps the knots at the same indices as the strings.
            knots_.push_back({});
            continue;
        }
        engine::Transform* t = s->transform();
        // A cylinder reaches one localScale.y from its centre to its end: unrotated, with its
        // centre at y 1 and a scale of 0.5, its knot is at y 0.5.
        knots_.push_back(t->localPosition - t->localRotation * Vector3(0, t->localScale.y, 0));
    }
}

void PanStrings::LateUpdate() {
    if (!hook) return;
    const Vector3 top = hook->transform()->position();
    for (size_t i = 0; i < strings.size() && i < knots_.size(); ++i) {
        if (!strings[i]) continue;
        engine::Transform* t = strings[i]->transform();
        engine::Transform* parent = t->parent();
        const Vector3 foot = parent ? parent->TransformPoint(knots_[i]) : knots_[i];
        const Vector3 along = top - foot;
        const float length = along.magnitude();
        // Too short to give a direction, and dividing by it would spoil the rotation.
        if (length < 1e-6f) continue;
        const Vector3 up = along * (1 / length);
        // Any side at right angles to the string: the rotation's y is then the string itself.
        Vector3 side = Vector3::Cross(up, std::fabs(up.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1));
        t->SetPosition((top + foot) * 0.5f);
        t->SetRotation(engine::Quaternion::LookRotation(side, up));
        Vector3 s = t->localScale;
        const float parentY = parent ? parent->lossyScale().y : 1;
        // The parent's scale is divided out: a length of 3 under a parent scaled 0.5 needs a y of
        // 3.
        s.y = length / 2 / (parentY > 0 ? parentY : 1);
        t->localScale = s;
    }
}

}  // namespace Mole
