// ElectroleticCells's classes, by the names its scene uses ("ElectroleticCells.UIManagerELC").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/electroletic_cells/Cells.h"
#include "experiments/chemistry/electroletic_cells/Tour.h"

using namespace ElectroleticCells;

// The quoted names are plain text that the compiler does not check, while the member pointers
// beside them are checked. A C++ member can be renamed if its string stays as it is, so spellings
// such as playPauseButtonn and galvenicCell must be kept in the strings for as long as the scene
// uses them.
QUILLET_REGISTER(ElectroleticCellsModule) {
    // Bench is the kit's ElectroFrame built on this module's Lab and has a Register of its own, so
    // the entries below cover the galvanic cell's classes and the tour.
    Bench::Register();
    // These two declare no fields and no methods beyond the pointer callbacks they override, so
    // there is nothing to bind by name.
    kit::RegisterThin<Lab, SaltBridge, MouseOver>();
    // The chain and its locks have no entry, since the tour's constructor fills them in code. The
    // first two methods cut a run short while the chain waits for its end; ResetScene leaves the
    // tour.
    kit::ClassOf<Lab, InstructionDataScriptElectroletic>()
        .Method("observeGalvenic", &InstructionDataScriptElectroletic::observeGalvenic)
        .Method("ObserveElectrolyticInst", &InstructionDataScriptElectroletic::ObserveElectrolyticInst)
        .Method("ResetScene", &InstructionDataScriptElectroletic::ResetScene);
    // SetWire, ResetTube, StartExperimentFun and ChangeButtonColor have no entry, so C++ code can
    // call them but this list gives the scene no name for them. The same holds for the flag
    // isStartMove.
    kit::ClassOf<Lab, UIManagerELC>()
        .Field("sceneButtons", &UIManagerELC::sceneButtons)
        .Field("pullItDownButton", &UIManagerELC::pullItDownButton)
        .Field("playPauseButtonn", &UIManagerELC::playPauseButtonn)
        .Field("resetButton", &UIManagerELC::resetButton)
        .Field("titleText", &UIManagerELC::titleText)
        .Field("playPauseText", &UIManagerELC::playPauseText)
        .Field("pullItDownText", &UIManagerELC::pullItDownText)
        .Field("galvenicCell", &UIManagerELC::galvenicCell)
        .Field("electroleticCell", &UIManagerELC::electroleticCell)
        .Field("worldCanvasGalvenicCell", &UIManagerELC::worldCanvasGalvenicCell)
        .Field("worldCanvasElectroleticCell", &UIManagerELC::worldCanvasElectroleticCell)
        .Field("galvanicEq", &UIManagerELC::galvanicEq)
        .Field("electrolyticEq", &UIManagerELC::electrolyticEq)
        .Field("galvanicControls", &UIManagerELC::galvanicControls)
        .Field("electrolyticControls", &UIManagerELC::electrolyticControls)
        .Field("electroplatingDoneMssg", &UIManagerELC::electroplatingDoneMssg)
        .Field("stand", &UIManagerELC::stand)
        .Field("saltTube", &UIManagerELC::saltTube)
        .Field("tubeAt", &UIManagerELC::tubeAt)
        .Field("wires", &UIManagerELC::wires)
        .Field("standDrop", &UIManagerELC::standDrop)
        .Field("moveSeconds", &UIManagerELC::moveSeconds)
        .Field("startDelay", &UIManagerELC::startDelay)
        .Field("isPaused", &UIManagerELC::isPaused)
        .Field("standDown", &UIManagerELC::standDown)
        .Field("isGalvenic", &UIManagerELC::isGalvenic)
        .Field("isElectrolytic", &UIManagerELC::isElectrolytic)
        .Field("wireIsSet", &UIManagerELC::wireIsSet)
        .Field("tubeInPlace", &UIManagerELC::tubeInPlace)
        .Field("eventFinished", &UIManagerELC::eventFinished)
        .Method("ShowGalvenicCell", &UIManagerELC::ShowGalvenicCell)
        .Method("ShowElectroleticCell", &UIManagerELC::ShowElectroleticCell)
        .Method("Reset", &UIManagerELC::Reset)
        .Method("ToggleStand", &UIManagerELC::ToggleStand)
        .Method("SetTube", &UIManagerELC::SetTube)
        .Method("PlayPause", &UIManagerELC::PlayPause);
    // The colours are not bound, so they start from the header's values. The tour reads
    // experimentStarted here together with eventFinished on UIManagerELC to tell a finished
    // galvanic run from one not yet begun.
    kit::ClassOf<Lab, AppManagerELC>()
        .Field("copperSolution", &AppManagerELC::copperSolution)
        .Field("zincSolution", &AppManagerELC::zincSolution)
        .Field("bulbGlass", &AppManagerELC::bulbGlass)
        .Field("bulb_light", &AppManagerELC::bulb_light)
        .Field("saltTube", &AppManagerELC::saltTube)
        .Field("anode_cutoff", &AppManagerELC::anode_cutoff)
        .Field("cathode_cutoff", &AppManagerELC::cathode_cutoff)
        .Field("moleculeView", &AppManagerELC::moleculeView)
        .Field("scaleUpVectorAnode", &AppManagerELC::scaleUpVectorAnode)
        .Field("anodeTimelineSeconds", &AppManagerELC::anodeTimelineSeconds)
        .Field("changeFrame", &AppManagerELC::changeFrame)
        .Field("timerCount1", &AppManagerELC::timerCount1)
        .Field("experimentStarted", &AppManagerELC::experimentStarted)
        .Method("TurnBulb", &AppManagerELC::TurnBulb)
        .Method("StopExperiment", &AppManagerELC::StopExperiment)
        .Method("EndExperiment", &AppManagerELC::EndExperiment);
}
