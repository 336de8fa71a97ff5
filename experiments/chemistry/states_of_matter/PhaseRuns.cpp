/*
 * Plays the changes of state as timed coroutines. For the ice and for the ethanol and water pair,
 * Count moves a temperature field one step a tick, writes the readout and hands the new count to a
 * band function, which switches bubbles, vapour and molecules for that range. The field outlives
 * the routine, so cooling takes over where heating stopped; the two must not run on one field
 * together, and the burner stops one before starting the other. Iodine and dry ice follow fixed
 * waits instead. Switching a heated experiment's object off resets its scene for a fresh run.
 */
#include "experiments/chemistry/states_of_matter/PhaseRuns.h"

#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/states_of_matter/PhaseBench.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"

namespace StatesOfMatter {

// Takes the temperature to display, not the raw count, which runs on past boiling. 20 gives 20 in
// Celsius and 293.15 in kelvin.
std::string Readout(int celsius) {
    return std::to_string(celsius) + " \u00b0 C   " + kit::FormatGeneral(static_cast<double>(celsius) + 273.15, 15) +
           "K";
}

// Flat at 0 up to kIceMelted, flat at kWaterBoils from kIceBoils on, and a straight line between.
// Half the span is added before the integer division so the result rounds to the nearest degree:
// with a span of 60 and a rise of 100, one count past melting gives (100 + 30) / 60 = 2, where
// plain division would give 1. The early returns also mean the division is never reached with a
// span of zero.
int IceCelsius(int count) {
    if (count <= kIceMelted) return 0;
    if (count >= kIceBoils) return kWaterBoils;
    const int span = kIceBoils - kIceMelted;
    return ((count - kIceMelted) * kWaterBoils + span / 2) / span;
}

namespace {

// The molecules of a model: the children of its root, by index.
std::vector<engine::GameObject*> MoleculesOf(engine::GameObject* root) {
    // The index ranges in the bands refer to this child order, so reordering a model's children
    // changes which molecules melt or vanish. A null root gives an empty list.
    std::vector<engine::GameObject*> out;
    if (root)
        for (engine::Transform* c : root->transform()->children()) out.push_back(c->gameObject());
    return out;
}

// Molecules `from` to `to` (both included; -1 for the last) of a model.
void EachMolecule(engine::GameObject* root, int from, int to, const std::function<void(engine::GameObject*)>& f) {
    // Both ends are clipped to the model, so a range may exceed it: on 20 children, 10 to 29
    // visits 10 to 19, and 30 to the end visits none. An empty model makes last -1 and the loop
    // does not run.
    auto all = MoleculesOf(root);
    const int last = to < 0 ? static_cast<int>(all.size()) - 1 : std::min(to, static_cast<int>(all.size()) - 1);
    for (int i = std::max(from, 0); i <= last; ++i) f(all[i]);
}
void EachMolecule(engine::GameObject* root, const std::function<void(engine::GameObject*)>& f) {
    EachMolecule(root, 0, -1, f);
}

// Null for a molecule without a rigid body; the callers check for that.
engine::Rigidbody* Body(engine::GameObject* m) { return m->GetComponent<engine::Rigidbody>(); }

void Gravity(engine::GameObject* m, bool on) {
    if (auto* b = Body(m)) b->useGravity = on;
}

// A molecule of the solid let go: no jitter, free to move.
void Melt(engine::GameObject* m) {
    if (auto* shake = m->GetComponent<kit::ObjectShake>()) shake->set_enabled(false);
    // A kinematic body ignores gravity and forces, so clearing the flag is what lets the molecule
    // move, and waking it makes a sleeping body respond at once. The bands repeat this call on
    // later ticks, with the same result.
    if (auto* b = Body(m)) {
        b->isKinematic = false;
        b->WakeUp();
    }
}

// Undoes Melt and also what the later bands did: gravity switched off and the object hidden.
// Gravity has no effect while the body is kinematic, but it is then in place when Melt next frees
// the molecule.
void Freeze(engine::GameObject* m) {
    if (auto* shake = m->GetComponent<kit::ObjectShake>()) shake->set_enabled(true);
    if (auto* b = Body(m)) {
        b->isKinematic = true;
        b->useGravity = true;
    }
    m->SetActive(true);
}

kit::RandomizeForce* Motion(engine::GameObject* root) {
    return root ? root->GetComponent<kit::RandomizeForce>() : nullptr;
}
void Speed(engine::GameObject* root, float speed) {
    if (auto* m = Motion(root)) m->speed = speed;
}

// An index outside the list is ignored, so a scene may supply fewer bubbles or water levels than
// the bands name.
void Show(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(list.size())) kit::Show(list[i], on);
}
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (auto& go : list) kit::Show(go, on);
}

