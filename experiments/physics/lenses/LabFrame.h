#pragma once
// The image-formation bench's frame: its name for the scenes and its bus channel, the kit's camera
// family with this bench's profile (the orbit-and-zoom camera, the four views, the pointer flag),
// and the guided mode on the kit's tour.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
class InputField;
class Slider;
}  // namespace engine

namespace Lenses {

inline constexpr char kModule[] = "Lenses";
using Lab = kit::Module<kModule>;

// The guidance steps of the eight objectives, in their order: objective 1 (the laser, the convex
// lens, the object far away, the focus on the screen, the ray diagram), then each objective's start,
// its object and screen in their zones (objective 7: the concave lens and the object far away) and
// its ray diagram.
inline const Lab::Step kLaserOn{"LaserOn"};
inline const Lab::Step kConvexLensMade{"ConvexLensMade"};
inline const Lab::Step kConvexAtInfinity{"ConvexAtInfinity"};
inline const Lab::Step kFocusOnScreen{"FocusOnScreen"};
inline const Lab::Step kObjective1Rays{"Objective1Rays"};
inline const Lab::Step kObjective2{"Objective2"};
inline const Lab::Step kObjective2Object{"Objective2Object"};
inline const Lab::Step kObjective2Screen{"Objective2Screen"};
inline const Lab::Step kObjective2Rays{"Objective2Rays"};
inline const Lab::Step kObjective3{"Objective3"};
inline const Lab::Step kObjective3Object{"Objective3Object"};
inline const Lab::Step kObjective3Screen{"Objective3Screen"};
inline const Lab::Step kObjective3Rays{"Objective3Rays"};
inline const Lab::Step kObjective4{"Objective4"};
inline const Lab::Step kObjective4Object{"Objective4Object"};
inline const Lab::Step kObjective4Screen{"Objective4Screen"};
inline const Lab::Step kObjective4Rays{"Objective4Rays"};
inline const Lab::Step kObjective5{"Objective5"};
inline const Lab::Step kObjective5Object{"Objective5Object"};
inline const Lab::Step kObjective5Rays{"Objective5Rays"};
inline const Lab::Step kObjective6{"Objective6"};
inline const Lab::Step kObjective6Object{"Objective6Object"};
inline const Lab::Step kObjective6Rays{"Objective6Rays"};
inline const Lab::Step kObjective7{"Objective7"};
inline const Lab::Step kConcaveLensMade{"ConcaveLensMade"};
inline const Lab::Step kConcaveAtInfinity{"ConcaveAtInfinity"};
inline const Lab::Step kObjective7Rays{"Objective7Rays"};
inline const Lab::Step kObjective8{"Objective8"};
inline const Lab::Step kObjective8Object{"Objective8Object"};
inline const Lab::Step kObjective8Rays{"Objective8Rays"};

// The lesson's start panel (the video, the simulation, the assessment page) and the video's bar.
class ComponentButtonClickLenses
    : public Lab::Thin<ComponentButtonClickLenses, kit::LessonPanel, "ComponentButtonClickLenses"> {};
class VideoProgressBar : public Lab::Thin<VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};

// The four views. The right view looks at the screen along the bench, so the ray diagram (drawn
// beside the bench) is put away there; the front view offers it again once the screen is set.
class CameraSwitchLens : public Lab::Thin<CameraSwitchLens, kit::ViewSwitch, "CameraSwitchLens"> {
  public:
    engine::Ref<engine::GameObject> screenWorldCanvas;  // the guided mode's label over the screen
    // A frosted plane before the lens seen from the right view, so the eye goes to the screen's
    // image rather than to the lamp through the glass; only the right view shows it.
    engine::Ref<engine::GameObject> lensBlurPlane;
    // The scale's figures, put away in the right view, which looks along them (they stood one over
    // the other there).
    engine::Ref<engine::GameObject> scaleNumbers;
    bool isRightView = false;
    void Start() override;

  protected:
    void ApplyRig(kit::CameraView view) override;
};

// The orbit-and-zoom camera: free orbit, pinch within the bounds, the wheel and the zoom buttons
// marking the zoom lesson; in the guided mode a turn after a zoom ends the camera lessons.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();

  protected:
    void FrontViewForTour() override;
};

// The pointer-over-overlay flag; a press on the bench's parts counts too, and the pointer shows it.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

// The guided mode: objective 1, the start of objective 2 and the start of objective 7, one hint at
// a time, every control locked but the one the hint points at. It starts on a load of the scene
// that finds "state" = "1" (written by its button) and ends with a reload.
class InstructionDataScriptLenses
    : public Lab::Thin<InstructionDataScriptLenses, kit::GuidedTour, "InstructionDataScriptLenses"> {
  public:
    // The bench's hints after the camera lessons, in the order the student meets them.
    engine::Ref<engine::GameObject> createConvexLensI, objectAtInfinityI, dragScreenI, setScreenI,
        showRayDiagramI, hideRayDiagramI, enterFocalLenghtI, pressOkI, dragObjectI, setObjectI,
        observeImageGeneratedI, caseSevenClickI, createConcaveLensI, instructionDoneMI;
    engine::Ref<engine::Button> laserOnButton, laserOffButton;

    InstructionDataScriptLenses();
    // The bench step the mode waits for: 6 (the laser) to 19 (the object at infinity of the concave
    // lens), 20 once the tour is over; 0 during the camera lessons and outside the mode.
    int BenchStep() const { return step_; }

    void ObjectiveNextClick() { ObejctiveNextClick(); }
    void CameraZoomInInstruction();
    void CameraOrbitInstruction();
    void ScreenDragInstruction();
    void ObjectDragInstruction();
    void ObserveImageGeneretedOnScreen();
    // The camera lessons are over (by the hint button or by the student's own turn).
    void CameraLessonsDone();

    // What the bench tells the tour; each acts only at its step of the mode.
    void LaserSwitchedOn();
    void LensMade(bool convex);
    void ObjectSentToInfinity(bool convex);
    void ScreenReachedItsZone(int objective, bool rightView);
    void RayDiagramShown();
    void RayDiagramHidden(int objective, bool screenSet);
    void FocalLengthEntered(bool right);
    void OkPressed();
    void ObjectReachedItsZone(int objective, bool convex);
    void ObjectiveStarted(int objective);

    void AfterTourStarts() override;

  private:
    int step_ = 0;
    bool At(int step) const { return isInstructionClick && step_ == step; }
};

}  // namespace Lenses
