/*
 * Moves the camera between the fixed views and keeps the picture's look, the zoom slider, the
 * orbit and the hover targets in step with the view and the current activity. ApplyRig does the
 * switching: it reads the activity flags and the tour's state, starts the glide and sets the
 * controls. The sonar's right view is completed by EnablePostProcessingProfile, at once or after a
 * delay, and isRightView tells that step whether it still applies. The same flag bars the orbit in
 * MouseMovement, which also passes zooms and releases on to the tour.
 */
#include "experiments/physics/reflection_of_sound/Camera.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/reflection_of_sound/Echo.h"
#include "experiments/physics/reflection_of_sound/Frame.h"
#include "experiments/physics/reflection_of_sound/Sonar.h"
#include "experiments/physics/reflection_of_sound/Tour.h"

namespace ReflectionOfSound {

// The flag is set for the right view of every activity, so orbiting is refused there even where
// ApplyRig leaves the camera script enabled. Without a view switcher the orbit is allowed.
bool MouseMovement::OrbitAllowed() const {
    auto* views = CameraSwitchReflectionSound::instance.get();
    return !(views && views->isRightView);
}

bool MouseMovement::FrameSuspended() const { return !OrbitAllowed() && TouchFrame(); }

// The kind of input is ignored: any zoom in counts for the tour.
void MouseMovement::ZoomedIn(ZoomInput) {
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->CameraZoomed();
}

void MouseMovement::OrbitReleased() {
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->CameraReleased();
}

// ---- the views ----

void CameraSwitchReflectionSound::Glide(engine::GameObject* pose, float seconds) {
    // The pose's local position and angles become the camera's own local ones, so the two match in
    // the world only if both have the same parent space.
    if (!pose || !mainCam) return;
    engine::DOLocalMove(mainCam->transform(), pose->transform()->localPosition, seconds);
    engine::DOLocalRotate(mainCam->transform(), pose->transform()->localEulerAngles(), seconds);
}

// A missing profile leaves the present look in place.
void CameraSwitchReflectionSound::SetProfile(const std::shared_ptr<engine::PostProcessProfile>& p) {
    if (!postProcessingObject || !p) return;
    if (auto* v = postProcessingObject->GetComponent<engine::PostProcessVolume>()) v->set_profile(p);
}

// Enables or disables the whole camera script, not just the turning.
void CameraSwitchReflectionSound::Orbit(bool on) {
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(on);
}

static void ShowZoom(bool on) {
    if (auto* cam = MouseMovement::instance.get()) kit::Show(cam->camZoomOutSlider, on);
}

void CameraSwitchReflectionSound::ApplyRig(kit::CameraView view) {
    auto* kinds = SoundReflectionTypes::instance.get();
    const bool echo = kinds && kinds->isEcho, hall = kinds && kinds->isReverberation, sonar = kinds && kinds->isSonar;
    auto* shout = CharacterYelling::instance.get();
    auto* tour = InstructionReflectionOfSoundData::instance.get();
    const bool touring = tour && tour->isInstructionClick;
    CancelInvoke("EnablePostProcessingProfile");  // a view taken meanwhile keeps its own look
    isTopView = view == kit::CameraView::Top;
    // Has to be set before the switch: with no delay, EnablePostProcessingProfile runs inside it
    // and returns early unless this is true.
    isRightView = view == kit::CameraView::Right;
    kit::Show(characterTopButton, isTopView && echo);
    // The right view is left out because its sonar branch hides the slider itself.
    if (view != kit::CameraView::Right) ShowZoom(true);
    switch (view) {
    case kit::CameraView::Front: {
        // Pose and centre are chosen by the same tests in the same order, so they belong to one
        // activity; echo is the fallback.
        engine::GameObject* pose = hall ? camFrontHallPos.get() : sonar ? camFrontSonarPos.get() : camFrontPos.get();
        engine::Transform* centre = hall ? hallTarget.get() : sonar ? sonarTarget.get() : echoTarget.get();
        Glide(pose, camMoveSpeed);
        // The orbit turns round this activity's own centre, from where its front view stands.
        if (auto* cam = MouseMovement::instance.get(); cam && pose && centre) {
            cam->target = centre;
            // World positions are used here, as the two objects may have different parents. A pose
            // at (0, 2, -10) with its centre at (0, 2, 0) gives distance 10 and negDistance (0, 0,
            // -10).
            cam->distance = (pose->transform()->position() - centre->position()).magnitude();
            cam->negDistance = {0, 0, -cam->distance};
            engine::Vector3 e = pose->transform()->localEulerAngles();
            // The axes cross over: x takes the angle about the Y axis and y the one about X, so
            // angles of (20, 90, 0) give x = 90 and y = 20. Stale values would turn the orbit from
            // an earlier view.
            cam->x = e.y;
            cam->y = e.x;
        }
        if (echo && shout) shout->FrontViewColliders();
        // During the tour the front view keeps the tour's own look and holds the orbit off.
        if (touring) {
            Orbit(false);
            if (tour->postProcessHolder && tour->instructionModeProfile)
                if (auto* v = tour->postProcessHolder->GetComponent<engine::PostProcessVolume>())
                    v->set_profile(tour->instructionModeProfile);
        } else {
            SetProfile(normalProfile);
            Orbit(true);
        }
        if (sonar) {
            kit::Show(seaBedObjectsPanel, false);
            // The sea can be hovered from the front view except while lastInstruction is set,
            // which is read even when the tour is not running.
            if (auto* sea = SeaMouseHover::instance.get()) sea->SetHoverable(!(tour && tour->lastInstruction));
        }
        break;
    }
    case kit::CameraView::Left:
        Orbit(true);
        SetProfile(normalProfile);
        Glide(sonar ? camLeftSonarPos.get() : camLeftPos.get(), camMoveSpeed);
        break;
    case kit::CameraView::Right:
        if (!sonar) {
            SetProfile(normalProfile);
            Glide(camRightPos.get(), camMoveSpeed);
            Orbit(true);
            break;
        }
        if (cameraText) kit::SetText(cameraText.get(), "Objects under water");
        if (tour) tour->UnderWaterViewTaken();  // before the look comes, at once after a reset
        // Zero or a negative delay applies the look immediately instead of through a timer.
        if (sonarRightDelay > 0)
            Invoke("EnablePostProcessingProfile", sonarRightDelay);
        else
            EnablePostProcessingProfile();
        // This glide takes a fixed 5 seconds and does not follow camMoveSpeed.
        Glide(camRightSonarPos.get(), 5);
        if (auto* sea = SeaMouseHover::instance.get()) sea->SetHoverable(false);
        // Slider and orbit go off now, while the camera is still gliding; the delayed step repeats
        // both in case they were turned on meanwhile.
        ShowZoom(false);
        Orbit(false);
        kit::ReportStep(kUnderWater);
        break;
    case kit::CameraView::Top:
        Orbit(false);
        SetProfile(normalProfile);
        if (shout) shout->SlideRayMessage(false);
        // Only echo and sonar have a top pose; in the hall the camera stays where it is.
        if (echo) {
            Glide(camTopPos.get(), camMoveSpeed);
            if (shout) shout->TopViewColliders();
            if (tour) tour->TopViewTaken();
            kit::ReportStep(kTopView);
        } else if (sonar) {
            Glide(camTopSoanrPos.get(), camMoveSpeed);
            kit::Show(seaBedObjectsPanel, false);
            if (auto* sea = SeaMouseHover::instance.get()) sea->SetHoverable(false);
        }
        break;
    }
}

void CameraSwitchReflectionSound::EnablePostProcessingProfile() {
    if (!isRightView) return;  // the student has left the under-water view in the meantime
    SetProfile(seaInsideProfile);
    if (auto* bed = SeaBedObjectsController::instance.get(); bed && bed->seabedObjectMessg)
        engine::DOAnchorPos(bed->seabedObjectMessg.get(), {0, 160}, 3);
    kit::Show(seaBedObjectsPanel, true);
    ShowZoom(false);
    Orbit(false);
    // Second of two calls to the tour: UnderWaterViewTaken marks the choice of the view, this one
    // the moment its look and panel are up.
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->UnderWaterShown();
}

}  // namespace ReflectionOfSound
