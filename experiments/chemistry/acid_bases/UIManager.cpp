/*
 * Swaps the lab's apparatus as the toggles change. An activity handler whose toggle is off removes
 * benches and returns; one that is on adjusts the panels and decides which toggles can be clicked
 * next, and several also create a bench, pass its animator to raycastHitScript and move the
 * guidance on. Benches are known by name rather than by pointer: Create names the copy, Apparatus
 * and Remove find it again, and lastIntantiatedPrefab tells Reset which one to restart.
 */
#include "experiments/chemistry/acid_bases/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "experiments/chemistry/acid_bases/RaycastHitScript.h"
#include "experiments/chemistry/acid_bases/SolubilityManager.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"

namespace AcidBases {

namespace {
constexpr char kGuidedKey[] = "InstructionON";
}

void UIManager::Start() {
    // LoadInfoScene writes "true" just before it reloads the scene, and this is where the reloaded
    // scene picks it up. Writing "false" at once means a later plain reload starts without the
    // instructions.
    if (engine::Prefs::GetString(kGuidedKey) == "true") {
        kit::Show(instructionPanel, true);
        isInstructionOn = true;
        engine::Prefs::SetString(kGuidedKey, "false");  // guided mode lasts one visit
    } else {
        engine::Log::Info("instruction is OFF");
    }
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backBtn, false);
}

// The leading slash makes the name a path from the scene root, and Create gives its copies no
// parent.
engine::GameObject* UIManager::Apparatus(const std::string& name) { return engine::GameObject::Find("/" + name); }

void UIManager::Remove(const std::string& name) {
    if (engine::GameObject* go = Apparatus(name)) engine::Destroy(go);
}

// A missing template is reported and yields null, which TakeAnimator accepts, so the two calls can
// be nested. In that case lastIntantiatedPrefab keeps its former value. Activating the copy allows
// the template itself to be kept inactive.
engine::GameObject* UIManager::Create(const engine::Ref<engine::GameObject>& tpl, const std::string& copyName) {
    if (!tpl) {
        kit::ReportMissing("the template of '" + copyName + "'", this);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tpl.get(), engine::Vector3(0, 0, 0), engine::Quaternion::identity());
    copy->name = copyName;  // the template's name may differ from the copy's the bench looks for
    copy->SetActive(true);
    lastIntantiatedPrefab = copyName;
    return copy;
}

// The controller may sit on the copy itself or on an object below it, so the copy's own name is
// compared first. If no such object is found, the previous animator reference stays in place; if
// the object has no Animator, the reference becomes null, which Reset checks before playing a
// state.
void UIManager::TakeAnimator(engine::GameObject* copy, const std::string& named) {
    if (!copy || !raycastHitScript) return;
    engine::GameObject* holder = copy->name == named ? copy : kit::BelowIfAny(copy, named);
    if (!holder) {
        kit::ReportMissing("no object '" + named + "' with the animation controller in '" + copy->name + "'", this);
        return;
    }
    raycastHitScript->MetalAcidAnim = holder->GetComponent<engine::Animator>();
}

// Does nothing until infoEnabled has been called. The copy is looked up by name, so this has to
// follow Create.
void UIManager::InfoToOrigin(const std::string& copyName) {
    if (!Info) return;
    engine::Log::Info("Called");
    if (engine::GameObject* copy = Apparatus(copyName))
        if (engine::GameObject* ui = kit::BelowIfAny(copy, "WorldSpaceUI")) ui->transform()->SetPosition({0, 0, 0});
}

bool UIManager::On(const engine::Ref<engine::Toggle>& t) { return t && t->isOn(); }
void UIManager::SwitchOn(const engine::Ref<engine::Toggle>& t) {
    if (t) t->set_isOn(true);
}
void UIManager::SwitchOff(const engine::Ref<engine::Toggle>& t) {
    if (t) t->set_isOn(false);
}
void UIManager::SetClickable(const engine::Ref<engine::Toggle>& t, bool on) {
    if (t) t->interactable = on;
}

