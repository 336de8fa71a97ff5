/*
 * Fills the settings the kit's lab frame runs this module with, and answers whether the guided
 * tour is on.
 */
#include "experiments/chemistry/carbon_compounds/LabFrame.h"

namespace ChemicalReactionsOfCarbonCompounds {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

// The tab split follows the order of kTourSequence: index 3, "Substitution reaction", is the last
// under kReactionsTab and index 4, "Ethanoic acid", the first under kEthanolTab. Reordering the
// list means revisiting the 4.
kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiments";
    // The tour reaches each bench through its tab's row.
    for (std::size_t i = 0; i < kTourSequence.size(); ++i)
        s.tourTabs[kTourSequence[i]] = {i < 4 ? kReactionsTab : kEthanolTab};
    s.controlPanelName = kBurnerControl;
    s.hideBackButtonInBrowser = true;
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.bubbleAtPart = true;
    s.stepWaitsOnAnyState = true;
    return s;
}

}  // namespace ChemicalReactionsOfCarbonCompounds
