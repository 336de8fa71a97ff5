#pragma once
// The real stage: the mirror (or the convex lens) carried from the table to the bench, the object
// positions the student chooses from, the needles placed for each, and the needle view in which
// the image needle's tip and the image of the object needle part unless the tip stands at the image.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace FocalLengthOfMirrors {

class MirrorImageFromation;
class NeeddleStand_OnTable;
class ObservationTable;

// A needle stand on the bench. The image needle's slider moves it along the bench (the value is
// its bench reading in cm); `sharpImageNeedlePos` is where the image forms.
class NeedleStand : public Lab::Thin<NeedleStand, engine::Behaviour, "NeedleStand"> {
  public:
    engine::Ref<engine::Slider> needleSlider;
    engine::Ref<engine::Component> readingText;     // "Image needle at ... cm"
    engine::Ref<MirrorImageFromation> mirrorImage;  // the image of the object needle, drawn where it forms
    float sharpImageNeedlePos = 0;
    bool hasSharpPlace = false;  // a position has been chosen and its image placed
    float startSpread = 0.25f;   // how far off the image the needle starts (world units)
    float minX = -2.25f, maxX = 3.15f;
    static inline int seed = 0;  // 0: a different start each run
    void Start() override;
    // Where the concave mirror of focal length f forms the image of an object u cm away; the needle
    // starts a little off it. An object at the focus has no finite image: the needle stays and the
    // call says so (false).
    bool SetSharpImageNeedlePosition_ForConcaveMirror(float f, float u, float mirrorX);
    // The sharp place given directly (the convex experiment's), the needle started off it.
    void SetSharpImageAt(float x);
    void OnNiddleSliderValueChanged(float reading);
    void MoveToReading(float reading) { OnNiddleSliderValueChanged(reading); }
    float Reading() const;

  private:
    void PlaceAt(float x);
};

// The needle view: the tip of the image needle and the inverted image of the object needle. Moving
// the eye (`panningRange`, -1..1) shifts the image against the tip in proportion to how far the
// needle stands from the image; at the image they move together.
class NewWay_ParallexSystem
    : public Lab::Thin<NewWay_ParallexSystem, engine::Behaviour, "NewWay_ParallexSystem"> {
  public:
    engine::Ref<NeedleStand> imgNeedle;
    engine::Ref<engine::GameObject> paralexImgOfNeedle, needleTip, viewRoot;
    float sharImgPos = -5;
    float panningRange = 0, panningFactor = 1;
    float pixelsPerUnit = 600, maxShift = 140;
    float resultShift = 0;
    bool hasTarget = false;
    void LateUpdate() override;
    void SetTargetNeedleAndPosX(NeedleStand* target, float targetXPos);
    void ApplyPanning(float amount) { panningRange = amount; }
    void SetParallexSpeed(float speed) { panningFactor = speed; }
};

// Places the needles for an object position: one class for both experiments (the concave and the
// convex components are it under two names).
class FindingRealFocalLength
    : public Lab::Thin<FindingRealFocalLength, engine::Behaviour, "FindingRealFocalLength"> {
  public:
    MirrorExperimentType experimentType = MirrorExperimentType::ConcaveMirror;
    engine::Ref<engine::GameObject> mirrorStand, needleStand_1, mirrorOnTable, convexMirrorStand,
        convexMirrorOnTable;
    engine::Ref<NeedleStand> needleStand_2;
    void SetMirrorScale(float s);
    // Concave: the object needle p cm before the mirror (whole cm), the image needle near the image.
    // Convex: the object needle p cm before the lens, the mirror (50 - p) cm after it, the image
    // needle near the mirror's centre of curvature.
    bool SetObjectNeedlePositonFromDropDown(float p);
    // The radius of curvature of the chosen convex mirror (cm).
    float GetDistanceAsPerOjbect() const;
    // The object needle has come onto the bench: the mirror's image of it shows where it forms.
    void ShowImageOfObjectNeedle();
};
class ConcaveM_FindingRealFocalLength
    : public Lab::Thin<ConcaveM_FindingRealFocalLength, FindingRealFocalLength,
                       "ConcaveM_FindingRealFocalLength"> {};
