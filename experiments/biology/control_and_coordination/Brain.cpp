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
    Show(brainWithBody, false);
    Show(bioLabSimulastion, false);
    Show(BioLab, false);
    Show(brainLobesIncluded, true);
    Show(BrainLable, true);
    ShowButton(crossButtonStructureOfBrain, true);
    ShowButton(ToggleLabelButton, true);
    if (MainCamera)
        MainCamera->fieldOfView = 60;
    else
        SetFieldOfView(60);
    SetText(SubheadingText, "Structure of Brain");
}

void BrainAnimationLeft::OnMouseDown() {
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

void BrainColorToggle::Start() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) materials = r->materials();
}

void BrainColorToggle::Update() {
    ticker += engine::Time::deltaTime;
    if (visible || ticker >= FadeTime || FadeTime <= 0) return;
    engine::Color c = tempColor;
    c.a = 1 - ticker / FadeTime;
    for (auto& m : materials)
        if (m) m->SetColor("_Color", c);
}

void BrainColorToggle::OnMouseDown() {
    visible = !visible;
    ticker = 0;
    if (!visible) return;
    for (auto& m : materials)
        if (m) m->SetColor("_Color", engine::Color::white());
}

// --- glow under the pointer ------------------------------------------------------------------

void EmissionHover::OnMouseOver() {
    auto* r = gameObject()->GetComponent<engine::Renderer>();
    if (!r) return;
    auto shared = r->sharedMaterials();
    for (int i : LitSlots(shared.size())) {
        auto& m = shared[i];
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
std::vector<int> Emission_On_Hover::OutSlots(size_t count) const {
    std::vector<int> out;
    for (int i = 0; i < 2 && i < int(count); ++i) out.push_back(i);
    return out;
}

// --- labels and the coloured brain -----------------------------------------------------------

void LabelsToggleScriptForBrain::ToogleLabelOff() {
    if (!gameObject()->activeSelf()) return;
    ShowAll(LabelsTOSetOff, !IsLabelOn);
    gameObject()->SetActive(false);
}

void LabelsToggleScriptForBrain::SetOffAllLabels() { ShowAll(LabelsTOSetOff, false); }

void LabelsToggleScriptForBrain::ColorfulBrainOn() {
    if (gameObject()->activeSelf()) {
        Show(ColourfulBrain, true);
        gameObject()->SetActive(false);
    }
    Show(ColorfulBrainLabel, true);
}

void LabelsToggleScriptForBrain::FrontCalledForBrain() {
    if (!Shown(ColourfulBrain)) return;
    Show(ColourfulBrain, false);
    gameObject()->SetActive(true);
    CamCanMoveTrue();
}

void LabelsToggleScriptForBrain::LeftRightView() { Show(ColorfulBrainLabel, false); }

void LabelsToggleScriptForBrain::CamCanMoveTrue() {
    if (auto* m = mouseMovementscript ? mouseMovementscript.get() : MouseMovement::instance.get())
        m->canCamMove = true;
}

}  // namespace ControlAndCoordination
