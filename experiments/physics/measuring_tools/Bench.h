#pragma once
// The bench's manager (the scene's UIManager): the size factor of this load, the tool in use, the
// object placed and which of its dimensions is asked for, the labels, the submits, the
// cross-check, the jaw modes and the object's turns; the tablet's tool choice (ToolSelection);
// and the checker of what the student types (CheckAnswereInputField).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/measuring_tools/LabFrame.h"
#include "experiments/physics/measuring_tools/Objects.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace MeasuringTools {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    float objectMoveSpeed = 1;  // seconds of each object's move into a tool or back
    engine::Ref<engine::GameObject> toolSelection, tabletStartPanel, objectiveTitle;
    engine::Ref<engine::Text> objectObjective, objectDimensionText, unitText, statusText;
    engine::Ref<engine::GameObject> inputField, inputFieldsMicrometer, LCZRInputField, ObjectDimensionPanel;
    engine::Ref<engine::GameObject> objectRotationB, ObjectOriginalRotationB, objectPositionOnVC_Panel, upperJawB,
        lowerJawB, depthB, backB;
    engine::Ref<engine::GameObject> vcObjectsLabelCanvas, mObjectsLabelCanvas, showLabelB, hideLabelB,
        showHideBContainer, caliperControls, micrometerControls;
    engine::Ref<engine::Button> setB, resetB;  // the caliper's slide buttons
    engine::Ref<engine::Text> tabletFaceText;  // the words on the tablet on the bench
    std::vector<float> ObjsVal{1.0f, 1.1f, 1.2f, 1.3f};  // the size divisors, one drawn per load
    int val = 0;
    int seed = 0;  // 0: a fresh draw each load; a test gives its own
    bool istoolSelected = false, isSubmitPressed = false, isObjectRotated = false, isLCZRPassed = false,
         isHideLables = true;
    int dimensionIndex = 0;  // which dimension of the placed object is asked for

    void Start() override;
    void Update() override;
    // Time back to normal and the scene loaded again.
    void Reset();
    void ShowLabels();
    void HideLabels();
    void SubmitClick();
    void SubmitLeastCountClick();
    void CrossCheckScreen();
    // The caliper's placement of its chosen object (after the least count is accepted).
    void VernierCaliperSelected();
    // The micrometer's placement of its chosen object.
    void MicrometerSelected();
    // The coin's thickness or the matchbox's width, and back.
    void ObjectRotation();
    void objectOriginalRotation();
    // The glass's and the duct tape's three measurements.
    void UpperJawsPosition();
    void LowerJawsPostion();
    void DepthRodPosition();
    void DeselectDimensionPanels();

    // This load's size factor taken as the given one instead of the drawn one (before the caliper's
    // objects first come out).
    void UseSizeFactor(int index);
    // The divisor drawn for this load.
    float Divisor() const;
    // The dimension now asked for, and its true size in millimetres (the drawn divisor applied).
    const Dimension* Asked() const;
    std::optional<float> AskedSizeMm() const;
    MeasuredObject* Placed() const;
    // The caliper's objects shrunk by this load's divisor (once, when they first come out).
    void ApplySizeFactor();

  private:
    void PlaceInCaliper(MeasuredObject* chosen);
    void ChooseDimension(int index);
    bool returnHeld_ = false;
    bool sized_ = false;
};

class ToolSelection : public Lab::Thin<ToolSelection, engine::Behaviour, "ToolSelection"> {
  public:
    engine::Ref<engine::GameObject> VernierCaliperGO, micrometerGO, vernierObject, micrometerObjects, startingScene;
    engine::Ref<engine::Button> vernierCliperButton, michrometerButton;
    engine::Ref<engine::GameObject> cameraPanel, showHidePanel;
    bool isVernierCaliper = false, isMicrometer = false;

    void Start() override;
    void VernierCaliperSelected();
    void MicrometerSelected();
    static Tool InUse();

  private:
    void Choose(bool caliper);
};

class CheckAnswereInputField : public Lab::Thin<CheckAnswereInputField, engine::Behaviour, "CheckAnswereInputField"> {
  public:
    engine::Ref<engine::InputField> LCInputAnswer, ZEInputAnswer, inputAnswer, inputAnswerMicro;
    engine::Ref<engine::GameObject> wrongAnswer, rightAnswer, parentAnswerStatus;
    float ZEValue = 0;  // the zero error last accepted, in cm

    void CheckAnswerLC();
    void CheckAnswer();
    void CheckAnswerVC();
    void CheckAnswerMicrometer();
    void HideMarks();
    // The last verdict on a reading: none yet, right or wrong.
    std::optional<bool> lastVerdict;

  private:
    void Mark(bool right);
};

}  // namespace MeasuringTools
