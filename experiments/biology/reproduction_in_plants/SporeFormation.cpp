/*
 * Runs a question in three screens: OnEnable shows screen 0, PlantClicked swaps it for screen 1,
 * and CheckResult swaps that for screen 2. SelectToggle writes each choice to optionChecked and to
 * the option's answerInput, and CheckResult reads only answerInput. Reset clears both together
 * with the marks and screens, and Finish and the back action go through it.
 */
#include "experiments/biology/reproduction_in_plants/SporeFormation.h"

#include <string>

#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/kit/common/Children.h"

namespace ReproductionInPlants {

void SporeFormation::Start() {
    optionChecked.assign(Options.size(), false);
    if (TickMarks.size() < 2 * Options.size())
        kit::ReportMissing(std::to_string(2 * Options.size()) + " tick marks (two an option), the scene has " +
                               std::to_string(TickMarks.size()),
                           this);
    BackButtonHandler::OnBack(this, [this] { OnBackButtonPressed(); });
}

void SporeFormation::ShowScreen(size_t i, bool on) {
    if (i < Screens.size()) kit::Show(Screens[i], on);
}

void SporeFormation::OnEnable() {
    if (GameManager::instance) GameManager::instance->EnableGuidanceAt(4);
    ShowScreen(0, true);
    kit::Show(LFTR, false);
    kit::Show(TopPanel, false);
}

// The panel hidden for the question comes back with the camera's buttons: left hidden, it would be
// gone from every other topic.
void SporeFormation::OnDisable() {
    kit::Show(LFTR, true);
    kit::Show(TopPanel, true);
}

void SporeFormation::PlantClicked() {
    ShowScreen(0, false);
    ShowScreen(1, true);
}

void SporeFormation::SelectOption(int id) { SelectToggle(id); }

void SporeFormation::SelectToggle(int id) {
    if (id < 0 || id >= static_cast<int>(Options.size())) {
        kit::ReportMissing("option " + std::to_string(id), this);
        return;
    }
    // Keeps the index below inside the flags: if their count differs from that of Options, they
    // are resized and all cleared.
    if (optionChecked.size() != Options.size()) optionChecked.assign(Options.size(), false);
    const bool now = !optionChecked[id];
    optionChecked[id] = now;
    kit::Show(Options[id].highlightButton, now);
    Options[id].answerInput = now;
}

void SporeFormation::CheckResult() {
    ShowScreen(1, false);
    ShowScreen(2, true);
    for (auto& t : TickMarks) kit::Show(t, false);
    for (size_t i = 0; i < Options.size(); ++i) {
        if (!Options[i].answerInput) continue;
        // Marks lie in pairs, the right one first. Option 2 owns marks 4 and 5, so choosing it
        // when it is wrong shows 2 * 2 + 1 = 5.
        const size_t mark = 2 * i + (Options[i].answerID ? 0 : 1);
        if (mark < TickMarks.size()) kit::Show(TickMarks[mark], true);
    }
}

void SporeFormation::Reset() {
    for (auto& t : TickMarks) kit::Show(t, false);
    for (auto& o : Options) {
        kit::Show(o.highlightButton, false);
        o.answerInput = false;
    }
    for (auto& s : Screens) kit::Show(s, false);
    optionChecked.assign(Options.size(), false);
}

void SporeFormation::Finish() {
    Reset();
    BackButtonHandler::Press();
}

}  // namespace ReproductionInPlants
