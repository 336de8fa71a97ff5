/*
 * Builds the guided mode's profile in one place, used both for the guide's settings and for
 * registering its fields.
 */
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace TimeSpeedDistance {

kit::FirstVisitProfile GuidedProfile() {
    kit::FirstVisitProfile p;
    p.key = "timespeeddist";
    p.objectiveTarget = {0, -1000};
    p.names.objectivePanel = "objectivePanelI";
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionMode";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionModeProfile";
    p.names.exit = "ExitInstructionMode";
    // The doubled "s" matches the spelling under which the method is registered, so change both
    // together.
    p.names.objectiveNext = "ObjectiveNextInsstruction";
    return p;
}

}  // namespace TimeSpeedDistance
