#include "experiments/chemistry/separation_of_substances/LabFrame.h"

namespace SeparationOfSubstances {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    // A group tab starts "experiments", the experiment under it one "experiment".
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hintSuffix[2] = " experiment";
    s.tourSequence = kTourSequence;
    // The tour bubble points at the awaited part and keeps off it, so that the part stays free to press.
    s.bubbleAtPart = true;
    // The tour opens "Traditional Methods" before pointing at an experiment in its row.
    for (const char* e : {"Threshing", "Winnowing", "Sieving"}) s.tourTabs[e] = {"Traditional Methods"};
    return s;
}

}  // namespace SeparationOfSubstances
