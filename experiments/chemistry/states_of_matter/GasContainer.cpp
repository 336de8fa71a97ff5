/*
 * Runs a closed gas container whose pressure follows from its molecule count, temperature and
 * volume. PumpGas::Update casts a ray from the pointer and turns a press on a cap or the outlet
 * into a call on Experiment3, which adds or removes children of gasRoot, keeps moleculeCount in
 * step, then refreshes the pressure and the limit flag. The sliders write temperature or volume
 * and set the molecules' speed. During the tour, pumping and using the outlet raise flags in
 * steps, and the Tour coroutine waits on such flags to move from card to card.
 */
#include "experiments/chemistry/states_of_matter/GasContainer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace StatesOfMatter {

namespace {
constexpr int kGasReleaseLayer = 13;
}

// The ideal gas law, P = nRT/V, with R as 0.08206. Nine molecules at 298 K in 1000 mL give 298 *
// (90 * 0.08206) / 1000, about 2.20. The volume is the divisor, so it must not be zero.
float GasPressure(int molecules, float kelvin, float millilitres) {
    const float n = static_cast<float>(molecules * 10);
    return kelvin * (n * 0.08206f) / millilitres;
}

std::string PressureText(float atmospheres) { return engine::FormatFixed(atmospheres, 2) + "ATM"; }

// The subtraction is done in double and the fraction is dropped: 298 gives 24.85 and shows 24,
// while 270 gives -3.15 and shows -3, not -4.
std::string TemperatureText(float kelvin) {
    const int celsius = static_cast<int>(std::trunc(static_cast<double>(kelvin) - 273.15));
    return std::to_string(celsius) + " \u00b0 C   (" + std::to_string(static_cast<int>(kelvin)) + "K)";
}

// Dividing and multiplying by 540 cancel but for rounding, so the speed gains 0.008 per kelvin: at
// 298 K it is 288 * 0.008 + 0.4 = 2.704.
float SpeedAtTemperature(float kelvin) { return (kelvin - 10) / 540 * 540 * 0.008f + 0.4f; }
// Falls as the volume grows: 2 at 400 mL, 0.5 at 1000 mL, and zero at 1200 mL, beyond which it
// would turn negative.
float SpeedAtVolume(float millilitres) { return (millilitres - 400) / 600 * -600 * 0.0025f + 2; }

// ---- Experiment3 ----

void Experiment3::Start() {
    kit::SetText(temperatureText.get(), "24 \u00b0 C   (" + engine::ToString(temperature) + "K)");
    ShowPressure();
    StartTourIfOn();
}

// Works from the fields alone, so callers update moleculeCount, temperature or volume first.
void Experiment3::ShowPressure() {
    pressure = GasPressure(moleculeCount, temperature, volume);
    kit::SetText(pressureText.get(), PressureText(pressure));
}

// The limit is tested before the batch of five and not inside it, so a container holding 60 still
// takes five more and ends at 65. The pump animation and the tour flag follow even when the
// container is full and nothing was added.
void Experiment3::Pump(engine::GameObject* templ, const char* name, bool atOrigin, const char* trigger, int flag) {
    if (!gasLimitReached && templ && gasRoot) {
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* copy = engine::Instantiate(templ, gasRoot->transform(), false);
            copy->name = name;
            copy->SetActive(true);
            if (atOrigin) copy->transform()->localPosition = {};
            ++moleculeCount;
        }
        ShowPressure();
    } else if (!templ || !gasRoot) {
        kit::ReportMissing(std::string(templ ? "the container's gas (gasRoot)" : "the molecule to copy as ") +
                               (templ ? "" : name),
                           this);
    }
    CheckGasLimit();
    if (gasPumpAnimator) gasPumpAnimator->SetTrigger(trigger);
    if (InstructionModeOn()) steps[flag] = true;
}

void Experiment3::PumpGasA() { Pump(gasA.get(), "GasA", false, "pumpA", 1); }
void Experiment3::PumpGasB() { Pump(gasB.get(), "GasB", true, "pumpB", 2); }

int Experiment3::Molecules(const std::string& gas) const {
    int n = 0;
    if (gasRoot)
        for (engine::Transform* c : gasRoot->transform()->children())
            if (c->gameObject()->name == gas) ++n;
    return n;
}

