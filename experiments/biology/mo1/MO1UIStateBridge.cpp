/*
 * Links the guided tour's "next" buttons to the browser's topic buttons and locks the buttons that
 * the visible tour panel does not want pressed. Wiring goes by topic name: "Bacteria" and "Virus"
 * set the branch flags, and the topics below them use those flags to find the right "next" button.
 * The locks depend on the split mode as well as on the panel.
 */
#include "experiments/biology/mo1/MO1UIStateBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo1/InstructionDataScript.h"
#include "experiments/biology/mo1/SplitManager.h"
#include "experiments/kit/browser/Topic.h"

namespace MO1 {

namespace {

// A card that is itself active but sits under an inactive parent counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& card) { return card && card->activeInHierarchy(); }

}  // namespace

void MO1UIStateBridge::WireTopicButton(kit::Topic* topic, kit::ButtonComponentBase* component,
                                       engine::Button* button) {
    auto* tour = InstructionDataScript::instance.get();
    const std::string& name = topic->topicName;
    engine::Button* next = nullptr;
    if (name == "Bacteria") {
        isBacteriaSelected = true;
        isVirusSelected = false;
        engine::Log::Info("Bacteria Selected");
        next = tour ? tour->nextBacteriaSelect.get() : nullptr;
    } else if (name == "Virus") {
        isBacteriaSelected = false;
        isVirusSelected = true;
        engine::Log::Info("Virus Selected");
        next = tour ? tour->nextVirusSelect.get() : nullptr;
    } else if (tour) {
        // Both branches have topics with these names, so each entry holds two member pointers,
        // bacteria first and virus second. They name fields rather than objects, so the static
        // table works with whichever tour is current.
        static const std::map<std::string, std::pair<engine::Ref<engine::Button> InstructionDataScript::*,
                                                     engine::Ref<engine::Button> InstructionDataScript::*>>
            kNext = {
                {"Concept",
                 {&InstructionDataScript::nextBacteriaConcept, &InstructionDataScript::nextVirusConcept}},
                {"Useful",
                 {&InstructionDataScript::nextBacteriaUseful, &InstructionDataScript::nextVirusUseful}},
                {"Harmful",
                 {&InstructionDataScript::nextBacteriaHarmful, &InstructionDataScript::nextVirusHarmful}},
            };
        // With the virus flag set, "Useful" gives nextVirusUseful. An unlisted name, or no flag
        // set, leaves next null and nothing is wired.
        if (auto it = kNext.find(name); it != kNext.end()) {
            if (isBacteriaSelected) next = (tour->*(it->second.first)).get();
            if (isVirusSelected) next = (tour->*(it->second.second)).get();
        }
    }
    if (next) {
        // One set of the three listeners per "next" button: the set of an earlier build goes.
        for (int id : nextWiring_[next]) next->onClick.RemoveListener(id);
        // The listeners run on later clicks, after this call has returned, so they capture these
        // references and not the raw parameters.
        engine::Ref<kit::ButtonComponentBase> c(component);
        engine::Ref<kit::Topic> t(topic);
        engine::Ref<engine::Button> b(button);
        // The ids are kept so that the next build can remove exactly these three and leave
        // listeners added elsewhere alone.
        nextWiring_[next] = {
            next->onClick.AddListener([this, c] { setCurrentSelection(c.get()); }),
            next->onClick.AddListener([this, t] { changeToNextTopic(t.get()); }),
            next->onClick.AddListener([this, b] { showTopSelection(b.get()); }),
        };
    }
    engine::Log::Info("Topic Name " + name);
}

void MO1UIStateBridge::AfterTopButtons() {
    auto* tour = InstructionDataScript::instance.get();
    // Outside the guided tour no button is locked here.
    if (!tour || !tour->isInstructionClick) return;
    SplitModes split = SplitManager::Mode();
    if (split == SplitModes::Bacteria) {
        if (Shown(tour->bacteriaConceptI)) {
            SetInteractable({0, 1}, false);
            SetInteractable({0, 0, 1, 1}, false);
            SetInteractable({0, 0, 2, 1}, false);
        } else if (Shown(tour->bacteriaUsefulI)) {
            // Useful is the one topic switched on at this point; Harmful waits for
            // OnBacteriaUsefulEnd().
            SetInteractable({0, 0, 1, 0}, false);
            SetInteractable({0, 0, 1, 1}, true);
            SetInteractable({0, 0, 2, 1}, false);
        }
    }
    // Paths starting with 1 are used for the virus branch only when both branches are shown, hence
    // the check for None.
    if (Shown(tour->virusConceptI) && split == SplitModes::None) {
        SetInteractable({1, 1}, false);
        SetInteractable({1, 0, 0, 1}, true);
        SetInteractable({1, 0, 1, 1}, false);
        SetInteractable({1, 0, 2, 1}, false);
    }
}

}  // namespace MO1
