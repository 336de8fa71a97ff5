/*
 * Runs a guided tour of the animal kingdom as separate steps, each opening something and leaving
 * usable what the student should press next. Awake gathers the phylum scripts, the starting step
 * locks the controls, and later steps release them a few at a time. The steps share the enabled
 * state of the tabs, buttons and slider, and no step counter is kept here, so calling them out of
 * order leaves the wrong controls open. References are tested before use, so an unassigned one
 * skips its part of a step.
 */
#include "experiments/biology/diversity/AnimalTour.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/diversity/Topics.h"
#include "experiments/kit/common/Children.h"

namespace Diversity {

using kit::Show;

namespace {
void Enable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
void EnableSlider(const engine::Ref<engine::Slider>& s, bool on) {
    if (s) s->interactable = on;
}
// Only element k of the list usable.
void EnableOnly(const std::vector<engine::Ref<engine::Button>>& list, int k) {
    // Every entry is written, so earlier choices are cleared too: with three buttons and k = 1,
    // buttons 0 and 2 go off and 1 goes on. A k outside the list turns them all off.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) Enable(list[i], i == k);
}
// The scene's first component of a kind, active or not.
template <class T>
engine::Ref<T> FirstOfKind() {
    // The walk does not stop at a hit, so the test on found keeps the first match from being
    // replaced. With no match the result is an empty reference, which the steps check for.
    T* found = nullptr;
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            if (!found) found = go->GetComponent<T>();
        },
        true);
    return engine::Ref<T>(found);
}
}  // namespace

void InstructionsMainFullScript::Awake() {
    Thin::Awake();
    // The camera switch has a fallback search through the scene, but the mouse movement does not:
    // without mainCam it is left as it was.
    if (mainCam) {
        mouseMovement = mainCam->GetComponent<MouseMovement>();
        cameraSwitch = mainCam->GetComponent<CameraSwitch>();
    }
    if (!cameraSwitch) cameraSwitch = FirstOfKind<CameraSwitch>();
    goBack = FirstOfKind<Back>();
    porifera = FirstOfKind<Porifera>();
    platyhelminthes = FirstOfKind<Platyhelminthes>();
    annelida = FirstOfKind<Annelida>();
    arthropoda = FirstOfKind<Arthropoda>();
    echinodermata = FirstOfKind<Echinodermata>();
    mollusca = FirstOfKind<Mollusca>();
    vertibreta = FirstOfKind<Vertibreta>();
}

// The tour counts as running while its background is shown; no separate flag is kept. Some of the
// steps check this first, so that they do nothing outside the tour.
bool InstructionsMainFullScript::TourRunning() const { return kit::Shown(backGround); }

void InstructionsMainFullScript::Orbit(bool on) {
    if (mouseMovement) mouseMovement->canCamMove = on;
}
void InstructionsMainFullScript::Wheel(bool on) {
    if (mouseMovement) mouseMovement->is_test_scrolling = on;
}

void InstructionsMainFullScript::SetPhylumButton(int k, bool on) {
    // A bad index or an empty slot is ignored, so callers can pass fixed tab numbers whatever the
    // length of the list.
    if (k < 0 || k >= static_cast<int>(childTabs.size()) || !childTabs[k]) return;
    if (auto* b = childTabs[k]->GetComponent<engine::Button>()) b->interactable = on;
}

void InstructionsMainFullScript::OnClickInstrucButton() {
    // Going back comes first, so that the settings below have the last word over anything it
    // changes.
    if (goBack) goBack->OnClickBack();
    Wheel(false);
    Orbit(false);
    Show(keyButton, true);
    if (keyButton)
        if (auto* b = keyButton->GetComponent<engine::Button>()) b->interactable = false;
    Enable(animalie, false);
    // The tour opens the animal kingdom: its tab wears the open look a press on it gives (the plants'
    // tab gives it up), rather than the phyla standing under a tab that looks closed.
    if (animalie)
        if (auto* tab = animalie->GetComponent<SubChildTabController>()) tab->OpenChildTabs();
    Show(childParent, true);
    for (int i = 0; i < static_cast<int>(childTabs.size()); ++i) {
        Show(childTabs[i], true);
        // The tabs are visible but cannot be pressed until a later step enables one of them.
        SetPhylumButton(i, false);
    }
    Enable(backBtn, false);
    Enable(resetBtn, false);
    Show(rightButtons, false);
    SetMainFieldOfView(static_cast<float>(defaultZoom));
    if (cameraSwitch) cameraSwitch->FrontView();
    Enable(zoomInBtn, false);
    Enable(zoomOutBtn, false);
    EnableSlider(camSlider, false);
    Show(labeslButtonLogo, true);
    Enable(labelsButton, false);
}

// Zooming is tried on its own here. EnableCamMove then takes the wheel, the zoom buttons and the
// slider away again and turns orbiting on, so the student practises one control at a time.
void InstructionsMainFullScript::EnableScroll() {
    Wheel(true);
    Enable(zoomInBtn, true);
    Enable(zoomOutBtn, true);
    EnableSlider(camSlider, true);
}

void InstructionsMainFullScript::EnableCamMove() {
    SetMainFieldOfView(static_cast<float>(defaultZoom));
    Wheel(false);
    Orbit(true);
    Enable(zoomInBtn, false);
    Enable(zoomOutBtn, false);
    EnableSlider(camSlider, false);
}