void Picture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

void Trigger(engine::GameObject* go, const char* trigger) {
    if (auto* a = go ? go->GetComponent<engine::Animator>() : nullptr) a->SetTrigger(trigger);
}

// Switches the object's parent, and with it everything under that parent, not just the object
// passed in.
void ShowParent(engine::GameObject* go, bool on) {
    if (go && go->transform()->parent()) go->transform()->parent()->gameObject()->SetActive(on);
}

// Every piece whose scale is above 0 on all axes, smaller by `by` on each (never below 0, where a
// piece would turn inside out).
void Shrink(const std::vector<engine::GameObject*>& pieces, float by) {
    for (engine::GameObject* p : pieces) {
        // The reference writes straight into the transform. A piece at 0.5 shrunk by 0.2 goes to
        // 0.3, 0.1 and then 0, after which the test skips it. One axis at 0 is enough to stop the
        // other two as well.
        engine::Vector3& s = p->transform()->localScale;
        if (s.x > 0 && s.y > 0 && s.z > 0)
            s = engine::Vector3(std::max(s.x - by, 0.f), std::max(s.y - by, 0.f), std::max(s.z - by, 0.f));
    }
}

// Both ends count as inside.
bool In(int t, int lo, int hi) { return t >= lo && t <= hi; }

// A thermometer's run: one step a tick toward `stop` (up or down), the readout written and the
// band of the new count applied each tick; ends at once when it is already there. The count goes on
// past the boiling (it times the boiling's bands), but the readout shows `celsius` of it, which
// holds where the substance changes state.
// A liquid's thermometer: the count, up to the boiling point, where a boiling liquid stays.
std::function<int(int)> HoldAt(int boils) {
    // The limit is captured by value, so the function stays valid after this call returns. With a
    // limit of 100, 99 reads 99 and 120 reads 100.
    return [boils](int t) { return std::min(t, boils); };
}

// The count is a reference to the owner's field, so stopping the routine leaves the last value
// there for the next run, and the owner must outlive the routine. The two functions are taken by
// value because the coroutine still needs them after its first wait. The step comes before the
// band, so the starting value is not passed on: from 44 up to 121, the first band call gets 45.
engine::Routine Count(int& t, int stop, engine::Text* readout, std::function<void(int)> band,
                      std::function<int(int)> celsius) {
    const int step = stop > t ? 1 : -1;
    while (step > 0 ? t < stop : t > stop) {
        t += step;
        kit::SetText(readout, Readout(celsius(t)));
        band(t);
        // This wait also follows the last step, so the caller goes on one tick after the final
        // count is shown.
        co_await engine::WaitForSeconds(kTick);
    }
}

}  // namespace

// ---- Experiment2: the ice ----

void Experiment2::Awake() {
    Thin::Awake();
    // Must be read before any shrinking. The first cube's scale stands for all of them, both for
    // the melting rate and for the reset.
    if (!iceCubes.empty() && iceCubes[0]) originalScale = iceCubes[0]->transform()->localScale;
}

void Experiment2::EnableWaterLevel(int index) {
    // Hiding all first leaves exactly one level visible, or none if the index is outside the list.
    ShowAll(waterLevels, false);
    Show(waterLevels, index, true);
}

