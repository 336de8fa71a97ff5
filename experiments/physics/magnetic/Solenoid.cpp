/*
 * Builds the solenoid and toroid benches on top of the circular coil's controller, and drives the
 * solenoid's guided steps. A press on the magnet button travels over the event bus to
 * CreateMagnaticevent, which lets the virtual MagnetPress do the work and then moves the tour's
 * count on, once. The toroid reuses that path and swaps the event, the button, the press and the
 * compass target through overrides. The guided steps read count in each frame and use flags so
 * that timers and bindings are not repeated.
 */
#include "experiments/physics/magnetic/Solenoid.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Compass.h"
#include "experiments/physics/magnetic/Controls.h"

namespace Magnetic {

using engine::GameObject;

void SolenoidController::Awake() {
    Lab::Thin<SolenoidController, CircularLoopController, "SolenoidController">::Awake();
    // The event name comes from a virtual call, so a toroid that reaches this Awake through its
    // own listens for "Metalic_Ring_Button" instead.
    EventManager::StartListening(
        MagnetEvent(), [this](const std::any& a) { CreateMagnaticevent(a); }, this);
}

GameObject* SolenoidController::MagnetButton() const { return UiPath({3, 6}); }

// Names the straight conductor's Start directly, so a Start in the circular coil's class would not
// run. The arrows stay hidden until Update sees keyclosed and at least 1 volt.
void SolenoidController::Start() {
    StraightConductorController::Start();
    for (auto& arrow : M_F_Arrow) kit::Show(arrow.get(), false);
}

// CurrentStep in the straight conductor lights and darkens the key through this. A null result is
// allowed there.
Ledon* SolenoidController::KeyLedon() const {
    return LedOnScrptGameOb ? LedOnScrptGameOb->GetComponent<Ledon>() : nullptr;
}

void SolenoidController::Update() {
    CircularLoopController::Update();
    if (!keyclosed) return;
    const bool on = Volts() >= 1;
    if (!on) SetFlow(allwires, false);
    for (auto& arrow : M_F_Arrow) {
        kit::Show(arrow.get(), on);
        if (on) SetDrawn(arrow.get(), true);
    }
    // Only the arrow at index 1 gets a strength, hence the size check. With a at 1 and
    // ammetervalue at 2, ArrowStrength gives (1 + 1) + (2 + 2) = 6.
    if (on && ArrowsHaveStrength() && M_F_Arrow.size() > 1)
        if (auto* m = kit::FirstMaterial(M_F_Arrow[1].get()))
            m->SetFloat("_Float3", ArrowStrength(a, ammetervalue));
}

// The gate is set before the text is looked at, so even a text that is then dropped satisfies
// controllereventt in AllGates.
void SolenoidController::controllerevent(const std::any& arg) {
    const std::string t = kit::ArgText(arg);
    controllereventt = true;
    // The coil's bench says "WireShow" for its wire; the rest is the coil's.
    if (t == "WireActive")
        CircularLoopController::controllerevent(std::string("WireShow"));
    else if (t == "closed")
        CircularLoopController::controllerevent(t);
}

void SolenoidController::buttonevent(const std::any& a) {
    if (TourOn()) return;
    CircularLoopController::buttonevent(a);
    // Must follow the base call: the straight conductor's buttonevent shows TapButton(), which
    // would undo an earlier hide.
    kit::Show(TapButton(), false);  // the solenoid has no filings to tap
    if (GameObject* b = MagnetButton()) {
        b->SetActive(true);
        if (auto* button = b->GetComponent<engine::Button>()) {
            // This handler can run more than once. Without clearing, one press would send the
            // event once per earlier run.
            button->onClick.RemoveAllListeners();
            std::string event = MagnetEvent(), argument = MagnetArgument();
            button->onClick.AddListener([event, argument] { EventManager::TriggerEvent(event, argument); });
        }
    }
}

// MagnetPress comes first in the test because it also moves the magnet. Behind TourOn() it would
// not be called outside the tour.
void SolenoidController::CreateMagnaticevent(const std::any&) {
    if (!MagnetPress() || !TourOn() || dooncecreatemagnetic) return;
    dooncecreatemagnetic = true;
    CountIn();
}

// The cylinder alternates between its two clips, and click flips only when a clip really starts. A
// press during a running clip moves nothing but still returns true, so it can count in the tour.
bool SolenoidController::MagnetPress() {
    CreateMagnaticeventt = true;
    if (AnimationDone(Metallic_Cylinder.get())) {
        Play(Metallic_Cylinder.get(), click ? "reset" : "metallic_cylinder");
        click = !click;
    }
    return true;
}

// ---- the toroid ----

void ToroidController::Awake() {
    Lab::Thin<ToroidController, SolenoidController, "ToroidController">::Awake();
    // Comes after the base Awake because the straight conductor's sets the maximum to 8, and the
    // toroid's tour uses station 14.
    if (auto* s = SliderAt(CompassSlider(), {})) s->maxValue = 14;
}

void ToroidController::Start() {
    SolenoidController::Start();
    SeCurrentFlowtoLeft(rightside);
}

GameObject* ToroidController::MagnetButton() const { return UiPath({3, 7}); }

// Returns true only for the tour's press that still has to be counted. CreateMagnaticevent then
// sets dooncecreatemagnetic, which closes that branch for later presses.
bool ToroidController::MagnetPress() {
    auto* probe = GetComponent<CompassMovementScript>();
    // The ring goes in and out only while the compass is off the board.
    if (probe && probe->iv == 0) {
        CreateMagnaticeventt = true;
        // These lines read click before it flips: with click false the ring is shown,
        // disablemetalicring is hidden and metalicringIN becomes true.
        kit::Show(disablemetalicring.get(), click);
        kit::Show(Metalic_Ring.get(), !click);
        metalicringIN = !click;
        click = !click;
    }
    if (TourOn() && !dooncecreatemagnetic && probe) {
        // The tour's ring step brings the compass back off the board and shows the ring.
        probe->compassmove(1);
        probe->iv = 0;
        kit::Show(disablemetalicring.get(), false);
        kit::Show(Metalic_Ring.get(), true);
        return true;
    }
    return false;
}

// Without a probe, or while amin is unset, the answer is 0 and CompassNeedleStep turns the needle
// to its zero angle.
float ToroidController::CompassTarget(float a0, float m) const {
    auto* probe = GetComponent<CompassMovementScript>();
    if (!probe || !probe->amin) return 0;
    return CircularLoopController::CompassTarget(a0, m);
}

// Polled by FixedUpdate through the virtual call. HandTapeventt is left out because this bench
// hides the tap button; the magnet and No_Coileventt take its place.
bool SolenoidController::AllGates() const {
    return buttoneventt && controllereventt && batteryeventt && Resistancetapeventt && Resistancemoveeventt &&
           CreateMagnaticeventt && No_Coileventt;
}

// ---- guided steps ----

void SolenoidInstruction::Update() {
    switch (count) {
        case 1:
            ArrowsStep(showarrow.get(), Experimentinstruction.get(), CompassMove_.get(), &oneee,
                       compassStation);
            break;
        case 2:
            Later(3, &oncemore, [this] { ShowBatteryHint(this, batteries.get(), CompassMove_.get()); });
            break;
        case 3:
            kit::Show(batteries.get(), false);
            Later(3, &oncemore1, [this] {
                kit::Show(Nofturns.get(), true);
                kit::Show(kit::Child(Nofturns.get(), 4), true);
                // The slider is looked up inside the lambda, so it is found when the button is
                // pressed and not when the hint appears.
                RebindButton(Nofturns.get(), {4, 2, 1}, [] {
                    if (GameObject* s = UiPath({15, 0, 0}))
                        if (auto* snap = s->GetComponent<SliderSnapScript>()) snap->prees();
                });
            });
            break;
        case 4:
            kit::Show(kit::Child(Nofturns.get(), 4), false);
            Later(2, &oncemore2, [this] { ShowRheostatHint(Resistanceslider.get()); });
            break;
        case 5:
            kit::Show(kit::Child(Resistanceslider.get(), 2), false);
            kit::Show(createelectromagnet.get(), true);
            // Update passes here in each frame while count is 5; the flag keeps the button from
            // being bound again each time.
            if (!oncemore4) {
                oncemore4 = true;
                std::string event = magnetEvent, argument = magnetArgument;
                RebindButton(createelectromagnet.get(), {1, 2, 1},
                             [event, argument] { EventManager::TriggerEvent(event, argument); });
            }
            kit::Show(kit::Child(createelectromagnet.get(), 1), true);
            break;
        case 6:
            kit::Show(kit::Child(createelectromagnet.get(), 1), false);
            Later(5, &once, [this] { EndTour(); });
            break;
        default:
            break;
    }
}

}  // namespace Magnetic
