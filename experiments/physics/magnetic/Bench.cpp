/*
 * Implements the shared layer of the magnet lab's circuit benches: lookups by child position, the
 * electrical formulas, material and animator helpers, tour hints and the battery logic. A press on
 * a battery part raises the "battery" event, and in the tour it also climbs to the enclosing
 * CircuitBench, whose CountIn raises the GuidedSteps count on the parent object. Hint buttons
 * drive the same part methods that direct use does. Wire state lives in the materials' "_onoff"
 * and "_Speed" values, so flow is read back from there. Most helpers accept a null object and then
 * do nothing or return a neutral value.
 */
#include "experiments/physics/magnetic/Bench.h"

#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Compass.h"
#include "experiments/physics/magnetic/Controls.h"

namespace Magnetic {

using engine::GameObject;

GameObject* UiPath(std::initializer_list<int> path) {
    GameObject* at = kit::Child(kit::FindAny("UIManager"), 0);
    std::string where = "UIManager/0";
    for (int i : path) {
        where += "/" + std::to_string(i);
        at = kit::Child(at, i);
        // Stopping at the first gap makes the logged path end at the child that was not found: if
        // UiPath({14, 0, 0}) finds 14 but not its child 0, it reports UIManager/0/14/0.
        if (!at) break;
    }
    if (!at) {
        // Said once per path: the scene lacks a control the benches find by its place.
        static std::set<std::string> said;
        if (said.insert(where).second) engine::Log::Warning("the magnet lab's screen has no " + where);
    }
    return at;
}

engine::Slider* SliderAt(GameObject* go, std::initializer_list<int> path) {
    GameObject* at = path.size() ? kit::ChildPath(go, path) : go;
    return at ? at->GetComponent<engine::Slider>() : nullptr;
}

GameObject* TapButton() { return UiPath({3, 3}); }
GameObject* CurrentButton() { return UiPath({3, 4}); }
GameObject* CompassSlider() { return UiPath({3, 13}); }
GameObject* RheostatGroup() { return UiPath({14}); }
std::vector<engine::Ref<GameObject>> LabActivities() {
    GameObject* main = kit::FindAny("Main");
    auto* c = main ? main->GetComponent<Controller>() : nullptr;
    // Returns a copy, so changing the result does not alter the controller's list. It is empty
    // when "Main" or its Controller is absent.
    return c ? c->activities : std::vector<engine::Ref<GameObject>>{};
}

bool Shown(GameObject* go) { return go && go->activeInHierarchy(); }

// ---- numbers ----

float Round2(float x) { return static_cast<float>(std::nearbyint(static_cast<double>(x) * 100.0) / 100.0); }

// Writes *amperes only when it returns true, so a caller can pass its stored reading and keep it
// on an unsupported voltage.
bool CurrentFor(int volts, bool rheostatShown, float slider, float* amperes) {
    switch (volts) {
        case 0:
            *amperes = 0;
            return true;
        case 3:
        case 6:
        case 9:
        case 12:
            break;
        default:
            return false;
    }
    if (!rheostatShown) {
        *amperes = Round2(volts / 10.f);
        return true;
    }
    // The lower clamp keeps the resistance at 2 or more, so the division below never meets zero.
    // At 12 V, slider 0 gives x = 0.5, R = 10 and 1.2 A; slider -0.2936 is clamped to x = 0.1 and
    // gives 6 A. This result is not rounded, unlike the one for the hidden rheostat.
    float x = Round2(std::clamp((slider + 0.2936f) / 0.5872f, 0.1f, 1.f));
    *amperes = volts / (20.f * x);
    return true;
}

// For example 1.2 A gives -35 degrees and 6 A gives 13. A negative current rests at -47 as well.
float AmmeterAngle(float amperes) { return amperes > 0 ? 10 * amperes - 47 : -47; }

// The comparisons are strict, so a boundary value falls into the next lower band: p = 0.5 gives
// 1.5, not 1. The pace drops as p rises.
float FlowSpeed(float p) {
    if (p > 0.8f) return 0.5f;
    if (p > 0.5f) return 1;
    if (p > 0.3f) return 1.5f;
    return 2;
}

float RingLevel(float n) {
    if (n > 0.5f) return 1;
    if (n > 0.11f) return 0.5f;
    if (n > 0.01f) return 0.25f;
    return 0;
}

// The level s reaches more rings as the voltage rises: only the last at 3 V, the last two at 6 and
// 9 V, the last three at 12 V. The first ring has a fixed value for each voltage. On false, out is
// left untouched.
bool RingTargets(int volts, float s, float out[4]) {
    switch (volts) {
        case 3:
            out[0] = 0.7f, out[1] = 0, out[2] = 0, out[3] = s;
            return true;
        case 6:
            out[0] = 0.8f, out[1] = 0, out[2] = s, out[3] = s;
            return true;
        case 9:
            out[0] = 1, out[1] = 0, out[2] = s, out[3] = s;
            return true;
        case 12:
            out[0] = 1, out[1] = s, out[2] = s, out[3] = s;
            return true;
        default:
            return false;
    }
}

// ---- materials, renderers, animators ----

namespace {
// Both the setter and the getter choose the material here, so a value read back comes from the
// slot that was written. Changing the rule in one place only would break FlowShown.
engine::Material* WireMaterial(GameObject* wire) {
    auto* r = wire ? wire->GetComponent<engine::Renderer>() : nullptr;
    if (!r) return nullptr;
    return kit::FirstMaterial(wire, r->materialCount() == 3 ? 2 : 0);
}
}  // namespace

void SetWireFloat(GameObject* wire, const std::string& property, float value) {
    if (auto* m = WireMaterial(wire)) m->SetFloat(property, value);
}

float WireFloat(GameObject* wire, const std::string& property) {
    auto* m = WireMaterial(wire);
    return m ? m->GetFloat(property) : 0;
}

// Switches only the renderer. The object stays active, so its colliders and scripts are not
// affected by hiding a wire.
void SetDrawn(GameObject* go, bool drawn) {
    if (auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr) r->set_enabled(drawn);
}

void Play(GameObject* go, const std::string& state) {
    if (auto* a = go ? go->GetComponent<engine::Animator>() : nullptr)
        if (a->isActiveAndEnabled()) a->Play(state);
}

// An object without an animator counts as done, so a step waiting on it does not wait forever.
bool AnimationDone(GameObject* go) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime > 1;
}