class ConvexM_FindingRealFocalLength
    : public Lab::Thin<ConvexM_FindingRealFocalLength, FindingRealFocalLength,
                       "ConvexM_FindingRealFocalLength"> {
  public:
    ConvexM_FindingRealFocalLength() { experimentType = MirrorExperimentType::ConvexMirror; }
};

// The list of object positions: option k shows its bench reading; a click places the needles.
class SetObjecPosDropDown : public Lab::Thin<SetObjecPosDropDown, engine::Behaviour, "SetObjecPosDropDown"> {
  public:
    MirrorExperimentType experimentType = MirrorExperimentType::ConcaveMirror;
    std::vector<engine::Ref<engine::Button>> optionButtons;
    engine::Ref<engine::Component> headingText;
    engine::Ref<engine::GameObject> listRoot;
    engine::Ref<FindingRealFocalLength> realFocalLength;
    engine::Ref<ObservationTable> table;  // the table whose row a choice opens
    // The image needle goes back to the table at each new position, to be carried to its new place.
    engine::Ref<NeeddleStand_OnTable> imageNeedle_OnTable;
    engine::Ref<engine::GameObject> mirrorStandOnTable;  // convex: the mirror's stand on the bench
    std::vector<float> objectPositions;
    bool isDropDownShowing = false;
    int chosen = -1;
    void SetOptionButtonDetails(const std::vector<float>& values);
    void SetFirstValueAsDefault();
    void SetHeadingToQuestionMark();
    void Button_DropDownButton();
    void Button_OnClickOptionsButtons(int buttonIndex);
    // The bench's image needle back on the table; while the convex mirror stands on the bench it
    // cannot be picked up (the mirror goes back first).
    void SetImageNeedOnTable();
    // The bench reading an option shows: concave p + 50, convex 50 - p.
    float ReadingOf(float p) const;
    // The camera heights and the parallax speed the chosen object gives option i.
    void ApplyCameraAndSpeed(int i);
};
class Concave_SetObjecPosDropDown
    : public Lab::Thin<Concave_SetObjecPosDropDown, SetObjecPosDropDown, "Concave_SetObjecPosDropDown"> {};
class Convex_SetObjecPosDropDown
    : public Lab::Thin<Convex_SetObjecPosDropDown, SetObjecPosDropDown, "Convex_SetObjecPosDropDown"> {
  public:
    // Set when made, not when first woken: the list is filled while it is still hidden.
    Convex_SetObjecPosDropDown() { experimentType = MirrorExperimentType::ConvexMirror; }
};

// The real stage's zoom onto the bench and back.
class OpticalBenchWithScale
    : public Lab::Thin<OpticalBenchWithScale, engine::Behaviour, "OpticalBenchWithScale"> {
  public:
    engine::Ref<engine::GameObject> zoomInButton, zoomOutButton, zoomAtOpticalBenchTransfrom,
        normalZoomPosTransform;
    void Start() override { ToggleZoomInOutButton(false, false); }
    void ToggleZoomInOutButton(bool zoomInIsActive, bool zoomOutIsActive);
    void Button_ZoomIn();
    void Button_ZoomOut();
};

