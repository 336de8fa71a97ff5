/*
 * Runs the straight-conductor bench and is the base for the coil benches. Bus events set gate
 * flags and start timed coroutines, while Update turns the battery voltage and rheostat into
 * ammetervalue and moves the needles, wires and filings from it. FixedUpdate watches the gates and
 * shows the conclusion once they are all set. The bench compass reports back through "compass"
 * events and, on a solenoid parent, by writing the controller's flags directly. The guided steps
 * at the end follow the tour's count.
 */
#include "experiments/physics/magnetic/StraightConductor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/physics/magnetic/Compass.h"
#include "experiments/physics/magnetic/Controls.h"
#include "experiments/physics/magnetic/Solenoid.h"

namespace Magnetic {

using engine::GameObject;
using engine::Vector3;

namespace {
void SetButtonOn(GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}
// CompassNeedleStep calls this in each frame, so the running tween is killed first. Otherwise
// tweens with different targets would pull on the same transform.
void TurnTo(GameObject* go, Vector3 euler, float seconds) {
    if (!go) return;
    engine::DOKill(go->transform());
    engine::DOLocalRotate(go->transform(), euler, seconds);
}
void SetCollider(GameObject* go, bool on) { kit::SetCapsuleOrFirstChild(go, on); }
}  // namespace

// ---- StraightConductorController ----

void StraightConductorController::Awake() {
    Lab::Thin<StraightConductorController, CircuitBench, "StraightConductorController">::Awake();
    // Start fills this list again, and clearing keeps entries from doubling. Order matters, since
    // Volts reads only the first entry.
    measurementComponent.clear();
    for (auto* m : gameObject()->GetComponentsInChildren<MeasurementComponent>(true))
        measurementComponent.push_back(m);
    if (auto* s = SliderAt(CompassSlider(), {})) {
        s->maxValue = 8;
        s->set_value(0);
    }
    FindDials();
    // The lambdas call controllerevent and buttonevent virtually, so a derived bench gets these
    // events by overriding, without registering a second listener.
    EventManager::StartListening(
        "controller", [this](const std::any& a) { controllerevent(a); }, this);
    EventManager::StartListening(
        "button", [this](const std::any& a) { buttonevent(a); }, this);
    EventManager::StartListening(
        "battery", [this](const std::any& a) { batteryevent(a); }, this);
    EventManager::StartListening(
        "compass", [this](const std::any& a) { Compassevent(a); }, this);
    EventManager::StartListening(
        "hand_anim", [this](const std::any& a) { HandTapevent(a); }, this);
    EventManager::StartListening(
        "Resistancetap", [this](const std::any& a) { Resistancetapevent(a); }, this);
    EventManager::StartListening(
        "Resistancemove", [this](const std::any& a) { Resistancemoveevent(a); }, this);
}

void StraightConductorController::Start() {
    SetDrawn(Cyilender.get(), false);
    if (auto* m = kit::FirstMaterial(Cyilender.get())) m->SetFloat("_Speed", rightside ? -1.f : 1.f);
    // ConclutionMe sets FirstClick to true when the conclusion appears; a new Start puts it back.
    if (auto* panel = InferencePanelSetText::instance.get()) panel->FirstClick = false;
    refObjects.clear();
    Objects.clear();
    // refObjects and Objects are filled together, so one index means the same part in both.
    // controllerevent later finds parts by name in Objects, and KeyLedon depends on the Plug found
    // here.
    for (auto* p : gameObject()->GetComponentsInChildren<kit::InteractiveObjectTrigger>(true)) {
        refObjects.push_back(p);
        Objects.push_back(p->gameObject());
        if (p->gameObject()->name == "Plug") Plug = p->gameObject();
    }
    measurementComponent.clear();
    for (auto* m : gameObject()->GetComponentsInChildren<MeasurementComponent>(true))
        measurementComponent.push_back(m);
}

// An empty list or a null first entry reads as 0 volts, so the callers treat the bench as having
// no current.
int StraightConductorController::Volts() const {
    return !measurementComponent.empty() && measurementComponent[0]
               ? measurementComponent[0]->currentVoltageValue
               : 0;
}

// Both switches are needed: Start, Update and CurrentStep only stop the marker being drawn, so
// activating the object alone would leave it invisible.
void StraightConductorController::ShowMarker(bool shown) {
    kit::Show(Cyilender.get(), shown);
    SetDrawn(Cyilender.get(), shown);
}

// The dials and the compass needle are updated before CurrentStep, so they use the ammetervalue
// left by the previous frame.
void StraightConductorController::Update() {
    const int V = Volts();
    if (compassonboard) kit::Show(Ui_Compass.get(), true);
    if (auto* m = kit::FirstMaterial(Cyilender.get())) m->SetFloat("_Speed", rightside ? -1.f : 1.f);
    // The bench dial turns about y but the screen needle about z, so the angle changes axis; the
    // half turn about y reverses its sense on screen. A dial at 30 gives {0, 180, 30}.
    if (Ui_CompassNeedle && Compass)
        if (GameObject* dial = kit::Child(Compass.get(), 1))
            Ui_CompassNeedle->transform()->SetEulerAngles({0, 180, dial->transform()->localEulerAngles().y});
    if (UI_AmmeterNeedleImage && Ammeterneedle)
        UI_AmmeterNeedleImage->transform()->SetEulerAngles(
            {0, 180, Ammeterneedle->transform()->localEulerAngles().z});
    if (auto* m = kit::FirstMaterial(Led.get())) m->SetFloat("_Intencity", ammetervalue);
    if (Closed() && Ammeterneedle)
        Ammeterneedle->transform()->SetLocalEulerAngles({0, 0, AmmeterAngle(ammetervalue)});
    // Scales the slider to 0..1: with a range of 2 to 10, a value of 4 gives (4 - 2) / (10 - 2) =
    // 0.25. The range test prevents a division by zero, and while the slider is hidden the last
    // value stays.
    if (GameObject* inner = UiPath({14, 0}); Shown(inner))
        if (auto* s = SliderAt(inner, {0}); s && s->maxValue > s->minValue)
            currentresistancevalue = (s->value() - s->minValue) / (s->maxValue - s->minValue);
    for (auto& w : WiresMat) SetWireFloat(w.get(), "_Speed", FlowSpeed(currentresistancevalue));
    if (V != 0) {
        Handruleevent("on");
    } else {
        SetFlow(allwires, false);
        SetDrawn(Cyilender.get(), false);
        Handruleevent("off");
    }
    // HandTapevent sets TapStart and FilingsStep clears it when its time is up, so the rings move
    // only for that stretch after a tap.
    if (TapStart) FilingsStep();
    if (Closed()) {
        CompassNeedleStep();
        CurrentStep();
    }
}

// Works out the current for this frame. Zero volts is handled first, with the key dark,
// ammetervalue at 0 and the marker undrawn, so CurrentFor is not asked about it.
void StraightConductorController::CurrentStep() {
    const int V = Volts();
    Ledon* key = KeyLedon();
    if (V == 0) {
        if (key) key->ledoff();
        ammetervalue = 0;
        SetDrawn(Cyilender.get(), false);
        if (compassonboard) TurnTo(Compassneedle.get(), {0, 0, 0}, 1);
        return;
    }
    float amperes = 0;
    GameObject* rheostat = RheostatGroup();
    float slider = 0;
    if (auto* s = SliderAt(rheostat, {0, 0})) slider = s->value();
    // When CurrentFor gives no answer, ammetervalue and the key light keep their previous state.
    if (!CurrentFor(V, Shown(rheostat), slider, &amperes)) return;
    if (key) key->ledonn();
    ammetervalue = amperes;
}

Ledon* StraightConductorController::KeyLedon() const { return Plug ? Plug->GetComponent<Ledon>() : nullptr; }

// Moves the four ring properties of the filings' material toward the targets for the present
// voltage and current; f is the elapsed share of the tap.
void StraightConductorController::MoveRings(engine::Material* m, float f) {
    float targets[4];
    const int V = Volts();
    // This first RingTargets call only asks whether the voltage has targets; the values are
    // fetched again below with the real level. The max and min test protects the division.
    if (max <= min || !RingTargets(V, 0, targets)) return;
    // Places the current within min..max. If min were 0 and max 6, a current of 3 would give 3 / 6
    // = 0.5.
    float n = Round2((Round2(ammetervalue) - min) / (max - min));
    scaledValue = RingLevel(n);
    RingTargets(V, scaledValue, targets);
    static const char* names[4] = {"_Rings", "_3_4_Rings", "_2_3_Rings", "_1_to_2_Rings"};
    for (int i = 0; i < 4; ++i) {
        float p = m->GetFloat(names[i]);
        // Starts from the present value, not the value at the tap, so the steps compound. From 0
        // toward 10, f = 0.1 gives 1, and f = 0.2 then gives 1 + 9 * 0.2 = 2.8.
        m->SetFloat(names[i], p + (targets[i] - p) * f);
    }
}

void StraightConductorController::FilingsStep() {
    // The strict comparison keeps the fraction below 1 and also means a zero duration is never
    // divided by. Time advances even without a material, so the step still ends.
    if (timeElapsedTap < lerpDurationTap) {
        if (auto* m = kit::FirstMaterial(Plane.get())) MoveRings(m, timeElapsedTap / lerpDurationTap);
        timeElapsedTap += engine::Time::deltaTime;
    } else {
        kit::Show(Tap_hand.get(), false);
        TapStart = false;
        SetCollider(Tap_hand.get(), false);
    }
}

void StraightConductorController::CompassNeedleStep() {
    if (Volts() < 1) {
        TurnTo(Compassneedle.get(), {0, 0, 0}, 1);
        return;
    }
    if (compassonboard) {
        // Rearms the "off" message, so the next time the compass leaves the board it is sent once
        // more.
        compassOffSent_ = false;
        float m = 0;
        if (auto* probe = GetComponent<CompassMovementScript>()) m = probe->currentmax;
        // The first argument is 60% of m plus a share that grows with the current and is complete
        // at 6. With m = 50 and ammetervalue = 3 it is 30 + 20 * 0.5 = 40. Without a probe m stays
        // 0. CompassTarget is virtual, so a bench can replace the result, as the toroid does with
        // 0.
        TurnTo(Compassneedle.get(), {0, CompassTarget(0.6f * m + 0.4f * m * (ammetervalue / 6), m), 0}, 3);
        return;
    }
    TurnTo(Compassneedle.get(), {0, 0, 0}, 1);
    // Said once when the compass leaves the board, not every frame: repeated, it would cancel the
    // bench's other timed steps (the tap hand's return, a compass being placed) before they ran.
    if (!compassOffSent_) {
        compassOffSent_ = true;
        Compassevent(std::string("off"));
    }
}

// Update calls this in each frame, so a state that is already playing is left alone; otherwise the
// clip would restart constantly and never get past its beginning. Other texts do nothing. An
// inactive hand is skipped and picks up its state on a later frame, once FlowOnLater has shown it.
void StraightConductorController::Handruleevent(const std::string& text) {
    auto* a = HandRule ? HandRule->GetComponent<engine::Animator>() : nullptr;
    if (!a || !a->isActiveAndEnabled()) return;
    const char* state = text == "on" ? "Take 001" : text == "off" ? "Default" : nullptr;
    if (state && a->GetCurrentAnimatorStateInfo(0).name != state) a->Play(state);
}

void StraightConductorController::controllerevent(const std::any& arg) {
    const std::string t = kit::ArgText(arg);
    // The text doubles as a part name, so "Plug" both lights the matching part here and starts the
    // flow below.
    for (auto& o : Objects)
        if (o && o->name == t) StartCoroutine(CloseKeyLater(o));
    if (t == "WireActive") {
        SetDrawn(Diablewire.get(), false);
        kit::Show(kit::Child(Diablewire.get(), 0), false);
        // The wires are drawn with "_onoff" at 0 at this stage; their flow is started by
        // FlowOnLater, after the plug.
        for (auto& w : WiresMat) {
            if (auto* m = kit::FirstMaterial(w.get())) m->SetFloat("_onoff", 0);
            SetDrawn(w.get(), true);
        }
        StartCoroutine(DisableWireLater());
    } else if (t == "Plug") {
        controllereventt = true;
        StartCoroutine(FlowOnLater());
    }
}

// The reference is taken by value because the coroutine outlives the caller's loop variable. The
// part is tested after the wait, since it may be gone by then.
engine::Routine StraightConductorController::CloseKeyLater(engine::Ref<GameObject> part) {
    co_await engine::WaitForSeconds(2);
    if (auto* key = part ? part->GetComponent<Ledon>() : nullptr) key->ledonn();
}

engine::Routine StraightConductorController::DisableWireLater() {
    co_await engine::WaitForSeconds(2);
    disablewire();
}

// If the voltage is 0, the next Update stops the flow in allwires and undraws the marker again.
engine::Routine StraightConductorController::FlowOnLater() {
    co_await engine::WaitForSeconds(2);
    SetFlow(WiresMat, true);
    for (auto& w : WiresMat) SetDrawn(w.get(), true);
    SetFlow(allwires, true);
    ShowMarker(true);
    kit::Show(HandRule.get(), true);
}

// During the tour nothing happens here, so buttoneventt is not set by this path and the controls
// are left to the guided steps.
void StraightConductorController::buttonevent(const std::any&) {
    if (TourOn()) return;
    buttoneventt = true;
    for (GameObject* c : {TapButton(), RheostatGroup(), CurrentButton(), CompassSlider()}) kit::Show(c, true);
}

void StraightConductorController::HandTapevent(const std::any&) {
    if (!doonce) {
        // Set before InteractNamed, so an interaction that led back here would not repeat itself.
        // Only the first tap is passed on as an interaction.
        doonce = true;
        if (GameObject* tap = TapButton())
            if (auto* part = tap->GetComponent<kit::InteractiveObjectTrigger>())
                part->InteractNamed(tap->name);
    }
    HandTapeventt = true;
    kit::Show(Tap_hand.get(), true);
    // Resetting the time lets a new tap run the rings' full duration, even if the previous one had
    // not finished.
    timeElapsedTap = 0;
    StartCoroutine(TapHand());
    TapStart = true;
    // The button stays off until batteryevent or Resistancetapevent turns it on again, so a
    // further tap follows a change on the bench.
    SetButtonOn(TapButton(), false);
    // doonceHandTap is armed by the tour's rheostat step, so a tap made before it moves the
    // filings but does not advance the count.
    if (TourOn() && doonceHandTap) {
        CountIn();
        doonceHandTap = false;
    }
}

engine::Routine StraightConductorController::TapHand() {
    Play(Tap_hand.get(), "Take 001");
    co_await engine::WaitForSeconds(2.5f);
    Play(Tap_hand.get(), "Default");
}

void StraightConductorController::Resistancemoveevent(const std::any&) {
    kit::Show(UI_AmmeterImage.get(), true);
    Resistancemoveeventt = true;
    // The slider's value is used directly as the rod's local x, so the slider's range has to be in
    // the rod's own units.
    if (Shown(rod.get()))
        if (auto* s = SliderAt(RheostatGroup(), {0, 0})) rod->transform()->localPosition.x = s->value();
}

void StraightConductorController::Resistancetapevent(const std::any&) {
    Resistancetapeventt = true;
    if (Shown(rod.get())) SetButtonOn(TapButton(), true);
    kit::Show(UI_AmmeterImage.get(), false);
    // Counts the rheostat once per tour and arms the hand tap as the next action to count.
    if (TourOn() && !doonceresistance) {
        CountIn();
        doonceresistance = true;
        doonceHandTap = true;
    }
}

// The gate is set for any battery text, but the tap button comes back only when BatteryStep
// reports a real holder step.
void StraightConductorController::batteryevent(const std::any& arg) {
    batteryeventt = true;
    if (BatteryStep(kit::ArgText(arg)) != HolderStep::None) SetButtonOn(TapButton(), true);
}

// Ignores the compass below 1 volt. Unknown texts return before the stop, so they cannot cancel a
// pending step.
void StraightConductorController::Compassevent(const std::any& arg) {
    if (Volts() < 1) return;
    const std::string t = kit::ArgText(arg);
    if (t != "on" && t != "off") return;
    // Only the compass's own pending step gives way to the new one.
    if (compassRoutine_.IsRunning()) StopCoroutine(compassRoutine_);
    compassRoutine_ = StartCoroutine(t == "on" ? CompassOnLater() : CompassDialOffLater());
}

// compassonboard changes only after the wait, so until then CompassNeedleStep still treats the
// compass as off the board.
engine::Routine StraightConductorController::CompassOnLater() {
    co_await engine::WaitForSeconds(compassOnSeconds);
    compassonboard = true;
}

// Hides the dial without touching compassonboard. While that flag is true, Update shows the dial
// again on the next frame.
engine::Routine StraightConductorController::CompassDialOffLater() {
    co_await engine::WaitForSeconds(1);
    kit::Show(Ui_Compass.get(), false);
}

bool StraightConductorController::AllGates() const {
    return controllereventt && buttoneventt && batteryeventt && HandTapeventt && Resistancetapeventt &&
           Resistancemoveeventt;
}

void StraightConductorController::FixedUpdate() {
    if (end || !AllGates()) return;
    // Set before the coroutine starts. The gates stay true during the 8-second wait, so without it
    // each physics step would start another conclusion.
    end = true;
    StartCoroutine(ConclusionLater());
}

engine::Routine StraightConductorController::ConclusionLater() {
    co_await engine::WaitForSeconds(8);
    ConclutionMe();
}

// Heading, text and delay come from calls that derived benches can override, so they share this
// display step and its FirstClick mark.
void StraightConductorController::ConclutionMe() {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(ConclusionHeading(), ConclusionText(), ConclusionDelay());
        panel->FirstClick = true;
    }
}

