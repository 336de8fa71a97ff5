/*
 * Turns button clicks into category and sub-category events and keeps the button colours,
 * currentTopic and the two view button groups in step with the chosen category.
 * definition_Causes_Split decides which buttons and topics take part. TriggerTopBtnEvent raises
 * the event first and then has EnableBottomBtns update the controls. No separate field records the
 * chosen button: its image colour does, so whitening a button also makes its category choosable
 * again.
 */
#include "experiments/biology/cons_plants_animals/ConservationUIStateBridge.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/cons_plants_animals/InstructionDataScript.h"
#include "experiments/biology/cons_plants_animals/Topics.h"
#include "experiments/kit/common/Children.h"

namespace ConsPlantsAnimals {

namespace {

// IsRed compares with this exact colour, so a button tinted in some other red would count as not
// chosen.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};

void Tint(engine::Button* b, const engine::Color& c) {
    if (!b) return;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->color = c;
}

bool IsRed(engine::Button* b) {
    auto* image = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->color == kRed;
}

}  // namespace

ConservationUIStateBridge::ConservationUIStateBridge() { profile.startsTree = false; }

void ConservationUIStateBridge::Start() {
    Reset();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backApplication, false);
}

// Entries can be null when a button is not set; callers have to test each one, as Tint does.
std::vector<engine::Button*> ConservationUIStateBridge::CategoryButtons() const {
    if (definition_Causes_Split) return {definationBtn.get()};
    return {consequencesBtn.get(), remediesBtn.get(), migrationBtn.get()};
}

// Puts the scene back to no category chosen. The topics leave under an empty name, which
// DefinationCausesTopic takes as a reset and so keeps its stateObjects on screen. The sky is set
// after the exits, from the one topic that stands for this scene.
void ConservationUIStateBridge::Reset() {
    if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    ResetTopButtons();
    ResetBottomButtons();
    if (definition_Causes_Split) {
        if (definationTopic) definationTopic->onExit(std::string());
    } else {
        if (remediesTopic) remediesTopic->onExit(std::string());
        if (consequencesTopic) consequencesTopic->onExit(std::string());
        if (migrationTopic) migrationTopic->onExit(std::string());
    }
    kit::Show(camViewBtns1, true);
    kit::Show(camViewBtns2, false);
    if (definition_Causes_Split && definationTopic) SetSky(definationTopic->M_skyBox);
    if (!definition_Causes_Split && remediesTopic) SetSky(remediesTopic->M_skyBox);
}

void ConservationUIStateBridge::ResetTopButtons() {
    for (auto* b : CategoryButtons()) {
        Tint(b, kWhite);
        if (b) kit::Show(b->gameObject(), true);
    }
}

void ConservationUIStateBridge::ResetBottomButtons() {
    if (!definition_Causes_Split) return;
    for (auto* b : {forestationBtn.get(), deforestationBtn.get(), reforestationAreaBtn.get()})
        if (b) kit::Show(b->gameObject(), false);
}

// A second click on the red button raises no event, so its topic is not sent the same category
// twice. An unknown name has no button: its event still goes out, but EnableBottomBtns then
// changes no category.
void ConservationUIStateBridge::TriggerTopBtnEvent(const std::string& eventName) {
    engine::Button* own = eventName == kDefinition     ? definationBtn.get()
                          : eventName == kConsequences ? consequencesBtn.get()
                          : eventName == kRemedies     ? remediesBtn.get()
                          : eventName == kMigration    ? migrationBtn.get()
                                                       : nullptr;
    if (own && IsRed(own)) return;  // the category already chosen
    kit::CategoryEvents::Raise(bus, kit::CategoryEvents::Kind::Category, eventName);
    EnableBottomBtns(eventName);
}

// Brings the controls in line with a category. The sub-category buttons are hidden before any name
// is looked at, so an empty or unknown name hides them too and leaves colours, topic and view
// buttons alone.
void ConservationUIStateBridge::EnableBottomBtns(const std::string& categoryName) {
    ResetBottomButtons();
    if (categoryName.empty()) return;
    if (categoryName == kDefinition) {
        if (definition_Causes_Split) Tint(definationBtn.get(), kRed);
        else
            for (auto* b : CategoryButtons()) Tint(b, kWhite);
        currentTopic = definationTopic.get();
        kit::Show(camViewBtns1, true);
        kit::Show(camViewBtns2, false);
        return;
    }
    kit::Topic* chosen = nullptr;
    engine::Button* button = nullptr;
    // A pointer to member picks the panel by category before it is known whether a tour is
    // running; it is applied to the running tour further down.
    InstructionDataScript::Hint InstructionDataScript::* hint = nullptr;
    if (categoryName == kConsequences)
        chosen = consequencesTopic.get(), button = consequencesBtn.get(), hint = &InstructionDataScript::consequencesHSClickI;
    else if (categoryName == kRemedies)
        chosen = remediesTopic.get(), button = remediesBtn.get(), hint = &InstructionDataScript::sanctuaryHSClickI;
    else if (categoryName == kMigration)
        chosen = migrationTopic.get(), button = migrationBtn.get(), hint = &InstructionDataScript::animalHSClickI;
    else
        return;
    // The split scene has no button of its own for these three categories, so there the definition
    // button just loses its red.
    if (definition_Causes_Split) {
        Tint(definationBtn.get(), kWhite);
    } else {
        for (auto* b : CategoryButtons()) Tint(b, kWhite);
        Tint(button, kRed);
    }
    currentTopic = chosen;
    kit::Show(camViewBtns1, false);
    kit::Show(camViewBtns2, true);
    // In the tour the category is fixed once chosen: its panel replaces the others and the
    // category buttons stop taking clicks.
    if (auto* tour = InstructionDataScript::Running()) {
        tour->ShowOnly(tour->*hint);
        for (auto* b : CategoryButtons())
            if (b) b->interactable = false;
    }
}

void ConservationUIStateBridge::TriggerBottomBtnEvent(const std::string& eventName) {
    kit::CategoryEvents::Raise(bus, kit::CategoryEvents::Kind::SubCategory, eventName);
}

// Everything goes white before the target turns red, since the target is normally one of the
// buttons just whitened. A null target leaves none red.
void ConservationUIStateBridge::HighlightBtn(engine::Button* targetBtn) {
    for (auto* b : CategoryButtons()) Tint(b, kWhite);
    if (definition_Causes_Split)
        for (auto* b : {forestationBtn.get(), deforestationBtn.get(), reforestationAreaBtn.get()}) Tint(b, kWhite);
    Tint(targetBtn, kRed);
}

// During the opening forestation phase neither flag is set, so neither list is touched.
void ConservationUIStateBridge::OnLabelsShown(bool shown) {
    auto* topic = definationTopic.get();
    if (!topic) return;
    if (topic->isDeforestationRunning) {
        for (auto& l : deforeLbls) kit::Show(l, shown);
    } else if (topic->isReforestationRunning) {
        for (auto& l : reforeLbls) kit::Show(l, shown);
    }
}

}  // namespace ConsPlantsAnimals
