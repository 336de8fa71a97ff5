/*
 * Runs the liquid bench from pour to drain. A press on a beaker sets isWaterRemove and starts its
 * pouring animation; the liquid reaching the centre beaker's trigger is looked up by tag, and its
 * table row decides materials, caption, lights and needle. The electrode entering makes the spoon
 * usable, and the salt dropped from it starts a delayed change that Update then carries on frame
 * by frame. CenterWaterRemove undoes all this, and the bench accepts the next pour only after
 * isWaterRemove is false again.
 */
#include "experiments/chemistry/chemical_effect_current/Liquids.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/chemical_effect_current/Circuit.h"
#include "experiments/chemistry/chemical_effect_current/Frame.h"
#include "experiments/chemistry/chemical_effect_current/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace ChemicalEffectCurrent {

using engine::GameObject;
using engine::Vector3;

namespace {

// A row's position is the liquid's index everywhere: BodyOf, TopOf and beakersCol must keep the
// same order, so Milk is 3 in all of them. The third column is the cloudiness given to the clear
// fluid. The last column is read only for Weakly rows, since the other two results fix that needle
// themselves.
const LiquidRow kLiquidRows[kLiquids] = {
    {"CEffect_LJuice", "Lemon Juice", 0, Conducts::Fully, false},
    {"CEffect_TWater", "Tap Water", 0, Conducts::Fully, false},
    {"CEffect_Oil", "Vegetable Oil", 0, Conducts::Weakly, false},
    {"CEffect_Milk", "Milk", 1.5f, Conducts::Fully, false},
    {"CEffect_Vinegar", "Vinegar", 0, Conducts::Fully, false},
    {"CEffect_DWater", "Distilled Water", 0.25f, Conducts::Not, true},
    {"CEffect_Nacl", "Salt Solution", 0, Conducts::Fully, false},
    {"CEffect_Sugar", "Sugar", 0.25f, Conducts::Weakly, true},
    {"CEffect_Honey", "Honey", 0, Conducts::Weakly, true},
    {"CEffect_Acid", "Hydrochloric Acid", 0, Conducts::Fully, false},
    {"CEffect_Alcohol", "Alcohol", 0, Conducts::Weakly, true},
};

// Compared with the beaker object's name, so it has to match the scene's spelling letter for
// letter.
constexpr char kVinegarBeaker[] = "Vineager";

void SetBool(engine::Animator* a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}

void SetLight(engine::Light* l, float range, float intensity) {
    if (!l) return;
    l->range = range;
    l->intensity = intensity;
}

void SetMaterial(GameObject* go, const std::shared_ptr<engine::Material>& m) {
    if (!go || !m) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->set_sharedMaterial(m);
}

// Looks for a box collider only, so a collider of another shape on the object keeps its state.
void Collide(GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}

MagneticCompassSelected* Compass() { return MagneticCompassSelected::instance.get(); }

// The compass's turning needle back to north over a second.
void NeedleHome() {
    if (MagneticCompassSelected* c = Compass(); c && c->compassNeedle)
        engine::DOLocalRotate(c->compassNeedle->transform(), Vector3(0, 0, 0), 1);
}

// The two needles stand in for each other, and exactly one is asked to show: the one that can
// turn, or the still one.
void Needles(bool turning) {
    if (MagneticCompassSelected* c = Compass()) {
        kit::Show(c->compassNeedle, turning);
        kit::Show(c->compassNeedleS, !turning);
    }
}

}  // namespace

// Out-of-range indices are clamped, so the -1 that LiquidOfTag gives for an unknown tag would read
// as lemon juice; test for it before calling.
const LiquidRow& LiquidAt(int k) { return kLiquidRows[std::clamp(k, 0, kLiquids - 1)]; }

int LiquidOfTag(const std::string& tag) {
    for (int k = 0; k < kLiquids; ++k)
        if (tag == kLiquidRows[k].tag) return k;
    return -1;
}