// Gathers the molecules first, because detaching them changes the child list being walked. If
// fewer than `count` are there, they all go but the effect stays off: with three of gas A,
// RemoveGasA takes three and shows no outlet effect.
void Experiment3::Release(const std::string& gas, int count, engine::GameObject* effect) {
    if (!gasRoot) return;
    std::vector<engine::GameObject*> leaving;
    for (engine::Transform* c : gasRoot->transform()->children())
        if (c->gameObject()->name == gas && static_cast<int>(leaving.size()) < count) leaving.push_back(c->gameObject());
    for (engine::GameObject* m : leaving) {
        // Out of the container at once, so the limit counts what is left in it.
        m->transform()->SetParent(nullptr);
        engine::Destroy(m);
        --moleculeCount;
    }
    if (static_cast<int>(leaving.size()) == count && effect) StartCoroutine(Outlet(effect));
}

// Lets out up to two of each gas. Checking the limit afterwards is what lets pumping resume, as
// when 64 molecules drop to 60.
void Experiment3::RemoveGases() {
    Release("GasA", 2, gasAOutletParticles.get());
    Release("GasB", 2, gasBOutletParticles.get());
    ShowPressure();
    CheckGasLimit();
    if (InstructionModeOn()) steps[3] = true;
}

void Experiment3::RemoveGasA() {
    Release("GasA", 4, gasAOutletParticles.get());
    ShowPressure();
    CheckGasLimit();
}

void Experiment3::RemoveGasB() {
    Release("GasB", 4, gasBOutletParticles.get());
    ShowPressure();
    CheckGasLimit();
}

// Counts gasRoot's children whatever their names, whereas the pressure uses moleculeCount; pumping
// and releasing must change both together.
void Experiment3::CheckGasLimit() {
    const int inside = gasRoot ? gasRoot->transform()->childCount() : 0;
    gasLimitReached = inside >= kGasLimit;
    kit::Show(gasLimitText, gasLimitReached);
}

engine::Routine Experiment3::Outlet(engine::Ref<engine::GameObject> effect) {
    kit::Show(effect, true);
    co_await engine::WaitForSeconds(0.5f);
    kit::Show(effect, false);
}

void Experiment3::SlidersMoved() {
    if (isContextualHelpHidden) return;
    kit::ReportStep(kSlidersMoved);
    isContextualHelpHidden = true;
}

void Experiment3::TemperatureSlider(float kelvin) {
    kit::SetText(temperatureText.get(), TemperatureText(kelvin));
    // Both sliders write this one speed, so the one moved last decides it.
    if (auto* motion = gasRoot ? gasRoot->GetComponent<kit::RandomizeForce>() : nullptr)
        motion->speed = SpeedAtTemperature(kelvin);
    temperature = kelvin;
    ShowPressure();
    SlidersMoved();
}

void Experiment3::VolumeSlider(float millilitres) {
    volume = millilitres;
    kit::SetText(volumeText.get(), std::to_string(static_cast<int>(millilitres)) + "mL");
    // The container follows 0.1 s later while the readouts change at once; each slider event
    // starts its own coroutine with its own value.
    StartCoroutine(ScaleContainer(millilitres));
    ShowPressure();
    if (auto* motion = gasRoot ? gasRoot->GetComponent<kit::RandomizeForce>() : nullptr)
        motion->speed = SpeedAtVolume(millilitres);
    SlidersMoved();
}

engine::Routine Experiment3::ScaleContainer(float millilitres) {
    co_await engine::WaitForSeconds(0.1f);
    // The y scale is a thousandth of the volume: 1 at 1000 mL, 0.4 at 400 mL. It is set before
    // KeepGasInside, which measures the walls at their new places.
    if (mainContainer) mainContainer->transform()->localScale = {1, millilitres * 0.01f * 0.1f, 1};
    KeepGasInside();
}