// The bands can be applied again tick after tick, and counts between them (15, 66 to 80, 93 to 98)
// leave the scene as it was. Reheating after a full cooling enters at 45, so the ice bands are not
// replayed: that one tick shows the first bubbles and level 3, and 46 moves on to the second
// bubbles and level 4.
void Experiment2::HeatBand(int t) {
    engine::GameObject* root = structureRoot.get();
    if (In(t, 9, 14)) {
        EnableWaterLevel(0);
        EachMolecule(root, 0, 9, Melt);
        if (auto* m = Motion(root)) m->set_enabled(true);
    } else if (In(t, 16, 25)) {
        EnableWaterLevel(1);
        EachMolecule(root, 10, 29, Melt);
    } else if (In(t, 26, 35)) {
        EnableWaterLevel(2);
        EachMolecule(root, 30, -1, Melt);
    } else if (In(t, 36, 45)) {
        Show(bubbles, 0, true);
        EnableWaterLevel(3);
        Speed(root, 1.5f);
    } else if (In(t, 46, 65)) {
        Show(bubbles, 0, false);
        Show(bubbles, 1, true);
        EnableWaterLevel(4);
    } else if (In(t, 81, 92)) {
        Show(bubbles, 1, false);
        Show(bubbles, 2, true);
        // Without gravity the molecules drift as vapour. Hiding 0 to 74 thins the model out, and
        // the last band takes 75 to 84 too, leaving those from 85 on.
        EachMolecule(root, [](engine::GameObject* m) { Gravity(m, false); });
        EachMolecule(root, 0, 74, [](engine::GameObject* m) { m->SetActive(false); });
        Speed(root, 1);
        kit::Show(lightVapourEffect, true);
        EnableWaterLevel(4);
    } else if (In(t, 99, 121)) {
        Show(bubbles, 2, false);
        Show(bubbles, 3, true);
        Trigger(ipad.get(), "vapourisation");
        if (phaseChangeDiagrams.size() > 1) Picture(phaseChangeImage.get(), phaseChangeDiagrams[1]);
        kit::Show(heavyVapourEffect, true);
        Speed(root, 0.3f);
        EachMolecule(root, 75, 84, [](engine::GameObject* m) { m->SetActive(false); });
    }
}

// Works downward, so the ranges are met from the top: below 90 the heavy vapour turns light, below
// 70 vapour and bubbles go, and from 49 gravity pulls the remaining molecules back into a liquid.
// Molecules hidden while heating stay hidden until OnDisable.
void Experiment2::CoolBand(int t) {
    if (In(t, 71, 89)) {
        Show(bubbles, 2, false);
        Show(bubbles, 1, true);
        kit::Show(heavyVapourEffect, false);
        kit::Show(lightVapourEffect, true);
    } else if (In(t, 51, 69)) {
        kit::Show(lightVapourEffect, false);
        Show(bubbles, 1, false);
    } else if (In(t, 44, 49)) {
        EachMolecule(structureRoot.get(), [](engine::GameObject* m) { Gravity(m, true); });
        Speed(structureRoot.get(), 0.5f);
    }
}

// Started by name so that the burner can stop it by name. After a pause for the animation it marks
// both panels as shown and then counts from wherever temp stands.
engine::Routine Experiment2::IceMeltingVapour() {
    Trigger(ipad.get(), "fusion");
    co_await engine::WaitForSeconds(2);
    Kept().isShown = true;
    Kept().isTemperaturePanelShown = true;
    ShowParent(ipad.get(), true);
    if (!phaseChangeDiagrams.empty()) Picture(phaseChangeImage.get(), phaseChangeDiagrams[0]);
    engine::Debug::Log("Enabled IceMeltingVapur during instructions");
    // Each tick takes 1 / kIceMelted of the original width from every cube, so a run from 0 uses
    // up the whole scale in kIceMelted ticks. Null entries are left out of the list.
    co_await Count(
        temp, 121, temperatureText.get(),
        [this](int t) {
            HeatBand(t);
            std::vector<engine::GameObject*> cubes;
            for (auto& c : iceCubes)
                if (c) cubes.push_back(c.get());
            // Gone as the model's last molecules melt, when the thermometer leaves 0 °C.
            Shrink(cubes, originalScale.x / kIceMelted);
        },
        IceCelsius);
    // Reaching 121 puts the burner out without a click. Cooling can start here because this
    // routine's count has already ended.
    StartCoroutine("StopBurner");
    kit::Show(fireEffect, false);
    kit::Show(resetMessage, true);
}

