/*
 * Drives the friction benches' small helpers, mostly by polling once a frame. The readouts copy
 * the value of the slider on their own object into a text field, so they need no slider event. The
 * quiz clean-up runs when its panel is disabled.
 */
#include "experiments/physics/static_kinetic_friction/BenchHelpers.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/static_kinetic_friction/FrictionMath.h"

namespace Static_Kinetic_Friction {

namespace {
// `form` turns the value into text; without a slider or a text field nothing is written.
void Write(engine::Behaviour* self, const engine::Ref<engine::Component>& text, std::string (*form)(float)) {
    auto* s = self->GetComponent<engine::Slider>();
    if (s && text) kit::SetText(text.get(), form(s->value()));
}
}  // namespace

std::string SliderReadout(float v) {
    char buf[32];
    // 12.34 reads "12.3 kg" and 3 reads "3.0 kg"; snprintf cuts a longer text to fit the buffer.
    std::snprintf(buf, sizeof buf, "%.1f kg", v);
    return buf;
}

std::string SliderReadoutOne(float v, bool degree) { return PlainNumber(v) + (degree ? " <sup>0</sup>" : " kg"); }

void Slidervaluestotext::Update() { Write(this, textMesh, SliderReadout); }
void Slidervaluestotextone::Update() {
    auto* s = GetComponent<engine::Slider>();
    if (s && textMesh) kit::SetText(textMesh.get(), SliderReadoutOne(s->value(), degree));
}
void Slidervaluestotextone_F::Update() { Write(this, textMesh, PlainNumber); }

void Movetotransform::Update() {
    if (!transform1) return;
    // Copies one local coordinate and keeps the other two. Both positions are relative to their
    // own parents, so the objects line up on screen only if those parents do.
    engine::Vector3 p = transform()->localPosition;
    if (ff)
        p.x = transform1->localPosition.x;
    else
        p.y = transform1->localPosition.y;
    transform()->localPosition = p;
}

void RemoveresrtIstruction::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverGameObject())
        gameObject()->SetActive(false);
}

void quizecontroller::OnDisable() {
    for (auto& f : inputFields) {
        if (!f) continue;
        // Cleared without notifying, so the fields' change listeners do not run while the panel
        // closes.
        f->SetTextWithoutNotify("");
        if (auto* img = f->GetComponent<engine::Image>()) img->color = kFieldFace;
    }
}

}  // namespace Static_Kinetic_Friction