// Does nothing while the inference panel is up. The coroutine is started on ExperimentObject, so
// it belongs to that object and not to this bench.
void StraightConductorController::reset() {
    auto* panel = InferencePanelSetText::instance.get();
    if (panel && panel->UP) return;
    if (auto* e = ExperimentObject::instance.get()) e->StartCoroutine(e->ShowResetInstruction());
}

// ---- the bench compass ----

void CompassInteractionScriptStraightConductor::Start() {
    EventManager::StartListening(
        "interact", [this](const std::any& a) { Interact(a); }, this);
}

// The "interact" event carries a name, and only the compass with that name reacts. A press during
// a running animation is dropped, which keeps toggleState in step with the clip.
void CompassInteractionScriptStraightConductor::Interact(const std::any& arg) {
    if (kit::ArgText(arg) != gameObject()->name || !Shown(CurrentButton()) || !AnimationDone(gameObject()))
        return;
    Toggle();
}

// toggleState says which way the next press goes: false plays animationTrigger and sends "on",
// true plays animationTrigger2 and sends "off". The controller's Compassevent receives that text
// and applies its delay.
void CompassInteractionScriptStraightConductor::Toggle() {
    if (!toggle) return;
    if (toggleState) {
        Play(gameObject(), animationTrigger2);
        EventManager::TriggerEvent("compass", std::string("off"));
    } else {
        Play(gameObject(), animationTrigger);
        EventManager::TriggerEvent("compass", std::string("on"));
    }
    toggleState = !toggleState;
}

