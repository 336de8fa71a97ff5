#pragma once
// What one browser module's copy of the topic browser does differently. The defaults are the
// bacteria-and-virus browser's copy; a module changes only the lines where its copy differs.
#include "experiments/kit/camera/CameraProfile.h"

namespace kit {

// The micro-organism browsers' orbit camera: touch with touch input, the radius taken at each press,
// the wheel without the flag, the field of view within 70.
inline CameraProfile BrowserCameraProfile() {
    CameraProfile p;
    p.touch = CameraProfile::When::WithTouch;
    p.hint = CameraProfile::When::WithTouch;
    p.radiusAtPress = true;
    p.pinchWithinBounds = true;
    p.wheelNeedsFlag = false;
    p.continuousSetsSlider = true;
    p.maxZoomV = 70;
    p.zoomMaxBound = 70;
    return p;
}

struct BrowserProfile {
    bool startsTree = true;            // the start enters `currentTopic` (tree-driven browsers)
    bool examplesLeftFirst = false;    // a topic change leaves the examples before the topics
    bool leavingResetsAndLogs = true;  // leaving a topic sends resetState(false) first, with log lines
    bool logsTopButtonCount = true;    // "genButtonCount " before the top buttons are built
    // Parked buttons come back instead of new copies; a topic's sub-topic buttons are parked with
    // the topic they belong to, so each topic builds its buttons once.
    bool reusesTopButtons = true;
    bool reusesExampleButtons = true;
    // An example button also leaves the topic's examples and records the example as current.
    bool exampleButtonLeavesExamples = false;
    bool writesInfoPanel = false;  // infoPanelSet writes the panel
    // The splash's second stage waits twice its delay and fades in a seventh of its time.
    bool splashInSevenths = false;
};

}  // namespace kit
