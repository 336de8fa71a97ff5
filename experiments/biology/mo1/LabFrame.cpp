// Every difference of this module's copies from the kit's families.
#include "experiments/biology/mo1/LabFrame.h"

namespace MO1 {

kit::CameraProfile CameraProfile() { return kit::BrowserCameraProfile(); }

// The kit's defaults are taken unchanged.
kit::BrowserProfile BrowserProfile() { return {}; }

// Fields a profile does not set keep the ClickableProfile defaults, so a changed default in the
// kit reaches each of these functions that does not override it.
kit::ClickableProfile ConceptClickables() {
    kit::ClickableProfile p;
    p.groupNames = {"GSpherical", "GRod", "GSpiral"};
    return p;
}

kit::ClickableProfile HarmfulClickables() {
    kit::ClickableProfile p;
    p.groupNames = {"GCholera", "GTB", "GLemon", "GFood"};
    p.logsGroupClick = true;
    return p;
}

kit::ClickableProfile UsefulClickables() {
    kit::ClickableProfile p;
    p.groupNames = {"GBecteria"};
    p.keepsPanelOnSecond = true;
    // Also set for the onion cell and cowpox; the other profiles leave the default.
    p.resetRestoresLists = true;
    return p;
}

kit::ClickableProfile VirusClickables() {
    kit::ClickableProfile p;
    p.groupUnlessSlide = true;
    return p;
}

// Built on VirusClickables(), so groupUnlessSlide carries over and a change there changes this
// profile too.
kit::ClickableProfile HarmfulVirusClickables() {
    kit::ClickableProfile p = VirusClickables();
    p.groupOnRefusedClick = false;
    p.clickTurnsOutlineOff = false;
    p.resetTurnsOutlineOff = false;
    return p;
}

kit::ClickableProfile OnionCellClickables() {
    kit::ClickableProfile p;
    p.groupNames = {"OnionPeelCell"};
    // Unlike the other profiles, this one turns off both the full view on a group click and the
    // hiding of the panel on an accepted click.
    p.groupOpensFullView = false;
    p.acceptHidesPanel = false;
    p.resetRestoresLists = true;
    return p;
}

kit::ClickableProfile CowpoxClickables() {
    kit::ClickableProfile p;
    p.groupNames = {"GCowpox"};
    p.resetRestoresLists = true;
    return p;
}

}  // namespace MO1