namespace {
// Gives null when the parent is unset or has no SolenoidController; the callers below then do
// nothing.
SolenoidController* SolenoidOf(const engine::Ref<GameObject>& parent) {
    return parent ? parent->GetComponent<SolenoidController>() : nullptr;
}
}  // namespace

// Sets compassonboard at once, without the delay that the "compass" event goes through.
void CompassInteractionScriptStraightConductor::setcompassonBoard() {
    if (auto* s = SolenoidOf(parent)) {
        kit::Show(s->Ui_Compass.get(), true);
        s->compassonboard = true;
        s->rightmove = s->leftmove = false;
    }
}

// Once compassonboard is false, the controller's next CompassNeedleStep with voltage turns the
// needle to zero and sends the "off" that hides the dial.
void CompassInteractionScriptStraightConductor::setcompassoffBoard() {
    if (auto* s = SolenoidOf(parent)) s->rightmove = s->leftmove = s->compassonboard = false;
}

void CompassInteractionScriptStraightConductor::Moved(bool inside, bool right, bool left) {
    if (auto* s = SolenoidOf(parent)) {
        s->inside = inside;
        s->rightmove = right;
        s->leftmove = left;
    }
}

// Marks only the position; unlike Moved, it leaves rightmove and leftmove as they were.
void CompassInteractionScriptStraightConductor::insidesole() {
    if (auto* s = SolenoidOf(parent)) s->inside = true;
}