engine::Routine Experiment2::StopBurner() {
    // CoolBand does not touch the strongest bubbles, so they are hidden here, even when no cooling
    // follows.
    Show(bubbles, 3, false);
    // Cooling never takes it below 44 (and a temperature already at or under it stays).
    if (temp > 44)
        co_await Count(
            temp, 44, temperatureText.get(), [this](int t) { CoolBand(t); }, IceCelsius);
}

void Experiment2::OnDisable() {
    // SelectBeakers stops the routines before it deactivates this object, so no running count can
    // write over the zero.
    temp = 0;
    kit::SetText(temperatureText.get(), Readout(0));  // the ice at its melting point
    kit::Show(lightVapourEffect, false);
    kit::Show(heavyVapourEffect, false);
    ShowAll(bubbles, false);
    ShowAll(waterLevels, false);
    // Every cube back to its size: they melt away to nothing, so a cube left out would be gone from
    // the next run.
    for (auto& cube : iceCubes)
        if (cube) cube->transform()->localScale = originalScale;
    EachMolecule(structureRoot.get(), Freeze);
    // The shared motion stays off while the molecules are solid; the first heating band switches
    // it on again.
    if (auto* m = Motion(structureRoot.get())) m->set_enabled(false);
    ShowParent(ipad.get(), true);
    kit::Show(resetMessage, false);
}

// ---- ExperimentEthanol: ethanol and water heated together ----

void ExperimentEthanol::Awake() {
    Thin::Awake();
    // Taken before the flask is used, so that OnDisable can put it back in its place.
    if (roundBottomFlask) coolantTransform = roundBottomFlask->transform()->localPosition;
}

// The count runs to 120 although the readout stops at the boiling point, which gives the last band
// time to play. Molecules 14 to 21 vanish first, then 7 to 21, leaving 0 to 6 and any past 21.
// Bubbles 1 stay on when bubbles 2 join them.
void ExperimentEthanol::EthanolHeatBand(int t) {
    engine::GameObject* root = molecularStructureEthanol.get();
    if (In(t, 40, 49)) {
        Show(bubblesEthanol, 0, true);
        EachMolecule(root, 0, 4, [](engine::GameObject* m) { Gravity(m, false); });
        Speed(root, 1);
    } else if (In(t, 50, 69)) {
        Show(bubblesEthanol, 0, false);
        Show(bubblesEthanol, 1, true);
        EachMolecule(root, 5, 9, [](engine::GameObject* m) { Gravity(m, false); });
        EachMolecule(root, 14, 21, [](engine::GameObject* m) { m->SetActive(false); });
        Speed(root, 0.75f);
    } else if (In(t, 76, 120)) {
        Show(bubblesEthanol, 2, true);
        kit::Show(vapoursEthanol, true);
        EachMolecule(root, [](engine::GameObject* m) { Gravity(m, false); });
        EachMolecule(root, 7, 21, [](engine::GameObject* m) { m->SetActive(false); });
        Speed(root, 0.35f);
    }
}

// Same scheme as for ethanol with later ranges, so with equal counts the water is still warming
// while the ethanol already gives off vapour: at 80 ethanol is in its last band and water in none.
void ExperimentEthanol::WaterHeatBand(int t) {
    engine::GameObject* root = molecularStructureWater.get();
    if (In(t, 50, 59)) {
        Show(bubblesWater, 0, true);
    } else if (In(t, 60, 79)) {
        EachMolecule(root, 0, 4, [](engine::GameObject* m) { Gravity(m, false); });
        Speed(root, 0.5f);
    } else if (In(t, 81, 90)) {
        Show(bubblesWater, 0, false);
        Show(bubblesWater, 1, true);
        EachMolecule(root, 5, 9, [](engine::GameObject* m) { Gravity(m, false); });
        EachMolecule(root, 12, 21, [](engine::GameObject* m) { m->SetActive(false); });
        Speed(root, 0.75f);
    } else if (In(t, 98, 120)) {
        kit::Show(vapoursWater, true);
        Show(bubblesWater, 1, false);
        Show(bubblesWater, 2, true);
        EachMolecule(root, [](engine::GameObject* m) { Gravity(m, false); });
        EachMolecule(root, 7, 21, [](engine::GameObject* m) { m->SetActive(false); });
    }
}