// Static, so the flags are shared by all beakers and can be reset without an instance.
bool BeakerMouseOver::isVineagerContextualHelpHidden = false;
bool BeakerMouseOver::isMilkContextualHelpHidden = false;

// ---- the centre beaker ----

void LiquidConductionOfElectricity::Awake() {
    Thin::Awake();
    ShowCaption(" ");
}

// A caption of spaces alone counts as empty: " " holds no other character and hides the text's
// parent, while "Milk" shows it.
void LiquidConductionOfElectricity::ShowCaption(const std::string& said) {
    engine::Text* text = beakerSolText.get();
    kit::SetText(text, said);
    // The caption's card stands only while it names a liquid: empty, it was a blank bar over the bench.
    if (engine::Transform* card = text ? text->transform()->parent() : nullptr)
        card->gameObject()->SetActive(said.find_first_not_of(' ') != std::string::npos);
}

void LiquidConductionOfElectricity::Start() { kit::ShowAll(drainMssge, false); }

std::shared_ptr<engine::Material> LiquidConductionOfElectricity::BodyOf(int k) const {
    // Holds pointers to the fields, so only the chosen material is copied out. The order must
    // follow kLiquidRows, or a liquid would take another one's look.
    const std::shared_ptr<engine::Material>* bodies[] = {&lemonJuice, &tapWater, &vegetableOil, &milk,
                                                         &vinegar,    &distilledWater, &nacl, &sugar,
                                                         &honey,      &acid,     &alcohol};
    return *bodies[std::clamp(k, 0, kLiquids - 1)];
}

std::shared_ptr<engine::Material> LiquidConductionOfElectricity::TopOf(int k) const {
    const std::shared_ptr<engine::Material>* tops[] = {&lemonJuiceTop, &tapWaterTop, &vegetableOilTop,
                                                       &milkTop,       &vinegarToP,  &distilledWaterTOp,
                                                       &naclTop,       &sugarTop,    &honeyTop,
                                                       &acidTOp,       &alcoholTOP};
    return *tops[std::clamp(k, 0, kLiquids - 1)];
}

void LiquidConductionOfElectricity::OnTriggerEnter(engine::Collider* other) {
    // Only what the beaker recognises enters it: a poured liquid, the electrodes, the salt. Its own
    // liquid rising into its triggers, the tester's sensing zone or an indicator carried over it to
    // the electrode is nothing that enters it.
    if (!other || other->isTrigger) return;
    const std::string& tag = other->gameObject()->tag;
    if (LiquidOfTag(tag) < 0 && tag != kElectrodeTag && tag != kSaltTag) return;
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    // These resets run for each recognised arrival, before its kind is looked at. The branches
    // below then switch back on what their case needs: a liquid sets its own cloudiness, the
    // electrode frees the spoon, the salt sets the stirrer.
    if (clearFluid) clearFluid->SetFloat("_Cloudiness", 0);
    NeedleHome();
    Collide(spoon.get(), false);
    kit::Show(spoonArrowAnim, false);
    SetBool(stirrerAnim.get(), "StirrerSet", false);
    // Outside the tour the beakers become pressable here; inside it they are locked, and the
    // tour's own steps open the one that is due.
    for (auto& c : beakersCol)
        if (c) c->set_enabled(!tour);
    if (int k = LiquidOfTag(tag); k >= 0) {
        // A pour the bench was reset under (or drained under) brings no liquid.
        if (isWaterRemove) LiquidEntered(k);
    } else if (tag == kElectrodeTag) {
        isElectrodeInBeaker = true;
        Collide(spoon.get(), true);
        kit::Show(spoonArrowAnim, true);
        // An indicator chosen before the electrode went down sits on the electrode, so it is
        // selected again to be seated by the beaker.
        for (Indicator i : {Indicator::LED, Indicator::Bulb, Indicator::Compass})
            if (IndicatorSelected* ind = IndicatorOf(i); ind && ind->chosen_) ind->Select();
    } else if (tag == kSaltTag) {
        SetBool(stirrerAnim.get(), "StirrerSet", true);
        SpoonPickUpAddDrop* s = SpoonPickUpAddDrop::instance.get();
        GameObject* salt = s ? s->naClSubstance.get() : nullptr;
        if (salt) {
            // The salt lies still in the beaker while it dissolves (a body left falling would drop
            // through the beaker's floor).
            if (auto* rb = salt->GetComponent<engine::Rigidbody>()) {
                rb->isKinematic = true;
                rb->useGravity = false;
            }
            if (s->naClBeakerPos) {
                salt->transform()->SetPosition(s->naClBeakerPos->transform()->position());
                salt->transform()->SetRotation(s->naClBeakerPos->transform()->rotation());
            }
            // The shrinking takes 50 s, far longer than the 2.5 s before SaltDissolve, so it may
            // still be running when the beaker is drained; SaltBackOnSpoon stops it and restores
            // the size.
            engine::DOScale(salt->transform(), 0.f, 50);
        }
        // A second contact of the salt restarts the wait, so the effect comes once, 2.5 s after
        // the last contact.
        CancelInvoke("SaltDissolve");
        Invoke("SaltDissolve", 2.5f);
        if (tour && spoon && tour->spoonOriginalPos) {
            engine::DOKill(spoon->transform());
            spoon->transform()->SetPosition(tour->spoonOriginalPos->transform()->position());
        }
    }
}

