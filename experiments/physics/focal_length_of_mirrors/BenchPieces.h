#pragma once
// The real stage's pieces beside the bench: the needle stands lying on the table, carried to the
// bench by a click as the mirror is, the root that lets them be clicked once the rough value is
// accepted, the bench's screen buttons by their world-space wrappers, and the drawn rays that keep
// in step with the points they join.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"

namespace engine {
class Button;
class Dropdown;
class LineRenderer;
class Slider;
}  // namespace engine

namespace FocalLengthOfMirrors {

// A needle stand on the table. Reset puts it back where it lay; with `applyOffsetOnReset`, every
// reset after the first lays it half a unit further back, beside where it lay.
class NeeddleStand_OnTable : public Lab::Thin<NeeddleStand_OnTable, TablePiece, "NeeddleStand_OnTable"> {
  public:
    static constexpr float kResetOffset = 0.5f;
    bool applyOffsetOnReset = false, doneFirstMove = false;
    void SetToInitialPositionAndRotation();

  protected:
    // A needle's arrival only shows it on the bench: it opens no stage.
    void Arrived() override {}
};
// The needles themselves, carried with no done event; the stand's screw, with one.
class Needles_OnTable : public Lab::Thin<Needles_OnTable, TablePiece, "Needles_OnTable"> {
  public:
    Needles_OnTable() { raisesDoneEvent = false; }

  protected:
    void Arrived() override {}
};
class NiddleScrew_OnTable : public Lab::Thin<NiddleScrew_OnTable, TablePiece, "NiddleScrew_OnTable"> {
  protected:
    void Arrived() override {}
};

// The root of the pieces on the table: which of them may be clicked, and where the mirror and the
// lens go.
class StandsAndNeedleAtTable
    : public Lab::Thin<StandsAndNeedleAtTable, engine::Behaviour, "StandsAndNeedleAtTable"> {
  public:
    engine::Ref<MirrorStand_OnTable> mirrorStand, mirrorStand_Convex, lensStand_Convex;
    engine::Ref<NeeddleStand_OnTable> needleStand_1, needleStand_2, leftNeedleObject, rightNeedleObject;
    engine::Ref<TablePiece> mirrorOnTable, convexMirror, convexLensOnTable;
    engine::Ref<engine::GameObject> mirrorDestination, lensDestination, mirrorStandsMirror;
    bool canActivateMirrorOfTableStand = false;
    void Toggle_Concave_ObjectsOnTable_OnClick(bool isClickable);
    void Toggle_Convex_ObjectsOnTable_OnClick(bool isClickable);
    void SetMirrorDestinationAndActivate();
    void SetLensDestinationAndActivate();
    void ActivateMirrorOfMirrorStandOnTable();
};

// A button of the bench's controls by its wrapper: a click on the button (its first button child
// unless named) runs the wrapper's event list.
class WorldSpaceButton : public Lab::Thin<WorldSpaceButton, engine::Behaviour, "WorldSpaceButton"> {
  public:
    engine::Event<> onClickOfButton;
    engine::Ref<engine::Button> buttonChild;
    void Start() override;
    void OnDestroy() override;

  private:
    int listener_ = -1;
};

// Runs another button's click as if it had been clicked.
class DoOnClickOfButtons : public Lab::Thin<DoOnClickOfButtons, engine::Behaviour, "DoOnClickOfButtons"> {
  public:
    engine::Ref<engine::Button> buttonToTakeOnClickFrom;
    void DoButtonOnClickAction();
};

// A drawn ray from a tip to a pivot: straight, or along one axis to the pivot's level (vertical)
// or plane (horizontal: a ray parallel to the bench arriving at the mirror).
class RayCotroller : public Lab::Thin<RayCotroller, engine::Behaviour, "RayCotroller"> {
  public:
    bool executeInEditMode = true;
    engine::Ref<engine::GameObject> tipPoint, pivotPoint;
    bool verticalToNextPoint = false, horizontalToNextPoint = false;
    engine::Ref<engine::LineRenderer> lineRendComp;
    void Start() override;
    void LateUpdate() override;
};

// A drawn ray through the points below it: the line's point k at the k-th transform under it.
class RayUnit : public Lab::Thin<RayUnit, engine::Behaviour, "RayUnit"> {
  public:
    bool isExecuteInEditMode = true;
    std::vector<engine::Ref<engine::GameObject>> rayPoints_Childs;
    engine::Ref<engine::LineRenderer> lineRendComp;
    void Start() override;
    void LateUpdate() override;
};

// The slider that sets a needle's sideways error (across the bench). The needle stands at its
// place across the bench noted when it became the target, plus the slider's value times `factor`,
// so the slider back at 0 puts it back.
class ParallexErrorSlider : public Lab::Thin<ParallexErrorSlider, engine::Behaviour, "ParallexErrorSlider"> {
  public:
    engine::Ref<engine::Slider> parallexSlider;
    engine::Ref<engine::GameObject> currentObjectToDeviatePos;
    float factor = 0.001f;
    void SetTarget(engine::GameObject* target);
    void OnSliderValueChanged(float value);

  private:
    float startZ_ = 0;
};

// A slider read and set as one: range and whole-number mode first, then the value.
class SliderUnit : public Lab::Thin<SliderUnit, engine::Behaviour, "SliderUnit"> {
  public:
    engine::Ref<engine::Slider> slider;
    float GetSliderValue();
    void SetSliderValues(float min, float max, float startingValue, bool isWholeNumber);
    void SetSliderValuesInt(int min, int max, int startingValue, bool isWholeNumber) {
        SetSliderValues(static_cast<float>(min), static_cast<float>(max), static_cast<float>(startingValue),
                        isWholeNumber);
    }
};

// The index chosen in a drop-down list, kept for whoever reads it.
class SetObjectPositions : public Lab::Thin<SetObjectPositions, engine::Behaviour, "SetObjectPositions"> {
  public:
    engine::Ref<engine::Dropdown> dropDown;
    int value = 0;
    void OnDropDownValueChanged();
    void SetOptionValue() {}
};

}  // namespace FocalLengthOfMirrors