void UIManager::AcidSelecction() {
    if (On(toggleAcid)) {
        if (On(toggleBasicProperties)) {
            // The opposite bench is removed before the new one is made, as both are created at the
            // origin. The acid toggle is then locked and the base toggle freed, so the next click
            // on the pair has to be a change.
            Remove(kBaseIndicators);
            TakeAnimator(Create(basicProperties, kAcidIndicators), kAcidIndicatorsAnimator);
            SetClickable(toggleAcid, false);
            SetClickable(toggleBase, true);
            kit::JumpToStep(kAcidBlueLitmus);
        }
        if (On(toggleReactionMetals)) {
            Remove(kBaseMetals);
            TakeAnimator(Create(reactionWithMetals, kAcidMetals), kAcidMetalsAnimator);
            SetClickable(toggleAcid, false);
            SetClickable(toggleBase, true);
            kit::JumpToStep(kAcidPour);
        }
    }
}

// Mirrors the acid handler with the base templates and the locks reversed. The two activity tests
// are independent, so each looks at its own toggle.
void UIManager::BaseSelecction() {
    if (!On(toggleBase)) return;
    if (On(toggleBasicProperties)) {
        Remove(kAcidIndicators);
        TakeAnimator(Create(basesBasicProperties, kBaseIndicators), kBaseIndicatorsAnimator);
        SetClickable(toggleAcid, true);
        SetClickable(toggleBase, false);
        kit::JumpToStep(kBaseRedLitmus);
    }
    if (On(toggleReactionMetals)) {
        Remove(kAcidMetals);
        TakeAnimator(Create(reactionWithMetalsVariant, kBaseMetals), kBaseMetalsAnimator);
        SetClickable(toggleAcid, true);
        SetClickable(toggleBase, false);
        kit::JumpToStep(kBasePour);
    }
}

void UIManager::BasicPropertiestests() {
    if (!On(toggleBasicProperties)) {
        Remove(kAcidIndicators);
        Remove(kBaseIndicators);
        return;
    }
    // Once an activity has been chosen, the group no longer lets the user switch back to having
    // none.
    if (toggleGroupMain) toggleGroupMain->allowSwitchOff = false;
    kit::Show(subOptioons, true);
    kit::Show(acidBasePanel, true);
    SwitchOn(togIndicatorTests);
    if (On(toggleBase)) SwitchOn(toggleAcid);
    if (On(toggleAcid)) SwitchOn(toggleBase);
    Remove(kAcidMetals);
    Remove(kBaseMetals);
    SetClickable(toggleReactionMetals, true);
    SetClickable(toggleBasicProperties, false);
    SetClickable(toggleSaltsSol, true);
}

void UIManager::ReactionWithMetals() {
    if (!On(toggleReactionMetals)) {
        Remove(kAcidMetals);
        return;
    }
    if (toggleGroupMain) toggleGroupMain->allowSwitchOff = false;
    kit::Show(subOptioons, false);
    kit::Show(acidBasePanel, true);
    kit::JumpToStep(kChooseAcidOrBase);  // the substance's choice below takes it on to its bench
    // These tests run in sequence, and the second sees the result of the first. Starting from
    // Base, Acid is switched on and then Base again; starting from Acid, only Base is switched on.
    // Base is therefore the last one set, which is why Acid is made clickable below.
    if (On(toggleBase)) SwitchOn(toggleAcid);
    if (On(toggleAcid)) SwitchOn(toggleBase);
    SetClickable(toggleAcid, true);
    SetClickable(toggleReactionMetals, false);
    SetClickable(toggleBasicProperties, true);
    SetClickable(toggleSaltsSol, true);
    Remove(kPhValues);
    Remove(kConductivity);
    if (raycastHitScript) raycastHitScript->ResetConductivity();
    InfoToOrigin(kBaseMetals);
}

