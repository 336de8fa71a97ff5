/*
 * Runs the bench on which a current-carrying rod swings in a magnet's field, and the guided tour
 * of that bench. Bus events change the bench's state (battery, key, magnet size and poles), and
 * Update turns that state into flow speed, meter reading and rod angle each frame. The rod and the
 * reading wait for keyclosed, which SwitchToNext sets two seconds after the key event "closed". In
 * the tour, count selects the step whose hints are shown, and the bench's handlers report finished
 * actions through CountOnce. Outside it, the conclusion follows once seven kinds of action have
 * been seen.
 */
#include "experiments/physics/magnetic/CurrentCarryingRod.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Controls.h"

namespace Magnetic {

using engine::GameObject;

// Example: 9 volts at s = 0.5 with the big magnet and reversed poles gives 2 + 6 = 8, less 0.8 for
// the band, plus 5, so 12.2, returned as -12.2. An empty result tells Swing to keep its last
// target.
std::optional<float> RodSwing(int volts, float s, bool bigMagnet, bool reversed) {
    if (volts != 3 && volts != 6 && volts != 9 && volts != 12) return std::nullopt;
    // Written as a negated range test so that NaN is refused too.
    if (!(s >= 0 && s <= 1)) return std::nullopt;
    // 4, 6, 8 and 10 degrees with the rheostat's contact at its end, 0.4 less in each further band.
    float angle = 2 + volts * 2 / 3.f;
    // The upper two bands include their lower edge and the lower two do not: 0.6 takes off 1.2,
    // but 0.4 takes off only 0.4.
    if (s >= 0.8f)
        angle -= 1.6f;
    else if (s >= 0.6f)
        angle -= 1.2f;
    else if (s > 0.4f)
        angle -= 0.8f;
    else if (s > 0.2f)
        angle -= 0.4f;
    // Added after the rheostat's share, so the magnet's part does not shrink with the current; the
    // sign comes last and turns the whole angle.
    if (bigMagnet) angle += 5;
    return reversed ? -angle : angle;
}

namespace {
void SetButtonOn(GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}
void Collider(GameObject* go, bool on) { kit::SetCapsuleOrFirstChild(go, on); }
}  // namespace

GameObject* CurrentCarryingController::RemoveBatteryButton() { return UiPath({3, 8}); }
GameObject* CurrentCarryingController::ReverseMagnetButton() { return UiPath({3, 14}); }
GameObject* CurrentCarryingController::MagnetSizeGroup() { return UiPath({17}); }

void CurrentCarryingController::Awake() {
    Lab::Thin<CurrentCarryingController, CircuitBench, "CurrentCarryingController">::Awake();
    FindDials();
    // These handlers hold a bare pointer to the bench, so none of them may be called once it is
    // destroyed.
    EventManager::StartListening(
        "button", [this](const std::any& a) { buttonevent(a); }, this);
    EventManager::StartListening(
        "battery", [this](const std::any& a) { batteryevent(a); }, this);
    EventManager::StartListening(
        "controller", [this](const std::any& a) { Keyevent(a); }, this);
    EventManager::StartListening(
        "Resistancetap", [this](const std::any& a) { Resistancetapevent(a); }, this);
    EventManager::StartListening(
        "Resistancemove", [this](const std::any& a) { Resistancemoveevent(a); }, this);
    EventManager::StartListening(
        "removebattery", [this](const std::any& a) { RemoveBatteryevent(a); }, this);
    EventManager::StartListening(
        "MagnetSize", [this](const std::any& a) { MagSizeevent(a); }, this);
    EventManager::StartListening(
        "reversemagnet", [this](const std::any& a) { ReverseMagnetevent(a); }, this);
}

void CurrentCarryingController::Start() {
    kit::Show(currentonrod.get(), false);
    kit::Show(Ui_Compass.get(), false);  // a field bench's compass dial: this bench has no compass
    if (auto* panel = InferencePanelSetText::instance.get()) panel->FirstClick = false;
    SeCurrentFlowtoLeft(rightside);
}

void CurrentCarryingController::ShowMarker(bool shown) {
    kit::Show(currentonrod.get(), shown);
    SetDrawn(currentonrod.get(), shown);
}

// Without a holder the last voltage stays in force.
void CurrentCarryingController::GetVoltage() {
    if (auto* holder = GetComponent<SetCurrentVoltage>()) CurrentVoltagevalue = holder->currentVoltageValue;
}

// The order matters: the voltage is fetched halfway and the reading is computed last, so the lines
// before GetVoltage work with the previous frame's voltage, and the needle and the lamp show the
// previous frame's reading.
void CurrentCarryingController::Update() {
    if (UI_AmmeterNeedleImage && Ammeterneedle)
        UI_AmmeterNeedleImage->transform()->SetEulerAngles(
            {0, 180, Ammeterneedle->transform()->localEulerAngles().z});
    if (auto* m = kit::FirstMaterial(Led.get())) m->SetFloat("_Intencity", ammetervalue);
    if (CurrentVoltagevalue == 0) SetButtonOn(RemoveBatteryButton(), false);
    // Scales the slider to a fraction from 0 to 1, whatever its range: a slider from -2 to 2
    // standing at 1 gives 0.75. The range test prevents a division by zero, and while the panel is
    // hidden the last fraction is kept.
    if (GameObject* inner = UiPath({14, 0}); Shown(inner))
        if (auto* s = SliderAt(inner, {0}); s && s->maxValue > s->minValue)
            currentresistancevalue = (s->value() - s->minValue) / (s->maxValue - s->minValue);
    for (auto& w : WiresMat) SetWireFloat(w.get(), "_Speed", FlowSpeed(currentresistancevalue));
    // With the key closed but no voltage, the marker and the flow are hidden again on each frame.
    if (keyclosed && CurrentVoltagevalue < 1) {
        kit::Show(currentonrod.get(), false);
        SetFlow(allwires, false);
    }
    GetVoltage();
    if (!keyclosed) return;
    Swing();
    if (Ammeterneedle && ammetervalue >= 0)
        Ammeterneedle->transform()->SetLocalEulerAngles({0, 0, AmmeterAngle(ammetervalue)});
    Ledon* key = LedOnScrptGameOb ? LedOnScrptGameOb->GetComponent<Ledon>() : nullptr;
    GameObject* rheostat = RheostatGroup();
    // The reading is looked up with the slider's own value, not the fraction used for the swing; a
    // missing slider counts as 0.
    float slider = 0;
    if (auto* s = SliderAt(rheostat, {0, 0})) slider = s->value();
    float amperes = 0;
    // Any voltage but 0, 3, 6, 9 and 12 keeps the last reading.
    if (!CurrentFor(CurrentVoltagevalue, Shown(rheostat), slider, &amperes)) return;
    if (key) CurrentVoltagevalue == 0 ? key->ledoff() : key->ledonn();
    ammetervalue = amperes;
}

// Below 1 volt the target stays 0 and the rod turns back to rest, whatever the poles. Otherwise
// the angle comes from RodSwing, and addmax remembers it for frames where the table has no answer.
void CurrentCarryingController::Swing() {
    float target = 0;
    if (CurrentVoltagevalue >= 1) {
        // With neither pole order set there is no direction to swing in, so the rod is left as it
        // is.
        if (!N_S && !S_N) return;
        GameObject* remove = RemoveBatteryButton();
        SetButtonOn(remove, true);
        // Before any battery element has been named there is none to name: the listener ignores it.
        std::string name = currentbattery ? currentbattery->name : std::string();
        // The name is captured by value, so the button is bound anew each frame to follow a change
        // of battery.
        RebindButton(remove, {}, [name] { EventManager::TriggerEvent("removebattery", name); });
        bool big = false;
        for (auto& m : magnets)
            if (m && m->activeSelf() && m->name == "Magnet_L") big = true;
        // At a voltage or fraction the tables do not cover, the rod keeps its last target (the big
        // magnet's 5 degrees are not added again each frame).
        if (auto swing = RodSwing(CurrentVoltagevalue, currentresistancevalue, big, S_N)) addmax = *swing;
        target = addmax;
    }
    if (!rodtoMove) return;
    // Each frame replaces the running turn with a new one-second turn from where the rod now is,
    // so it closes in gradually and a changed target takes effect at once. Without the kill, turns
    // would pile up on the same transform.
    engine::DOKill(rodtoMove->transform());
    engine::DORotate(rodtoMove->transform(), {0, 0, target}, 1);
}

void CurrentCarryingController::batteryevent(const std::any& arg) {
    batteryeventt = true;
    const std::string n = kit::ArgText(arg);
    // A name that matches no entry keeps the previous battery, yet is still passed to BatteryStep.
    for (auto& b : batterys)
        if (b && b->name == n) currentbattery = b;
    BatteryStep(n);
}

void CurrentCarryingController::RemoveBatteryevent(const std::any&) {
    RemoveBatteryeventt = true;
    SetButtonOn(RemoveBatteryButton(), false);
    // Entry 0 is the holder and entries 1 to 4 are the elements, hence the minimum of five.
    // Afterwards the holder and element 1 have their colliders on, and elements 2 to 4 have theirs
    // off.
    if (batterys.size() >= 5) {
        GameObject* holder = batterys[0].get();
        if (auto* v = holder ? holder->GetComponent<SetBatteryVolt>() : nullptr) v->setvolt0();
        Play(holder, "Play");
        Collider(holder, true);
        for (int i = 1; i <= 4; ++i) {
            Play(batterys[i].get(), "Default");
            Collider(batterys[i].get(), i == 1);
        }
    }
    CountOnce(&doonceremovebat);
}

// Both known texts start a two-second wait; any other text only marks the key as used.
void CurrentCarryingController::Keyevent(const std::any& arg) {
    Keyeventt = true;
    const std::string t = kit::ArgText(arg);
    if (t == "WireActive") {
        SetDrawn(disablwwire.get(), false);
        kit::Show(kit::Child(disablwwire.get(), 0), false);
        for (auto& w : WiresMat) SetDrawn(w.get(), true);
        StartCoroutine(DisableWireLater());
    } else if (t == "closed") {
        StartCoroutine(SwitchToNext());
    }
}

engine::Routine CurrentCarryingController::DisableWireLater() {
    co_await engine::WaitForSeconds(2);
    disablewire();
}

engine::Routine CurrentCarryingController::SwitchToNext() {
    co_await engine::WaitForSeconds(2);
    // Opens the gate in Update: from here on the rod, the needle and the lamp follow the voltage.
    keyclosed = true;
    if (auto* key = LedOnScrptGameOb ? LedOnScrptGameOb->GetComponent<Ledon>() : nullptr) key->ledonn();
    SetFlow(WiresMat, true);
    for (auto& w : WiresMat) SetDrawn(w.get(), true);
    SetFlow(allwires, true);
    kit::Show(HandRule.get(), true);
    Play(HandRule.get(), "Take 001");
    ShowMarker(true);
}

void CurrentCarryingController::HandPose(engine::Vector3 euler, const char* state) {
    if (!HandRule) return;
    Play(HandRule.get(), "Default");
    HandRule->transform()->localPosition = {-1.838f, -0.092f, 1.171f};
    HandRule->transform()->SetLocalEulerAngles(euler);
    // The negative x scale mirrors the hand model.
    HandRule->transform()->localScale = {-1.2f, 1.2f, 1.2f};
    Play(HandRule.get(), state);
}

// After a click exactly one of N_S and S_N is true. Starting with reversebutton false, the first
// click sets S_N, which turns the magnet half round and makes the swing negative; the second sets
// N_S and undoes both.
void CurrentCarryingController::ReverseMagnetevent(const std::any&) {
    const bool was = reversebutton;
    reversebutton = !reversebutton;
    N_S = was;
    S_N = !was;
    if (was) {
        HandPose({-85.315f, -333.118f, -213.87f}, "Take 001");
        if (magnetGameOB) magnetGameOB->transform()->SetLocalEulerAngles({0, 0, 0});
    } else {
        HandPose({84.949f, -402.381f, -32.286f}, "Take 001 0");
        if (magnetGameOB) magnetGameOB->transform()->SetLocalEulerAngles({180, 0, 0});
    }
    CountOnce(&dooncereverse);
}

void CurrentCarryingController::MagSizeevent(const std::any& arg) {
    MagSizeeventt = true;
    const std::string t = kit::ArgText(arg);
    // No size is stored: Swing finds it by looking for an active magnet named "Magnet_L". An
    // unknown text leaves both magnets alone but still counts for the tour.
    if (magnets.size() >= 2 && (t == "up" || t == "down")) {
        kit::Show(magnets[0].get(), t == "down");
        kit::Show(magnets[1].get(), t == "up");
    }
    CountOnce(&dooncenoofturn);
}

void CurrentCarryingController::Resistancemoveevent(const std::any&) {
    Resistancemoveeventt = true;
    kit::Show(UI_AmmeterImage.get(), true);
    // The slider's value is used directly as the local x position, so its range has to match the
    // contact's travel. This rod is a separate object from rodtoMove, the one that swings.
    if (Shown(rod.get()))
        if (auto* s = SliderAt(RheostatGroup(), {0, 0})) rod->transform()->localPosition.x = s->value();
}

void CurrentCarryingController::Resistancetapevent(const std::any&) {
    Resistancetapeventt = true;
    kit::Show(UI_AmmeterImage.get(), false);
    CountOnce(&doonceresistance);
}

// Each control passes its own flag, so repeating an action cannot push the tour past a step.
// Outside the tour the flag is left unset, and earlier use does not spend it.
void CurrentCarryingController::CountOnce(bool* once) {
    if (!TourOn() || *once) return;
    countinstraught();
    *once = true;
}

void CurrentCarryingController::buttonevent(const std::any&) {
    // Leaving before the flag is set means that a press during the tour does not count toward the
    // conclusion in FixedUpdate.
    if (TourOn()) return;
    buttoneventt = true;
    for (GameObject* c :
         {CurrentButton(), RemoveBatteryButton(), RheostatGroup(), MagnetSizeGroup(), ReverseMagnetButton()})
        kit::Show(c, true);
    RebindButton(ReverseMagnetButton(), {},
                 [] { EventManager::TriggerEvent("reversemagnet", std::string()); });
}

void CurrentCarryingController::FixedUpdate() {
    // Reversing the magnet is not among the required actions.
    if (end || !(buttoneventt && batteryeventt && Keyeventt && Resistancetapeventt && Resistancemoveeventt &&
                 RemoveBatteryeventt && MagSizeeventt))
        return;
    // Set before the coroutine starts; otherwise every fixed step during the eight-second wait
    // would start another.
    end = true;
    StartCoroutine(ConclusionLater());
}

engine::Routine CurrentCarryingController::ConclusionLater() {
    co_await engine::WaitForSeconds(8);
    ConclutionMe();
}

void CurrentCarryingController::ConclutionMe() {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(kCurrentCarryingRod, kCurrentCarryingRodConclusion, 2);
        panel->FirstClick = true;
    }
}