// ---- guided steps ----

GuidedSteps* GuidedStepsOf(GameObject* activity) {
    return activity ? activity->GetComponent<GuidedSteps>() : nullptr;
}

void GuidedSteps::ArrowsStep(GameObject* showarrow, GameObject* instructions, GameObject* compassMove,
                             bool* once, int station) {
    if (instructions && instructions->transform()->childCount() > 0)
        engine::World::Current().RequestDestroy(instructions->transform()->GetChild(0)->gameObject());
    kit::Show(showarrow, false);
    kit::Show(compassMove, true);
    kit::Show(kit::Child(compassMove, 3), true);
    if (*once) return;
    *once = true;
    ShowCompassHint(compassMove, station);
}

void GuidedSteps::TapStep(GameObject* tap, GameObject* observation, bool* once) {
    kit::Show(observation, true);
    kit::Show(tap, true);
    // The lines above run on every call and keep the objects shown; the flag, owned by the caller,
    // limits only the hint's button setup to the first call.
    if (*once) return;
    *once = true;
    ShowTapHint(tap);
}

// The flag is set before the wait begins, not after it, so repeated calls during the delay cannot
// start a second routine.
void GuidedSteps::Later(float seconds, bool* once, std::function<void()> step) {
    if (*once) return;
    *once = true;
    StartCoroutine(After(seconds, std::move(step)));
}

// step is taken by value so that the coroutine holds its own copy; a reference could dangle by the
// time the wait ends.
engine::Routine GuidedSteps::After(float seconds, std::function<void()> step) {
    co_await engine::WaitForSeconds(seconds);
    step();
}

void GuidedSteps::EndTour() {
    if (auto* e = GetComponent<ExperimentObject>())
        EventManager::TriggerEvent("instructionEnd", std::string(e->gameObject()->name));
}

