/*
 * Runs the globe's three topics: consequences, remedies and migration. A topic event enters the
 * topic it names and takes down an entered topic when it names another; isOnEnter keeps a repeated
 * event from entering a topic twice. Each Enter first puts the topic's own panels and pins in
 * their starting state, then calls EnterGlobe for the view the topics share. Pin clicks open
 * panels by an index that starts at 1. While the guided tour runs, certain pins and the close
 * buttons also move it to its next hint; without it the panels open just the same.
 */
#include "experiments/biology/cons_plants_animals/GlobeTopics.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/biology/cons_plants_animals/ConservationUIStateBridge.h"
#include "experiments/biology/cons_plants_animals/DefinationCausesTopic.h"
#include "experiments/biology/cons_plants_animals/InstructionDataScript.h"
#include "experiments/kit/common/Children.h"

namespace ConsPlantsAnimals {

using engine::Log;
using IDS = InstructionDataScript;

namespace {

void ShowAll(const std::vector<engine::GameObject*>& list, bool on) {
    for (auto* o : list) kit::Show(o, on);
}

// Both links are optional: without a bridge or a labels button nothing happens.
void HideLabelsButton(ConservationUIStateBridge* bridge) {
    if (bridge && bridge->showLblBtn) kit::Show(bridge->showLblBtn->gameObject(), false);
}

}  // namespace

// Sets isOnEnter, which the topics' onExit tests before taking the scene objects down, so an entry
// that skipped this call would leave them showing after the topic is left.
void GlobeTopic::EnterGlobe() {
    SetSky(M_skyBox);
    PlaceCamera(_camInitLocation.get());
    // The limits allow a full turn either way, so the globe can be turned over its poles.
    OrbitLimits(-360, 360);
    SetTitle("  " + topicName + "  ");
    kit::Show(stateObjects, true);
    kit::Show(forestObj, false);
    kit::Show(globeObj, true);
    for (auto& o : otherObjs) kit::Show(o, true);
    isOnEnter = true;
    kit::AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
    if (uiConnect) uiConnect->currentTopic = this;
    OrbitTarget(_camTarget.get());
}

void GlobeTopic::LeaveGlobe(const std::string& next) {
    // Left for another of the globe's topics, the globe stays: that topic shows it on its entry,
    // which may run before this leave, and the student would be left with pins round no globe.
    if (next.empty()) kit::Show(globeObj, false);
}

// ----- consequences ---------------------------------------------------------------------------

std::vector<engine::GameObject*> ConsequencesTopic::Panels() const {
    // The order is a contract with OnHSClick, where pin n opens entry n - 1: pin 1 is indiaSoilPnl
    // and pin 14 vietnamFloodPnl. Inserting a panel in the middle renumbers every pin after it.
    return {indiaSoilPnl.get(),  madaSoilPnl.get(),   indoSoilPnl.get(),    sudanDroughtPnl.get(),
            morrocoDrouPnl.get(), greenLandPnl.get(), northPolePnl.get(),   amazonRainPnl.get(),
            ghaziAirPnl.get(),   dhakaAirPnl.get(),   westJavaPnl.get(),    yellowRiverPnl.get(),
            japanFloodPnl.get(), vietnamFloodPnl.get()};
}

// consequencesPnls is not in Panels(), so it is hidden separately here and in onExit, and
// OnHSClick has to show it again along with the panel.
void ConsequencesTopic::Enter() {
    HideLabelsButton(uiConnect.get());
    kit::Show(consequencesPnls, false);
    ShowAll(Panels(), false);
    EnterGlobe();
}

// The topic's own name while it is already entered matches neither branch, so a repeated event
// leaves an open panel as it is.
void ConsequencesTopic::onEnter(const std::string& eventName) {
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        Enter();
        if (auto* tour = IDS::Running()) tour->ShowOnly(tour->consequencesHSClickI);
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
    }
}