// From here poured names the liquid in the beaker, until CenterWaterRemove sets it back to -1.
void LiquidConductionOfElectricity::LiquidEntered(int k) {
    const LiquidRow& row = LiquidAt(k);
    poured = k;
    if (centerBCol) centerBCol->set_enabled(false);
    // Outside the tour OnTriggerEnter has just opened all beakers, and this closes the one in use.
    // The size is checked because the list is filled apart from the table and may be shorter.
    if (k < static_cast<int>(beakersCol.size()) && beakersCol[k]) beakersCol[k]->set_enabled(false);
    SetMaterial(centerBeakerWater.get(), BodyOf(k));
    SetMaterial(centerBTopWater.get(), TopOf(k));
    if (clearFluid) clearFluid->SetFloat("_Cloudiness", row.cloudiness);
    ShowCaption(row.caption);
    ShowResult(row);
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    // The tour locks the tap through enabled, because Update rewrites interactable on each frame
    // and would undo a lock made there.
    if (tour && tapOpenB && (k == LiquidOfTag("CEffect_LJuice") || k == LiquidOfTag("CEffect_Oil")))
        tapOpenB->set_enabled(false);
}

// The light values set here are also where Update starts from once salt is added, so the Weakly
// and Not cases must leave them below the full values for the rise to be seen.
void LiquidConductionOfElectricity::ShowResult(const LiquidRow& row) {
    switch (row.result) {
        case Conducts::Fully:
            SetLight(ledLight.get(), _ledRValue, _ledIValue);
            SetLight(bulbLight.get(), _bulbRValue, _bulbIValue);
            kit::Show(ledGlowObject, true);
            kit::Show(bulbGlowObject, true);
            Needles(true);
            // Salt is offered only where it can change something, so a liquid that already
            // conducts fully hides the plate and the spoon.
            kit::Show(saltPlate, false);
            kit::Show(spoon, false);
            kit::Show(mCompassNeedleP, false);
            break;
        case Conducts::Weakly:
            // A dim LED: its light's range never below none (the full range less 0.5 is negative).
            SetLight(ledLight.get(), std::max(0.f, _ledRValue - 0.5f), _ledIValue - 5);
            SetLight(bulbLight.get(), 0, 0);
            kit::Show(ledGlowObject, true);
            kit::Show(bulbGlowObject, false);
            // The LED glows dimly while the bulb stays dark and the still needle is shown: the
            // current is there, but too weak for the other two.
            Needles(false);
            kit::Show(saltPlate, true);
            kit::Show(spoon, true);
            // Among the weak conductors this is false for vegetable oil and true for sugar, honey
            // and alcohol.
            kit::Show(mCompassNeedleP, row.showsNeedleP);
            break;
        case Conducts::Not:
            SetLight(ledLight.get(), 0, 0);
            SetLight(bulbLight.get(), 0, 0);
            kit::Show(ledGlowObject, false);
            kit::Show(bulbGlowObject, false);
            Needles(false);
            kit::Show(saltPlate, true);
            kit::Show(spoon, true);
            kit::Show(mCompassNeedleP, true);
            break;
    }
}

