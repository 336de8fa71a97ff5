/*
 * Handles clicks and hovers on the brain models, mostly by showing and hiding linked scene
 * objects. Each interactive part keeps its own small state: a click count for a half, a timer with
 * paired lists of materials and colours for a fading part, and a list of lit materials for a
 * glowing one. The fading part needs Start to fill its lists before a click can change anything.
 * The label switch hides its own object once used.
 */
#include "experiments/biology/control_and_coordination/Brain.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ControlAndCoordination {

void BrainTransition::OnMouseDown() {
    kit::Show(brainWithBody, false);
    kit::Show(bioLabSimulastion, false);
    kit::Show(BioLab, false);
    kit::Show(brainLobesIncluded, true);
    kit::Show(BrainLable, true);
    ShowButton(crossButtonStructureOfBrain, true);
    ShowButton(ToggleLabelButton, true);
    if (MainCamera)
        MainCamera->fieldOfView = 60;
    else
        SetFieldOfView(60);
    SetText(SubheadingText, "Structure of Brain");
}

void BrainAnimationLeft::OnMouseDown() {
    // The count holds 1 before a fade-out click and 0 before a fade-in click: the first click
    // sends true and stores 0, the second sends false and stores 1.
    SetBool(anim, "BrainAlphaLeft", clickCount == 1);
    clickCount = clickCount == 1 ? 0 : 1;
}
void BrainAnimationLeft::ReturnAnimation() {
    SetBool(anim, "BrainAlphaLeft", false);
    clickCount = 1;
}
void BrainAnimationRight::OnMouseDown() {
    SetBool(anim, "BrainAlphaRight", ClickCount == 1);
    ClickCount = ClickCount == 1 ? 0 : 1;
}
void BrainAnimationRight::ReturnAnimation() {
    SetBool(anim, "BrainAlphaRight", false);
    ClickCount = 1;
}

// A part is drawn by its own mesh and the meshes of its details (the cerebellum's folia): all of
// them fade, each from the colour it was given, and come back in it (a plain primitive model has
// no texture under a white tint, so white would wipe its colours and lines out).
void BrainColorToggle::Start() {
    materials.clear();
    colours_.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        for (auto& m : r->materials()) {
            if (!m) continue;
            materials.push_back(m);
            // One colour is pushed for each material, so an index means the same material in both
            // lists. A material without "_Color" takes tempColor to keep them in step.
            colours_.push_back(m->HasProperty("_Color") ? m->GetColor("_Color") : tempColor);
        }
}

void BrainColorToggle::Update() {
    ticker += engine::Time::deltaTime;
    if (visible || ticker >= FadeTime || FadeTime <= 0) return;
    for (size_t i = 0; i < materials.size(); ++i) {
        engine::Color c = i < colours_.size() ? colours_[i] : tempColor;
        // The alpha is scaled from the stored colour, not from the last frame's, so the fade stays
        // linear: with FadeTime 1, ticker 0.25 and a stored alpha of 0.8 it is 0.6.
        c.a *= 1 - ticker / FadeTime;
        if (materials[i]) materials[i]->SetColor("_Color", c);
    }
}

void BrainColorToggle::OnMouseDown() {
    visible = !visible;
    // Restarting the timer lets Update fade from the full colour again. Coming back needs no
    // timer, as the stored colours are written at once below.
    ticker = 0;
    if (!visible) return;
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i]) materials[i]->SetColor("_Color", i < colours_.size() ? colours_[i] : tempColor);
}

// --- glow under the pointer ------------------------------------------------------------------

void EmissionHover::OnMouseOver() {
    auto* r = gameObject()->GetComponent<engine::Renderer>();
    if (!r) return;
    auto shared = r->sharedMaterials();
    for (int i : LitSlots(shared.size())) {
        auto& m = shared[i];
        // A material that already glows is not recorded, so repeated calls add no duplicates and
        // SwitchOffLit leaves alone a glow that was not started here.
        if (!m || m->IsKeywordEnabled("_EMISSION")) continue;
        m->EnableKeyword("_EMISSION");
        lit_.push_back(m);
    }
}

void EmissionHover::OnMouseExit() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) {
        auto shared = r->sharedMaterials();
        for (int i : OutSlots(shared.size()))
            if (shared[i]) shared[i]->DisableKeyword("_EMISSION");
    }
    // Works from the recorded materials, so they are put out even if the renderer is gone or now
    // holds others.
    SwitchOffLit();
}

void EmissionHover::SwitchOffLit() {
    for (auto& m : lit_)
        if (m) m->DisableKeyword("_EMISSION");
    lit_.clear();
}

// Materials 0 to 11, those the renderer has.
std::vector<int> Emission_For_Brain::LitSlots(size_t count) const {
    std::vector<int> out;
    for (int i = 0; i < 12 && i < int(count); ++i) out.push_back(i);
    return out;
}
std::vector<int> Emission_On_Hover::LitSlots(size_t count) const {
    return count > 0 ? std::vector<int>{0} : std::vector<int>{};
}
// Covers one slot more than LitSlots: with three materials slot 0 is lit on hover, while slots 0
// and 1 are put out on leaving.
std::vector<int> Emission_On_Hover::OutSlots(size_t count) const {
    std::vector<int> out;
    for (int i = 0; i < 2 && i < int(count); ++i) out.push_back(i);
    return out;
}

// --- labels and the coloured brain -----------------------------------------------------------

void LabelsToggleScriptForBrain::ToogleLabelOff() {
    if (!gameObject()->activeSelf()) return;
    // IsLabelOn is read but not changed here: false shows the labels, true hides them.
    kit::ShowAll(LabelsTOSetOff, !IsLabelOn);
    gameObject()->SetActive(false);
}

void LabelsToggleScriptForBrain::SetOffAllLabels() { kit::ShowAll(LabelsTOSetOff, false); }

void LabelsToggleScriptForBrain::ColorfulBrainOn() {
    if (gameObject()->activeSelf()) {
        kit::Show(ColourfulBrain, true);
        gameObject()->SetActive(false);
    }
    kit::Show(ColorfulBrainLabel, true);
}

// Undoes ColorfulBrainOn and does nothing unless the coloured brain is shown, so a call from
// another view cannot bring this switch back.
void LabelsToggleScriptForBrain::FrontCalledForBrain() {
    if (!kit::Shown(ColourfulBrain)) return;
    kit::Show(ColourfulBrain, false);
    gameObject()->SetActive(true);
    CamCanMoveTrue();
}

void LabelsToggleScriptForBrain::LeftRightView() { kit::Show(ColorfulBrainLabel, false); }

void LabelsToggleScriptForBrain::CamCanMoveTrue() {
    if (auto* m = mouseMovementscript ? mouseMovementscript.get() : MouseMovement::instance.get())
        m->canCamMove = true;
}

}  // namespace ControlAndCoordination
