#pragma once
// How one module's tabbed lab differs from the template: its bus, its tour, its captions, its
// experiments' camera places and which optional scene panels it knows. A module fills one of these
// in its UIManager, Controller and ExperimentObject constructors.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kit {

struct CameraSetup {
    std::optional<float> zoomSlider;                // the module camera's zoom slider value
    std::optional<bool> viewButtonsShown;           // the camera view buttons
    std::optional<engine::Vector3> targetPosition;  // world position of the orbit target
};

struct LabFrameSettings {
    std::string bus;                          // the module's bus channel
    std::vector<std::string> tourSequence;    // the tour's experiments, in order
    std::string tourEnd = "Congratulations";  // the tour's last step

    // Hint captions: prefix + name + suffix per level (1..3); a special caption replaces one name's.
    std::string hintPrefix = "Click here to start ";
    std::string hintSuffix[3] = {" experiments.", " experiments", " experiment"};
    std::map<std::string, std::string> specialHints;
    bool logBuildLines = true;       // "s: ", "ss: ", "sss: "
    bool logInstructionNext = true;  // "Destroying <name>" when a tour bubble is removed

    // The module's control panel (ShowHideControlUI) that HideOthers and leaving an experiment
    // hide, and the module's quiz that ShowTabs and UpdateTabs hide, that leaving an experiment
    // hides and that holds back the reset hint while it is open: none unless the module names one.
    std::string controlPanelName;
    std::string quizName;
    bool pausePictures = true;                  // Pause logs and swaps the pause button's picture
    bool hideBackButtonInBrowser = false;       // a browser build has no list to go back to
    std::string backButtonName = "BackButton";  // the app's back button, when `backButton` is unset
    bool closeRowsOnChoice = false;             // choosing an experiment closes the open rows
    bool closeRowsOnChoiceInTour = false;       // ... in the tour too

    // Activity controller: experiments run outdoors (no laboratory room), the orbit target's local
    // position per experiment (else the default), and those that hide the camera panels.
    std::set<std::string> outdoorExperiments;
    std::map<std::string, engine::Vector3> targetLocalPositions;
    std::optional<engine::Vector3> defaultTargetLocalPosition;
    std::set<std::string> experimentsWithoutCameraPanels;

    // Step sequencer: camera set-up per experiment, and experiments run by their own controller
    // (apparatus and camera only, no step sequence).
    std::map<std::string, CameraSetup> cameraSetups;
    std::set<std::string> selfRunExperiments;
    float idleSeconds = 5;                    // an awaited part lights its outline after this idle time
    bool idleOutlineInTour = true;            // ... in the tour too
    std::vector<int> bubbleButtonPath = {2};  // the tour bubble's button: first one under this child path
    std::set<int> stepsWithoutBubble;         // steps the tour shows no bubble for
    bool eventsAfterLastStep = false;         // parts still react to their events once the last step is done
    bool timedDynamicSteps = true;            // a dynamic step in free mode waits timedStepSeconds[event]
    bool stepWaitsOnAnyState = false;         // a step waits for the part's animator whatever state it plays
    bool warnMissingParts = false;            // a missing template or step part is logged as a warning
};

}  // namespace kit