// Runs 2.5 s after the salt lands. Setting isSaltAdded starts the brightening in Update and also
// makes the spoon refuse another press.
void LiquidConductionOfElectricity::SaltDissolve() {
    if (SpoonPickUpAddDrop* s = SpoonPickUpAddDrop::instance.get()) s->isSaltAdded = true;
    kit::Show(bulbGlowObject, true);
    kit::Show(ledGlowObject, true);
    Needles(true);
    // needleRotSpeed is passed as the tween's duration, so a larger value turns the needle more
    // slowly.
    if (MagneticCompassSelected* c = Compass(); c && c->compassNeedle)
        engine::DOLocalRotate(c->compassNeedle->transform(), Vector3(0, -44, 0), needleRotSpeed);
    // awaitingSalt is set by the spoon press that answered the tour's hint, so the observation
    // hint appears for that salt and only once.
    if (InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
        tour && tour->awaitingSalt) {
        tour->awaitingSalt = false;
        kit::Show(tour->observeEffectI, true);
    }
}

void LiquidConductionOfElectricity::Update() {
    // The tap works only when the liquid has risen to kDrainLevel and the pour is still current.
    // While the beaker drains the level can still be high, but isWaterRemove is already false and
    // the tap stays off.
    bool full = centerBeakerWater && centerBeakerWater->transform()->localPosition.y >= kDrainLevel;
    if (full && isWaterRemove) {
        if (tapOpenB) tapOpenB->interactable = true;
        kit::ShowAll(drainMssge, true);
    } else if (tapOpenB) {
        tapOpenB->interactable = false;
    }
    SpoonPickUpAddDrop* s = SpoonPickUpAddDrop::instance.get();
    if (!s || !s->isSaltAdded) return;
    // The steps are taken per call of Update, not per second: a bulb range going from 0 to a full
    // value of 1 would need about 1000 calls. The ranges decide when the rise ends; the
    // intensities only stop growing at their own limits.
    if (engine::Light* led = ledLight.get()) {
        if (led->range <= _ledRValue)
            led->range += 0.0007f;
        else
            s->isSaltAdded = false;
        if (led->intensity <= _ledIValue) led->intensity += 0.05f;
    }
    if (engine::Light* bulb = bulbLight.get()) {
        if (bulb->range <= _bulbRValue)
            bulb->range += 0.001f;
        else
            s->isSaltAdded = false;
        if (bulb->intensity <= _bulbIValue) bulb->intensity += 0.08f;
    }
}

