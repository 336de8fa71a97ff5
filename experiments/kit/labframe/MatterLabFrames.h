#pragma once
// The frame profile of the labs on properties of matter that share one tabbed frame (the crane and
// testing-machine benches first; the fluid benches take the same frame with their own table of
// differences). A lab starts from its profile and adds its tour and its tabs.
#include <string>

#include "experiments/kit/labframe/LabFrameSettings.h"

namespace kit {

// The crane benches' frame: hints end in " experiments" on the first two levels and " experiment"
// on the third; choosing an experiment closes every row but its own path; the bottom bar answers
// "ShowHideBottomUI"; a pause lasts until the pause button (the frame never pauses by itself).
inline LabFrameSettings StressLabFrame(const std::string& bus) {
    LabFrameSettings s;
    s.bus = bus;
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiments";
    s.hintSuffix[2] = " experiment";
    s.keepPathOnChoice = true;
    s.bottomUIEvent = true;
    s.controlPanelName = "TitrationSpeedController";
    s.quizName = "TemperatureQuiz";
    return s;
}

}  // namespace kit
