/*
 * Turns presses on labels and mesh parts into moves of the scene's one explorer, which both
 * classes look up in Awake and without which a press does nothing. A label lets the explorer open
 * its screen, by the route of whichever plant tree is showing; a part swaps its group's mesh for
 * its own screen and tells the cross button how to get back.
 */
#include "experiments/kit/tissue/TissueLabel.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tissue/TissueExplorer.h"

namespace kit {

namespace {

// The scene's one explorer, found as the label or part is created; a scene without one is told.
engine::Ref<TissueExplorer> FindExplorer(const engine::Object* asker) {
    auto* e = TissueExplorer::InScene();
    if (!e) ReportMissing("no tissue explorer (ButtonsScript) in the scene", asker);
    return engine::Ref<TissueExplorer>(e);
}

}  // namespace

void TissueLabel::Awake() { buttonsScript = FindExplorer(this); }

void TissueLabel::OnMouseDown() {
    auto* e = buttonsScript.get();
    if (!e) return;
    e->PressInstructionNext();
    e->CamReset();
    e->ObjectName(objectName);
    if (Shown(e->m_Tissues_PlantObj)) M_ChooseLabel(screenToShow.get());
    // A separate test, not an else: it reads the tree's state after the meristem call above has
    // run.
    if (Shown(e->p_Tissues_PlantObj)) P_ChooseLabel(screenToShow.get());
    Show(e->environmentObj, false);
}

void TissueLabel::M_ChooseLabel(engine::GameObject* screen) {
    if (auto* e = buttonsScript.get()) e->M_ChooseLabel(screen);
}

void TissueLabel::P_ChooseLabel(engine::GameObject* screen) {
    if (auto* e = buttonsScript.get()) e->P_ChooseLabel(screen);
}

void TissuePart::Awake() { buttonsScript = FindExplorer(this); }

void TissuePart::OnMouseDown() {
    auto* e = buttonsScript.get();
    if (!e) return;
    e->PressInstructionNext();
    e->ObjectName(objectName);
    e->CamReset();
    // The null test on the group matters: an unset parent would otherwise equal an unset mesh and
    // install that mesh's way back. A group matching none of the three leaves the cross button's
    // action as it was.
    auto* group = parent.get();
    if (group && group == e->simple_mesh.get())
        e->SetCrossButton(&TissueExplorer::FinalToSimpleScreen_bckbtn);
    else if (group && group == e->complex_mesh.get())
        e->SetCrossButton(&TissueExplorer::FinalToComplexScreen_bckbtn);
    else if (group && group == e->guard_mesh.get())
        e->SetCrossButton(&TissueExplorer::FinalToGuardScreen_bckbtn);
    Show(screenToShow, true);
    Show(parent, false);
    if (auto* cross = e->crossBtn.get()) cross->gameObject()->SetActive(true);
    if (auto* back = e->backBtn.get()) back->gameObject()->SetActive(false);
    if (auto* reset = e->resetBtn.get()) reset->gameObject()->SetActive(false);
}

}  // namespace kit
