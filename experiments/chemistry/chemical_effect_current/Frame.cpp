/*
 * Puts the bench back to its resting state and swaps it between the solids and the liquids. A
 * choice of medium runs CommonSelection, which calls RestScene before both halves are hidden;
 * RestScene picks what to reset by isSolidM, so that flag must still name the medium being left.
 * Only afterwards does the chosen half set the flag, tint its button and show its objects. The
 * same calls move the guidance hint to the opened medium, and when a guided tour is on they also
 * lock controls and pass its hints along.
 */
#include "experiments/chemistry/chemical_effect_current/Frame.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/chemical_effect_current/Circuit.h"
#include "experiments/chemistry/chemical_effect_current/Liquids.h"
#include "experiments/chemistry/chemical_effect_current/Solids.h"
#include "experiments/chemistry/chemical_effect_current/Tour.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace ChemicalEffectCurrent {

using engine::GameObject;

// A null object is passed over, so scene references can be handed in unchecked.
void SetInteractable(GameObject* go, bool on) {
    if (!go) return;
    for (auto* s : go->GetComponents<engine::Selectable>()) s->interactable = on;
}

void SetInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// Switches the first collider found, of whatever shape; an object without one is left as it is.
void SetClickable(GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::Collider>()) c->set_enabled(on);
}

namespace {

// The keyword belongs to the material, not to one object, so whatever draws with it changes too;
// Start and RestScene both clear it.
void Emission(const std::shared_ptr<engine::Material>& m, bool on) {
    if (!m) return;
    on ? m->EnableKeyword("_EMISSION") : m->DisableKeyword("_EMISSION");
}

void SetBool(engine::Animator* a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}

void Tint(GameObject* button, const engine::Color& c) {
    if (!button) return;
    if (auto* img = button->GetComponent<engine::Image>()) img->color = c;
}

}  // namespace

// ---- the frame ----

void UIManagerChemicalEffectCurrent::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManagerChemicalEffectCurrent::Start() {
    Emission(bulbMat, false);
    Emission(ledMat, false);
}

// With isSolidM false, or with no SelectMedium at all, the liquids are reset. That is also the
// path at scene opening, when SelectMedium::Start runs this before the flag is first set.
void UIManagerChemicalEffectCurrent::RestScene() {
    Emission(ledMat, false);
    Emission(bulbMat, false);
    kit::BenchClock::Run();
    if (CameraSwitchChemicalEffect* views = CameraSwitchChemicalEffect::instance.get()) {
        views->FrontView();
        if (GameObject* cam = views->mainCam.get())
            if (auto* c = cam->GetComponent<engine::Camera>()) c->fieldOfView = 60;
    }
    // The slider takes the same 60 as the camera's field of view above, so that the two agree
    // after a reset.
    if (MouseMovement* m = MouseMovement::instance.get(); m && m->cameraZoomInOutSlider)
        m->cameraZoomInOutSlider->set_value(60);

    SelectMedium* medium = SelectMedium::instance.get();
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (medium && medium->isSolidM) {
        if (ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get()) {
            c->ResetBlockPosition();
            kit::ShowAll(c->testing, true);
            if (tour) {
                // In the tour a solids reset is the step before the liquids: Reset is locked and
                // the Liquids button opened in its place.
                SetInteractable(resetButton.get(), false);
                kit::Show(tour->resetClickI, false);
                if (medium) SetInteractable(medium->liquidButton.get(), true);
                kit::Show(tour->liquidClickI, true);
                kit::ShowAll(c->bulbGlowImages, false);
            }
        }
    } else if (LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get()) {
        l->isElectrodeReady = false;
        LiquidCkt* ckt = LiquidCkt::instance.get();
        if (ckt) ckt->isCktSet = false;
        // Cleared before CenterWaterRemove, which then counts only a liquid that has entered as
        // held: with vinegar in, poured is 4 and the drain step is reported; with a pour still on
        // its way, poured is -1 and nothing is.
        l->isWaterRemove = false;
        kit::Show(l->spoonArrowAnim, false);
        if (ckt) {
            // This comes before the drain because CenterWaterRemove calls Select again on an
            // indicator whose chosen_ is still set.
            ckt->ResetCktObjects();
            ckt->RaiseElectrode();
        }
        l->CenterWaterRemove();
        kit::Show(l->saltPlate, false);
        kit::Show(l->spoon, false);
        if (l->spoon)
            if (auto* c = l->spoon->GetComponent<engine::BoxCollider>()) c->set_enabled(false);
        SetBool(l->stirrerAnim.get(), "StirrerSet", true);
        for (auto& a : l->beakerAnim) SetBool(a.get(), "IsDrop", false);
        kit::ShowAll(l->drainMssge, false);
        for (auto& c : l->beakersCol)
            if (c) c->set_enabled(true);
        l->StopAllParticle();
        // InfoClick is a toggle, so the flag is forced to true to make it take the closing path:
        // the table is hidden, the info button shown and the beakers are made pressable, whatever
        // the state before.
        l->isInfoT = true;
        l->InfoClick();
        if (SpoonPickUpAddDrop* s = SpoonPickUpAddDrop::instance.get()) SetBool(s->spoonAnim.get(), "IsSpoonTrig", false);
    }
    ResetBooleansToShowContextualHelps();
}