// The one full drain, used by RestScene and by the info table outside the tour. It may run on an
// empty beaker: the moves and resets are then repeated harmlessly and no step is reported.
void LiquidConductionOfElectricity::CenterWaterRemove() {
    // Only a beaker that held a liquid is drained for the guidance: the reset of an empty bench (a
    // medium switch, the scene opening) reports nothing.
    const bool held = isWaterRemove || poured >= 0;
    // Both are cleared only after held has read them. isWaterRemove covers a pour still on its
    // way, poured a liquid that has arrived.
    isWaterRemove = false;
    poured = -1;
    if (centerBeakerWater && cLiquidRemove) {
        engine::DOKill(centerBeakerWater->transform());  // a pour still filling stops where it is
        engine::DOMove(centerBeakerWater->transform(), cLiquidRemove->transform()->position(), 1);
    }
    SpoonPickUpAddDrop* s = SpoonPickUpAddDrop::instance.get();
    if (s) SetBool(s->spoonAnim.get(), "IsSpoonTrig", false);
    if (held) kit::ReportStep(kDrainBeaker);
    if (tapKnob && tapChangeRot)
        engine::DOLocalRotate(tapKnob->transform(), tapChangeRot->transform()->localEulerAngles(), 0.5f);
    ShowCaption(" ");
    isElectrodeInBeaker = false;
    if (LiquidCkt* ckt = LiquidCkt::instance.get()) ckt->RaiseElectrode();
    isElectrodeReady = false;
    kit::Show(cktGlow, false);
    // The electrode is up again and marked as out of the beaker, so a chosen indicator is selected
    // once more to move back onto it.
    for (Indicator i : {Indicator::LED, Indicator::Bulb, Indicator::Compass})
        if (IndicatorSelected* ind = IndicatorOf(i); ind && ind->chosen_) ind->Select();
    kit::ShowAll(drainMssge, false);
    CancelInvoke("SaltDissolve");  // salt still dissolving when drained never lights the next liquid
    // This also clears isSaltAdded, which stops the brightening in Update.
    if (s) s->SaltBackOnSpoon();
    Collide(spoon.get(), false);
    kit::Show(spoonArrowAnim, false);
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    // In the tour the first drain leads to the second liquid: the tap is locked again, the oil
    // beaker (index 2) is opened, and its hint replaces the drain hint.
    if (tour && kit::Shown(tour->drainClickI)) {
        kit::Show(tour->drainClickI, false);
        if (tapOpenB) tapOpenB->set_enabled(false);
        int oil = LiquidOfTag("CEffect_Oil");
        if (oil < static_cast<int>(beakersCol.size()) && beakersCol[oil]) beakersCol[oil]->set_enabled(true);
        kit::Show(tour->oilBeakerI, true);
    }
}

// Toggles on isInfoT, which is true while the table is open. Opening drains the beaker outside the
// tour, whereas the tour keeps its liquid for the steps that follow.
void LiquidConductionOfElectricity::InfoClick() {
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (!isInfoT) {
        if (!tour) CenterWaterRemove();
        isInfoT = true;
        kit::Show(infoB, false);
        kit::Show(infoTable, true);
        for (auto& c : beakersCol)
            if (c) c->set_enabled(false);
        // A pour caught in the middle is stopped in both its parts, the beaker's animation and the
        // particle stream.
        for (auto& a : beakerAnim) SetBool(a.get(), "IsDrop", false);
        StopAllParticle();
        if (tour && kit::Shown(tour->infoClickI)) {
            SetInteractable(infoB.get(), false);
            kit::Show(tour->infoClickI, false);
            kit::Show(tour->infoExitI, true);
        }
        return;
    }
    isInfoT = false;
    kit::Show(infoB, true);
    kit::Show(infoTable, false);
    for (auto& c : beakersCol)
        if (c) c->set_enabled(true);
    if (tour && kit::Shown(tour->infoExitI)) {
        kit::Show(tour->infoExitI, false);
        kit::Show(tour->instructionDoneI, true);
    }
}

void LiquidConductionOfElectricity::StopAllParticle() {
    for (auto& f : fluids)
        if (f) f->Stop();
}

// ---- a pouring beaker ----

void BeakerMouseOver::OnMouseOver() { kit::Show(beakerPanel, true); }
void BeakerMouseOver::OnMouseExit() { kit::Show(beakerPanel, false); }

