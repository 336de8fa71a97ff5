/*
 * Moves the main camera in to the graph and back to the front view, keeping the overview picture
 * and the tour's cards in step. GraphCloseView is a toggle driven by isGraphCloseV and reports
 * both changes as run steps, while LeaveGraphCloseView forces the closed state without reporting
 * one itself.
 */
#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"

namespace SpecificAndLatentHeat {

using IDS = InstructionDataScript;

void CameraSwitch::GraphCloseView() {
    isGraphCloseV = !isGraphCloseV;
    if (isGraphCloseV) {
        if (cameraText) kit::SetText(cameraText.get(), "Graph Close View");
        // Without a camera or a target no move starts, but the picture, the cards and the reported
        // step still change.
        if (mainCam && camGraphClosePos) {
            engine::DOLocalMove(mainCam->transform(), camGraphClosePos->transform()->localPosition,
                                camMoveSpeed);
            engine::DOLocalRotate(mainCam->transform(), camGraphClosePos->transform()->localEulerAngles(),
                                  camMoveSpeed);
        }
        kit::Show(miniMapTex.get(), true);
        if (IDS::On()) {
            IDS::ShowCard(IDS::instance->clickGraphInstruction, false);
            IDS::ShowCard(IDS::instance->clickGraphAgainInstruction, true);
        }
        ReportRunStep(kIceGraphOpened, kWaterGraphOpened);
        return;
    }
    FrontView();
    kit::Show(miniMapTex.get(), false);
    if (IDS::On()) {
        IDS::ShowCard(IDS::instance->clickGraphAgainInstruction, false);
        IDS::ShowCard(IDS::instance->observeTabletInstruction, true);
        // The enlarge button is hidden here during the tour alone; otherwise it is left as it is,
        // so the view can be opened again.
        kit::Show(graphEnlarge.get(), false);
    }
    ReportRunStep(kIceGraphClosed, kWaterGraphClosed);
}

// Setting the flag outright makes a repeated call end in the same state, and the next
// GraphCloseView opens the view.
void CameraSwitch::LeaveGraphCloseView() {
    isGraphCloseV = false;
    FrontView();
    kit::Show(miniMapTex.get(), false);
    kit::Show(graphEnlarge.get(), false);
}

}  // namespace SpecificAndLatentHeat