// Once its flag is cleared, the next vinegar press reports its guidance step again instead of
// jumping to free testing.
void UIManagerChemicalEffectCurrent::ResetBooleansToShowContextualHelps() {
    if (CopperControllerCEffect* c = CopperControllerCEffect::instance.get()) c->isCopperContextualHelpHidden = false;
    if (SilverControllerCEffect* s = SilverControllerCEffect::instance.get()) s->isSilverContextualHelpHidden = false;
    BeakerMouseOver::isVineagerContextualHelpHidden = false;
    BeakerMouseOver::isMilkContextualHelpHidden = false;
}

void UIManagerChemicalEffectCurrent::ResetByResetButton() {
    ResetBooleansToShowContextualHelps();
    CancelInvoke("ShowContextualAfterReset");  // a second press restarts the wait, it does not add a jump
    Invoke("ShowContextualAfterReset", 1);
}

// The guidance back at the first step of the bench the student had got to: the solids' or the
// liquids' (also from the free testing after the guided path).
void UIManagerChemicalEffectCurrent::ShowContextualAfterReset() {
    kit::RestartGuidanceAtBlock({kCopperBlock, kPourVinegar}, kFreeTesting);
}

// The static flags of BeakerMouseOver outlive a scene load; they are cleared again when
// SelectMedium::Start reaches RestScene.
void UIManagerChemicalEffectCurrent::ResetSceneLoad() {
    kit::BenchClock::Run();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// ---- the two media ----

void SelectMedium::Start() { SolidObjectSelected(); }

void SelectMedium::CommonSelection() {
    if (UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get()) {
        ui->RestScene();
        // Both buttons go to the unselected colour here, and the caller then tints its own.
        Tint(solidButton.get(), ui->unClickColor);
        Tint(liquidButton.get(), ui->unClickColor);
    }
    kit::Show(solidObject, false);
    kit::Show(liquidObject, false);
    if (comparePanel) engine::DOAnchorPos(comparePanel.get(), {1200, 0}, 1);
}

void SelectMedium::SolidObjectSelected() {
    CommonSelection();
    // Set only after the common part: coming from the liquids, RestScene has to read false here or
    // the beaker would not be drained.
    isSolidM = true;
    kit::Show(infoButton, false);
    if (UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get())
        Tint(solidButton.get(), ui->clickColor);
    kit::Show(solidObject, true);
    // The hint follows the bench opened: a solid left untested for the liquids is asked for again
    // (the liquids' first step, reached from the finished solids, already says to choose Liquids).
    if (solidsStepLeft_ && kit::AtStep(kPourVinegar)) kit::JumpToStep(*solidsStepLeft_);
    // Forgotten even when no jump was made, so that a later return to the solids cannot bring back
    // an old step.
    solidsStepLeft_ = nullptr;
    if (comparePanel) {
        engine::DOKill(comparePanel.get());  // this slide replaces the one the common part began
        engine::DOAnchorPos(comparePanel.get(), {0, 0}, 1);
    }
}

void SelectMedium::LiquidObjectSelected() {
    CommonSelection();
    isSolidM = false;
    kit::Show(infoButton, true);
    if (UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get())
        Tint(liquidButton.get(), ui->clickColor);
    kit::Show(liquidObject, true);
    // The hint follows the bench opened: the solids' steps left undone, the liquids' first comes.
    for (const Lab::Step* step : {&kCopperBlock, &kSilverBlock})
        if (kit::AtStep(*step)) {
            // Left at the silver block, for example, the guidance stores &kSilverBlock and moves
            // to the vinegar. After a jump from the copper block the second pass no longer
            // matches, so the stored step stays copper. The steps are namespace constants, so the
            // pointer stays valid.
            solidsStepLeft_ = step;
            kit::JumpToStep(kPourVinegar);
        }
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (!tour) return;
    SetInteractable(liquidButton.get(), false);
    if (LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get()) {
        // The tour leaves one beaker pressable, index 0, which is lemon juice in the order of the
        // liquid table.
        for (auto& c : l->beakersCol)
            if (c) c->set_enabled(false);
        if (!l->beakersCol.empty() && l->beakersCol[0]) l->beakersCol[0]->set_enabled(true);
        SetInteractable(l->infoB.get(), false);
    }
    // The indicators stay locked until the tour's pours in BeakerMouseOver::OnMouseDown release
    // the LED and then the bulb.
    for (Indicator k : {Indicator::LED, Indicator::Bulb, Indicator::Compass})
        if (IndicatorSelected* i = IndicatorOf(k)) SetClickable(i->Object(), false);
    kit::Show(tour->liquidClickI, false);
    for (GameObject* h : {tour->observeEffectI.get(), tour->obserMCompassEI.get(), tour->observeBulbBI.get(),
                          tour->observeChartI.get()})
        kit::Show(h, false);
    kit::Show(tour->lemonJuiceI, true);
}

}  // namespace ChemicalEffectCurrent