void BeakerMouseOver::OnMouseDown() {
    LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get();
    // Despite its name, isWaterRemove is true from this press until the drain, so a second liquid
    // cannot be poured onto the first.
    if (!l || l->isWaterRemove) return;
    if (l->centerBCol) l->centerBCol->set_enabled(true);
    if (l->tapKnob && l->tapOriginalRot)
        engine::DOLocalRotate(l->tapKnob->transform(), l->tapOriginalRot->transform()->localEulerAngles(), 0.5f);
    // Set before the animation starts, since the filling, the readying of the electrode and the
    // liquid's arrival are all ignored while it is false.
    l->isWaterRemove = true;
    kit::Show(beakerPanel, false);
    if (beaker)
        if (auto* a = beaker->GetComponent<engine::Animator>()) a->SetBool("IsDrop", true);
    if (InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On()) {
        LEDSelected* led = LEDSelected::instance.get();
        BulbSelected* bulb = BulbSelected::instance.get();
        // The tour has two pours, told apart by the hint showing and by whether the LED is chosen:
        // lemon juice comes before it and unlocks the LED, oil comes after it and unlocks the
        // bulb.
        if (kit::Shown(tour->lemonJuiceI) && !(led && led->chosen_)) {
            kit::Show(tour->lemonJuiceI, false);
            if (led) SetClickable(led->Object(), true);
            kit::Show(tour->ledClickI, true);
        } else if (kit::Shown(tour->oilBeakerI) && led && led->chosen_) {
            kit::Show(tour->oilBeakerI, false);
            if (bulb) SetClickable(bulb->Object(), true);
            kit::Show(tour->electrodeI, false);
            kit::Show(tour->bulbSelectedI, true);
        }
    }
    // Only the first vinegar press keeps to the guided path. A second one, or any other beaker,
    // moves the guidance to free testing until a reset clears the flag.
    if (beaker && beaker->name == kVinegarBeaker && !isVineagerContextualHelpHidden) {
        kit::ReportStep(kPourVinegar);
        isVineagerContextualHelpHidden = true;
    } else {
        kit::JumpToStep(kFreeTesting);
    }
}

void BeakerMouseOver::EnableFluid() {
    if (fluid) fluid->Play();
}

void BeakerMouseOver::DisableFluid() {
    if (fluid) fluid->Stop();
}

// Does nothing once a drain or reset has cleared isWaterRemove, so an interrupted pour cannot
// refill the beaker. Filling takes 5 s and draining 1 s.
void BeakerMouseOver::CenterBeakerWaterAdd() {
    LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get();
    if (l && l->isWaterRemove && l->centerBeakerWater && l->cLiquidAdd)
        engine::DOMove(l->centerBeakerWater->transform(), l->cLiquidAdd->transform()->position(), 5);
}

void BeakerMouseOver::CenterBeakerWaterRemove() {
    LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get();
    if (!l) return;
    l->isWaterRemove = false;
    if (l->centerBeakerWater && l->cLiquidRemove)
        engine::DOMove(l->centerBeakerWater->transform(), l->cLiquidRemove->transform()->position(), 1);
}

void BeakerMouseOver::ElectrodMoveStart() {
    LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get();
    // A pour whose beaker was drained (or the bench reset) mid-way readies nothing.
    if (l && l->isWaterRemove) l->isElectrodeReady = true;
    // The pour's flag cleared before it ends, so that the next press pours again.
    if (beaker)
        if (auto* a = beaker->GetComponent<engine::Animator>()) a->SetBool("IsDrop", false);
}

// ---- the spoon of salt ----

void SpoonPickUpAddDrop::OnMouseOver() {
    LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get();
    // The panel appears under the same conditions in which OnMouseDown accepts a press, so it
    // never invites one that would be ignored.
    kit::Show(spoonDragPanel, !isSaltAdded && l && l->isElectrodeInBeaker);
}

void SpoonPickUpAddDrop::OnMouseExit() { kit::Show(spoonDragPanel, false); }

