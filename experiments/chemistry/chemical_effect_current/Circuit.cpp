/*
 * Handles the hovers and clicks that build the circuit: an electrode assembly that is lowered into
 * the beaker, and three indicators of which one at a time is chosen. The parts reach each other
 * through their `instance` members, and the beaker's flags decide what a click may do. Select
 * first clears the circuit through ResetCktObjects, which sends the chosen indicator back to the
 * table, and then places the new one. While a tour is on, the same clicks also swap its prompts.
 */
#include "experiments/chemistry/chemical_effect_current/Circuit.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/chemical_effect_current/Frame.h"
#include "experiments/chemistry/chemical_effect_current/Liquids.h"
#include "experiments/chemistry/chemical_effect_current/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace ChemicalEffectCurrent {

using engine::GameObject;
using engine::Vector3;

namespace {

LiquidConductionOfElectricity* Beaker() { return LiquidConductionOfElectricity::instance.get(); }

void Collide(GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}

// Moves an object to a marker's local place under the marker's own parent, which the object has
// been put under: so an indicator fixed to the electrode travels with it.
void MoveTo(GameObject* go, GameObject* marker, float seconds) {
    if (!go || !marker) return;
    // An earlier move may still be running, as when Select follows ReturnToTable within one click;
    // two tweens would then pull at the same transform.
    engine::DOKill(go->transform());
    engine::DOLocalMove(go->transform(), marker->transform()->localPosition, seconds);
}

}  // namespace

// The result is null when that indicator has no instance, so callers test it before use.
IndicatorSelected* IndicatorOf(Indicator which) {
    switch (which) {
        case Indicator::LED:
            return LEDSelected::instance.get();
        case Indicator::Bulb:
            return BulbSelected::instance.get();
        case Indicator::Compass:
            return MagneticCompassSelected::instance.get();
    }
    return nullptr;
}

// ---- the electrode assembly ----

void LiquidCkt::OnMouseOver() {
    LiquidConductionOfElectricity* l = Beaker();
    if (!l) return;
    // The two messages are independent and can show together: the info until the electrode is in
    // the beaker, the warning until the water is removed and the electrode is ready.
    kit::Show(cktInfo, !l->isElectrodeInBeaker);
    kit::Show(cktWarningMssge, !(l->isWaterRemove && l->isElectrodeReady));
}

// The warning goes with the pointer too: a hover message left on the bench would stay there.
void LiquidCkt::OnMouseExit() {
    kit::Show(cktInfo, false);
    kit::Show(cktWarningMssge, false);
}

void LiquidCkt::OnMouseDown() {
    LiquidConductionOfElectricity* l = Beaker();
    // isCktSet makes further clicks do nothing until RaiseElectrode clears it.
    if (!l || !l->isWaterRemove || !l->isElectrodeReady || isCktSet) return;
    isCktSet = true;
    GameObject* assembly = cktElectrorode ? cktElectrorode.get() : gameObject();
    Collide(assembly, false);
    if (auto* a = assembly->GetComponent<engine::Animator>()) a->SetBool("isCktSet", true);
    kit::Show(cktInfo, false);
    kit::Show(cktWarningMssge, false);
    kit::ReportStep(kLowerElectrode);
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    // The tour moves on only if its electrode prompt is showing. With the bulb chosen the spoon
    // prompt comes next; otherwise it is the drain prompt, and the tap is enabled for it.
    if (!tour || !kit::Shown(tour->electrodeI)) return;
    kit::Show(tour->electrodeI, false);
    BulbSelected* bulb = BulbSelected::instance.get();
    if (bulb && bulb->chosen_) {
        kit::Show(tour->spoonClickI, true);
    } else {
        if (l->tapOpenB) l->tapOpenB->set_enabled(true);
        kit::Show(tour->drainClickI, true);
    }
}

void LiquidCkt::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag != kCircuitTag) return;
    // Cancelling first restarts the half second, so several contacts in quick succession lead to
    // one call. The string must match the method's name.
    CancelInvoke("GlowEnableDelay");
    Invoke("GlowEnableDelay", 0.5f);
}

void LiquidCkt::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject()->tag != kCircuitTag) return;
    if (LiquidConductionOfElectricity* l = Beaker()) kit::Show(l->cktGlow, false);
}

void LiquidCkt::GlowEnableDelay() {
    LiquidConductionOfElectricity* l = Beaker();
    // Tested when the delay ends, because the contact alone does not say that the electrode is in
    // the beaker.
    if (!l || !l->isElectrodeInBeaker) return;
    kit::Show(l->cktGlow, true);
    MagneticCompassSelected* compass = MagneticCompassSelected::instance.get();
    if (!compass || !compass->chosen_) return;
    // A chosen compass loses its collider and its needle swings to -44 degrees; ResetCktObjects
    // reverses both.
    Collide(compass->Object(), false);
    if (compass->compassNeedle)
        engine::DOLocalRotate(compass->compassNeedle->transform(), Vector3(0, -44, 0), l->needleRotSpeed);
}

