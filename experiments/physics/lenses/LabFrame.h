#pragma once
// The image-formation bench's frame: its name for the scenes and its bus channel, the kit's camera
// family with this bench's profile (the orbit-and-zoom camera, the four views, the pointer flag),
// and the guided mode on the kit's tour.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/LabFrameSettings.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
class InputField;
class Slider;
}  // namespace engine

namespace Lenses {

struct Lab {
    static constexpr const char* kName = "Lenses";
    static kit::LabFrameSettings Settings() {
        kit::LabFrameSettings s;
        s.bus = "Lenses";
        return s;
    }
};

// The four views. The right view looks at the screen along the bench, so the ray diagram (drawn
// beside the bench) is put away there; the front view offers it again once the screen is set.
class CameraSwitchLens : public kit::Thin<Lab, CameraSwitchLens, kit::ViewSwitch, "CameraSwitchLens"> {
  public:
    engine::Ref<engine::GameObject> screenWorldCanvas;  // the guided mode's label over the screen
    bool isRightView = false;
    void Start() override;

  protected:
    void ApplyRig(kit::CameraView view) override;
};

// The orbit-and-zoom camera: free orbit, pinch within the bounds, the wheel and the zoom buttons
// marking the zoom lesson; in the guided mode a turn after a zoom ends the camera lessons.
class MouseMovement : public kit::Thin<Lab, MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();

  protected:
    void FrontViewForTour() override;
};

// The pointer-over-overlay flag; a press on the bench's parts counts too, and the pointer shows it.
class MouseCursor : public kit::Thin<Lab, MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

// The guided mode: objective 1, the start of objective 2 and the start of objective 7, one hint at
// a time, every control locked but the one the hint points at. It starts on a load of the scene
// that finds "state" = "1" (written by its button) and ends with a reload.
class InstructionDataScriptLenses
    : public kit::Thin<Lab, InstructionDataScriptLenses, kit::GuidedTour, "InstructionDataScriptLenses"> {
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