void RebindButton(GameObject* holder, std::initializer_list<int> path, std::function<void()> action) {
    GameObject* at = kit::ChildPath(holder, path);
    auto* b = at ? at->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    // Clearing first keeps repeated hints from stacking listeners, which would run the action
    // several times for one press.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}

void ShowCompassHint(GameObject* compassMove, int station) {
    kit::Show(compassMove, true);
    kit::Show(kit::Child(compassMove, 3), true);
    // The slider may never have been shown (the tour shows no bench controls), so it is found by its
    // place rather than by the instance it sets when it first shows.
    RebindButton(compassMove, {3, 2, 1}, [station] {
        if (GameObject* s = CompassSlider())
            if (auto* c = s->GetComponent<CompassMovement>()) c->tap1(station);
    });
}

void ShowBatteryHint(GuidedSteps* steps, GameObject* batteries, GameObject* compassMove) {
    if (!steps) return;
    // The search also covers inactive parts. The name test matters because other battery parts
    // carry the same component, and the marker must sit over the cell the tour asks for.
    for (auto* b : steps->gameObject()->GetComponentsInChildren<BatteryInteraction>(true))
        if (b->gameObject()->name == "battery")
            if (GameObject* marker = kit::Child(batteries, 0))
                marker->transform()->SetPosition(kit::ScreenPoint(b->transform()->position()));
    kit::Show(kit::Child(compassMove, 3), false);
    kit::Show(batteries, true);
    // The button may be pressed after the steps object is gone, so the action holds a Ref and
    // tests it instead of keeping the raw pointer.
    engine::Ref<GuidedSteps> self(steps);
    RebindButton(batteries, {2, 1}, [self] {
        if (!self) return;
        // With count at 4, a press that makes the battery count itself leaves 5 and nothing is
        // added; if the battery does not count, 4 is still there and becomes 5 here.
        const int before = self->count;
        if (auto* b = BatteryInteraction::instance.get()) b->Interact(std::string("battery"));
        // The tour expects one step per action: the battery counts it itself when it acts.
        if (self->count == before) ++self->count;
    });
}

void ShowRheostatHint(GameObject* rheostatHint) {
    kit::Show(rheostatHint, true);
    kit::Show(kit::Child(rheostatHint, 2), true);
    RebindButton(rheostatHint, {2, 2, 1}, [] {
        if (GameObject* s = UiPath({14, 0, 0}))
            if (auto* r = s->GetComponent<ResistanceGamobjectMove>()) r->tap();
    });
}

void ShowTapHint(GameObject* tap) {
    kit::Show(tap, true);
    RebindButton(tap, {2, 1}, [] {
        if (auto* t = TapScript::instance.get()) t->tap();
    });
}

// ---- the bench controller ----

void CircuitBench::CountIn() {
    if (auto* steps = GuidedStepsOf(transform()->parent() ? transform()->parent()->gameObject() : nullptr))
        ++steps->count;
}

// Without a plug or its Ledon the circuit reads as open.
bool CircuitBench::KeyClosed() const {
    auto* key = Plug ? Plug->GetComponent<Ledon>() : nullptr;
    return key && key->key;
}

void CircuitBench::ShowWires(const std::vector<engine::Ref<GameObject>>& set) {
    WiresMat = set;
    // Everything is hidden before the chosen set is drawn, because the set's wires may also be in
    // allwires; the reverse order would hide them again.
    for (auto& w : allwires) SetDrawn(w.get(), false);
    for (auto& w : WiresMat) SetDrawn(w.get(), true);
}

// Samples the first wire only, so the wires of a set must be switched together, as SetFlow does.
// An empty set or a null first wire reads as no flow.
bool CircuitBench::FlowShown() const {
    return !WiresMat.empty() && WiresMat.front() && WireFloat(WiresMat.front().get(), "_onoff") != 0;
}

void CircuitBench::SetFlow(const std::vector<engine::Ref<GameObject>>& wires, bool on) {
    for (auto& w : wires) SetWireFloat(w.get(), "_onoff", on ? 1.f : 0.f);
}

// Colliders enforce the filling order. After cell 1 goes in, the holder and cell 2 are clickable;
// after cell 4 only the holder is, so the next click can only empty it. Emptying makes cell 1
// clickable again. An unknown name returns None before any wire changes.
CircuitBench::HolderStep CircuitBench::BatteryStep(const std::string& n) {
    if (batterys.size() < 5) return HolderStep::None;
    GameObject* holder = batterys[0].get();
    auto is = [&](int i) { return batterys[i] && batterys[i]->name == n; };
    auto cell = [&](int i) { return batterys[i].get(); };
    auto collider = [](GameObject* go, bool on) { kit::SetCapsuleOrFirstChild(go, on); };
    if (is(1)) {
        Play(holder, "Play"), Play(cell(1), "Play");
        collider(holder, true), collider(cell(2), true), collider(cell(1), false);
    } else if (holder && holder->name == n) {
        // Only emptying sets a voltage here; the cell branches animate and move the colliders, and
        // leave the voltage alone.
        if (auto* v = holder->GetComponent<SetBatteryVolt>()) v->setvolt0();
        Play(holder, "Back");
        for (int i = 1; i <= 4; ++i) Play(cell(i), "Default");
        collider(cell(1), true), collider(holder, false), collider(cell(2), false);
        ShowWires(leftsidewire);
        return HolderStep::Emptied;
    } else if (is(2)) {
        Play(cell(2), "Play");
        collider(cell(3), true), collider(holder, true), collider(cell(2), false), collider(cell(1), false);
    } else if (is(3)) {
        Play(cell(3), "Play");
        collider(cell(4), true), collider(holder, true), collider(cell(3), false), collider(cell(2), false);
    } else if (is(4)) {
        Play(cell(4), "Play");
        collider(holder, true), collider(cell(4), false), collider(cell(3), false);
    } else {
        return HolderStep::None;
    }
    ShowWires(leftsidewire3V);
    return HolderStep::CellIn;
}

void CircuitBench::SeCurrentFlowtoLeft(bool rightside) {
    if (rightside) return;
    for (auto& w : WiresMat)
        if (auto* m = kit::FirstMaterial(w.get())) m->SetFloat("_Speed", -1);
}

void CircuitBench::FindDials() {
    Ui_Compass = UiPath({16});
    Ui_CompassNeedle = UiPath({16, 0});
    UI_AmmeterImage = UiPath({22});
    UI_AmmeterNeedleImage = UiPath({22, 0});
}

// ---- bench parts ----

void SetBatteryVolt::Set(int measured, int held) {
    // The measurement object takes precedence: once it is set, Parent is not tried, even if the
    // component is not found on it.
    if (magnaticFieldCommon) {
        if (auto* m = magnaticFieldCommon->GetComponent<MeasurementComponent>())
            m->currentVoltageValue = measured;
    } else if (Parent) {
        if (auto* h = Parent->GetComponent<SetCurrentVoltage>()) h->currentVoltageValue = held;
    }
}

void BatteryInteraction::Start() {
    EventManager::StartListening(
        "interact", [this](const std::any& a) { Interact(a); }, this);
}

void BatteryInteraction::OnMouseDown() { Interact(std::string(gameObject()->name)); }

void BatteryInteraction::Interact(const std::any& arg) {
    if (!Shown(CurrentButton())) return;
    EventManager::TriggerEvent("battery", kit::ArgText(arg));
    // The event above goes out on every accepted click, but the tour step is counted at most once
    // per part. The test uses this object's own name, not the argument, so a part with another
    // name never counts.
    if (!TourOn() || doonce || gameObject()->name != "battery") return;
    // Climbs from this part to the nearest enclosing bench and stops there, so an outer bench
    // would not be counted too.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* bench = t->gameObject()->GetComponent<CircuitBench>()) {
            bench->CountIn();
            break;
        }
    doonce = true;
}

