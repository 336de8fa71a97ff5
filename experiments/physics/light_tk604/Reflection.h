#pragma once
// The laws-of-reflection bench: a laser on a swing arm shines at a plane mirror standing on a
// drawing board, and a target on a second arm catches the reflected ray. The emitter traces the ray
// and its reflections every frame; in the top view the student swings the laser and the target by
// dragging them and reads i and r at the normal; Measure brings the protractor to the point of
// incidence and looks straight down on it, and Check judges the two typed angles.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/light_tk604/LabFrame.h"

namespace engine {
class Button;
class Image;
class InputField;
class LineRenderer;
}  // namespace engine

namespace Light_TK604 {

// Traces the laser from its own position along its forward axis: each pass casts the ray, a
// surface tagged "Mirror" reflects it (the length budget shrinks by the distance run), anything
// else ends the trace (a "Target" hit noted), and a miss repeats the ray's far end.
class ProjectileReflectionEmitter
    : public Lab::Thin<ProjectileReflectionEmitter, engine::Behaviour, "ProjectileReflectionEmitter"> {
  public:
    int maxReflectionCount = 5;
    float maxStepDistance = 200;
    engine::Ref<engine::LineRenderer> line;
    std::vector<float> Angles;  // entry 0: the path's turn at its bend (degrees), 180 with no bend
    bool TargetHit = false, MirrorHit = false, other = false;
    std::vector<engine::Vector3> linePositions;

    void Start() override;
    void Update() override;
    // One trace of the path into the line and the deviation.
    void Trace();
    float deviation() const { return Angles.empty() ? 180.f : Angles[0]; }
};

// Turns its object about its own downward axis by the pointer's vertical drag while pressed, only
// in the top view.
class RotateOnDrag : public Lab::Thin<RotateOnDrag, engine::Behaviour, "RotateOnDrag"> {
  public:
    float rotSpeed = 10;
    bool isRotating = false;
    bool MouseScriptToggle = true;  // the camera's pointer guard is off while turning
    // The tour lets the arms be turned one at a time: a locked arm takes no press. (Its collider
    // stays, for the beam must still meet the target.)
    bool tourLocked = false;

    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnDisable() override;
};

class ReflectionController : public Lab::Thin<ReflectionController, engine::Behaviour, "ReflectionController"> {
  public:
    engine::Ref<engine::GameObject> ResetCamBtn;
    engine::Ref<ProjectileReflectionEmitter> emitter;
    engine::Ref<engine::GameObject> NormalLine;  // child 0 holds the two readouts
    engine::Ref<engine::GameObject> topViewInst;
    engine::Ref<engine::GameObject> Laser, Target;
    engine::Ref<engine::GameObject> ErrorPanel;
    engine::Ref<engine::Component> ErrorText;
    engine::Ref<engine::Button> CheckValue, MeasureValue, ShowLabelBtn;
    engine::Ref<engine::GameObject> GlowDot;
    engine::Ref<engine::GameObject> AnglePanel;
    engine::Ref<engine::GameObject> Protector;
    engine::Ref<engine::GameObject> Mirror;
    engine::Ref<engine::Image> Panel_I, Panel_R;
    engine::Ref<engine::InputField> IncidentAngleField, RefravtiveAngleField;
    std::vector<engine::Ref<engine::GameObject>> Lables;
    engine::Ref<engine::Component> text1, text2;
    engine::Ref<engine::Image> IAngleDraw, RAngleDraw;
    float measureHeight = 0.45f;  // the measuring camera's height above the point of incidence
    engine::Vector3 ProtectorPos;
    int count = 0;
    bool measureValue = false;
    bool ShowLabel = true;

    void Start() override;
    void Update() override;
    void ActivateLabel();
    void MeasureValues();
    void CheckValues();
    void CameraReset();
    // The tour's chain: the target's bubble (0.5 s after the top view), the laser's, then Measure.
    engine::Routine CreateTargetInstruction();
    void CreateLaserInstruction();
    void CreateMeasrueInstruction();

    static constexpr char kObjective[] =
        "Use the laser as a source of light and hit the target using a mirror. Set several target positions and "
        "hit them with the reflected ray.\n\n Verify the laws of reflection. viz:\n1. The angle of incidence is "
        "equal to the angle of reflection.\n2. The incident ray, reflected ray, and the normal lie in the same "
        "plane.";
    static constexpr char kHeading[] = "Laws of reflection";
    static constexpr char kInference[] =
        "It can be observed that angle of incidence is always equal to the angle of reflection.\n\nThe incident "
        "ray, the normal at the point of incidence and the reflected ray all lie in the same plane.";

  private:
    void SetTurning(bool on);
    void Grip(engine::GameObject* arm, bool on);  // the arm takes presses (the tour frees one at a time)
    void ClearFields();
};

}  // namespace Light_TK604
