#pragma once
// What one tissue explorer (the plant and animal tissue modules) does differently. The two modules
// hold the same classes; each binds them with one of the presets below, which differ only in the
// lines marked for their module.
#include <string>

#include "experiments/kit/camera/CameraProfile.h"

namespace kit {

struct TissueProfile {
    std::string bus;  // the module's bus channel (its camera and tour are found on it)

    // The caption the meristematic branch opens with from the main screen (a return to the tree
    // always reads "Merismetic Tissues").
    std::string meristemCaption = "Meristematic Tissues";
    // The main screen shows the button that leaves the module (`backApplicationB`).
    bool backApplication = true;
    // The tab relay hides its back button on a web-browser build.
    bool hideBackOnWebBuild = false;
    // A closed group's tab gets back the picture colour it had as the scene opened, for a scene whose
    // state tints multiply into that colour (its normal tint, white, made the tab blank).
    bool restoresStartColour = false;
    // A guidance panel also switches every label collider: off while it shows, on when it hides.
    bool guidanceSwitchesLabels = true;
    // Entering guided mode also disables the orbit camera.
    bool guidedModeHoldsOrbit = true;
    // The animal tour's button locks also lock the back-to-first-screen button, and
    // SetFIeldOFViewCamera sets the main camera's field of view.
    bool locksFirstScreenButton = false;
    // The main screen hides the back and reset buttons (there they would do nothing); opening a
    // branch shows them.
    bool mainScreenHidesReturns = true;
    // When the orbit camera takes the touch branch (pinch and one-finger orbit).
    CameraProfile::When cameraTouch = CameraProfile::When::OnAndroid;
    // The orbit camera's wheel zooms nothing over the screen overlay: the animal explorer's wheel
    // enlarges the microscope view's picture, and it zoomed the lab hidden behind it too.
    bool cameraWheelOffOverlay = false;

    // The animal half (the slides, the microscope view, the tissue groups and their back button):
    // the microscope view's zoom hides the labels over the image on a slider move and shows them
    // again with the default size (the animal copy, which also keeps the labels-free zoom
    // `Sample_2` beside it).
    bool zoomLabels = false;
    // A group also counts as open while one of its listed models or panels shows, not only its
    // container.
    bool groupOpenByModels = true;
    // The epithelial close returns all seven slides before it hides their eye buttons, with the
    // extra log lines; otherwise each slide with its eye, simple first.
    bool slidesBeforeEyes = true;
    // A type selector sets the main camera's field of view to this; 0 keeps the current one.
    float selectorFieldOfView = 0;
    // The back button's list of the four child buttons, by the name the scene writes it under.
    std::string childButtonsField = "ChildAnimalTissues";
    // The back button also has the nervous image's exit, the wheel switches and the lists of models
    // its group tests read.
    bool plantBackExtras = true;
    // The scene the animal tissue reset loads (both modules load the animal tissue scene).
    std::string resetScene = "AnimalTissuesScene";

    // The plant tissue module's explorer.
    static TissueProfile Plants(const char* channel) {
        TissueProfile p;
        p.bus = channel;
        p.cameraTouch = CameraProfile::When::WithTouch;
        return p;
    }
    // The animal tissue module's copy of the same classes.
    static TissueProfile Animals(const char* channel) {
        TissueProfile p;
        p.bus = channel;
        p.meristemCaption = "Merismetic Tissues";
        p.backApplication = false;
        p.hideBackOnWebBuild = true;
        p.guidanceSwitchesLabels = false;
        p.guidedModeHoldsOrbit = false;
        p.locksFirstScreenButton = true;
        p.zoomLabels = true;
        p.cameraWheelOffOverlay = true;
        p.groupOpenByModels = false;
        p.slidesBeforeEyes = false;
        p.selectorFieldOfView = 60;
        p.childButtonsField = "ChildAnimalTissue";
        p.plantBackExtras = false;
        return p;
    }
};

}  // namespace kit