void LiquidCkt::ResetCktObjects() {
    LiquidConductionOfElectricity* l = Beaker();
    MagneticCompassSelected* compass = MagneticCompassSelected::instance.get();
    if (l) {
        kit::Show(l->ledGlow, false);
        kit::Show(l->bulbGlow, false);
        kit::Show(l->mCompassNeedle, false);
    }
    if (compass) {
        Collide(compass->Object(), true);
        if (compass->compassNeedle) {
            // Stops a swing that is still under way, so that it does not fight the one-second turn
            // back to 0.
            engine::DOKill(compass->compassNeedle->transform());
            engine::DOLocalRotate(compass->compassNeedle->transform(), Vector3(0, 0, 0), 1);
        }
    }
    SpoonPickUpAddDrop* spoon = SpoonPickUpAddDrop::instance.get();
    // The lights are put out here only once salt has been added; the glows above are hidden either
    // way.
    if (l && spoon && spoon->isSaltAdded) {
        for (engine::Light* light : {l->ledLight.get(), l->bulbLight.get()})
            if (light) {
                light->range = 0;
                light->intensity = 0;
            }
    }
    for (Indicator k : {Indicator::LED, Indicator::Bulb, Indicator::Compass})
        if (IndicatorSelected* i = IndicatorOf(k); i && i->chosen_) i->ReturnToTable();
}

// Reverses what OnMouseDown did to the assembly (flag, animator and collider), so that it can be
// clicked and lowered again.
void LiquidCkt::RaiseElectrode() {
    isCktSet = false;
    GameObject* assembly = cktElectrorode ? cktElectrorode.get() : gameObject();
    if (auto* a = assembly->GetComponent<engine::Animator>()) a->SetBool("isCktSet", false);
    Collide(assembly, true);
}

// ---- the indicators ----

bool& IndicatorSelected::Chosen() { return chosen_; }
GameObject* IndicatorSelected::Object() const { return object_ ? object_.get() : gameObject(); }

void IndicatorSelected::OnMouseOver() { kit::Show(infoPanel, !chosen_); }
void IndicatorSelected::OnMouseExit() { kit::Show(infoPanel, false); }
void IndicatorSelected::OnMouseDown() { Select(); }

void IndicatorSelected::ReturnToTable() {
    LiquidCkt* ckt = LiquidCkt::instance.get();
    GameObject* go = Object();
    // The table has to be the parent before the move starts, because the marker's local position
    // is applied under the parent of that moment.
    if (ckt && ckt->objectTable) go->transform()->SetParent(ckt->objectTable->transform(), true);
    chosen_ = false;
    MoveTo(go, resetPos_.get(), 1);
}

void IndicatorSelected::Select() {
    LiquidCkt* ckt = LiquidCkt::instance.get();
    LiquidConductionOfElectricity* l = Beaker();
    // This has to come first: it hides all three glows and clears chosen_, so run later it would
    // undo the steps below. An indicator that is chosen again is released here, and MoveTo then
    // replaces its trip to the table.
    if (ckt) ckt->ResetCktObjects();
    if (l) {
        // The order must follow the numeric values of Indicator, since which_ is the index.
        const engine::Ref<GameObject>* shown[] = {&l->ledGlow, &l->bulbGlow, &l->mCompassNeedle};
        kit::Show(*shown[static_cast<int>(which_)], true);
    }
    chosen_ = true;
    kit::Show(infoPanel, false);
    GameObject* go = Object();
    // With the electrode already in the beaker, the indicator keeps its present parent and goes to
    // setPosB_; otherwise it is put under the assembly and goes to setPos_.
    if (l && l->isElectrodeInBeaker) {
        MoveTo(go, setPosB_.get(), moveTime_);
    } else {
        if (ckt && ckt->cktElectrorode) go->transform()->SetParent(ckt->cktElectrorode->transform(), true);
        MoveTo(go, setPos_.get(), moveTime_);
    }
    if (which_ == Indicator::Bulb) kit::ReportStep(kChooseBulb);

    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (!tour) return;
    // During the tour the other two indicators are closed to clicks, which holds the student to
    // this choice.
    for (Indicator k : {Indicator::LED, Indicator::Bulb, Indicator::Compass})
        if (IndicatorSelected* other = IndicatorOf(k); other && other != this) SetClickable(other->Object(), false);
    switch (which_) {
        case Indicator::LED:
            // A prompt that is showing marks the tour's current step. Without it the indicator is
            // still chosen, but the tour does not advance.
            if (!kit::Shown(tour->ledClickI) || (l && l->isElectrodeInBeaker)) return;
            kit::Show(tour->ledClickI, false);
            if (!tour->isCktEnable_One) Invoke("EnableCktInst", 3);
            break;
        case Indicator::Bulb:
            if (!kit::Shown(tour->bulbSelectedI)) return;
            kit::Show(tour->bulbSelectedI, false);
            if (!tour->isCktEnable_Two) Invoke("EnableElectrodeCkt", 3);
            break;
        case Indicator::Compass:
            if (!kit::Shown(tour->mCompassSelectedI)) return;
            kit::Show(tour->mCompassSelectedI, false);
            kit::Show(tour->obserMCompassEI, true);
            break;
    }
}

void LEDSelected::EnableCktInst() {
    // The tour is looked up again because this runs 3 s after the click, and it may have ended by
    // then.
    if (InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On()) tour->EnableCktInst();
}

void BulbSelected::EnableElectrodeCkt() {
    if (InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On())
        tour->EnableElectrodeCkt();
}

}  // namespace ChemicalEffectCurrent
