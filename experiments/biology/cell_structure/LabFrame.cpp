// Every difference of this module's copies from the kit's families.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

kit::CameraProfile CameraProfile() { return kit::BrowserCameraProfile(); }

kit::BrowserProfile BrowserProfile() {
    kit::BrowserProfile p;
    p.writesInfoPanel = true;
    return p;
}

// The plant topic: one object per step, each step's outline on the topic, the hint's count carried
// over a correct click, the view offered by the step reached, the arrival a step of its own that full
// back takes back, the single cell on the dark backdrop, the labels a tour step. Its tour locks the
// cell-structure entry and both cell entries (whole chapter only), and its full back keeps the reset
// locked (pressed in the tour's last panel it would end the tour with nothing left to press).
kit::StepTopicProfile PlantCellSteps() {
    kit::StepTopicProfile p;
    p.ownButtonPath = {-3, 1};
    p.moreButtonPaths = {{-3, 0, 0, 1}, {-3, 0, 1, 1}};
    p.ownButtonNeedsBothBranches = true;
    p.titleAsNamed = true;
    p.highlightAnimatorFallback = false;
    p.clickClearsTimer = false;
    p.completionClearsTimer = false;
    p.slideCloseStep = -1;
    p.fullBackResetCount = 0;
    p.fullBackStep = -1;
    p.fullBackOpensSlide = false;
    p.stepOffersOnReaching = true;
    p.arrivalAdvancesStep = true;
    p.singleSwapsFixedView = true;
    p.tagIsTourStep = true;
    p.fullBackFreesReset = false;
    p.fullBackEndsTourAtLast = true;
    p.benchOffersViewAgain = true;
    return p;
}

// The animal topic: as the plant's, with its tour locking the two cell entries only and a reached
// step showing its objects.
kit::StepTopicProfile AnimalCellSteps() {
    kit::StepTopicProfile p = PlantCellSteps();
    p.ownButtonPath = {-3, 0, 0, 1};
    p.moreButtonPaths = {{-3, 0, 1, 1}};
    p.showsObjList = true;
    p.fullBackLogs = false;
    return p;
}

// A cell part's click does not take the tour's panel down: the part's animation end moves it on.
kit::ClickableProfile PlantCellClickables() {
    kit::ClickableProfile p;
    p.groupNames = {"OnionPeelCell"};
    p.acceptHidesPanel = false;
    p.resetRestoresLists = true;
    return p;
}

kit::ClickableProfile AnimalCellClickables() {
    kit::ClickableProfile p = PlantCellClickables();
    p.groupNames = {"CellTisue"};
    p.logsGroupClick = true;
    return p;
}

}  // namespace CellStructure
