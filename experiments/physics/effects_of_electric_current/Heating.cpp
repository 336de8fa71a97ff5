/*
 * Runs the heating bench as a small state machine that Update advances each frame. Taps, the
 * supply switch and the key only record what was asked; Update then carries the bulbs, sets the
 * glow, turns the needle and counts down to the conclusion. A bulb's name passes from moving_ to
 * CurrentLight on arrival, and to leaving_ when another bulb displaces it. OnEnable puts all of
 * this back to the start, so progress towards the conclusion does not outlast a disable and
 * enable.
 */
#include "experiments/physics/effects_of_electric_current/Heating.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/effects_of_electric_current/Circuits.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

namespace effects_of_electric_current {

namespace {
constexpr char kHeatingText[] =
    "For producing a given intensity of light, LED bulbs consume less electricity as compared to incandescent "
    "bulbs (tungsten bulb), fluorescent tubes, or CFL tubes. Thus, LED bulbs are much more electricity efficient "
    "and hence preferred in general.";
// The largest glow in the readings, so dividing by it gives a share from 0 to 1: the CFL at 9 V
// gives 10 / 20 = 0.5, the tungsten bulb at 12 V gives 8 / 20 = 0.4.
constexpr float kFullGlow = 20;
}  // namespace

// Names must match exactly, case included. For example, "Tungsten" at 12 gives glow 8, light 5 and
// meter -282.
std::optional<BulbReading> HeatingReading(const std::string& bulb, int volts) {
    if (volts != 9 && volts != 12) return std::nullopt;
    const bool high = volts == 12;
    if (bulb == "CFL") return BulbReading{high ? 20.f : 10.f, high ? 6.f : 4.f, high ? -167.f : -85.f};
    if (bulb == "LED") return BulbReading{high ? 20.f : 10.f, high ? 7.f : 5.f, high ? -138.f : -58.f};
    if (bulb == "Tungsten") return BulbReading{high ? 8.f : 5.f, high ? 5.f : 3.f, high ? -282.f : -138.f};
    return std::nullopt;
}

engine::GameObject* HeatingEffectsonVariousItemsController::Bench() const { return BenchOf(this); }

// Returns a reference so callers can both read and set the flag. An unknown name gets a shared
// scratch flag, cleared on each call, so a write to it never lasts and it reads as unlit.
bool& HeatingEffectsonVariousItemsController::LitFlag(const std::string& bulb) {
    static bool none;
    none = false;
    return bulb == "CFL" ? CFLon : bulb == "LED" ? LEDon : bulb == "Tungsten" ? Tungstenon : none;
}

void HeatingEffectsonVariousItemsController::OnEnable() {
    CurrentVoltage = 9;
    CurrentLight.clear();
    CFLon = LEDon = Tungstenon = false;
    togglebool = true;
    keyon = false;
    CFLBool = LEDBool = TungstenBool = TwoVoltBool = SixVoltBool = keyOnBool = end = false;
    moving_.clear();
    leaving_.clear();
    needle_ = 0;
    since_ = -1;
    kit::Show(panel, true);
    kit::Show(toggle, true);
    Caption();
}

void HeatingEffectsonVariousItemsController::OnDisable() {
    kit::Show(panel, false);
    CancelInvoke();
}

void HeatingEffectsonVariousItemsController::Caption() {
    if (!textChange) return;
    kit::SetText(kit::FindTextComponent(textChange.get()),
                 CurrentVoltage == 12 ? "Voltage Supply\n<High>" : "Voltage Supply\n<Low>");
}

void HeatingEffectsonVariousItemsController::voltageSliderm() {
    if (togglebool)
        twelveVoltage();
    else
        nineVoltage();
}

void HeatingEffectsonVariousItemsController::nineVoltage() { Supply(9); }

void HeatingEffectsonVariousItemsController::twelveVoltage() { Supply(12); }

// The 9 V set by OnEnable does not count as a supply used, since the flags are set only here: from
// the start it takes one press to 12 V and another back to 9 V to set both.
void HeatingEffectsonVariousItemsController::Supply(int volts) {
    togglebool = volts == 9;  // the next press gives the other supply
    (volts == 9 ? TwoVoltBool : SixVoltBool) = true;
    CurrentVoltage = volts;
    engine::Log::Info(std::to_string(volts));
    Caption();
}

void HeatingEffectsonVariousItemsController::KeyClosed() {
    keyon = true;
    keyOnBool = true;
}

// Does nothing for a bulb already in the holder or on its way, so a second call for the same tap
// cannot restart the move. The bulb counts as used from this moment, even if another displaces it
// before it arrives.
void HeatingEffectsonVariousItemsController::Fit(const std::string& bulb) {
    engine::GameObject* bench = Bench();
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, bulb) : nullptr;
    if (!go || Fitting(bulb)) return;
    if (bulb == "CFL") CFLBool = true;
    if (bulb == "LED") LEDBool = true;
    if (bulb == "Tungsten") TungstenBool = true;
    engine::Log::Info("Going default");
    // The bulb in the holder (or on its way there) goes back to the tray, unlit.
    for (const std::string* out : {&CurrentLight, &moving_}) {
        if (out->empty()) continue;
        LitFlag(*out) = false;
        if (engine::GameObject* back = kit::BelowIfAny(bench, *out)) {
            // One on its way back already is put on its place at once.
            if (!leaving_.empty())
                if (engine::GameObject* was = kit::BelowIfAny(bench, leaving_))
                    if (engine::GameObject* home = kit::BelowIfAny(bench, leaving_ + "Home"))
                        was->transform()->localPosition = home->transform()->localPosition;
            leaving_ = *out;
            left_ = 0;
            // Taken from where the bulb is now, so one displaced halfway turns back from mid-air
            // instead of jumping to the holder first.
            leftFrom_ = back->transform()->localPosition;
        }
    }
    CurrentLight.clear();
    moving_ = bulb;
    moved_ = 0;
    // Read after the loop, because the chosen bulb may be the one just put on its home place
    // there; read earlier, the move would start from its old spot.
    from_ = go->transform()->localPosition;
}

