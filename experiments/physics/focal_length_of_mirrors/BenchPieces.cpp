/*
 * Moves, unlocks and links the pieces around the mirror bench. The table root switches which
 * pieces take clicks and sends the mirror and lens to their destinations; button wrappers pass
 * clicks on through event lists. The two ray classes rewrite their line's points in LateUpdate
 * from the transforms they follow. The slider and drop-down helpers work through references that
 * may be unset, in which case they do nothing or read 0.
 */
#include "experiments/physics/focal_length_of_mirrors/BenchPieces.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace FocalLengthOfMirrors {

void NeeddleStand_OnTable::SetToInitialPositionAndRotation() {
    NoteStartPose();
    isMoveUp = isMoveTowardsDestination = false;
    if (!doneFirstMove) {
        doneFirstMove = true;
        transform()->localPosition = startingPos;
        transform()->localRotation = startingRotation;
        return;
    }
    if (!applyOffsetOnReset) return;
    // The offset is added to the noted start, not to the present place, so repeated resets don't
    // add up: a start at z = 1 gives 1.5 each time.
    transform()->localPosition = startingPos + engine::Vector3(0, 0, kResetOffset);
    transform()->localRotation = startingRotation;
}

namespace {
// Accepts null, so a scene may leave out some of the pieces.
void Clickable(TablePiece* piece, bool on) {
    if (piece) piece->SetClickable(on);
}
}  // namespace

void StandsAndNeedleAtTable::Toggle_Concave_ObjectsOnTable_OnClick(bool on) {
    Clickable(mirrorStand.get(), on);
    Clickable(needleStand_1.get(), on);
    Clickable(needleStand_2.get(), on);
}

void StandsAndNeedleAtTable::Toggle_Convex_ObjectsOnTable_OnClick(bool on) {
    Clickable(mirrorStand_Convex.get(), on);
    Clickable(lensStand_Convex.get(), on);
    Clickable(leftNeedleObject.get(), on);
}

void StandsAndNeedleAtTable::SetMirrorDestinationAndActivate() {
    auto* mirror = mirrorOnTable.get();
    if (!mirror) return;
    // With no destination named here, the piece is handed the one it already has.
    mirror->ChangeDestination(mirrorDestination ? mirrorDestination.get() : mirror->destinationObject.get());
    mirror->ResetToOriginal(true);
    mirror->SetClickable(true);
}

void StandsAndNeedleAtTable::SetLensDestinationAndActivate() {
    auto* lens = convexLensOnTable.get();
    if (!lens) return;
    lens->ChangeDestination(lensDestination ? lensDestination.get() : lens->destinationObject.get());
    lens->ResetToOriginal(true);
    lens->SetClickable(true);
    // Opens the gate that ActivateMirrorOfMirrorStandOnTable tests; with no lens set the method
    // has returned earlier and the gate stays as it was.
    canActivateMirrorOfTableStand = true;
}

void StandsAndNeedleAtTable::ActivateMirrorOfMirrorStandOnTable() {
    if (canActivateMirrorOfTableStand && mirrorStandsMirror) mirrorStandsMirror->SetActive(true);
}

void WorldSpaceButton::Start() {
    if (!buttonChild) buttonChild = GetComponentInChildren<engine::Button>(true);
    if (!buttonChild) {
        engine::Debug::LogWarning(gameObject()->name + ": WorldSpaceButton has no button under it");
        return;
    }
    // The listener captures this, so its id is kept for OnDestroy to remove it; otherwise the
    // button could call into a destroyed wrapper. An id of -1 means nothing was added.
    listener_ = buttonChild->onClick.AddListener([this] { onClickOfButton.Invoke(); });
}

void WorldSpaceButton::OnDestroy() {
    if (buttonChild && listener_ >= 0) buttonChild->onClick.RemoveListener(listener_);
    listener_ = -1;
}

void DoOnClickOfButtons::DoButtonOnClickAction() {
    // Raises the event directly, without looking at the button's interactable flag.
    if (buttonToTakeOnClickFrom) buttonToTakeOnClickFrom->onClick.Invoke();
}