void Reverse_battery::Start() {
    EventManager::StartListening(
        "interact", [this](const std::any& a) { Interact(a); }, this);
}

namespace {
// Sends the new state before flipping the flag: false sends "on" and becomes true, and the next
// call sends "off". Each hand display needs its own flag, or the two would fall out of step.
void OnOff(const char* event, bool* click) {
    EventManager::TriggerEvent(event, std::string(*click ? "off" : "on"));
    *click = !*click;
}
}  // namespace

void CheckCurr_Flow::ShowHand() { OnOff("showhandrule", &click); }
void VerticalRod::ShowHand() { OnOff("showVertical", &click); }
void VerticalRod::ShowHand1() { OnOff("lefthand", &click1); }

void CoperWire::on() {
    if (auto* m = kit::FirstMaterial(gameObject())) m->SetFloat("_onoff", 1);
}
void CoperWire::off() {
    if (auto* m = kit::FirstMaterial(gameObject())) m->SetFloat("_onoff", 0);
}
void CoperWire::on1() {
    if (auto* m = kit::FirstMaterial(gameObject()))
        m->SetFloat("_onoff", m->GetFloat("_onoff") == 0 ? 1.f : 0.f);
}

// The first press only sets the flag; currentLeft runs on the second press and every other one
// after it.
void ReverseBat::tap() {
    bool was = pressed;
    pressed = !pressed;
    if (was) currentLeft();
}

void ReverseBat::currentLeft() {
    GameObject* main = kit::FindAny("Main");
    GameObject* a = kit::ChildPath(main, {0, 0, 0, 3});
    GameObject* b = kit::ChildPath(main, {0, 0, 5});
    // Both wires must be shown before either is switched, so the pair never ends up half on.
    if (!Shown(a) || !Shown(b)) return;
    for (GameObject* w : {a, b})
        if (auto* m = kit::FirstMaterial(w)) m->SetFloat("_onoff", 1);
}

void PlaneMatChange::planeironmat() {
    if (auto* m = kit::FirstMaterial(Plane.get(), index)) m->SetFloat("_Noise", 0);
    kit::Show(Plane.get(), true);
    start = true;
}

void PlaneMatChange::pplay() {
    if (auto* p = ps ? ps->GetComponent<engine::ParticleSystem>() : nullptr) p->Play();
}

void PlaneMatChange::Update() {
    if (!start) return;
    if (timeElapsed < lerpDuration) {
        if (auto* m = kit::FirstMaterial(Plane.get())) {
            float n = m->GetFloat("_Noise");
            // Closes a growing share of the remaining gap to 1 in each frame, starting from the
            // current value: at noise 0.5 with 2 of 10 seconds gone, it moves to 0.5 + 0.5 * 0.2 =
            // 0.6. The curve is therefore not a straight line over the duration.
            m->SetFloat("_Noise", n + (1 - n) * (timeElapsed / lerpDuration));
        }
        timeElapsed += engine::Time::deltaTime;
    } else {
        start = false;
    }
}

}  // namespace Magnetic