// A piece lying on the table (the mirror, or the convex lens): once it may move, a click lifts it
// and carries it to its counterpart on the bench, which then shows, and the real stage begins.
class TablePiece : public Lab::Thin<TablePiece, engine::Behaviour, "TablePiece"> {
  public:
    // The instruction card that asks for this move (both experiments' cards put it sixth).
    static constexpr int kArrivedCard = 6;
    MirrorExperimentType experimentType = MirrorExperimentType::ConcaveMirror;
    engine::Ref<engine::GameObject> destinationObject;
    float moveUpHeight = 1, minDistanceToChangeState = 0.05f, speed = 1;
    bool isMoveUp = false, isMoveTowardsDestination = false, canMove = false;
    bool activateRealFocalLenghtInsetCam = false;
    bool raisesDoneEvent = true;  // the loose needles arrive with no event of their own
    engine::Vector3 upTargetPos;
    // Where it lies on the table, in its parent's frame (the table's pieces are brought forward
    // together when the stage opens).
    engine::Vector3 startingPos;
    engine::Quaternion startingRotation;
    engine::Event<> onMovementDone_Event;
    void Start() override;
    void OnMouseDown() override { MoveUpThenToDesitnation(); }
    void MoveUpThenToDesitnation();
    void Update() override;
    // The piece may be clicked (its collider on) or not.
    void SetClickable(bool clickable);
    void ChangeDestination(engine::GameObject* destination);
    void ResetToOriginal(bool isActivate);
    // Reports the guidance steps of a click on the piece (see TablePieceSteps).
    void HideContextualHelp();
    void ShowInset();

  protected:
    // What its arrival on the bench starts.
    virtual void Arrived();
    // The pose it lies in on the table, noted once: a reset may come before its first frame.
    void NoteStartPose();

  private:
    bool poseNoted_ = false;
};
class ConcaveMirror_OnTable : public Lab::Thin<ConcaveMirror_OnTable, TablePiece, "ConcaveMirror_OnTable"> {};
class ConvexLens_OnTable : public Lab::Thin<ConvexLens_OnTable, TablePiece, "ConvexLens_OnTable"> {
  public:
    ConvexLens_OnTable() { experimentType = MirrorExperimentType::ConvexMirror; }
};
// The convex mirror's stand back on the table: a click carries it to the bench again; on arrival it
// shows the inset's convex mirror when that was asked for.
class MirrorStand_OnTable : public Lab::Thin<MirrorStand_OnTable, TablePiece, "MirrorStand_OnTable"> {
  public:
    engine::Ref<engine::GameObject> insetConvexMirror;
    bool insetConvexMirrorActivated = false;
    void SetConvexMirrorActivated() { insetConvexMirrorActivated = true; }
    void SetInitialPositions();
    void ResetToInitialPositionAndRotation();

  protected:
    void Arrived() override;
};

// The convex mirror's stand on the bench: a click (a press shorter than 0.5 s, not a hold) takes the
// mirror back to the table.
class Convex_MirrorStand : public Lab::Thin<Convex_MirrorStand, engine::Behaviour, "Convex_MirrorStand"> {
  public:
    engine::Ref<engine::GameObject> convexMirrorOfInset;
    engine::Ref<MirrorStand_OnTable> mirrorOnTable;
    engine::Ref<engine::GameObject> imageNeedleStand;
    float mouseDownTime = -1;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Shows the mirror on the table at its noted pose and hides this stand.
    void SendBackToTable();
};

// A press on its collider runs its event list; `OnClickOnCollider` only when no screen element lies
// under the pointer.
class ObjectOnTable : public Lab::Thin<ObjectOnTable, engine::Behaviour, "ObjectOnTable"> {
  public:
    engine::Event<> onMouseClick_Event;
    void OnMouseDown() override { onMouseClick_Event.Invoke(); }
};
class OnClickOnCollider : public Lab::Thin<OnClickOnCollider, engine::Behaviour, "OnClickOnCollider"> {
  public:
    engine::Event<> onClickOnCollider;
    void OnMouseDown() override;
};

// Shows or hides the bench's labels together. The view along the bench puts them away with the
// scale's figures (seen end on there, they stood one over the other and ran into the pieces) and
// the other views bring back what the button last chose.
class ToggleLabels : public Lab::Thin<ToggleLabels, engine::Behaviour, "ToggleLabels"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> labels;
    engine::Ref<engine::GameObject> scaleNumbers;
    bool isShowingLabels = true;
    bool isLookingAlongTheBench = false;
    void Button_ToggleLables();
    void LookAlongTheBench(bool along);

  private:
    void Apply();
};

}  // namespace FocalLengthOfMirrors
