#include "experiments/chemistry/titration/LabFrame.h"

namespace Titration {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.controlPanelName = kSpeedControl;
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.bubbleAtPart = true;
    s.stepWaitsOnAnyState = true;
    return s;
}

}  // namespace Titration
