/*
 * Reads the mercury level from a material property on each update, turns it into a temperature and
 * shows it on the slider of the picture chosen in Start. The object's own name selects the
 * picture, while the scale depends on whether a laboratory thermometer is found in the scene.
 * Scene objects are found by name and pictures by child position, so renaming or reordering them
 * changes what this code reaches. Breaking the glass sets a flag, which Update turns into the
 * broken picture.
 */
#include "framework/helpers/ThermometerUtils.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/render/FormulaText.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"

namespace framework {

namespace {
const char* kBrokenText =
    "The Clinical thermometer breaks at sufficiently high temperature, it cannot be used to measure "
    "temperature "
    "above 42 Degree Celsius.";

// Child 0 is the whole clinical picture, 1 the broken clinical one and 2 the laboratory one. A
// missing layout or an index outside its children gives null.
engine::GameObject* LayoutChild(int i) {
    auto* layout = engine::GameObject::Find("Thermometer_Layout");
    if (!layout || i < 0 || i >= layout->transform()->childCount()) return nullptr;
    return layout->transform()->GetChild(i)->gameObject();
}
void SetLayoutChild(int i, bool on) {
    if (auto* c = LayoutChild(i)) c->SetActive(on);
}
}  // namespace

void PutOnSoftBoard(const std::string& text) {
    auto* board = engine::GameObject::Find("SoftBoard_Text");
    auto* formula = board ? board->GetComponent<engine::FormulaText>() : nullptr;
    // A scene without the board, or a board without a formula text, leaves the call without
    // effect.
    if (!formula) return;
    formula->SetText(text);
    formula->Redraw();
}

void ThermometerUtils::Start() {
    beaker = engine::GameObject::Find("BeakerMain");
    if (auto* canvas = engine::GameObject::Find("UICanvas");
        canvas && canvas->transform()->childCount() > 1) {
        // The pop-up is the canvas's second child, hence the test for more than one child.
        popupThermometer = canvas->transform()->GetChild(1)->gameObject();
        popupThermometer->SetActive(true);
    }
    if (gameObject()->name == "Clinical_Thermometer") {
        thermometer = LayoutChild(0);
        thermometerBroken = LayoutChild(1);
    }
    if (gameObject()->name == "Laboratory_Thermometer") thermometer = LayoutChild(2);
    if (auto* t = thermometer.get()) t->SetActive(true);
}

void ThermometerUtils::Update() {
    if (gameObject()->name == "Laboratory_Thermometer") {
        SetLayoutChild(0, false);
        SetLayoutChild(1, false);
    } else if (IsGlassBroken) {
        SetLayoutChild(2, false);
        SetLayoutChild(0, false);
        SetLayoutChild(1, true);
    } else {
        // Child 0 is not switched on here; Start has done that for the clinical thermometer.
        SetLayoutChild(1, false);
        SetLayoutChild(2, false);
    }
    float reading = CurrentTemperature();
    if (auto* t = thermometer.get())
        if (auto* slider = t->GetComponentInChildren<engine::Slider>(true)) slider->set_value(reading);
}

float ThermometerUtils::TemperatureForTile(float tile, bool laboratoryScale, float* unrounded) {
    // On the laboratory scale, level 0.5 gives 0 and 1.5 gives 100. The clinical scale takes an
    // eighth of that and adds 33, so 0.5 gives 33 and 1.22 gives 42.
    float t = laboratoryScale
                  ? (tile - 0.5f) * 100.f
                  : static_cast<float>(((static_cast<double>(tile) - 0.5) * 100.0) * 0.125 + 33.0);
    // The value goes out before rounding: at level 0.75 the clinical scale stores 36.125 here and
    // returns 36.12, the half going to the even hundredth.
    if (unrounded) *unrounded = t;
    return static_cast<float>(engine::Round(static_cast<double>(t), 2));
}

float ThermometerUtils::CurrentTemperature() {
    // Without the mercury line or its renderer the level stays 0, which reads -50 on the
    // laboratory scale and 26.75 on the clinical one.
    float tile = 0;
    if (auto* mercury = engine::GameObject::Find("Mercury_Line_2"))
        if (auto* r = mercury->GetComponent<engine::Renderer>()) {
            engine::MaterialPropertyBlock block;
            r->GetPropertyBlock(block);
            tile = block.GetFloat("_tile");
        }
    bool laboratory = engine::GameObject::Find("Laboratory_Thermometer") != nullptr;
    return TemperatureForTile(tile, laboratory, &temperatureOfThermometer);
}

engine::Routine ThermometerUtils::EnableBubbleGradually() {
    engine::Ref<engine::GameObject> sets;
    if (auto* b = engine::GameObject::Find("BeakerMain"); b && b->transform()->childCount() > 0)
        sets = b->transform()->GetChild(0)->gameObject();
    if (!sets) {
        engine::Log::Warning("EnableBubbleGradually: no \"BeakerMain\" with its bubble sets");
        co_return;
    }
    // The lambda refers to a local of the coroutine, which lives on through the wait. It tests the
    // reference on each call because the object may be gone by the second one.
    auto show = [&](int i) {
        if (sets && i < sets->transform()->childCount())
            sets->transform()->GetChild(i)->gameObject()->SetActive(true);
    };
    show(1);
    co_await engine::WaitForSeconds(2);
    show(2);
}

void ThermometerUtils::EnableBubbles() {
    beaker = engine::GameObject::Find("BeakerMain");
    // EnableBubbleGradually activates children of this object but not the object itself, so its
    // sets stay unseen until this one is active.
    if (auto* b = beaker.get(); b && b->transform()->childCount() > 0)
        b->transform()->GetChild(0)->gameObject()->SetActive(true);
}

void ThermometerUtils::EnableBoilingBubbles() {}

void ThermometerUtils::PlayBreakGlassAnimation() {
    if (auto* a = GetComponentInParent<engine::Animator>()) a->Play("Glass_Crack");
    PutOnSoftBoard(kBrokenText);
    // Update tests for the laboratory name first, so the flag changes nothing on a laboratory
    // thermometer.
    IsGlassBroken = true;
}

void ThermometerUtils::UpdateSoftBoardText(const std::string& s) { PutOnSoftBoard(s); }
// The delay is ignored: the text changes at once.
void ThermometerUtils::UpdateSoftBoardText(const std::string& s, float) { PutOnSoftBoard(s); }

}  // namespace framework
