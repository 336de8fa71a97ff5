/*
 * Moves the plant views between their states by showing and hiding scene objects. A specimen goes
 * from closed to environment to model to key panel, and no variable records which view is up, so a
 * transition has to set the objects it depends on itself. A label click runs OnMouseDown, Open,
 * the tour's part and SetElements in that order, and SetElements opens the specimen's model. Small
 * hooks carry what differs between specimens, while spirogyra, with three models, wraps or
 * replaces the shared steps.
 */
#include "experiments/biology/diversity/Plants.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Diversity {

using kit::Show;
using kit::Shown;

void PlantSpecimen::Front() {
    if (cameraSwitch) cameraSwitch->FrontView();
}

void PlantSpecimen::Orbit(bool on) {
    if (mouseMovement) mouseMovement->canCamMove = on;
}

void PlantSpecimen::Start() { FirstState(); }

void PlantSpecimen::FirstState() {
    Show(openButton, true);
    Show(closeButton, false);
}

void PlantSpecimen::OpenEnvironment() {
    Show(closeButton, true);
    Show(openButton, false);
    Show(environment, true);
    // The label comes back with its environment: closing the environment hides it, and without it
    // a second visit would have nothing to click to reach the model.
    Show(envLabel, true);
    Front();
    Orbit(false);
    // The info button stays away through the environment, model and key views; CloseEnvironment
    // and Restart bring it back.
    Show(infoBtn, false);
}

void PlantSpecimen::CloseEnvironment() {
    Show(closeButton, false);
    Show(environment, false);
    Show(envLabel, false);
    Show(openButton, true);
    Front();
    Show(infoBtn, true);
}

void PlantSpecimen::HideTabs() {
    Show(tab, false);
    Show(cameraTab, false);
}

void PlantSpecimen::ShowTabs() {
    Show(tab, true);
    Show(cameraTab, true);
}

void PlantSpecimen::OpenModel() {
    Show(model, true);
    for (auto* o : {&closeButton, &backButton, &environment, &envLabel, &openButton, &tab, &cameraTab}) Show(*o, false);
    Show(labelButton, true);
    Show(quitButton, true);
    ModelOpened();
    Front();
    // The tour's gate swaps the model's exit for its own quit button, so it runs after the buttons
    // above have been shown. A label click with a gate may already have run the same gate method
    // in TourPart, so that method has to bear being run twice in a row.
    ExitGate();
    Orbit(true);
}

void PlantSpecimen::CloseModel() {
    Show(model, false);
    // This step leads back to the environment, not to the closed view. Where the hook says no, as
    // in chara, backButton is left alone and so stays hidden from OpenModel.
    if (CloseModelShowsBack()) Show(backButton, true);
    Show(closeButton, true);
    Show(environment, true);
    Show(envLabel, true);
    for (auto* o : {&openButton, &tab, &cameraTab, &labelButton, &quitButton}) Show(*o, false);
    Front();
}

void PlantSpecimen::OpenKey() {
    for (auto* o : {&model, &envLabel, &closeButton, &environment, &openButton, &tab, &cameraTab}) Show(*o, false);
    Show(panel, true);
    Show(labelButton, false);
    Show(quitButton, false);
    if (KeyHidesBack()) Show(backButton, false);
    Front();
}

// Puts the model view back without OpenModel. Neither this nor OpenKey changes the orbit flag, so
// the model can be turned, or not, just as before the panel opened.
void PlantSpecimen::CloseKey() {
    Show(model, true);
    for (auto* o : {&closeButton, &environment, &envLabel, &openButton, &tab, &cameraTab, &panel}) Show(*o, false);
    Show(labelButton, true);
    Show(quitButton, true);
    if (KeyHidesBack()) Show(backButton, false);
    Front();
}

void PlantSpecimen::Restart() {
    for (auto* o : {&model, &closeButton, &envLabel, &environment, &panel}) Show(*o, false);
    Show(openButton, true);
    Show(tab, true);
    Show(cameraTab, true);
    // A hook that says no leaves its button as it was; it does not do the opposite. Chara keeps
    // its label button's state here and has its back button shown.
    if (RestartHidesLabelButton()) Show(labelButton, false);
    if (RestartShowsBack()) Show(backButton, true);
    Front();
    Show(infoBtn, true);
}

void chara::ModelOpened() {
    if (labelbtn) labelbtn->interactable = true;
}

void chara::keyFalse() {
    engine::Debug::Log("deactivating Key");
    CloseKey();
}

void syprogya::Awake() {
    Thin::Awake();
    FirstState();
}

