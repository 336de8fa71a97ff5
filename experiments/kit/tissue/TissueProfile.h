#pragma once
// What one tissue explorer (the plant and animal tissue modules) does differently. The two modules
// hold the same classes; each binds them with one of the presets below, which differ only in the
// lines marked for their module.
#include <string>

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

    // The plant tissue module's explorer.
    static TissueProfile Plants(const char* channel) {
        TissueProfile p;
        p.bus = channel;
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
        return p;
    }
};

}  // namespace kit