void RayCotroller::Start() {
    if (!lineRendComp) lineRendComp = GetComponent<engine::LineRenderer>();
}

void RayCotroller::LateUpdate() {
    if (!executeInEditMode || !lineRendComp || !tipPoint || !pivotPoint) return;
    const engine::Vector3 tip = tipPoint->transform()->position();
    const engine::Vector3 pivot = pivotPoint->transform()->position();
    // With the tip at (1, 5, 2) and the pivot at (4, 3, 6), vertical ends the ray at (1, 3, 2) and
    // horizontal at (4, 5, 2). If both are set, horizontal wins because it is tested last.
    engine::Vector3 end = pivot;
    if (verticalToNextPoint) end = engine::Vector3(tip.x, pivot.y, tip.z);
    if (horizontalToNextPoint) end = engine::Vector3(pivot.x, tip.y, tip.z);
    // The points are world positions, so the line must not read them as local ones.
    lineRendComp->useWorldSpace = true;
    lineRendComp->SetPositions({tip, end});
}

void RayUnit::Start() {
    if (!lineRendComp) lineRendComp = GetComponent<engine::LineRenderer>();
    // The list is built here and not refreshed in LateUpdate: points added under the ray later
    // aren't drawn until Start runs again.
    rayPoints_Childs.clear();
    // Itself first, then everything under it in order.
    std::vector<engine::Transform*> pending{transform()};
    while (!pending.empty()) {
        engine::Transform* t = pending.front();
        pending.erase(pending.begin());
        rayPoints_Childs.emplace_back(t->gameObject());
        std::vector<engine::Transform*> kids;
        for (int i = 0; i < t->childCount(); ++i) kids.push_back(t->GetChild(i));
        // Children go to the front of the queue, which gives depth-first order: if A holds B and
        // C, and B holds D, the list is A, B, D, C. Adding them at the back would give A, B, C, D
        // and join the points differently.
        pending.insert(pending.begin(), kids.begin(), kids.end());
    }
}

void RayUnit::LateUpdate() {
    if (!isExecuteInEditMode || !lineRendComp || rayPoints_Childs.size() < 2) return;
    std::vector<engine::Vector3> points;
    // Starts at 1 because entry 0 is the ray's own object. An entry whose object is gone is
    // skipped and the line joins its neighbours.
    for (size_t k = 1; k < rayPoints_Childs.size(); ++k)
        if (auto* p = rayPoints_Childs[k].get()) points.push_back(p->transform()->position());
    lineRendComp->useWorldSpace = true;
    lineRendComp->SetPositions(points);
}

void ParallexErrorSlider::SetTarget(engine::GameObject* target) {
    currentObjectToDeviatePos = target;
    if (target) startZ_ = target->transform()->position().z;
    // Zeroed without notifying, so the change doesn't run OnSliderValueChanged on the new target.
    if (parallexSlider) parallexSlider->SetValueWithoutNotify(0);
}

void ParallexErrorSlider::OnSliderValueChanged(float value) {
    auto* target = currentObjectToDeviatePos.get();
    if (!target) return;
    engine::Vector3 p = target->transform()->position();
    // Measured from the noted z, so slider moves don't accumulate: from z = 2 with factor 0.001, a
    // value of 50 gives 2.05 and 0 gives 2 again. The x and y are read afresh, which keeps moves
    // made along them meanwhile.
    p.z = startZ_ + value * factor;
    target->transform()->SetPosition(p);
}

// A missing slider reads as 0, which a caller can't tell from a slider standing at 0.
float SliderUnit::GetSliderValue() { return slider ? slider->value() : 0; }

void SliderUnit::SetSliderValues(float min, float max, float startingValue, bool isWholeNumber) {
    if (!slider) return;
    slider->minValue = min;
    slider->maxValue = max;
    slider->wholeNumbers = isWholeNumber;
    slider->set_value(startingValue);
}

void SetObjectPositions::OnDropDownValueChanged() {
    if (dropDown) value = dropDown->value();
}

}  // namespace FocalLengthOfMirrors