// Cooling from 120 changes nothing until 69, where the vapour stops and the weakest bubbles
// replace the stronger ones. They go at 60, and from 49 gravity returns.
void ExperimentEthanol::EthanolCoolBand(int t) {
    if (In(t, 61, 69)) {
        kit::Show(vapoursEthanol, false);
        Show(bubblesEthanol, 0, true);
        Show(bubblesEthanol, 1, false);
        Show(bubblesEthanol, 2, false);
    } else if (In(t, 51, 60)) {
        Show(bubblesEthanol, 0, false);
    } else if (In(t, 44, 49)) {
        EachMolecule(molecularStructureEthanol.get(), [](engine::GameObject* m) { Gravity(m, true); });
        Speed(molecularStructureEthanol.get(), 0.5f);
    }
}

// The water's vapour stops at 89, its last bubbles go at 69, and gravity returns from 59.
void ExperimentEthanol::WaterCoolBand(int t) {
    if (In(t, 81, 89)) {
        kit::Show(vapoursWater, false);
        Show(bubblesWater, 0, true);
        Show(bubblesWater, 1, false);
        Show(bubblesWater, 2, false);
    } else if (In(t, 61, 69)) {
        Show(bubblesWater, 0, false);
    } else if (In(t, 44, 59)) {
        EachMolecule(molecularStructureWater.get(), [](engine::GameObject* m) { Gravity(m, true); });
        Speed(molecularStructureWater.get(), 0.5f);
    }
}

// Runs beside WaterHeat, each with its own count. Both wait two seconds first, so after a reset,
// with both counts at 20, they climb together.
engine::Routine ExperimentEthanol::EthanolHeat() {
    co_await engine::WaitForSeconds(2);
    Kept().isShown = true;
    Picture(phaseChangeImage.get(), phaseChangeDiagram);
    kit::Show(ipad, true);
    co_await Count(
        tempEthanol, 120, ethanolTempText.get(), [this](int t) { EthanolHeatBand(t); },
        HoldAt(kEthanolBoils));
    kit::Show(resetMessage, true);
}

engine::Routine ExperimentEthanol::WaterHeat() {
    // The two children are switched off as well as the flask, since a child left active would
    // reappear as soon as CoolWater shows the flask.
    kit::Show(roundBottomFlask, false);
    kit::Show(Under(roundBottomFlask.get(), "initial", this), false);
    kit::Show(Under(roundBottomFlask.get(), "final", this), false);
    co_await engine::WaitForSeconds(2);
    co_await Count(
        tempWater, 120, waterTempText.get(), [this](int t) { WaterHeatBand(t); }, HoldAt(kWaterBoils));
    // Reached only when the water's count gets to 120, so putting the burner out earlier keeps the
    // coolant away.
    kit::Show(waterCoolant, true);
}

// Does nothing at 44 or below, so a burner put out early does not warm the liquid up to 44.
engine::Routine ExperimentEthanol::StopBurnerForEthanol() {
    if (tempEthanol > 44)
        co_await Count(
            tempEthanol, 44, ethanolTempText.get(), [this](int t) { EthanolCoolBand(t); },
            HoldAt(kEthanolBoils));
}

engine::Routine ExperimentEthanol::StopBurnerForWater() {
    if (tempWater > 44)
        co_await Count(
            tempWater, 44, waterTempText.get(), [this](int t) { WaterCoolBand(t); }, HoldAt(kWaterBoils));
}