void ConsequencesTopic::onExit(const std::string&) {
    if (!isOnEnter) return;
    Log::Info("onExit " + gameObject()->name);
    kit::Show(stateObjects, false);
    isOnEnter = false;
    // A panel of a left topic would stay over the next topic's panels, in the same place.
    kit::Show(consequencesPnls, false);
    ShowAll(Panels(), false);
}

// Changes nothing on screen: it keeps the name if it is one of these three, and any other listed
// name is just logged.
void ConsequencesTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    if (exampleName == "Forestation" || exampleName == "Deforestation" || exampleName == "Reforestation Area")
        currExampleName = exampleName;
}

void ConsequencesTopic::resetState(bool) {
    Log::Info("resetState " + gameObject()->name);
    Enter();
}

// The upper bound comes from the list, so it follows when a panel is added. Index 9, for example,
// opens panels[8], ghaziAirPnl; 0 and 15 are ignored.
void ConsequencesTopic::OnHSClick(int index) {
    auto panels = Panels();
    if (index < 1 || index > static_cast<int>(panels.size())) return;
    kit::Show(consequencesPnls, true);
    kit::Show(panels[index - 1], true);
    // Pin 9 is the one the tour waits for, and its hint becomes the one for closing the panel.
    // Other pins leave the hint unchanged.
    if (index == 9)
        if (auto* tour = IDS::Running()) tour->ShowOnly(tour->gaziAirCancelClickI);
}

// Serves the tour alone and closes no panel itself. The remedies button is enabled together with
// its hint, so that the student can follow the hint.
void ConsequencesTopic::OnConsequenceCloseBtn() {
    auto* tour = IDS::Running();
    if (!tour) return;
    tour->ShowOnly(tour->remediesClickI);
    if (uiConnect && uiConnect->remediesBtn) uiConnect->remediesBtn->interactable = true;
}

// ----- remedies -------------------------------------------------------------------------------

std::vector<engine::GameObject*> RemediesTopic::Panels() const {
    // The frames sanctuaryPnl and bioSpherePnl are in this list beside the panels opened with
    // them, so hiding the list closes the frames too. The click handlers use their own arrays, so
    // pin numbers do not depend on this order.
    return {sanctuaryPnl.get(), serengetiPnl.get(), maraePnl.get(),    bioSpherePnl.get(), manuNationalParkPnl.get(),
            sianKaanPnl.get(),  pachmarhiPnl.get(), adenocarpusPnl.get(), cattailPnl.get(), wildMangoPnl.get(),
            crossbillPnl.get(), lemmingPnl.get(),   toadPnl.get(),     koalaPnl.get(),     emuPnl.get(),
            kangarooPnl.get(),  squirrelPnl.get()};
}

// The order must match the names array in enableExample, which pairs the two by position.
std::vector<engine::GameObject*> RemediesTopic::PinGroups() const {
    return {sanctuaryHSObj.get(), nationalParkHSObj.get(), floraHSObj.get(), faunaHSObj.get()};
}

// Shows all four pin groups whichever example was chosen last; enableExample narrows them
// afterwards.
void RemediesTopic::Enter() {
    HideLabelsButton(uiConnect.get());
    ShowAll(PinGroups(), true);
    ShowAll(Panels(), false);
    EnterGlobe();
}

void RemediesTopic::onEnter(const std::string& eventName) {
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        Enter();
        // The introduction opens here and not in Enter, so a reset during the topic brings it back
        // with sanctuaryPnl closed. With the tour running it stays closed and the hints lead
        // instead.
        if (!IDS::Running()) {
            Log::Info("Instructions are off");
            kit::Show(sanctuaryPnl, true);
            kit::Show(remediesText, true);
        }
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
    }
}

