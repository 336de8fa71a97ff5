/*
 * Draws a liquid's fill amount by stretching and placing its mesh, and loops a part's children
 * upward from the rest positions taken in Awake.
 */
#include "experiments/chemistry/seperation/Apparatus.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Seperation {

void LiquidLevel::Awake() {
    Thin::Awake();
    SetFill(fillAmount);
}

float LiquidLevel::Shown() const {
    // Equal limits would divide by zero, so they count as empty. With emptyAt 1 and fullAt 0, a
    // fill of 0.25 shows 0.75.
    if (emptyAt == fullAt) return 0;
    return engine::Mathf::Clamp01((emptyAt - fillAmount) / (emptyAt - fullAt));
}

void LiquidLevel::SetFill(float f) {
    fillAmount = f;
    const float h = Shown() * (top - bottom);
    engine::Transform* t = transform();
    engine::Vector3 s = t->localScale, p = t->localPosition;
    // The floor keeps the scale above zero; the centre then sits at half the height, so the base
    // stays at `bottom`.
    s.y = std::max(h, 1e-4f) / meshHeight;
    p.y = bottom + h / 2;
    t->localScale = s;
    t->localPosition = p;
    // An empty column is not drawn at all (no disc at the bottom of the glass).
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) r->set_enabled(h > 1e-4f);
}

void SetFill(engine::GameObject* liquid, float f) {
    if (!liquid) return;
    if (auto* l = liquid->GetComponent<LiquidLevel>()) l->SetFill(f);
}

float FillOf(const engine::GameObject* liquid) {
    if (!liquid) return 1;
    auto* l = liquid->GetComponent<LiquidLevel>();
    return l ? l->fillAmount : 1;
}

void Bob::Awake() {
    Thin::Awake();
    for (int i = 0; i < transform()->childCount(); ++i) rest_.push_back(transform()->GetChild(i)->localPosition);
}

void Bob::Update() {
    if (period <= 0) return;
    t_ += engine::Time::deltaTime;
    const size_t n = std::min(rest_.size(), static_cast<size_t>(transform()->childCount()));
    for (size_t i = 0; i < n; ++i) {
        // Spreads the children evenly over the cycle: four of them start at phases 0, 0.25, 0.5
        // and 0.75.
        float phase = std::fmod(t_ / period + static_cast<float>(i) / static_cast<float>(n), 1.f);
        engine::Vector3 p = rest_[i];
        p.y += rise * phase;
        transform()->GetChild(static_cast<int>(i))->localPosition = p;
    }
}

}  // namespace Seperation