void Experiment3::KeepGasInside() {
    if (!gasCage || !gasRoot) return;
    const std::vector<engine::Collider*> walls = gasCage->GetComponentsInChildren<engine::Collider>();
    if (walls.empty()) {
        kit::ReportMissing("the walls of the gas container's cage (gasCage)", this);
        return;
    }
    // The lid is the highest wall and the floor the lowest, as the container's scale now sets them.
    const engine::Collider *lid = walls[0], *floor = walls[0];
    for (const engine::Collider* w : walls) {
        if (w->bounds().center.y > lid->bounds().center.y) lid = w;
        if (w->bounds().center.y < floor->bounds().center.y) floor = w;
    }
    const float ceiling = lid->bounds().min().y, ground = floor->bounds().max().y;
    // A lid brought down in one step past molecules would leave them above it, out of the closed
    // container and flying off over the bench: those are put back just under it.
    for (engine::Transform* m : gasRoot->transform()->children()) {
        const auto* body = m->gameObject()->GetComponent<engine::Collider>();
        const float r = body ? body->bounds().extents.y : 0.f;
        engine::Vector3 p = m->position();
        if (p.y + r <= ceiling) continue;
        // Leaves a gap of 0.002 under the lid, but the floor wins when the space is too low. With
        // the ceiling at 0.30, the ground at 0.10 and r = 0.02, the centre goes to 0.278.
        p.y = std::max(ground + r, ceiling - r - 0.002f);
        m->SetPosition(p);
    }
}

// An index out of range or an empty slot is ignored.
void Experiment3::Colliders(int mesh, bool on) {
    if (mesh >= 0 && mesh < static_cast<int>(gasMeshes.size()) && gasMeshes[mesh]) gasMeshes[mesh]->set_enabled(on);
}

void Experiment3::Colliders(bool on) {
    for (int i = 0; i < static_cast<int>(gasMeshes.size()); ++i) Colliders(i, on);
}

void Experiment3::Tablet(bool on) {
    if (tabletCanvas) tabletCanvas->set_enabled(on);
}

// Flag 0 ends the objective card, flags 1 to 3 the two pumps and the outlet, 4 the tablet and 5
// the settings, before Closing takes over. The gas meshes and the tablet start disabled so that
// each card can switch on just what it needs.
engine::Routine Experiment3::Tour() {
    engine::Debug::Log("Instructions are starting");
    Opening();
    Colliders(false);
    Tablet(false);
    co_await engine::WaitUntil([this] { return Step(0); });
    struct Card {
        const char* from;
        const char* to;
        int mesh;
        void (Experiment3::*action)();
    };
    static constexpr Card kCards[] = {{"1. Objective", "2. Gas A", 0, &Experiment3::PumpGasA},
                                      {"2. Gas A", "3. Gas B", 1, &Experiment3::PumpGasB},
                                      {"3. Gas B", "4. Gas Outlet", 2, &Experiment3::RemoveGases}};
    for (int k = 0; k < 3; ++k) {
        const Card& c = kCards[k];
        Next(c.from, c.to);
        // Enabling the mesh again on each frame keeps it on even if something else switches it off
        // while the card waits.
        while (!Step(k + 1)) {
            Colliders(c.mesh, true);
            co_await engine::NextFrame();
        }
        (this->*c.action)();
        Colliders(c.mesh, false);
    }
    Next("4. Gas Outlet", "5. Tablet");
    while (!Step(4)) {
        Tablet(true);
        co_await engine::NextFrame();
    }
    Next("5. Tablet", "6. Settings");
    // The tablet is still enabled from the card before, so tablet and gas meshes all answer here
    // until flag 5 is up.
    while (!Step(5)) {
        Colliders(true);
        co_await engine::NextFrame();
    }
    Colliders(false);
    Tablet(false);
    co_await Closing();
}

// ---- PumpGas ----

void PumpGas::Update() {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    const int mask = 1 << LayerNamed("GasRelease", kGasReleaseLayer);
    // A screen card over a cap takes the pointer and the press, as it does for the magnifier.
    if (engine::EventSystem::IsPointerOverGameObject() || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 10, mask) ||
        !hit.collider) {
        PointerPicture(nullptr);
        return;
    }
    PointerPicture(handCursor);
    if (!engine::Input::GetMouseButtonDown(0) || !experiment3Script) return;
    // The names of the hit objects choose the action, so renaming one in the scene disconnects it.
    const std::string& name = hit.collider->gameObject()->name;
    if (name == "Gas Cap 1") {
        experiment3Script->PumpGasA();
        kit::ReportStep(kGasAPumped);
    } else if (name == "Gas Cap 2") {
        experiment3Script->PumpGasB();
        kit::ReportStep(kGasBPumped);
    } else if (name == "Outlet2") {
        experiment3Script->RemoveGases();
    }
}

}  // namespace StatesOfMatter
