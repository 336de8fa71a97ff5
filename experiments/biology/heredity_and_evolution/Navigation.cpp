#include "experiments/biology/heredity_and_evolution/Navigation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "experiments/biology/heredity_and_evolution/Dihybrid.h"
#include "experiments/biology/heredity_and_evolution/HomologousOrgans.h"
#include "experiments/biology/heredity_and_evolution/MicroscopeChain.h"
#include "experiments/biology/heredity_and_evolution/Monohybrid.h"

namespace Heredity_And_Evolution {

void Back::Start() {
    monoHybridPlants = FindFirst<MonohybridPlants>();
    monoHybridAnimals = FindFirst<MonohybridAnimals>();
}

void Back::GoBackToMainScreen() {
    kit::ShowAll(structureOfDNA, false);
    kit::ShowAll(quizOnDNA, false);
    kit::ShowAll(labAndTabsAndsideBtns, true);
    for (auto* list : {&sexDeterminationPanels, &monohybridPlants, &monohybridAnimals, &dihybrid})
        kit::ShowAll(*list, false);
    kit::Show(menBloodSample, false);
    kit::Show(womenBloodSample, false);
    if (target) target->SetPosition(engine::Vector3(-0.37f, -0.16f, 0.71f));
    kit::Show(mainPanelOfEvoOfHorses, false);
    kit::Show(mainPanelOfHomologousOrgans, false);
    if (mouseMovement) {
        mouseMovement->isOrbiting = true;
        // The bench at the zoom its slider shows: the DNA quiz widened the view to 60 degrees, and
        // the bench stood farther off until the student zoomed.
        mouseMovement->SliderZoom();
    }
    for (auto* list : {&autofillsOfSexDetermination, &monoPlantsAutofills, &monoAnimalsAutofills})
        kit::ShowAll(*list, false);
    if (monoHybridPlants) monoHybridPlants->ClearPanel1();
    if (monoHybridAnimals) monoHybridAnimals->ClearPanel1();
    if (slide && slide->animator2) slide->animator2->SetBool("HairStand", false);
    if (hair) hair->PutBack();
    for (auto& d : dihybrids)
        if (d) d->Clear();
    HighlightScript::Switch(thisscriptHighlight, true);
    HighlightScript::Switch(highlightScript, false);
    if (homologousOrgans) homologousOrgans->ResetforBack();
    GiveMaterial(hairModel, hairMat);
    if (resetAnim) resetAnim->ResetAnimation();
}

bool exit::AnyLevelShown() const {
    for (auto* level : {&dnaModel, &chromosomeModel, &animalCell})
        if (*level && (*level)->activeSelf()) return true;
    return false;
}

void exit::Title(int i, bool shown) {
    if (i < static_cast<int>(titles.size())) kit::Show(titles[i], shown);
}

void exit::OnClickExit() {
    if (dnaModel && dnaModel->activeSelf()) {
        Title(3, false);
        Title(2, true);
        Title(0, true);
        kit::Show(dnaModel, false);
        kit::Show(chromosomeModel, true);
    } else if (chromosomeModel && chromosomeModel->activeSelf()) {
        Title(2, false);
        Title(1, true);
        Title(0, true);
        kit::Show(chromosomeModel, false);
        kit::Show(animalCell, true);
    } else if (animalCell && animalCell->activeSelf()) {
        kit::Show(animalCell, false);
        kit::Show(exitBtn, false);
        kit::Show(rightBtns, true);
        kit::ShowAll(microscopeSetUpAndTabsAndLab, true);
        // The bench at its slider's zoom again: the chromosome and the DNA narrowed the view.
        if (auto* cam = FindFirst<MouseMovement>()) cam->SliderZoom();
        if (slide && slide->animator2) slide->animator2->set_enabled(true);
        // Back on the bench the hair step starts again: the hair on its comb.
        if (auto* picker = thisscriptHighlight ? thisscriptHighlight->GetComponent<pickHair>() : nullptr)
            picker->PutBack();
        HighlightScript::Switch(thisscriptHighlight, true);
        HighlightScript::Switch(highlightScript, false);
        kit::Show(eye, false);  // until a hair lies on the slide again
        GiveMaterial(cubeSlide, material);
    }
}

void exit::DisableTitles() {
    if (!AnyLevelShown()) kit::ShowAll(titles, false);
}

void exit::DisableLabelsLogo() {
    if (!AnyLevelShown()) kit::Show(labelsLogoBtn, false);
}

void InstructionScript::OnClickStartInstructions() {
    for (auto& b : setBtnDisactive)
        if (b) b->interactable = false;
    if (back) back->GoBackToMainScreen();
    if (mouseController) mouseController->set_enabled(false);
}

void InstructionScript::OnClickStructureOfDna() {
    for (auto& c : microscopeSetup)
        if (c) c->set_enabled(false);
    kit::ShowAll(microScopeSetupObjects, true);
    // Laid on the slide, the hair has left its comb: left there, it would still flash to be picked.
    HighlightScript::Switch(combHair.get(), false);
    kit::Show(combHair, false);
}

}  // namespace Heredity_And_Evolution
