/*
 * Small scene behaviours that share no state with one another. Several poll in Update and copy a
 * source value onto a scene property, so anything written to that property elsewhere lasts until
 * the next frame. The button handlers act when called, and the slider handler is subscribed in
 * Start.
 */
#include "experiments/chemistry/ck/SceneHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace CK {

void Buttonhighlet::Update() {
    if (a && b) a->SetActive(b->interactable);
}

void ToogleGameob::ButtonClicked() {
    clicked = !clicked;
    for (auto& o : OB)
        if (o) o->SetActive(clicked);
}

void Disable_Gamob::disableanim() {
    if (animator) animator->set_enabled(false);
    if (auto* other = kit::SecondCamera::Of(kModule)) {
        other->FrontView();
        other->OrbittingToggle = true;
    }
}

void ChangeRenderQueue::Update() {
    auto m = mr ? mr->sharedMaterial() : nullptr;
    // Changes the shared material, so other renderers using it move too. With the default 3100 the
    // test fails after one write, and the polling then changes nothing.
    if (m && m->renderQueue <= 3099) m->renderQueue = renderQueue;
}

void SnapScript::Start() {
    slider = GetComponent<engine::Slider>();
    engine::Ref<SnapScript> self(this);
    if (slider)
        slider->onValueChanged.AddListener([self](float v) {
            if (auto* s = self.get()) s->OnValueChanged(v);
        });
}

void SnapScript::Update() { time += engine::Time::deltaTime; }

void SnapScript::OnValueChanged(float value) {
    // Changes at 2.1 s and 3.9 s both fall in window 1, so the second is dropped; one at 4.0 s
    // opens window 2.
    int window = static_cast<int>(std::floor(time / 2));
    if (value == pre || window == lastWindow_) return;
    lastWindow_ = window;
    // Recorded before set_value, so a change event raised by that call ends at the test above.
    pre = value;
    if (slider) slider->set_value(value);
}

void Linerenderrrr::Awake() {
    Thin::Awake();
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->set_positionCount(static_cast<int>(transforms.size()));
}

void Linerenderrrr::Update() {
    if (!lineRenderer) return;
    // The counts can differ if the public list changes without Setup.
    int n = std::min(lineRenderer->positionCount(), static_cast<int>(transforms.size()));
    for (int k = 0; k < n; ++k)
        if (transforms[k]) lineRenderer->SetPosition(k, transforms[k]->position());
}

void Linerenderrrr::Setup(const std::vector<engine::Ref<engine::Transform>>& points) {
    transforms = points;
    if (lineRenderer) lineRenderer->set_positionCount(static_cast<int>(points.size()));
}

void FillLevel::Update() {
    auto* r = GetComponent<engine::Renderer>();
    auto m = r ? r->material() : nullptr;
    if (!m || empty == full) return;
    // With empty 0.4 and full 0.085, a fill of 0.2425 gives t = 0.5. The equality test above
    // prevents a division by zero.
    float t = engine::Mathf::Clamp01((empty - m->GetFloat("_FillAmount")) / (empty - full));
    engine::Transform* tr = transform();
    tr->localScale.y = std::max(height * t, 0.0001f);
    tr->localPosition.y = bottom + height * t;
}

}  // namespace CK