void syprogya::syprogyatrue() {
    Show(closeButton, true);
    Show(openButton, false);
    Show(environment, true);
    Show(envLabel, true);
    Orbit(false);
    Show(infoBtn, false);
}

void syprogya::syprogyafalse() {
    Show(closeButton, false);
    Show(environment, false);
    Show(envLabel, false);
    Show(openButton, true);
    Show(infoBtn, true);
}

// Opens the first model only. The environment is hidden by spirogyraLabel::SetElements, which
// calls this, and the label and quit buttons come with modelSwitch::SetElements.
void syprogya::modeltrue() {
    Show(model, true);
    Show(backButton, true);
    for (auto* o : {&closeButton, &envLabel, &openButton, &tab, &cameraTab}) Show(*o, false);
    Front();
    Orbit(true);
}

// Whichever of its three models is showing goes, with the model's own buttons: left on the bar they
// stood under the tray and over the next specimen, their model gone.
void syprogya::modelfalse() {
    for (auto* o : {&model, &model2, &model3, &labelButton, &quitButton}) Show(*o, false);
    Show(backButton, false);
    Show(closeButton, true);
    Show(envLabel, true);
    Show(environment, true);
    for (auto* o : {&openButton, &tab, &cameraTab}) Show(*o, false);
    Front();
}

void syprogya::keyTrue() {
    OpenKey();
    // OpenKey hides only the first model; without these lines the second or third would stay up
    // with the panel.
    Show(model2, false);
    Show(model3, false);
}

void syprogya::keyFalse() {
    // Has to come first: CloseKey shows the first model, which the lines below then swap for the
    // third. Called last, it would leave both showing.
    CloseKey();
    // Back to the filament's closest model, the one the key panel was opened from.
    Show(model, false);
    Show(model2, false);
    Show(model3, true);
}

void syprogya::restart() {
    Restart();
    Show(model2, false);
    Show(model3, false);
}

void LifeSpan::FirstState() {
    Show(activate, true);
    Show(deactivate, false);
}

void LifeSpan::Open() {
    Show(activate, false);
    Show(deactivate, true);
    Show(groupTitle, true);
    Show(plantTitle1, true);
    Show(plantTitle2, true);
    Show(infoBtn, false);
}

void LifeSpan::Close() {
    Show(activate, true);
    Show(deactivate, false);
    Show(groupTitle, false);
    Show(plantTitle1, false);
    Show(plantTitle2, false);
    Show(infoBtn, true);
}

void LifeSpan::HideTabs() {
    Show(tab, false);
    Show(cameraRow, false);
}

void LifeSpan::ShowTabs() {
    Show(tab, true);
    Show(cameraRow, true);
}

void LifeSpan::OpenKey() {
    Show(panel, true);
    Show(groupTitle, true);
    for (auto* o : {&activate, &deactivate, &backBtn, &keyBtn, &plantTitle1, &plantTitle2}) Show(*o, false);
    if (KeyHidesTabs()) HideTabs();
}

// Returns to the opened state with its titles, not to the closed one, so deactivate shows and
// activate does not.
void LifeSpan::CloseKey() {
    Show(panel, false);
    Show(activate, false);
    for (auto* o : {&deactivate, &backBtn, &keyBtn, &groupTitle, &plantTitle1, &plantTitle2}) Show(*o, true);
    // For annual the tab rows remain hidden after the panel closes; ShowTabs, which Restart calls,
    // brings them back.
    if (KeyHidesTabs()) HideTabs();
}

void LifeSpan::Restart() {
    Show(activate, true);
    ShowTabs();
    Show(deactivate, false);
    if (RestartHidesTitle()) Show(groupTitle, false);
}

void annual::Awake() {
    Thin::Awake();
    FirstState();
}

void perennial::Awake() {
    Thin::Awake();
    FirstState();
}

void SpecimenLabel::OnMouseDown() {
    // The cards move on before Open runs the gate; swapping the two would run the gate while the
    // previous card is still current.
    if (instructionControl) instructionControl->CheckForNextInstruction(TourName());
    Open();
}

void SpecimenLabel::Open() {
    if (instructionControl) TourPart();
    engine::Debug::Log("label clicked");
    SetElements();
}

void riccaLabel::SetElements() {
    if (specimen) specimen->OpenModel();
    Show(riccaMLabel, true);
}

void marchantiaharaLabel::SetElements() {
    if (specimen) specimen->OpenModel();
}

void marsileaLabel::SetElements() {
    if (specimen) specimen->OpenModel();
}

void fernLabel::SetElements() {
    if (specimen) specimen->OpenModel();
}

