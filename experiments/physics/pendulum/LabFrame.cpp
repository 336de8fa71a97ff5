#include "experiments/physics/pendulum/LabFrame.h"

namespace Pendulum {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiment";
    s.selfRunExperiments = {kConcept, kWave, kCradle};
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    // Each tab is its experiment's own: the tour locks them, or one would open a bench under the camera
    // lesson.
    s.tourLocksExperimentTabs = true;
    return s;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

}  // namespace Pendulum
