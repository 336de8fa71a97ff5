#pragma once
// The rough stage: a distant object is sent far away and the student slides the screen until its
// image is sharp. The image is not traced: the scale mark at the chosen object's focal length
// (whole centimetres) stands for the focus, and the distance from the mirror (or, in the convex
// experiment, the lens) to that mark sets how sharp and how strong the image looks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"

namespace FocalLengthOfMirrors {

class BigObject : public Lab::Thin<BigObject, engine::Behaviour, "BigObject"> {
  public:
    MirrorExperimentType mirrorExpType = MirrorExperimentType::NONE;
    float infnityXpos = -10;  // the concave experiment's far place; the convex one goes to 5.6
    float moveSeconds = 6;
    engine::Vector3 startingPos;
    void Start() override;
    void SetObjectAtInfinity();
    void ResetToOriginalPos();
};

// The scale's marks, entry k at 7 + k cm.
class MeasuringScale : public Lab::Thin<MeasuringScale, engine::Behaviour, "MeasuringScale"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> valuesFrom_7;
};

// Drags its own object under the pointer along its axes (the screen: along the bench, x within its
// range).
class DragableObject : public Lab::Thin<DragableObject, engine::Behaviour, "DragableObject"> {
  public:
    kit::DragAxix dragAxis = kit::DragAxix::X;
    float minX = -2, maxX = 2;
    bool isMouseDragging = false;
    void LateUpdate() override;
    void DragSelfTo(float x);

  private:
    kit::BenchDrag drag_;
};

// One class for both experiments (the concave and the convex components are it under two names).
class FindingRoughFocalLength
    : public Lab::Thin<FindingRoughFocalLength, engine::Behaviour, "FindingRoughFocalLength"> {
  public:
    MirrorExperimentType experimentType = MirrorExperimentType::ConcaveMirror;
    float distance = 0, distanceCalculatedOnDrag = 0;
    engine::Ref<engine::GameObject> concaveMirror, screenForImage, imageFormingInMirror,
        placeToInfinityButton, zoomInButton, zoomOutButton, screenBoard;
    engine::Ref<BigObject> bigObject;
    engine::Ref<MeasuringScale> measuringScale;
    engine::Ref<engine::GameObject> focalLengthValueTransform;
    float selectedObjectFactor = 2;
    void Start() override;
    void Update() override;
    // The mark at that many centimetres becomes the focus; a value off the scale keeps none (with a
    // diagnostic), so the image stays dim rather than reading past the marks.
    void SetCurrentFocalLengthValueTransform(int index);
    void SetSelectedObjectFactor(float factorToSet) { selectedObjectFactor = factorToSet; }
    void Button_SetObjectAtInfinity();
    void Button_MeasureFocalLength();
    void Button_ReadingTable();
    void Button_ZoomIn();
    void Button_ZoomOut();
    void ResetThis();
    // Reports the guidance steps of the rough stage's interactions (see RoughStageSteps).
    void HideContextualHelp();
    // The sharp image's opacity now (0.1 until a focus mark is set).
    float ImageAlpha() const;
};

class ConcaveM_FindingRoughFocalLength
    : public Lab::Thin<ConcaveM_FindingRoughFocalLength, FindingRoughFocalLength,
                       "ConcaveM_FindingRoughFocalLength"> {};
class ConvexM_FindingRoughFocalLength
    : public Lab::Thin<ConvexM_FindingRoughFocalLength, FindingRoughFocalLength,
                       "ConvexM_FindingRoughFocalLength"> {
  public:
    void Awake() override {
        Thin::Awake();
        experimentType = MirrorExperimentType::ConvexMirror;
    }
};

}  // namespace FocalLengthOfMirrors