engine::Routine ExperimentEthanol::CoolWater() {
    engine::Debug::Log("cooling water--- condensation");
    // The message asking for the cold water has been done: it goes, so the screen never asks for
    // the beaker the student has just used.
    kit::Show(resetMessage, false);
    engine::GameObject* flask = roundBottomFlask.get();
    // The flask the vapour condenses in comes back over the burner with the coolant.
    kit::Show(flask, true);
    auto* collider = flask ? flask->GetComponent<engine::Collider>() : nullptr;
    // The flask takes no clicks during the seven seconds of condensation.
    if (collider) collider->set_enabled(false);
    Trigger(kit::Child(ipad.get(), 0), "condensation");
    co_await engine::WaitForSeconds(7);
    if (collider) collider->set_enabled(true);
    kit::Show(Under(flask, "initial", this), true);
    kit::Show(waterDropletsMessage, true);
    co_await engine::WaitForSeconds(5);
    kit::Show(waterDropletsMessage, false);
}

// OnDisable blanks both readouts, so they are written again here, held at the boiling points as
// during a run.
void ExperimentEthanol::OnEnable() {
    kit::SetText(ethanolTempText.get(), Readout(std::min(tempEthanol, kEthanolBoils)));
    kit::SetText(waterTempText.get(), Readout(std::min(tempWater, kWaterBoils)));
}

void ExperimentEthanol::OnDisable() {
    ShowAll(bubblesEthanol, false);
    ShowAll(bubblesWater, false);
    // Both liquids start the next run from 20, unlike the ice, which starts from 0.
    tempEthanol = tempWater = 20;
    kit::SetText(ethanolTempText.get(), "");
    kit::SetText(waterTempText.get(), "");
    kit::Show(vapoursEthanol, false);
    kit::Show(vapoursWater, false);
    for (engine::GameObject* root : {molecularStructureEthanol.get(), molecularStructureWater.get()}) {
        // Brings back the molecules the heating bands hid and the gravity they took away, in both
        // models.
        EachMolecule(root, [](engine::GameObject* m) {
            Gravity(m, true);
            m->SetActive(true);
        });
        Speed(root, 0.3f);
    }
    // Only the flame goes out; the cooling routines are not started, as the counts are already
    // reset.
    if (burner) burner->DisableBurner();
    kit::Show(ipad, false);
    if (auto* flask = roundBottomFlask.get()) {
        flask->SetActive(false);
        flask->transform()->localPosition = coolantTransform;
        flask->transform()->localRotation = engine::Quaternion::identity();
        kit::Show(Under(flask, "final", this), false);
    }
    kit::Show(waterCoolant, false);
    kit::Show(resetMessage, false);
    kit::Show(waterDropletsMessage, false);
}

// ---- ExperimentIodine ----

namespace {

// The iodine model keeps its molecules one level down, so its root cannot be passed to
// EachMolecule directly.
engine::GameObject* SpheresOf(engine::GameObject* model) { return Under(model, "Spheres", nullptr); }

}  // namespace

void ExperimentIodine::Awake() {
    Thin::Awake();
    if (roundBottomFlask) coolantTransform = roundBottomFlask->transform()->localPosition;
    // The first crystal's scale is the one every crystal gets back on a reset.
    if (auto* first = kit::Child(iodineSpheresRoot.get(), 0)) iodineCrystalsScale = first->transform()->localScale;
}

// Timed from the start: diagram and shrinking at 2 seconds, first vapours and molecules at 4, full
// vapours at 9, and the coolant at 12. Putting the burner out before then stops the routine and
// the coolant does not appear.
engine::Routine ExperimentIodine::HeatIodineCrystals() {
    co_await engine::WaitForSeconds(2);
    Kept().isShown = true;
    Picture(phaseChangeImage.get(), phaseChangeDiagram);
    Trigger(ipad.get(), "sublimation");
    ShowParent(ipad.get(), true);
    // Started as a routine of its own, so stopping this one does not stop the shrinking.
    StartCoroutine("iodineCrystalsSublimation");
    co_await engine::WaitForSeconds(2);
    kit::Show(initialVapours, true);
    kit::Show(molecularStructure, true);
    EachMolecule(SpheresOf(molecularStructure.get()), [](engine::GameObject* m) { Gravity(m, false); });
    co_await engine::WaitForSeconds(5);
    kit::Show(allVapours, true);
    kit::Show(topEffects, true);
    co_await engine::WaitForSeconds(3);
    kit::Show(iodineCoolant, true);
}

