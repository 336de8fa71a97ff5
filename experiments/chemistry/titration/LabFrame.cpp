#include "experiments/chemistry/titration/LabFrame.h"

namespace Titration {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs = true;  // each acid-base pair a tab on the bar: one opened its bench and step under the camera lesson
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.controlPanelName = kSpeedControl;
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.bubbleAtPart = true;
    s.stepWaitsOnAnyState = true;
    return s;
}

}  // namespace Titration
