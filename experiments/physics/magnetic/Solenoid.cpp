#include "experiments/physics/magnetic/Solenoid.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Controls.h"

namespace Magnetic {

using engine::GameObject;

namespace {
void RaiseCreateMagnet() { EventManager::TriggerEvent("CreateMag_Button", std::string("createMangnat")); }
GameObject* CreateMagnetButton() { return UiPath({3, 6}); }
}  // namespace

void SolenoidController::Awake() {
    Lab::Thin<SolenoidController, CircularLoopController, "SolenoidController">::Awake();
    EventManager::StartListening(
        "CreateMag_Button", [this](const std::any& a) { CreateMagnaticevent(a); }, this);
}

void SolenoidController::Start() {
    StraightConductorController::Start();
    for (auto& arrow : M_F_Arrow) kit::Show(arrow.get(), false);
}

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
    if (on && M_F_Arrow.size() > 1)
        if (auto* m = kit::FirstMaterial(M_F_Arrow[1].get()))
            m->SetFloat("_Float3", ArrowStrength(a, ammetervalue));
}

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
    kit::Show(TapButton(), false);  // the solenoid has no filings to tap
    if (GameObject* b = CreateMagnetButton()) {
        b->SetActive(true);
        if (auto* button = b->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(RaiseCreateMagnet);
        }
    }
}

void SolenoidController::CreateMagnaticevent(const std::any&) {
    CreateMagnaticeventt = true;
    if (AnimationDone(Metallic_Cylinder.get())) {
        Play(Metallic_Cylinder.get(), click ? "reset" : "metallic_cylinder");
        click = !click;
    }
    if (TourOn() && !dooncecreatemagnetic) {
        dooncecreatemagnetic = true;
        CountIn();
    }
}

bool SolenoidController::AllGates() const {
    return buttoneventt && controllereventt && batteryeventt && Resistancetapeventt && Resistancemoveeventt &&
           CreateMagnaticeventt && No_Coileventt;
}

// ---- guided steps ----

void SolenoidInstruction::Update() {
    switch (count) {
        case 1:
            ArrowsStep(showarrow.get(), Experimentinstruction.get(), CompassMove_.get(), &oneee);
            break;
        case 2:
            Later(3, &oncemore, [this] { ShowBatteryHint(this, batteries.get(), CompassMove_.get()); });
            break;
        case 3:
            kit::Show(batteries.get(), false);
            Later(3, &oncemore1, [this] {
                kit::Show(Nofturns.get(), true);
                kit::Show(kit::Child(Nofturns.get(), 4), true);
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
            if (!oncemore4) {
                oncemore4 = true;
                RebindButton(createelectromagnet.get(), {1, 2, 1}, RaiseCreateMagnet);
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