engine::Routine ExperimentIodine::iodineCrystalsSublimation() {
    // 200 ticks of 0.0001 take 0.02 off each axis in all, or less for a crystal that reaches 0
    // sooner. A restart begins the ticks again but goes on from the crystals' current size.
    for (int tick = 0; tick < 200; ++tick) {
        Shrink(MoleculesOf(iodineSpheresRoot.get()), 0.0001f);
        co_await engine::WaitForSeconds(kTick);
    }
    ShowAll(solidMolecularStructure, false);
}

// The crystals appear at 7.25 seconds, once the deposition has had time to play, the message at
// 9.25, and the label goes at 14.25.
engine::Routine ExperimentIodine::CoolIodineVapours() {
    co_await engine::WaitForSeconds(0.25f);
    Picture(phaseChangeImage.get(), coolingDiagram);
    Trigger(ipad.get(), "deposition");
    kit::Show(roundBottomFlask, true);
    co_await engine::WaitForSeconds(7);
    kit::Show(iodineCrystals, true);
    kit::Show(iodineCrystalsLabel, true);
    co_await engine::WaitForSeconds(2);
    kit::Show(resetMessage, true);
    co_await engine::WaitForSeconds(5);
    kit::Show(iodineCrystalsLabel, false);
}

// The coolant goes at once so it cannot be used over an unlit burner; the vapours fade out in two
// stages, at 3 and 5 seconds. The crystals return to full size together with the solid's model,
// ready for another heating.
engine::Routine ExperimentIodine::IodineBurnerSwitchOff() {
    kit::Show(iodineCoolant, false);
    co_await engine::WaitForSeconds(3);
    kit::Show(allVapours, false);
    kit::Show(topEffects, false);
    kit::Show(molecularStructure, false);
    for (engine::GameObject* piece : MoleculesOf(iodineSpheresRoot.get())) {
        piece->transform()->localScale = iodineCrystalsScale;
        engine::Debug::Log("This is srunning");
    }
    ShowAll(solidMolecularStructure, true);
    co_await engine::WaitForSeconds(2);
    kit::Show(initialVapours, false);
}

void ExperimentIodine::OnDisable() {
    kit::Show(initialVapours, false);
    kit::Show(allVapours, false);
    kit::Show(molecularStructure, false);
    // Heating took gravity from these molecules, so it is restored for the next run.
    EachMolecule(SpheresOf(molecularStructure.get()), [](engine::GameObject* m) { Gravity(m, true); });
    kit::Show(iodineCoolant, false);
    kit::Show(iodineCrystals, false);
    if (auto* flask = roundBottomFlask.get()) {
        flask->SetActive(false);
        flask->transform()->localPosition = coolantTransform;
        flask->transform()->localRotation = engine::Quaternion::identity();
    }
    ShowParent(ipad.get(), false);
    ShowAll(solidMolecularStructure, true);
    for (engine::GameObject* piece : MoleculesOf(iodineSpheresRoot.get())) piece->transform()->localScale = iodineCrystalsScale;
    kit::Show(resetMessage, false);
    kit::Show(iodineCrystalsLabel, false);
}

// ---- ExperimentDryIce ----

void ExperimentDryIce::Start() { StartCoroutine(Subliming()); }

// Needs no burner: it starts with the component, slows the two vapour effects to 0.35 and 0.5 of
// their normal speed after a second, and shows the message at 21 seconds.
engine::Routine ExperimentDryIce::Subliming() {
    co_await engine::WaitForSeconds(1);
    if (vapourparticleEffect) vapourparticleEffect->main.simulationSpeed = 0.35f;
    if (vapourparticleEffect2) vapourparticleEffect2->main.simulationSpeed = 0.5f;
    co_await engine::WaitForSeconds(20);
    kit::Show(resetMessage, true);
}

// Sets the diagram and marks its panel as shown; there is no temperature count for dry ice.
engine::Routine ExperimentDryIce::DryIceExperiment() {
    co_await engine::WaitForSeconds(2);
    Picture(phaseChangeImage.get(), phaseChangeDiagram);
    Kept().isShown = true;
}

void ExperimentDryIce::OnDisable() { kit::Show(resetMessage, false); }

}  // namespace StatesOfMatter
