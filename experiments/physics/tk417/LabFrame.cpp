/*
 * Supplies the module's bus name and camera settings, and adds to presses on the screen and on the
 * bench what this lab's panels need.
 */
#include "experiments/physics/tk417/LabFrame.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "experiments/kit/camera/CameraProfile.h"

namespace TK417 {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

OthercameraMovement::OthercameraMovement() {
    glideSeconds = 1.5f;
    orbitInTour = true;
}

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::MeasuringBench()); }

void CameraController::PressedOverScreen() {
    GasLaw_UI_Controller* tyre = GasLaw_UI_Controller::instance.get();
    engine::Animator* popup = tyre ? tyre->popup.get() : nullptr;
    if (!popup) return;
    const auto clips = popup->GetCurrentAnimatorClipInfo(0);
    // The clip name is checked so that a press acts only while the popup is in "GaslawPopup";
    // later presses do not restart "GaslawPopup1".
    if (!clips.empty() && clips.front().clip && clips.front().clip->name == "GaslawPopup")
        popup->Play("GaslawPopup1");
}

void CameraController::PressedOverBench() {
    // The door is handled first, whether or not Boyle's panel exists.
    kit::gaslaw::PressDoorUnderPointer(bus);
    Boyleslaw_UIController* boyle = Boyleslaw_UIController::instance.get();
    if (boyle && boyle->Table && boyle->Table->activeSelf()) boyle->Table->SetActive(false);
}

}  // namespace TK417
