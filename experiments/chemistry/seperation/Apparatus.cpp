#include "experiments/chemistry/seperation/Apparatus.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Seperation {

void LiquidLevel::Awake() {
    Thin::Awake();
    SetFill(fillAmount);
}

float LiquidLevel::Shown() const {
    if (emptyAt == fullAt) return 0;
    return engine::Mathf::Clamp01((emptyAt - fillAmount) / (emptyAt - fullAt));
}

void LiquidLevel::SetFill(float f) {
    fillAmount = f;
    const float h = Shown() * (top - bottom);
    engine::Transform* t = transform();
    engine::Vector3 s = t->localScale, p = t->localPosition;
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
        float phase = std::fmod(t_ / period + static_cast<float>(i) / static_cast<float>(n), 1.f);
        engine::Vector3 p = rest_[i];
        p.y += rise * phase;
        transform()->GetChild(static_cast<int>(i))->localPosition = p;
    }
}

namespace {
// Where the pointer's ray meets the upright plane z = `z` (the part's own plane), if it does.
std::optional<engine::Vector3> OnPlane(float z) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    if (std::fabs(ray.direction.z) < 1e-4f) return std::nullopt;
    const float t = (z - ray.origin.z) / ray.direction.z;
    if (t <= 0) return std::nullopt;
    return ray.GetPoint(t);
}
}  // namespace

void Carry::Press(engine::Transform* part) {
    held_ = true;
    dragging_ = false;
    pressAt_ = engine::Input::mousePosition;
    start_ = part->position();
    std::optional<engine::Vector3> p = OnPlane(start_.z);
    grabOffset_ = p ? start_ - *p : engine::Vector3();
}

bool Carry::Drag(engine::Transform* part) {
    if (!held_) return false;
    if (!dragging_ && (engine::Input::mousePosition - pressAt_).magnitude() < 8) return false;
    dragging_ = true;
    if (std::optional<engine::Vector3> p = OnPlane(start_.z)) {
        engine::Vector3 at = *p + grabOffset_;
        at.y = std::max(at.y, start_.y);  // never through the bench
        part->SetPosition(at);
    }
    return true;
}

bool Carry::Release() {
    const bool click = held_ && !dragging_;
    held_ = dragging_ = false;
    return click;
}

float AcrossView(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2(a.x - b.x, a.y - b.y).magnitude(); }

}  // namespace Seperation
