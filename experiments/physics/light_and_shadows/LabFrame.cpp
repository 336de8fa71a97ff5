#include "experiments/physics/light_and_shadows/LabFrame.h"

#include "experiments/physics/light_and_shadows/ExperimentObject.h"

namespace LightAndShadows {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.specialHints = {{"Transparency", "Click here to start the Transparency experiment"},
                      {"Pinhole Camera", "Click here to start the Pinhole Camera experiment"},
                      {"Quiz", "Click here to start the Quiz"}};
    // The glass's panel goes when its experiment is left; the sorting quiz holds the reset hint back.
    s.controlPanelName = kGlassPanel;
    s.quizName = kSortingQuiz;
    // The quiz puts the view buttons and the bottom bar away while it is open.
    s.bottomUIEvent = true;
    // The shadow experiments are out in the school field, the eclipses out in space, each run by its
    // slider alone.
    s.outdoorExperiments =
        s.selfRunExperiments = {"Clear Day", "Cloudy", "Night", "Solar Eclipse", "Lunar Eclipse"};
    // The heat-transfer quiz is a screen of its own: a fresh copy each time, no camera panels.
    s.selfRunExperiments.insert("Quiz");
    s.experimentsWithoutCameraPanels = {"Quiz"};
    for (const char* e : {"Clear Day", "Cloudy", "Night"}) s.tourTabs[e] = {"Shadow"};
    for (const char* e : {"Solar Eclipse", "Lunar Eclipse"}) s.tourTabs[e] = {"Eclipses"};
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    // The tour's bubble points at the sample (or tool) it asks for: in one place by the holder it
    // covered the sample in the torch's beam, the very thing to watch.
    s.bubbleAtPart = true;
    return s;
}

}  // namespace LightAndShadows