void RemediesTopic::onExit(const std::string& eventName) {
    Log::Info("onExit " + gameObject()->name);
    if (isOnEnter) {
        kit::Show(stateObjects, false);
        LeaveGlobe(eventName);
        isOnEnter = false;
        // Its panels go with it: they would stay over the next topic's, in the same place; and its
        // pins, which would float where the globe was, or open these panels in another topic.
        ShowAll(Panels(), false);
        ShowAll(PinGroups(), false);
    }
    // An empty name means a reset. This part runs even if the topic was not entered, and puts the
    // definition topic's objects back on show when the bridge has that topic.
    if (eventName.empty()) {
        kit::Show(stateObjects, false);
        if (uiConnect && uiConnect->definationTopic) kit::Show(uiConnect->definationTopic->stateObjects, true);
        ShowAll(Panels(), false);
        kit::Show(titlePnl, false);
    }
}

void RemediesTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    const std::vector<engine::GameObject*> groupOf = PinGroups();
    const char* names[] = {"Sanctuary", "NationalPark", "Flora", "Fauna"};
    // Hides the group of the previous example, so it must run before currExampleName changes.
    // Going from "Sanctuary" to "Flora" hides group 0 here, then the next loop shows group 2.
    // Choosing the same example again hides its group and shows it once more.
    for (int i = 0; i < 4; ++i) {
        if (currExampleName != names[i]) continue;
        kit::Show(groupOf[i], false);
        // Parks, flora and fauna open their panels in the shared bioSpherePnl, which closes with
        // them; the sanctuaries (i = 0) use a frame of their own.
        if (i > 0) kit::Show(bioSpherePnl, false);
    }
    for (int i = 0; i < 4; ++i)
        if (exampleName == names[i]) kit::Show(groupOf[i], true);
    // "Biosphere" and "Reforestation" are kept too although they have no pin group, so the change
    // after one of them hides no pins.
    for (const char* n : {"Sanctuary", "Biosphere", "Reforestation", "NationalPark", "Flora", "Fauna"})
        if (exampleName == n) currExampleName = exampleName;
}

void RemediesTopic::resetState(bool) {
    Log::Info("resetState " + gameObject()->name);
    Enter();
}

// Frame and panel are switched on separately because Enter and onExit hide both.
void RemediesTopic::Open(engine::GameObject* frame, engine::GameObject* panel) {
    kit::Show(frame, true);
    kit::Show(panel, true);
}

void RemediesTopic::OnSanctuaryHSClick(int index) {
    if (index == 1) Open(sanctuaryPnl.get(), serengetiPnl.get());
    if (index == 2) Open(sanctuaryPnl.get(), maraePnl.get());
    if (index == 1)
        if (auto* tour = IDS::Running()) tour->ShowOnly(tour->sanctuaryCancelClickI);
}

// Pin 3 opens panels[2], pachmarhiPnl, and is the pin that moves the tour on; pins 1 and 2 just
// open their panels.
void RemediesTopic::OnNationalParkHSClick(int index) {
    engine::GameObject* panels[] = {manuNationalParkPnl.get(), sianKaanPnl.get(), pachmarhiPnl.get()};
    if (index < 1 || index > 3) return;
    Open(bioSpherePnl.get(), panels[index - 1]);
    if (index == 3)
        if (auto* tour = IDS::Running()) tour->ShowOnly(tour->nationalCancelClickI);
}

void RemediesTopic::OnFloraHSClick(int index) {
    engine::GameObject* panels[] = {adenocarpusPnl.get(), cattailPnl.get(), wildMangoPnl.get()};
    if (index < 1 || index > 3) return;
    Open(bioSpherePnl.get(), panels[index - 1]);
    if (index == 3)
        if (auto* tour = IDS::Running()) tour->ShowOnly(tour->floraCancelClickI);
}

// The tour's step is pin 3, toadPnl. The bound 7 is the length of this array and has to change
// with it.
void RemediesTopic::OnFaunaHSClick(int index) {
    engine::GameObject* panels[] = {crossbillPnl.get(), lemmingPnl.get(), toadPnl.get(),    koalaPnl.get(),
                                    emuPnl.get(),       kangarooPnl.get(), squirrelPnl.get()};
    if (index < 1 || index > 7) return;
    Open(bioSpherePnl.get(), panels[index - 1]);
    if (index == 3)
        if (auto* tour = IDS::Running()) tour->ShowOnly(tour->faunaCancelClickI);
}

