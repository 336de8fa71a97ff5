/*
 * Runs the rough measurement through one piece of shared state: whether the button that sends the
 * object away is still showing. While it shows, the screen stays opaque and carries no image.
 * Pressing it starts the object's move, unlocks dragging of the screen and hides the button, after
 * which the per-frame update fades screen and image by the mirror's distance from the chosen scale
 * mark. That mark has to be set first, since without it the update changes nothing.
 */
#include "experiments/physics/focal_length_of_mirrors/RoughFocalLength.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorMaths.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"

namespace FocalLengthOfMirrors {

using kit::Show;

namespace {
// Changes opacity alone: the colour is read, its alpha replaced and the whole written back.
// Callers may pass raw distances, since values outside 0 to 1 are clamped here.
void SetAlpha(engine::GameObject* go, float a) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) {
        auto m = r->material();
        if (!m) return;
        engine::Color c = m->color();
        c.a = std::clamp(a, 0.f, 1.f);
        m->set_color(c);
    }
}
}  // namespace

// ResetToOriginalPos returns to the place recorded here, so the object has to stand at its bench
// position when Start runs.
void BigObject::Start() { startingPos = transform()->position(); }

// Only x changes, so the object keeps its height and depth. With the type left at NONE it does not
// move at all.
void BigObject::SetObjectAtInfinity() {
    engine::Vector3 p = transform()->position();
    if (mirrorExpType == MirrorExperimentType::ConcaveMirror)
        p.x = infnityXpos;
    else if (mirrorExpType == MirrorExperimentType::ConvexMirror)
        p.x = 5.6f;
    else
        return;
    engine::DOMove(transform(), p, moveSeconds);
}

void BigObject::ResetToOriginalPos() { transform()->SetPosition(startingPos); }

void DragableObject::DragSelfTo(float x) {
    engine::Vector3 p = transform()->position();
    p.x = std::clamp(x, minX, maxX);
    transform()->SetPosition(p);
}

void DragableObject::LateUpdate() {
    std::optional<engine::Vector3> p = drag_.Step(gameObject());
    // Copied before the early return, so the flag also follows the drag on frames that yield no
    // new position.
    isMouseDragging = drag_.dragging();
    if (!p) return;
    engine::Vector3 to = kit::TakeAxes(dragAxis, transform()->position(), *p);
    to.x = std::clamp(to.x, minX, maxX);
    transform()->SetPosition(to);
}

void FindingRoughFocalLength::Start() {
    // Nothing is dragged before the object is far away.
    if (screenForImage)
        if (auto* drag = screenForImage->GetComponent<DragableObject>()) drag->set_enabled(false);
    Show(zoomInButton, true);
    Show(zoomOutButton, false);
}

void FindingRoughFocalLength::SetCurrentFocalLengthValueTransform(int index) {
    const int marks = measuringScale ? static_cast<int>(measuringScale->valuesFrom_7.size()) : 0;
    std::optional<int> k = ScaleMarkIndex(static_cast<float>(index), marks);
    if (!k) {
        engine::Debug::LogWarning(gameObject()->name + ": no scale mark for " + std::to_string(index) +
                                  " cm (the marks run from 7 cm)");
        // Dropping the old mark keeps a rejected value from being measured against the previous
        // focus: Update then stops at its first check and ImageAlpha gives 0.1.
        focalLengthValueTransform.reset();
        return;
    }
    focalLengthValueTransform = measuringScale->valuesFrom_7[*k];
}

float FindingRoughFocalLength::ImageAlpha() const {
    return focalLengthValueTransform ? RoughImageAlpha(distance) : 0.1f;
}

void FindingRoughFocalLength::Update() {
    if (!focalLengthValueTransform || !concaveMirror) return;
    const float d = std::fabs(concaveMirror->transform()->position().x -
                              focalLengthValueTransform->transform()->position().x);
    distance = distanceCalculatedOnDrag = d;
    // Until the object is far away the screen shows no image of it.
    const bool far = !placeToInfinityButton || !placeToInfinityButton->activeSelf();
    // The board fades as the mirror nears the focus but never below 0.15: d = 0.05 gives 0.15, d =
    // 0.6 gives 0.6, and d = 1.4 is clamped to 1.
    SetAlpha(screenBoard.get(), far ? std::max(d, 0.15f) : 1);
    SetAlpha(imageFormingInMirror.get(), far ? RoughImageAlpha(d) : 0);
}

void FindingRoughFocalLength::Button_SetObjectAtInfinity() {
    if (bigObject) bigObject->SetObjectAtInfinity();
    if (screenForImage)
        if (auto* drag = screenForImage->GetComponent<DragableObject>()) drag->set_enabled(true);
    // Update reads this as the object being far, so the image can appear from its next run,
    // without waiting for the move to end.
    Show(placeToInfinityButton, false);
}

void FindingRoughFocalLength::Button_MeasureFocalLength() {
    if (measuringScale) measuringScale->gameObject()->SetActive(true);
}

void FindingRoughFocalLength::Button_ReadingTable() {
    auto* tables = ObservationTablesController::instance.get();
    if (!tables) return;
    // The table is picked by the experiment UIManager reports as active, not by this component's
    // experimentType.
    if (UIManager::IsConcaveMirrorExpActive())
        tables->ShowHideConcaveToggle(true);
    else if (UIManager::IsConvexMirrorExpActive())
        tables->ShowHideConvexToggle(true);
}

void FindingRoughFocalLength::Button_ZoomIn() {
    if (auto* motion = CameraMotion::instance.get()) motion->Button_SetRoughFocal_Concave_ZoomIn();
    Show(zoomInButton, false);
    Show(zoomOutButton, true);
}

void FindingRoughFocalLength::Button_ZoomOut() {
    if (auto* motion = CameraMotion::instance.get()) motion->Button_SetRoughFocal_Concave_ZoomOut();
    Show(zoomInButton, true);
    Show(zoomOutButton, false);
}

void FindingRoughFocalLength::ResetThis() { Show(placeToInfinityButton, true); }

void FindingRoughFocalLength::HideContextualHelp() {
    const int c = kit::GuidanceCounter();
    if (c < 0) return;
    for (int step : RoughStageSteps(experimentType == MirrorExperimentType::ConcaveMirror, c))
        kit::ReportStep(step);
}

}  // namespace FocalLengthOfMirrors