void UIManager::SaltsSoluablityTest() {
    if (!On(toggleSaltsSol)) {
        Remove(kSaltSolubility);
        return;
    }
    if (toggleGroupMain) toggleGroupMain->allowSwitchOff = false;
    SetClickable(togIndicatorTests, true);
    kit::Show(subOptioons, false);
    kit::Show(acidBasePanel, false);
    Remove(kSaltSolubility);  // never two benches of salts
    engine::GameObject* copy = Create(saltSolubility, kSaltSolubility);
    // The animator's object has the bench's own name here, so TakeAnimator uses the copy itself
    // instead of searching below it. The pH and conductivity benches work the same way.
    TakeAnimator(copy, kSaltSolubility);
    SetClickable(toggleReactionMetals, true);
    SetClickable(toggleBasicProperties, true);
    SetClickable(toggleSaltsSol, false);
    Remove(kBaseMetals);
    Remove(kPhValues);
    Remove(kConductivity);
    if (raycastHitScript) raycastHitScript->ResetConductivity();
    InfoToOrigin(kSaltSolubility);
    kit::JumpToStep(kFillBeaker);
}

void UIManager::IndicatorTests() {
    if (!On(togIndicatorTests)) {
        Remove(kAcidIndicators);
        Remove(kBaseIndicators);
        return;
    }
    kit::Show(acidBasePanel, true);
    // Acid goes on before Base goes off, so the pair does not pass through a state with neither
    // chosen.
    SwitchOn(toggleAcid);
    SwitchOff(toggleBase);
    // No copy is made in this handler, so the name is set by hand for Reset, which still checks
    // that such a bench exists.
    lastIntantiatedPrefab = kAcidIndicators;
    SetClickable(togPhValues, true);
    SetClickable(togConductivity, true);
    SetClickable(togIndicatorTests, false);
}

void UIManager::PhValueTest() {
    if (!On(togPhValues)) {
        Remove(kPhValues);
        return;
    }
    kit::Show(acidBasePanel, false);
    Remove(kPhValues);
    TakeAnimator(Create(phValues, kPhValues), kPhValues);
    SetClickable(togPhValues, false);
    SetClickable(togConductivity, true);
    SetClickable(togIndicatorTests, true);
    InfoToOrigin(kPhValues);
    kit::JumpToStep(kAddIndicator);
}

void UIManager::ConductivityTests() {
    if (!On(togConductivity)) {
        Remove(kConductivity);
        if (raycastHitScript) raycastHitScript->ResetConductivity();  // its inference goes with its bench
        return;
    }
    kit::Show(acidBasePanel, false);
    Remove(kConductivity);
    engine::GameObject* copy = Create(conductivity, kConductivity);
    // The labels and bulbs belong to the copy, so the click handler must be pointed at the new
    // ones each time. A missing label is reported and stored as null; a missing bulb is stored as
    // null without a report. ResetConductivity comes last so that it works on the new references.
    if (copy && raycastHitScript) {
        auto textOf = [&](const char* name) -> engine::Component* {
            engine::GameObject* go = kit::BelowIfAny(copy, name);
            if (!go) kit::ReportMissing("no reading label '" + std::string(name) + "' in the conductivity bench", this);
            return go ? kit::FindTextComponent(go) : nullptr;
        };
        raycastHitScript->T2 = textOf("TextB");
        raycastHitScript->T1 = textOf("TextA");
        raycastHitScript->T3 = textOf("TextC");
        auto bulbOf = [&](const char* name) -> engine::Renderer* {
            engine::GameObject* go = kit::BelowIfAny(copy, name);
            return go ? go->GetComponent<engine::Renderer>() : nullptr;
        };
        raycastHitScript->yellowBulb = bulbOf(kBulb1);
        raycastHitScript->yellowBulb2 = bulbOf(kBulb2);
        raycastHitScript->ResetConductivity();
    }
    TakeAnimator(copy, kConductivity);
    SetClickable(togPhValues, true);
    SetClickable(togConductivity, false);
    SetClickable(togIndicatorTests, true);
    InfoToOrigin(kConductivity);
    kit::JumpToStep(kCondCircuit);
}