void SpoonPickUpAddDrop::OnMouseDown() {
    LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get();
    // Salt needs the electrode in the liquid first, and it is taken once: after it has dissolved
    // the press is ignored.
    if (isSaltAdded || !l || !l->isElectrodeInBeaker) return;
    kit::Show(l->spoonArrowAnim, false);
    kit::Show(spoonDragPanel, false);
    if (spoonAnim) spoonAnim->SetBool("IsSpoonTrig", true);
    if (InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
        tour && kit::Shown(tour->spoonClickI)) {
        kit::Show(tour->spoonClickI, false);
        tour->awaitingSalt = true;
    }
}

// Frees the salt to fall; on reaching the beaker it is recognised by its tag in OnTriggerEnter,
// which makes it kinematic again.
void SpoonPickUpAddDrop::DropSalt() {
    if (!naClSubstance) return;
    if (auto* rb = naClSubstance->GetComponent<engine::Rigidbody>()) {
        rb->isKinematic = false;
        rb->useGravity = true;
    }
    // Detached with its world pose kept, so it falls from where the spoon holds it and no longer
    // follows the spoon's animation.
    naClSubstance->transform()->SetParent(nullptr, true);
    Collide(gameObject(), false);
}

void SpoonPickUpAddDrop::SaltBackOnSpoon() {
    isSaltAdded = false;
    if (!naClSubstance) return;
    // The shrinking has to end before the scale is restored below, or it would go on pulling the
    // size towards zero.
    engine::DOKill(naClSubstance->transform());
    if (auto* rb = naClSubstance->GetComponent<engine::Rigidbody>()) {
        rb->isKinematic = true;
        rb->useGravity = false;
        rb->SetVelocity(Vector3(0, 0, 0));
    }
    // The parent is set first because the values copied next are local ones. They place the salt
    // on naclPlatePos only if that marker is also measured from this spoon.
    naClSubstance->transform()->SetParent(transform(), true);
    if (naclPlatePos) {
        engine::Transform* at = naclPlatePos->transform();
        naClSubstance->transform()->localPosition = at->localPosition;
        naClSubstance->transform()->localRotation = at->localRotation;
        naClSubstance->transform()->localScale = at->localScale;
    }
}

// ---- a dragged bench object ----

void BeakerClickAndDrag::Start() { start_ = transform()->localPosition; }

void BeakerClickAndDrag::OnMouseOver() { kit::Show(spoonDragPanel, true); }
void BeakerClickAndDrag::OnMouseExit() { kit::Show(spoonDragPanel, false); }

void BeakerClickAndDrag::OnMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    // The distance from the camera is kept from the moment of the press, because the pointer gives
    // only x and y and the conversion back to world space needs a depth.
    if (cam) depth_ = cam->WorldToScreenPoint(transform()->position()).z;
    // The camera control is off during the drag, so the same pointer movement does not also turn
    // the view.
    if (MouseMovement* m = MouseMovement::instance.get()) m->set_enabled(false);
}

void BeakerClickAndDrag::OnMouseDrag() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    Vector3 p = engine::Input::mousePosition;
    Vector3 world = cam->ScreenToWorldPoint(Vector3(p.x, p.y, depth_));
    // Only x and y follow the pointer; the depth is held at zConstraint.
    transform()->localPosition = Vector3(world.x, world.y, zConstraint);
}

void BeakerClickAndDrag::OnMouseUp() {
    // A released object does not stay where it was dropped but returns to the place it had at
    // Start. In the tour the camera control stays off after the release.
    transform()->localPosition = start_;
    if (MouseMovement* m = MouseMovement::instance.get(); m && !InstructionDataScriptCurrentEffects::On())
        m->set_enabled(true);
}

// Keeps the object within its bounds in world space on each frame, dragged or not: with Xmax at 2,
// an x of 2.6 becomes 2. Each minimum must not exceed its maximum, as std::clamp requires.
void BeakerClickAndDrag::Update() {
    Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(std::clamp(p.x, Xmin, Xmax), std::clamp(p.y, Ymin, Ymax), p.z));
}

}  // namespace ChemicalEffectCurrent