void CurrentCarryingController::reset() {
    auto* panel = InferencePanelSetText::instance.get();
    // While the panel is up, the reset request is ignored.
    if (panel && panel->UP) return;
    if (auto* e = ExperimentObject::instance.get()) e->StartCoroutine(e->ShowResetInstruction());
}

// ---- guided steps ----

void currentcarryinstruction::Update() {
    // The current step runs again each frame, so showing and hiding must bear repetition, while
    // button bindings are guarded by flags of their own.
    switch (count) {
        case 1:
            // The arrows done: the bubble and the arrow hint go (this bench has no compass).
            ArrowsStep(showarrow.get(), Experimentinstruction.get(), nullptr, &oneee);
            Later(2, &oncemore, [this] { case1(); });
            break;
        case 2:
            kit::Show(batteries.get(), false);
            Later(2, &oncemore1, [this] { case2(); });
            break;
        case 3:
            kit::Show(kit::Child(Nofturns.get(), 2), false);
            // Step 3 leads to case4, the rheostat's hint, once the magnet size hint is gone.
            Later(2, &oncemore2, [this] { case4(); });
            break;
        case 4:
            kit::Show(kit::Child(Resistanceslider.get(), 2), false);
            kit::Show(reversemagnet.get(), true);
            kit::Show(kit::Child(reversemagnet.get(), 2), true);
            // Binds the bench's button and the one in the bubble to the same event, so either
            // completes the step.
            if (!reverse) {
                reverse = true;
                auto send = [] { EventManager::TriggerEvent("reversemagnet", std::string()); };
                RebindButton(CurrentCarryingController::ReverseMagnetButton(), {}, send);
                RebindButton(reversemagnet.get(), {2, 2, 1}, send);
            }
            break;
        case 5:
            kit::Show(kit::Child(reversemagnet.get(), 2), false);
            kit::Show(removebattery.get(), true);
            kit::Show(kit::Child(removebattery.get(), 1), true);
            if (!memaryyo) {
                memaryyo = true;
                RebindButton(removebattery.get(), {1, 2, 1}, [] {
                    auto* bench = CurrentCarryingController::instance.get();
                    // The battery is looked up at the moment of the press, not when the button is
                    // bound; with no bench or battery the name is empty, which RemoveBatteryevent
                    // accepts because it ignores its argument.
                    std::string name = bench && bench->currentbattery ? bench->currentbattery->name : "";
                    EventManager::TriggerEvent("removebattery", name);
                });
            }
            break;
        case 6:
            kit::Show(kit::Child(removebattery.get(), 1), false);
            Later(5, &once, [this] { end(); });
            break;
        default:
            break;
    }
}

void currentcarryinstruction::case1() { ShowBatteryHint(this, batteries.get(), nullptr); }

void currentcarryinstruction::case2() {
    kit::Show(Nofturns.get(), true);
    kit::Show(kit::Child(Nofturns.get(), 2), true);
    // The size toggle may never have been shown (the tour shows no bench controls), so it is found by
    // its place rather than by the instance it sets when it first shows.
    RebindButton(Nofturns.get(), {2, 2, 1}, [] {
        GameObject* group = CurrentCarryingController::MagnetSizeGroup();
        if (auto* size = group ? group->GetComponentInChildren<SliderNo4Magnet>(true) : nullptr)
            size->Magsizetoogle();
    });
}

void currentcarryinstruction::case4() { ShowRheostatHint(Resistanceslider.get()); }

}  // namespace Magnetic