void UIManager::Reset() {
    auto* click = raycastHitScript.get();
    auto play = [&](const char* state) {
        // Layer -1 leaves the choice of layer to the animator, and time 0 restarts the state from
        // its beginning even if it is already playing.
        if (click && click->MetalAcidAnim) click->MetalAcidAnim->Play(state, -1, 0);
    };
    // This is a reference, not a copy. ResetSaltBench changes the member through Create, but no
    // comparison follows that call in the chain.
    const std::string& last = lastIntantiatedPrefab;
    if (last.empty() || !Apparatus(last)) return;  // nothing chosen yet, or its bench is out
    if (last == kAcidIndicators || last == kBaseIndicators)
        if (click) click->ForgetIndicatorTests();
    if (last == kAcidIndicators) {
        play("initial");
        kit::JumpToStep(kAcidBlueLitmus);
    } else if (last == kAcidMetals) {
        play("noAction");
        if (click) click->ClearReactionChoices();
        kit::JumpToStep(kAcidPour);
    } else if (last == kBaseIndicators) {
        play("idle");
        kit::JumpToStep(kBaseRedLitmus);
    } else if (last == kBaseMetals) {
        play("idle");
        if (click) click->ClearReactionChoices();
        kit::JumpToStep(kBasePour);
    } else if (last == kSaltSolubility) {
        ResetSaltBench();
    } else if (last == kPhValues) {
        play("idle_ph");
        kit::JumpToStep(kAddIndicator);
    } else if (last == kConductivity) {
        play("idle_salt");
        if (click) click->ResetConductivity();
        kit::JumpToStep(kCondCircuit);
    }
}

void UIManager::ResetSaltBench() {
    if (auto* m = SolubilityManager::instance.get()) m->ResetPosition();
    // On this manager, so that they outlive the used bench and reach the fresh one.
    StartCoroutine(AfterSaltReset(1, true));
    StartCoroutine(AfterSaltReset(0.5f, false));
    // The old bench goes before the new one is created because both carry the same name, and a
    // lookup afterwards could return either.
    Remove(kSaltSolubility);
    TakeAnimator(Create(saltSolubility, kSaltSolubility), kSaltSolubility);
    kit::JumpToStep(kFillBeaker);
}

// Called with 0.5 s to blank the status text and with 1 s to clear the solution. The manager is
// fetched after the wait, not before, so the work applies to whichever bench exists by then; with
// none, the routine just ends.
engine::Routine UIManager::AfterSaltReset(float seconds, bool solution) {
    co_await engine::WaitForSeconds(seconds);
    auto* m = SolubilityManager::instance.get();
    if (!m) co_return;
    if (solution)
        m->ClearSolution();
    else if (m->LiquidStatusText)
        kit::SetText(m->LiquidStatusText.get(), "");
}

// The method is given as text, so this string has to change together with the method's name,
// unusual capitals included.
void UIManager::ContextualIndexReset() { Invoke("CallingCOntextualMethods", 1); }

void UIManager::CallingCOntextualMethods() { kit::JumpToStep(kChooseActivity); }

void UIManager::LoadInfoScene() {
    // The flag must be stored before the reload, since the reloaded scene's Start reads it.
    // ReloadScene leaves it alone.
    engine::Prefs::SetString(kGuidedKey, "true");
    engine::SceneManager::ReloadActiveScene();
}

void UIManager::ReloadScene() { engine::SceneManager::ReloadActiveScene(); }

void UIManager::CloseMe() { kit::TakeTheWayBack(kModule); }

}  // namespace AcidBases
