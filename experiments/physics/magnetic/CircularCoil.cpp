/*
 * Supplies what sets the coil bench apart from the StraightConductorController it derives from:
 * rings, compass target, number of turns and key. Events drive it: controllerevent places the coil
 * and wires and closes the key, buttonevent shows the controls, and No_Coilevent stores the turns
 * in a and coilstrenght. The overrides MoveRings and CompassTarget then work from that stored
 * state. CircularloopInstruction fits the turns step into the guided steps and passes on to the
 * rheostat.
 */
#include "experiments/physics/magnetic/CircularCoil.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Controls.h"

namespace Magnetic {

using engine::GameObject;

// The comparisons are strict, so n = 0.5 gives 0.5 and not 1. At the bottom of the range 3 and 6
// volts keep a faint 0.2, while the other voltages fall to 0.
float CoilRingLevel(int volts, float n) {
    if (n > 0.5f) return 1;
    if (n > 0.11f) return 0.5f;
    const bool low = volts == 3 || volts == 6;
    if (n > 0.01f) return low ? 0.4f : 0.25f;
    return low ? 0.2f : 0;
}

// A higher voltage brings in more rings, and at 12 the first stays at 1 whatever s is. Any other
// voltage returns false and leaves out untouched.
bool CoilRingTargets(int volts, float s, float out[4]) {
    switch (volts) {
        case 3:
            out[0] = s, out[1] = 0, out[2] = 0, out[3] = 0;
            return true;
        case 6:
            out[0] = s, out[1] = 0, out[2] = 0, out[3] = s;
            return true;
        case 9:
            out[0] = s, out[1] = 0, out[2] = s, out[3] = s;
            return true;
        case 12:
            out[0] = 1, out[1] = s, out[2] = s, out[3] = s;
            return true;
        default:
            return false;
    }
}

// With a0 = 90, half turns give 84.5; with a0 = -90, turns 0 give -82. An a0 of 0 counts as
// positive, so turns 0 take it to -8. The exact comparisons work because 0, 0.5 and 1 have exact
// float values.
std::optional<float> TurnsTarget(float a0, float turns, float m) {
    float pull;
    if (turns == 1)
        return a0;
    else if (turns == 0.5f)
        pull = 5.5f;
    else if (turns == 0)
        pull = 8;
    else
        return std::nullopt;
    if (m == 225) return a0 + pull;
    return a0 >= 0 ? a0 - pull : a0 + pull;
}

CircularLoopController::CircularLoopController() {
    lerpDurationTap = 1;
    compassOnSeconds = 1;
}

void CircularLoopController::Awake() {
    Lab::Thin<CircularLoopController, StraightConductorController, "CircularLoopController">::Awake();
    EventManager::StartListening(
        "No_Coil", [this](const std::any& t) { No_Coilevent(t); }, this);
    EventManager::StartListening(
        "showhandrule", [this](const std::any& t) { Handruleevent(kit::ArgText(t)); }, this);
}

// Without the component this gives 0, a voltage CoilRingTargets refuses, so MoveRings then changes
// nothing.
int CircularLoopController::Volts() const {
    auto* v = GetComponent<SetCurrentVoltage>();
    return v ? v->currentVoltageValue : 0;
}

Ledon* CircularLoopController::KeyLedon() const { return Led ? Led->GetComponent<Ledon>() : nullptr; }

void CircularLoopController::controllerevent(const std::any& arg) {
    const std::string t = kit::ArgText(arg);
    if (t != "enablecoil" && t != "WireShow" && t != "closed") return;
    controllereventt = true;
    if (t == "enablecoil") {
        // The placeholder stops being drawn at once but is deactivated only two seconds later by
        // HideLater, while the real coil appears immediately.
        SetDrawn(DisableCoil.get(), false);
        kit::Show(kit::Child(DisableCoil.get(), 0), false);
        StartCoroutine(HideLater(DisableCoil));
        kit::Show(Coil.get(), true);
    } else if (t == "WireShow") {
        SetDrawn(Diablewire.get(), false);
        kit::Show(kit::Child(Diablewire.get(), 0), false);
        for (auto& w : WiresMat) SetDrawn(w.get(), true);
        StartCoroutine(HideLater(Diablewire));
    } else {
        StartCoroutine(CloseLater());
    }
}

engine::Routine CircularLoopController::HideLater(engine::Ref<GameObject> go) {
    co_await engine::WaitForSeconds(2);
    kit::Show(go.get(), false);
}

engine::Routine CircularLoopController::CloseLater() {
    co_await engine::WaitForSeconds(2);
    // Closed() reports this flag, so the key counts as closed only after the wait and not when the
    // event arrives.
    keyclosed = true;
    if (Ledon* key = KeyLedon()) key->ledonn();
    SetFlow(WiresMat, true);
    for (auto& w : WiresMat) SetDrawn(w.get(), true);
    SetFlow(allwires, true);
    SetDrawn(Cyilender.get(), true);
    kit::Show(Cyilender.get(), true);
    kit::Show(HandRule.get(), true);
}

void CircularLoopController::buttonevent(const std::any&) {
    if (TourOn()) return;
    buttoneventt = true;
    if (auto* s = SliderAt(UiPath({15}), {0, 0})) s->set_value(1);
    for (GameObject* c : {UiPath({15}), RheostatGroup(), TapButton(), CurrentButton(), CompassSlider()})
        kit::Show(c, true);
}

void CircularLoopController::No_Coilevent(const std::any& arg) {
    No_Coileventt = true;
    auto turns = engine::ParseFloat(kit::ArgText(arg));
    // Text that is not a number leaves the turns and the coils as they were.
    if (!turns) return;
    a = *turns;
    // Maps the turns to an index into Coils: 0.5 gives 1. Another number gives -1, which keeps the
    // current coil and strength although a has already changed.
    int shown = a == 0 ? 0 : a == 0.5f ? 1 : a == 1 ? 2 : -1;
    if (shown >= 0 && shown < static_cast<int>(Coils.size())) {
        for (auto& c : Coils) kit::Show(c.get(), false);
        kit::Show(Coils[shown].get(), true);
        coilstrenght = shown == 0 ? 0.7f : shown == 1 ? 0.9f : 1.f;
    }
    if (auto* b = TapButton() ? TapButton()->GetComponent<engine::Button>() : nullptr) b->interactable = true;
    // CountIn runs for the first choice only, so trying other turns in the tour does not count
    // again.
    if (TourOn() && !dooncenoofturn) {
        dooncenoofturn = true;
        CountIn();
    }
}

void CircularLoopController::MoveRings(engine::Material* m, float f) {
    const int V = Volts();
    float targets[4];
    // A trial call that only tests the voltage. It has to come first, because the divisor below is
    // 0.45 V and would be zero at 0 volts.
    if (!CoilRingTargets(V, 0, targets)) return;
    // Places the current between V / 20 and V / 2. At 6 volts and 1.2 amperes this is 0.9 / 2.7,
    // about 0.33, so the level is 0.5 and the targets are 0.5, 0, 0, 0.5.
    float n = Round2((Round2(ammetervalue) - V / 20.f) / (V / 2.f - V / 20.f));
    scaledValue = CoilRingLevel(V, n);
    CoilRingTargets(V, scaledValue, targets);
    static const char* names[4] = {"_Rings", "_3_4_Rings", "_2_3_Rings", "_1_to_2_Rings"};
    for (int i = 0; i < 4; ++i) {
        // Starts from the material's present value, so f is the share of the remaining distance
        // covered by this call.
        float p = m->GetFloat(names[i]);
        m->SetFloat(names[i], p + (targets[i] - p) * f);
    }
    const char* noise = V == 12 ? "_Noise" : "_Noise_N";
    float N = m->GetFloat("_Noise");
    m->SetFloat(noise, N + (coilstrenght - N) * f);
}

float CircularLoopController::CompassTarget(float a0, float m) const {
    auto* self = const_cast<CircularLoopController*>(this);
    // b keeps the last valid target, so a turns value TurnsTarget does not know leaves the
    // needle's target unchanged. The cast is needed because this method is const.
    if (auto t = TurnsTarget(a0, a, m)) self->b = *t;
    return b;
}

// ---- guided steps ----

void CircularloopInstruction::TurnsStepFrame() {
    // Takes down the hint that TurnsHint put up, then moves on to the rheostat step through case4.
    kit::Show(kit::Child(Nofturns.get(), 4), false);
    Later(2, &oncemore3, [this] { case4(); });
}

void CircularloopInstruction::TurnsHint() {
    kit::Show(Nofturns.get(), true);
    kit::Show(kit::Child(Nofturns.get(), 4), true);
    RebindButton(Nofturns.get(), {4, 2, 1}, [] {
        if (GameObject* s = UiPath({15, 0, 0}))
            if (auto* snap = s->GetComponent<SliderSnapScript>()) snap->prees();
    });
}

}  // namespace Magnetic
