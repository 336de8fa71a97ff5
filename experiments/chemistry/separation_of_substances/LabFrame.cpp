#include "experiments/chemistry/separation_of_substances/LabFrame.h"

namespace SeparationOfSubstances {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    // A group tab starts "experiments", the experiment under it one "experiment".
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hintSuffix[2] = " experiment";
    return s;
}

}  // namespace SeparationOfSubstances
