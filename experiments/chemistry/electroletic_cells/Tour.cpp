/*
 * Fills in the tour's chain of hints and the hooks that act on the bench for it. Each entry pairs
 * a hint with the event it waits for, the controls it concerns and, for some, a condition read
 * from the running experiment. Entering the tour brings up the galvanic cell, and two methods let
 * a hint end the current run early.
 */
#include "experiments/chemistry/electroletic_cells/Tour.h"

#include "experiments/chemistry/electroletic_cells/Cells.h"

namespace ElectroleticCells {

using kit::ElectroParts;

InstructionDataScriptElectroletic::InstructionDataScriptElectroletic() {
    // The manager is looked up at each call, not captured, so a missing one reads as not running.
    auto galvanicRunning = [] {
        auto* app = AppManagerELC::instance.get();
        return app && app->experimentStarted;
    };
    // A stopped run alone is not enough: before the first start experimentStarted is false too,
    // and eventFinished, false by default, keeps this from holding then.
    auto galvanicOver = [] {
        auto* app = AppManagerELC::instance.get();
        auto* ui = UIManagerELC::instance.get();
        return app && ui && !app->experimentStarted && ui->eventFinished;
    };
    auto dissolved = SaltDissolved();
    auto over = RunIsOver();
    const std::string pull = "PullItDown", close = "CloseViewButton";
    chain = {
        {{"camLeftClickI", "View:Left", {"LeftViewButton"}}},
        {{"camFrontClickI", "View:Front", {"FrontViewButton"}}},
        {{"camZoomInOutI", "Zoom"}},
        {{"camOrbitI", "Orbit"}},
        // The galvanic cell.
        {{"clickGlassPipeI", "TubeSet", {"SaltTube1"}}},
        {{"clickDownArrowI", "StandDown", {pull}}},
        {{"", "GalvanicStarted", {}, galvanicRunning}},
        {{"observeGalvanicI", "GalvanicEnded", {}, galvanicOver}},
        {{"clickUpArrowI", "StandUp", {pull}}},
        // The electrolytic cell.
        {{"electroleticCellI", "ShowElectrolytic", {"ElectrolyticButton"}}},
        {{"plateClickI", "PlateTipped", {"PlateDish"}}},
        {{"", "SolutionReady", {}, dissolved}},
        {{"downArrowI", "RodDown", {"LowerElectrodes"}}},
        {{"powerSupplyI", "PowerOn", {"PowerSupplyCase"}}},
        {{"beakerCloseViewI", "BeakerClose", {close}}},
        {{"beakerFrontViewI", "BeakerBack", {close}}},
        // Whether the run ends by itself or by the hint's button, raising the rod closes the tour.
        {{"observeElectroleticI", "RunEnded", {}, over}},
        {{"upArrowI", "RodUp", {"RaiseElectrodes"}}},
        {{"instructionDoneMI", "", {}}},
    };
    cameraOnAt = "camZoomInOutI";
    // This and cameraOnAt must repeat a hint name from the chain exactly; this one is the first
    // hint after the camera lesson.
    lessonDoneAt = "clickGlassPipeI";
    zoomLessonFieldOfView = 50;
    orbitLessonFieldOfView = 60;
    objectiveY = -1250;
    // ElectrolyticButton is not listed because the chain needs it to change cells.
    alwaysLocked = {"ZoomSlider", "TopViewButton", "RightViewButton", "GalvanicButton", "PauseButton", "ResetButton"};
}

void InstructionDataScriptElectroletic::AfterFlagSet() {
    auto* ui = UIManagerELC::instance.get();
    if (auto* views = Bench::CameraSwitchElectrolysis::instance.get()) views->FrontView();
    if (ui) {
        ui->Reset();
        ui->ShowGalvenicCell();
    }
}

// The guard makes a call at another step do nothing, so the run cannot be ended before its hint is
// reached.
void InstructionDataScriptElectroletic::observeGalvenic() {
    if (!Awaits("GalvanicEnded")) return;
    if (auto* app = AppManagerELC::instance.get()) app->EndExperiment();
}

void InstructionDataScriptElectroletic::ObserveElectrolyticInst() {
    // The run ended at once, as if it had gone its length.
    if (Awaits("RunEnded")) RunClockTo(settings.marks.oneEnd);
}

}  // namespace ElectroleticCells