void charaLabel::TourPart() {
    if (CharaExitbtn) CharaExitbtn->interactable = true;
    if (gate) gate->charaExit();
    if (label) label->interactable = false;
}

void charaLabel::SetElements() {
    if (specimen) specimen->OpenModel();
    Show(charaMLabel, true);
}

void spirogyraLabel::SetElements() {
    // Calls modeltrue rather than OpenModel, so no exit gate runs, and the environment has to be
    // hidden here.
    if (specimen) specimen->modeltrue();
    Show(environment, false);
    Show(bckBtn1, true);
    Show(bckBtn2, true);
    EnableButtons({&bck1, &bck2}, true);
}

void modelSwitch::Awake() {
    Thin::Awake();
    Show(model2, false);
}

void modelSwitch::OnMouseDown() {
    if (instructionControl) instructionControl->CheckForNextInstruction("modelSwitch");
    Open();
}

void modelSwitch::Open() {
    // The gate goes before SetElements, which ends by making label and key usable; in the other
    // order the gate would have the last word on them.
    if (instructionControl && instructionButton) instructionButton->syprogayaTrue4();
    SetElements();
}

void modelSwitch::SetElements() {
    Show(model2, true);
    Show(labelButton, true);
    Show(quitButton, true);
    Show(model1, false);
    if (cameraSwitch) cameraSwitch->FrontView();
    Show(backbtn, true);
    EnableButtons({&label, &key}, true);
}

void syprogyraModel2::OnMouseDown() {
    Show(label, false);
    Show(quitBtn, false);
    if (Shown(instructionBg)) {
        Show(bck1, false);
        Show(bck2, false);
    }
}

void enableDisable::OnMouseDown() {
    Show(bckButton, false);
    Show(bckButton1, false);
    Show(bckButton2, false);
    Show(sylabel, true);
    if (Shown(instructionBg)) EnableButtons({&label, &key}, false);
}

void syprogya1::Front() {
    if (cameraSwitch) cameraSwitch->FrontView();
}

void syprogya1::model2true() {
    engine::Debug::Log("Calling model2true");
    Show(model1, false);
    Show(model2, true);
    Show(backButton, true);
    Front();
    Show(labelButton, false);
}

void syprogya1::model2false() {
    Show(model1, true);
    Show(model2, false);
    Show(backButton, false);
    Front();
    Show(labelButton, false);
}

void syprogya1::model3true() {
    Show(model1, false);
    Show(model2, false);
    Show(backButton, false);
    Front();
    Show(labelButton, true);
    Show(quitButton, true);
}

void syprogya1::model3false() {
    Show(model1, false);
    Show(model2, true);
    Show(model3, false);
    Show(backButton, false);
    Front();
    Show(labelButton, false);
    Show(quitButton, false);
}

void guidanceText::ShowOnly(int k) {
    // The order here gives k its meaning: 0 to 3, as the four callers in the header pass it. The
    // index is not range-checked, so a new caller must keep to it.
    ObjectRef* texts[] = {&ThaGuidanceText, &bryGuidanceText, &petrGuidanceText, &gymGuidanceText};
    for (int i = 0; i < 4; ++i) Show(*texts[i], i == k);
    // During the tour the chosen text is hidden again, so none remains. With k = 2 the loop shows
    // petrGuidanceText, and this line hides it if the background shows.
    if (Shown(InstructionBg)) Show(*texts[k], false);
}

void guidanceText::textFalse() {
    for (auto* t : {&ThaGuidanceText, &bryGuidanceText, &petrGuidanceText, &gymGuidanceText}) Show(*t, false);
}

void info::infoActive() {
    for (auto* o : {&syp, &chara, &ricc, &march, &mars, &fern, &ann, &per, &bie, &thyin, &bryin, &petriIn, &gymIn})
        Show(*o, false);
}

void insRestart::instructionRestart() {
    Show(lab, true);
    Show(plantae, false);
    Show(camButt, true);
    Show(scroll, true);
    // Hides the views directly instead of calling each specimen's Restart, so an object added to a
    // view is not covered by this reset until it is listed here.
    for (auto* o : {&sypEnv, &charEnv, &ricEnv, &marcEnv, &marsEnv, &fernEnv, &syplabel, &charlabel, &ricclabel,
                    &marclabel, &marslabel, &fernlabel, &thyGuideText, &bryGuideText, &petriGuideText,
                    &GymnoGuideText, &syp1, &syp2, &syp3, &ricc1, &char1, &march1, &mars1, &fern1, &annu1, &bie1,
                    &per1, &anuTitle, &perTitle, &bieTitle, &childTab})
        Show(*o, false);
}

}  // namespace Diversity
