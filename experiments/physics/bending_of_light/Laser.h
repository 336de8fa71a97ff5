#pragma once
// The laser the student turns by dragging it in the top view (its angle of incidence read from its
// turn against the reference pose), the lock while the angles are measured, the check of the typed
// angles and lateral shift with the corrected values, and the scale that is moved and turned over
// the beam to measure the shift.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/bending_of_light/LabFrame.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Transform;
}  // namespace engine

namespace BendingOfLight {

class AngleArc;

class LaserRotation : public Lab::Thin<LaserRotation, engine::Behaviour, "LaserRotation"> {
  public:
    engine::Ref<engine::GameObject> laserArrows;
    float rotSpeed = 20;
    engine::Ref<engine::Transform> target;  // the reference orientation
    float angle = 0, incidentAngle = 0, angleFactor = 90;
    float emergenceAngle = 0;
    engine::Ref<engine::GameObject> laserObject;
    engine::Vector3 restEuler{0, 180, 0};    // the laser's pose at a reset
    float minYaw = 130, maxYaw = 230;        // the turn's limits
    engine::Ref<engine::GameObject> iAngleImgUp, iAngleImgDown, rAngleImgUp, rAngleImgDown;
    engine::Ref<engine::GameObject> angleMeasure;
    std::vector<engine::Ref<engine::Component>> rareCText;  // four: incidence, refraction, emergence, shift
    std::vector<engine::Ref<engine::Component>> densarCText;  // two: incidence, the ray leaving
    engine::Ref<engine::GameObject> correctedVRarer, correctedVDensar;
    engine::Ref<AngleArc> iAngleDraw, iAngleDrawMinus, rAngleDraw, rAngleDrawMinus, rlAngleDraw, rlAngleDrawMinus;
    bool isLaserRotating = false;
    engine::Ref<engine::InputField> incidentText, refractedText, emergenceText, incidentTextDensar, reflectiveText,
        lateralShiftText;
    engine::Ref<engine::GameObject> angleCInRarer, angleCInDensar, emergenceAngleMark;
    float glassThickness = 5;
    engine::Ref<engine::RectTransform> angleTolarenceMessg, closeBWarningMssg, laserLockCloseBWMssg;
    // Where each message slides to (the laser's lock, the tolerance, the close button's): each its own
    // row, since a check can come while the lock's message is still down.
    engine::Vector2 messageShownAt{0, -800}, toleranceShownAt{0, -800}, closeShownAt{0, -800}, messageHiddenAt{0, 0};
    engine::Ref<engine::GameObject> handrarer, handDenser;
    // The close note's words after a check: in the guided mode and outside it.
    static constexpr char kCloseNote[] = "Press Close on the entry panel";
    static constexpr char kStopMeasuringNote[] = "Press Stop measuring to go on";
    bool isAngleMeasuring = false;
    float preIncidentAngle = 0;
    engine::Ref<engine::Button> checkValueButton_Rarer, checkValueButton_Denser;
    float iMinusR = 0, cosCal = 0, lateralShift = 0;
    bool isProtClick = false, isScaleClick = false;
    bool isCHelpIncident = false, isCHelpreflective = false, isCHelpEmergenc = false, isCHelpLateralShift = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

    void CheckValues();
    void SubmitClick();
    void LaserSetMeasure();
    void EnableCloseB();
    void DisableCloseB();
    void DisableTolarenceM();
    void ResetLaserRotation();
    // The laser's box collider on or off (locked while measuring, in the critical-angle view).
    void SetDraggable(bool on);
    bool Draggable() const;
    // All six arcs back to nothing; the four angle labels hidden.
    void ClearArcs();
    void HideAngleLabels();
    // The arc and the labels of i and r for the laser as it stands (a drag, or a hint turning it).
    void ShowAngleMarks();
    // The six entries white and empty.
    void ClearEntries();
    // The angle of incidence from the laser's pose now.
    void MeasureIncidence();
    static float ClampAngle(float angle, float min, float max);

  private:
    bool dragging_ = false;
    float turnedFrom_ = 0;
    void Slide(engine::RectTransform* panel, engine::Vector2 to, float time);
    void PutToolsAway();
};

class ScaleMoveRotation : public Lab::Thin<ScaleMoveRotation, engine::Behaviour, "ScaleMoveRotation"> {
  public:
    engine::Ref<engine::GameObject> scaleStartPosRot, scaleMove, scaleRot;
    float rotSpeedP = 1;
    bool isMoving = true, isRotating = false;
    engine::Ref<engine::Button> moveB, rotateB;
    engine::Ref<engine::GameObject> moveBoarder, rotateBoarder;
    engine::Ref<engine::GameObject> scaleMovePos, scaleRotatePos;
    bool isCHelpScaleRot = false;

    void Start() override;
    void ScaleMove();
    void ScaleRotating();
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void ResetScaleRotAndMove();
    // How far the scale has been turned from its starting pose, in degrees.
    float TurnedBy() const;

  private:
    bool held_ = false;
    bool guidedMove_ = false;  // the press began the guided mode's move step
    float startYaw_ = 0;
};

}  // namespace BendingOfLight