// ---- the hand's labels ----

void handlabel::Update() {
    // Labels wait for the hand's animation to finish and for showlab; with no UIManager they stay
    // hidden.
    bool shown = AnimationDone(gameObject()) && UIManager::instance && UIManager::instance->showlab;
    for (auto& l : labels) kit::Show(l.get(), shown);
}

// ---- guided steps ----

void StraigtIntruction::Update() {
    int step = count;
    // A nonzero TurnsStep() puts one extra step into the sequence. If it is 4, count 4 goes to
    // TurnsStepFrame, counts 5 and 6 run cases 4 and 5 below, and counts up to 3 are unchanged.
    // Zero means no extra step.
    if (const int turns = TurnsStep()) {
        if (step == turns) {
            TurnsStepFrame();
            return;
        }
        if (step > turns) --step;  // the steps after the turns are the straight conductor's
    }
    switch (step) {
        case 1:
            ArrowsStep(showarrow.get(), Experimentinstruction.get(), CompassMove_.get(), &oneee);
            break;
        case 2:
            Later(3, &oncemore, [this] { case2(); });
            break;
        case 3:
            kit::Show(batteries.get(), false);
            Later(3, &oncemore1, [this] {
                // On a bench with a turns step, the hint after the battery is the one for the
                // turns, so case3 with its rheostat hint is not run from here.
                if (TurnsStep())
                    TurnsHint();
                else
                    case3();
            });
            break;
        case 4:
            kit::Show(kit::Child(Resistanceslider.get(), 2), false);
            TapStep(Tap.get(), Observation.get(), &oncet);
            break;
        case 5:
            kit::Show(Tap.get(), false);
            // Two timers run side by side in this step, each with its own flag: magic is due at 3
            // and the end of the tour at 5, so magic comes first.
            Later(3, &oncemore2, [this] { magic(); });
            Later(5, &once, [this] { end(); });
            break;
        default:
            break;
    }
}

void StraigtIntruction::case2() { ShowBatteryHint(this, batteries.get(), CompassMove_.get()); }
void StraigtIntruction::case3() { ShowRheostatHint(Resistanceslider.get()); }
void StraigtIntruction::end() { EndTour(); }

}  // namespace Magnetic