void HeatingEffectsonVariousItemsController::Update() {
    engine::GameObject* bench = Bench();
    // Without a bench the moves, the needle and the countdown all stand still.
    if (!bench) return;
    const float dt = engine::Time::deltaTime;
    engine::GameObject* socket = kit::BelowIfAny(bench, holderName);
    // The bulbs' ways: into the holder, and back to the tray (each bulb's tray place is its home
    // marker "<name>Home" on the bench).
    if (!moving_.empty()) {
        engine::GameObject* go = kit::BelowIfAny(bench, moving_);
        moved_ += dt;
        const float t = std::min(1.f, moved_ / fitSeconds);
        if (go && socket) {
            // The socket's position is turned into the bulb's parent space because the move is
            // made in localPosition. With fitSeconds at 0.8, 0.4 seconds gives t = 0.5: halfway
            // across, at the full lift of 0.08.
            engine::Vector3 to = go->transform()->parent()->InverseTransformPoint(socket->transform()->position());
            engine::Vector3 p = engine::Vector3::Lerp(from_, to, t);
            p.y += 0.08f * std::sin(t * 3.14159265f);  // lifted over the bench on its way
            go->transform()->localPosition = p;
        }
        if (t >= 1) {
            CurrentLight = moving_;
            LitFlag(moving_) = true;
            moving_.clear();
        }
    }
    if (!leaving_.empty()) {
        engine::GameObject* go = kit::BelowIfAny(bench, leaving_);
        engine::GameObject* home = kit::BelowIfAny(bench, leaving_ + "Home");
        left_ += dt;
        const float t = std::min(1.f, left_ / fitSeconds);
        if (go && home) {
            engine::Vector3 p = engine::Vector3::Lerp(leftFrom_, home->transform()->localPosition, t);
            p.y += 0.08f * std::sin(t * 3.14159265f);
            go->transform()->localPosition = p;
        }
        if (t >= 1) leaving_.clear();
    }
    // The bulb in the holder glows and the meter turns while the key is closed; the others are dark.
    float target = 0;
    for (const std::string& name : bulbNames) {
        float glow = 0;
        if (keyon && name == CurrentLight && LitFlag(name))
            if (auto r = HeatingReading(name, CurrentVoltage)) {
                glow = r->glow / kFullGlow;
                target = r->meter;
            }
        Glow(kit::BelowIfAny(bench, name + "Glass"), glow);
    }
    const bool flowing = keyon && !CurrentLight.empty() && LitFlag(CurrentLight);
    kit::Show(kit::BelowIfAny(bench, arrowsName), flowing);
    // The cap at 1 stops a long frame from overshooting. At rate 3 a 0.02 second frame covers 0.06
    // of the gap, so from 0 towards -138 the needle first moves to -8.28.
    needle_ += (target - needle_) * std::min(1.f, needleRate * dt);
    if (engine::GameObject* needle = kit::BelowIfAny(bench, needleName))
        needle->transform()->SetLocalEulerAngles({0, 0, needle_});
    // The order of use does not matter. The end flag lets the countdown start once per enable;
    // since_ below 0 means it is not running.
    if (CFLBool && LEDBool && TungstenBool && TwoVoltBool && SixVoltBool && keyOnBool && !end) {
        end = true;
        since_ = 0;
    }
    if (since_ >= 0) {
        since_ += dt;
        if (since_ >= conclusionSeconds) {
            since_ = -1;
            ConclutionMe();
        }
    }
}

void HeatingEffectsonVariousItemsController::ConclutionMe() {
    // Shown in the tour too: the heating conclusion is the one the tour does not hold back.
    ShowInference("Heating Effects on Various Items", kHeatingText, 0);
    if (auto* seq = gameObject()->GetComponent<ExperimentObject>()) seq->showresetimages();
}

void InteractiveObjectBulb::OnMouseDown() {
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (c && !c->enabled()) return;
    // The controller sits on an ancestor, so the search climbs and stops at the first one found.
    // Fit runs first; in the tour BulbTapped asks for the LED again, and that call returns early.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* heat = t->gameObject()->GetComponent<HeatingEffectsonVariousItemsController>()) {
            heat->Fit(gameObject()->name);
            if (auto* seq = t->gameObject()->GetComponent<ExperimentObject>()) seq->BulbTapped(gameObject()->name);
            return;
        }
}

}  // namespace effects_of_electric_current
