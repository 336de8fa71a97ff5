/*
 * Handles the two choices the student has for the magnets, their turn and their size. Each choice
 * first stores its flags, then has the screen bring the selected magnet up to date, and the larger
 * size and the turn also complete a tour step. The screen and the tour may be absent, and the
 * flags change all the same.
 */
#include "experiments/kit/motor/MotorMagnets.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorScreen.h"
#include "experiments/kit/motor/MotorTour.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void MotorMagnets::Awake() { Claim(Motor().magnets, this); }
void MotorMagnets::OnDestroy() { Release(Motor().magnets, this); }

// The angles are read once, as the scene has them at the start. A part that is not set leaves its
// field at its default.
void MotorMagnets::Start() {
    Show(moreFluxMagneticBar, false);
    if (magneticFluxObjectBar) magneticFluxRotation = magneticFluxObjectBar->transform()->localEulerAngles();
    if (northPole) originalNorthPoleRotation = northPole->transform()->localEulerAngles();
    if (sothPole) originalSouthPoleRotation = sothPole->transform()->localEulerAngles();
    if (horshoeMagnet) originalHorshoeMagnetRotation = horshoeMagnet->transform()->localEulerAngles();
}

void MotorMagnets::Turn(bool turned) {
    // The flags come first so that WhichMagnetSelected() and ApplyCase() below run with the new
    // state in place.
    isMagnetRotated = turned;
    magnetrotationChanged = turned;
    // One button shows at a time, the one that leads to the other pose: after a turn it is
    // originalMagnetRotButton.
    Show(changedMagnetRotButton, !turned);
    Show(originalMagnetRotButton, turned);
    if (Screen()) Screen()->WhichMagnetSelected();
    if (handAnimation) handAnimation->SetBool("ChangeInMagneticField", turned);
    if (!settings.halfTurnLabels) return;
    Show(magneticFluxObjectBar, InRange());
    if (Motor().sides) Motor().sides->ApplyCase(true);
}

void MotorMagnets::ChangeMagnetRotation() {
    Turn(true);
    if (Tour()) Tour()->Complete(MotorStep::MagnetRotate);
}

void MotorMagnets::OriginalMagnetRotation() { Turn(false); }

void MotorMagnets::ChangeMagnetSize() {
    isSmallMagnetS = false;
    isLargeMagnetS = true;
    if (Screen()) {
        // The picked size gets blackColor and the other greyColor. Both colours belong to the
        // screen, so without one the buttons keep their tint.
        Tint(smallMagnetButton, Screen()->greyColor);
        Tint(largeMagnetButton, Screen()->blackColor);
        Screen()->WhichMagnetSelected();
    }
    if (Tour()) Tour()->Complete(MotorStep::LargeMagnets);
    if (Screen()) Screen()->ContainerPicked();
}

// The way back to the small size completes no tour step.
void MotorMagnets::MagnetOriginalSize() {
    isSmallMagnetS = true;
    isLargeMagnetS = false;
    if (Screen()) {
        Tint(smallMagnetButton, Screen()->blackColor);
        Tint(largeMagnetButton, Screen()->greyColor);
        Screen()->WhichMagnetSelected();
        Screen()->ContainerPicked();
    }
}

}  // namespace kit