// The index is the stage of the tour just closed, not a pin: 1 leads to the parks, 2 to flora, 3
// to fauna and 4 to the migration topic, whose button is enabled with the hint.
void RemediesTopic::OnSanctuaryCloseBtn(int index) {
    auto* tour = IDS::Running();
    if (!tour) return;
    switch (index) {
        case 1: tour->ShowOnly(tour->nationalHSClickI); break;
        case 2: tour->ShowOnly(tour->floraHSClickI); break;
        case 3: tour->ShowOnly(tour->faunaHSClickI); break;
        case 4:
            tour->ShowOnly(tour->migrationClickI);
            if (uiConnect && uiConnect->migrationBtn) uiConnect->migrationBtn->interactable = true;
            break;
        default: break;
    }
}

// ----- migration ------------------------------------------------------------------------------

void MigrationTopic::Enter() {
    // The panels are hidden first because migrationPnl is among them: without a tour it is opened
    // again below with the introduction. As this sits in Enter, a reset of the entered topic shows
    // the introduction again.
    kit::Show(migrationHSObj, true);
    for (auto* p : {migrationPnl.get(), birdPnl.get(), animalPnl.get()}) kit::Show(p, false);
    EnterGlobe();
    if (!IDS::Running()) {
        kit::Show(migrationPnl, true);
        kit::Show(migrationText, true);
    }
}

void MigrationTopic::onEnter(const std::string& eventName) {
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        Enter();
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
    }
}

void MigrationTopic::onExit(const std::string& eventName) {
    if (!isOnEnter) return;
    Log::Info("onExit " + gameObject()->name);
    kit::Show(stateObjects, false);
    LeaveGlobe(eventName);
    isOnEnter = false;
    // Its panels and pins go with it, as the remedies' do.
    for (auto* p : {migrationPnl.get(), birdPnl.get(), animalPnl.get()}) kit::Show(p, false);
    kit::Show(migrationHSObj, false);
}

// The pins here belong to the "Sanctuary" example. The old name is tested before the new one, so
// choosing "Sanctuary" twice leaves them showing, while going on to "Flora" hides them.
void MigrationTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    if (currExampleName == "Sanctuary") kit::Show(migrationHSObj, false);
    if (exampleName == "Sanctuary") kit::Show(migrationHSObj, true);
    for (const char* n : {"Sanctuary", "Biosphere", "Reforestation", "NationalPark", "Flora", "Fauna"})
        if (exampleName == n) currExampleName = exampleName;
}

void MigrationTopic::resetState(bool) {
    Log::Info("resetState " + gameObject()->name);
    // Reset starts the topic again, as the other globe topics' does: only the orbit limits would
    // leave a pin's panel open and its film playing, and the globe turned where the student left it.
    if (isOnEnter)
        Enter();
    else
        OrbitLimits(-360, 360);
}

// Pin 1 is the bird's route and pin 2 the animal's; both share the frame migrationPnl. Other
// numbers do nothing.
void MigrationTopic::OnMigrationHSClick(int index) {
    auto* tour = IDS::Running();
    if (index == 1) {
        kit::Show(migrationPnl, true);
        kit::Show(birdPnl, true);
        if (tour) tour->ShowOnly(tour->birdCancelClickI);
    } else if (index == 2) {
        kit::Show(migrationPnl, true);
        kit::Show(animalPnl, true);
        if (tour) tour->ShowOnly(tour->animalCancelClickI);
    }
}

// Changes hints and nothing else: 1 asks for the bird's pin, 2 shows the closing message. Without
// a tour it does nothing.
void MigrationTopic::OnMigrationCloseBtn(int index) {
    auto* tour = IDS::Running();
    if (!tour) return;
    if (index == 1) tour->ShowOnly(tour->birdHSClickI);
    if (index == 2) tour->ShowOnly(tour->congratsMsg);
}

}  // namespace ConsPlantsAnimals