// Ends the orbit practice from the front view and opens the labels button; DisableLabels then
// closes that button and opens the key button.
void InstructionsMainFullScript::DisableCamMove() {
    if (cameraSwitch) cameraSwitch->FrontView();
    Orbit(false);
    Enable(labelsButton, true);
}

void InstructionsMainFullScript::DisableLabels() {
    Enable(labelsButton, false);
    if (keyButton)
        if (auto* b = keyButton->GetComponent<engine::Button>()) b->interactable = true;
}

void InstructionsMainFullScript::EnablePoliferaButton() {
    SetPhylumButton(0, true);
    if (keyButton)
        if (auto* b = keyButton->GetComponent<engine::Button>()) b->interactable = false;
}

void InstructionsMainFullScript::ClickPorifera() {
    if (!TourRunning()) return;
    Show(keyButton, false);
    if (porifera) porifera->OnClickPolifera();
    if (syconMeshHeight) syconMeshHeight->set_enabled(false);
}

void InstructionsMainFullScript::OpenSpongilla(bool byNext) {
    if (!TourRunning()) return;
    Show(keyButton, true);
    // The two ways in differ: with byNext the cards are opened directly, otherwise the bottom
    // image's own click handler runs.
    if (porifera) byNext ? porifera->OpenBottomImageHoldingTheCards() : porifera->OnClickBottomImage();
    Enable(exit, true);
    Orbit(false);
}

void InstructionsMainFullScript::ClickExit() {
    Show(keyButton, false);
    if (spongillaMeshHeight) spongillaMeshHeight->set_enabled(false);
    if (exitScript) exitScript->SetActiveUI();
    Enable(backBtn, true);
}

void InstructionsMainFullScript::ClickBack() {
    if (!TourRunning()) return;
    Show(keyButton, false);
    if (goBack) goBack->OnClickBack();
    Enable(backBtn, false);
    // Hands the tour from tab 0 to tab 2, the same move as BackTo(0, 2), but with the key button
    // hidden and the running check made first.
    SetPhylumButton(0, false);
    SetPhylumButton(2, true);
    Show(rightButtons, false);
}

void InstructionsMainFullScript::ClickPlatyhelminthes() {
    if (!TourRunning()) return;
    if (platyhelminthes) platyhelminthes->OpenPhylum();
    // List positions start at 0 and do not equal the specimen numbers: button 1 is opened here and
    // ClickLiverFluke asks for specimen 2, just as ClickAnnelida enables button 0 and ClickLeech
    // asks for specimen 1.
    EnableOnly(platyhelminthesChild, 1);
}

void InstructionsMainFullScript::ClickLiverFluke() {
    if (!TourRunning()) return;
    if (platyhelminthes) platyhelminthes->OpenSpecimen(2);
    Orbit(false);
}

void InstructionsMainFullScript::Exit2() {
    Enable(backBtn, true);
    if (exitScript) exitScript->SetActiveUI();
    for (auto& b : platyhelminthesChild) Enable(b, false);
}

// The locks follow the call to go back, so the back button ends up disabled and, with two valid
// and different indexes, done is closed and next is open.
void InstructionsMainFullScript::BackTo(int done, int next) {
    if (goBack) goBack->OnClickBack();
    Enable(backBtn, false);
    SetPhylumButton(done, false);
    SetPhylumButton(next, true);
    Show(rightButtons, false);
}

void InstructionsMainFullScript::ClickAnnelida() {
    if (annelida) annelida->OpenPhylum();
    EnableOnly(annelidaChild, 0);
}

void InstructionsMainFullScript::ClickLeech() {
    if (annelida) annelida->OpenSpecimen(1);
    Orbit(false);
    Enable(exit, false);
    Enable(backBtn, true);
}

void InstructionsMainFullScript::ClickArthropoda() {
    if (arthropoda) arthropoda->OpenPhylum();
    Enable(backBtn, true);
}

void InstructionsMainFullScript::ClickMollusca() {
    if (mollusca) mollusca->OpenPhylum();
    Enable(backBtn, true);
}

void InstructionsMainFullScript::ClickEchinodermata() {
    if (echinodermata) echinodermata->OpenPhylum();
    Enable(backBtn, true);
}

void InstructionsMainFullScript::ClickVertibreta() {
    // All the class buttons are shown, but only the first can be pressed; BackToClass moves that
    // permission to the next one after each visit.
    for (auto& b : vertibretaChilds) Show(b, true);
    EnableOnly(vertibretaChilds, 0);
}

void InstructionsMainFullScript::ClickClass(int k) {
    if (vertibreta) vertibreta->OpenClass(k);
    Enable(exit, true);
}

void InstructionsMainFullScript::BackToClass(int next) {
    if (exitScript) exitScript->ShowVeribreta();
    // An index past the end of the list leaves no class button usable, because EnableOnly finds no
    // match.
    EnableOnly(vertibretaChilds, next);
    Show(rightButtons, false);
}

void InstructionsMainFullScript::OverInstructions() {
    Show(rightButtons, false);
    if (goBack) goBack->OnClickBack();
    Show(childParent, false);
    for (auto& b : vertibretaChilds) Show(b, false);
}

}  // namespace Diversity
