/*
 * Moves the beaker onto the scale in two stages: an accepted press starts the animation, and a
 * delayed call then writes the reading and points at the zero button. isBeakerClicked is raised
 * elsewhere and consumed here, so one selection allows one press.
 */
#include "experiments/chemistry/mole/BeakerController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/chemistry/mole/DigitalScaleController.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

// The reset returns to this position and scale, so they must be saved before the beaker first
// moves.
void BeakerController::Start() {
    savedPosition = transform()->localPosition;
    savedScale = transform()->localScale;
    isBeakerClicked = false;
    Animate(beaker.get(), false);
}

void BeakerController::OnMouseDown() {
    // Despite its name, isBeakerClicked means a press is awaited; the hint must be visible as
    // well.
    if (!kit::Shown(OnclickBeakerImage) || !isBeakerClicked) {
        engine::Log::Info("Can't click");
        // A press before its turn leaves the guidance where it is (it would skip the steps between).
        kit::ReportStepAtGate(kBeakerOnScale);
        return;
    }
    Animate(beaker.get(), true, kMoveState);
    isBeakerClicked = false;
    kit::Show(handImage, false);
    kit::Show(OnclickBeakerImage, false);
    Instructions::ShowCard(&Instructions::clickOnBeakerInstruction, false);
    if (!Instructions::Running()) Instructions::ShowCard(&Instructions::clickOnZeroInstruction, false);
    Invoke("ChangeScaleText", 2);
    kit::ReportStep(kBeakerOnScale);
}

void BeakerController::ChangeScaleText() {
    updateScaleText = 4;
    if (digitalScaleController) digitalScaleController->Show(updateScaleText, false);
    kit::Show(zeroImage, true);
    Instructions::ShowCard(&Instructions::clickOnBeakerInstruction, false);
    Instructions::ShowCard(&Instructions::clickOnZeroInstruction, Instructions::Running());
}

void BeakerController::ResetToStart() {
    // Drops a ChangeScaleText still waiting out its two seconds, which would otherwise write 4 and
    // show the zero hint on a bench already reset.
    CancelInvoke();
    transform()->localPosition = savedPosition;
    transform()->localScale = savedScale;
    Animate(beaker.get(), true, kMoveState);
    Animate(beaker.get(), false);
    kit::Show(handImage, false);
    kit::Show(zeroImage, false);
    kit::Show(beaker, true);
    isBeakerClicked = false;
    // The press-the-beaker hint comes with the next substance's selection.
    kit::Show(OnclickBeakerImage, false);
}

}  // namespace Mole
