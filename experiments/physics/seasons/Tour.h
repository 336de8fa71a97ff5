#pragma once
// The seasons tour: the kit's one-load guided mode under the key "seasons", with its chain of hints
// from the camera's zoom and pan to the season of Australia. The orbit and season handlers show
// and hide the later hints.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/seasons/LabFrame.h"

namespace Seasons {

kit::FirstVisitProfile TourProfile();

class InstructionDataScriptSeasons
    : public Lab::Thin<InstructionDataScriptSeasons, kit::FirstVisitGuide, "InstructionDataScriptSeasons"> {
  public:
    InstructionDataScriptSeasons() { settings = TourProfile(); }

    engine::Ref<engine::GameObject> cameraZoomI, cameraPanI, focusSunAndEarthI, stopEarthRevolvingI, stopsEarthRotatingI,
        resetEarthRotationAndRevolvingClickI, checkSeasonI, clickIndiaI, clickIndiaHand, resetSeasonCheckI,
        clickAustraliaI, clickAustraliaHand, instructionDoneMI;
    engine::Ref<engine::GameObject> resetButtonMainButton, gameManenger;

    void ObjectiveNextClick();
    void CameraZoom();
    void CameraPan();
    // The zoom's lesson done (by the wheel or by its button): the pan's hint.
    void Zoomed();
    // The pan's lesson done: the focus's hint, and the focus button free.
    void Panned();

  protected:
    void LockLab() override;
};

}  // namespace Seasons
