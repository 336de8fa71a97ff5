/*
 * Gives clickable parts their colour cue and wraps animator, collider and material access so that
 * an empty reference is passed over. Awake finds the renderer and reads its colour, StartBlinking
 * keeps one coroutine in blink_, and Blink swaps cyan with startcolor until it is stopped.
 */
#include "experiments/biology/nutrients_animal/LabFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace NutrientsAnimal {

void BlinkingPart::Awake() {
    Thin::Awake();
    // Has to come before ReadStartColour, which would otherwise keep startcolor unchanged for lack
    // of a renderer.
    if (!rendererd) rendererd = engine::Ref<engine::Renderer>(GetComponentInChildren<engine::Renderer>());
    ReadStartColour();
}

engine::Color ColourOf(const engine::Ref<engine::Renderer>& r, engine::Color otherwise) {
    if (!r) return otherwise;
    auto m = r->material();
    return m ? m->color() : otherwise;
}

void SetColour(const engine::Ref<engine::Renderer>& r, engine::Color c) {
    if (!r) return;
    if (auto m = r->material()) m->set_color(c);
}

engine::Color BlinkingPart::Colour() const { return ColourOf(rendererd, startcolor); }

void BlinkingPart::Colour(engine::Color c) { SetColour(rendererd, c); }

void BlinkingPart::StartBlinking() {
    // Stopping first keeps two loops from colouring the same material out of step.
    StopBlinking();
    blink_ = StartCoroutine(Blink());
}

void BlinkingPart::StopBlinking() {
    if (blink_.IsRunning()) StopCoroutine(blink_);
    blink_ = {};
}

engine::Routine BlinkingPart::Blink() {
    for (;;) {
        Colour(kCyan);
        co_await engine::WaitForSeconds(0.3f);
        Colour(startcolor);
        co_await engine::WaitForSeconds(0.3f);
        // Reached every 0.6 s. An override may stop this very coroutine, as the test tube's does
        // when it hands on.
        BlinkCycleEnded();
    }
}

void SetCon(const engine::Ref<engine::Animator>& a, int value, const char* parameter) {
    if (a) a->SetInteger(parameter, value);
}

int ConOf(const engine::Ref<engine::Animator>& a, const char* parameter) {
    return a ? a->GetInteger(parameter) : 0;
}

void EnableCollider(const engine::Ref<engine::Collider>& c, bool on) {
    if (c) c->set_enabled(on);
}

}  // namespace NutrientsAnimal
