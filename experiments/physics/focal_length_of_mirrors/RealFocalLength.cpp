/*
 * Runs the bench stage: it places the stands for a chosen object position, lets the image needle
 * slide, shows the parallax between needle and image, and carries pieces from the table to the
 * bench. A drop-down choice moves the stands, gives the image needle the place of its sharp image,
 * and puts the needle back on the table to be carried over again. The parallax view then compares
 * the needle's x with that stored place every frame. Distances are in cm and become world units
 * only when a stand is placed.
 */
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/optics/SphericalMirror.h"
#include "experiments/physics/focal_length_of_mirrors/BenchPieces.h"
#include "experiments/physics/focal_length_of_mirrors/InsetCameras.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorImage.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorMaths.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"

namespace FocalLengthOfMirrors {

namespace {
// A reading of 77 lies 27 cm past the centre mark, so at 27 * 0.045 = 1.215 world units;
// ReadingOfX undoes this.
float XOfReading(float reading) { return (reading - kBenchCentre) * kUnitsPerCm; }
float ReadingOfX(float x) { return x / kUnitsPerCm + kBenchCentre; }
// Changes world x alone, so a stand keeps its height and its depth on the bench.
void SetX(engine::GameObject* go, float x) {
    if (!go) return;
    engine::Vector3 p = go->transform()->position();
    p.x = x;
    go->transform()->SetPosition(p);
}
// One generator serves all the stands, so reseeding it for one stand also sets what the others
// draw next.
std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}
}  // namespace

void NeedleStand::Start() {
    // A needle first shown after its place was chosen keeps that place's sharp image.
    if (!hasSharpPlace) sharpImageNeedlePos = transform()->position().x;
}

float NeedleStand::Reading() const { return ReadingOfX(transform()->position().x); }

// The slider and the code both place the needle here. The slider and text are written from the
// clamped position, so they show where the needle really stands. The slider is set without
// notifying, or it would call back into this method; its value is rounded to 0.1 cm while the
// stand keeps its exact place. minX must not exceed maxX.
void NeedleStand::PlaceAt(float x) {
    SetX(gameObject(), std::clamp(x, minX, maxX));
    if (needleSlider) needleSlider->SetValueWithoutNotify(engine::Round(Reading() * 10) / 10);
    if (readingText)
        kit::SetText(readingText.get(), "Image needle at " + engine::FormatFixed(Reading(), 1) + " cm");
}

// Records the answer, shows the image exactly there, and then sets the needle a random distance
// away so that the student has to find the place.
void NeedleStand::SetSharpImageAt(float x) {
    sharpImageNeedlePos = x;
    hasSharpPlace = true;
    if (auto* image = mirrorImage.get()) {
        image->gameObject()->SetActive(true);
        image->PlaceAt(x);
    }
    if (auto* view = NewWay_ParallexSystem::instance.get()) view->SetTargetNeedleAndPosX(this, x);
    // A seed other than 0 restarts the sequence on every call, so the needle gets the same offset
    // each time; 0 lets the offsets vary.
    if (seed) Random().seed(static_cast<unsigned>(seed));
    // startSpread must not be negative, as the lower bound has to stay at or below the upper one.
    // PlaceAt may still shorten the offset at the ends of the bench.
    std::uniform_real_distribution<float> off(-startSpread, startSpread);
    PlaceAt(x + off(Random()));
}

// f and u are positive cm. For f = 16 and u = 27, v = 432 / 11 = 39.27 cm, so the sharp image lies
// 1.767 units from the mirror. Without a real image, as when u is not greater than f, it returns
// false and the earlier sharp place and needle position stay.
bool NeedleStand::SetSharpImageNeedlePosition_ForConcaveMirror(float f, float u, float mirrorX) {
    std::optional<float> v = kit::MirrorImageDistance(f, u);
    if (!v || *v <= 0) {
        engine::Debug::LogWarning("An object " + engine::ToString(u) + " cm from a mirror of focal length " +
                                  engine::ToString(f) + " cm forms no real image: the image needle stays");
        return false;
    }
    SetSharpImageAt(mirrorX + *v * kUnitsPerCm);
    return true;
}

void NeedleStand::OnNiddleSliderValueChanged(float reading) { PlaceAt(XOfReading(reading)); }

// There is one target at a time; the latest call replaces the needle and the place compared with
// it.
void NewWay_ParallexSystem::SetTargetNeedleAndPosX(NeedleStand* target, float targetXPos) {
    imgNeedle = target;
    sharImgPos = targetXPos;
    hasTarget = true;
}

void NewWay_ParallexSystem::LateUpdate() {
    // Nothing to line up while the image needle lies on the table.
    const bool onBench = hasTarget && imgNeedle && imgNeedle->gameObject()->activeInHierarchy();
    if (viewRoot) viewRoot->SetActive(onBench);
    if (!onBench) return;
    // The shift is a product, so it vanishes at the sharp place wherever the eye is, and also with
    // the eye centred wherever the needle is. The student must therefore move the eye to tell a
    // right place from a wrong one. The clamp keeps the image within maxShift of the tip.
    const float off = imgNeedle->transform()->position().x - sharImgPos;
    resultShift = std::clamp(panningRange * panningFactor * off * pixelsPerUnit, -maxShift, maxShift);
    // Only a RectTransform has an anchored position, so an object with another kind of transform
    // is left where it is.
    auto* tip = needleTip ? dynamic_cast<engine::RectTransform*>(needleTip->transform()) : nullptr;
    auto* pic =
        paralexImgOfNeedle ? dynamic_cast<engine::RectTransform*>(paralexImgOfNeedle->transform()) : nullptr;
    // The eye's move slides both a little; the image leaves the tip only by the parallax.
    if (tip) tip->anchoredPosition.x = -panningRange * 30;
    if (pic) pic->anchoredPosition.x = -panningRange * 30 + resultShift;
}

void FindingRealFocalLength::SetMirrorScale(float s) {
    if (mirrorOnTable) mirrorOnTable->transform()->localScale = engine::Vector3(s, s, s);
}

// The distance in cm from the convex mirror to the sharp image, which the table reads as the
// radius: 40 for the spoon leads to f = 20. Without a controller the spoon's value is used.
float FindingRealFocalLength::GetDistanceAsPerOjbect() const {
    auto* exp = ConvexMirExpController::instance.get();
    const RealLifeObjectType t = exp ? exp->selectedObjectType : RealLifeObjectType::Spoon;
    if (t == RealLifeObjectType::Spoon) return 40;
    if (t == RealLifeObjectType::ParkingLight) return 50;
    return 20;
}

// Places everything relative to mirrorStand, whose own position is the origin. The result is false
// when a needed stand is missing or the concave mirror forms no real image.
bool FindingRealFocalLength::SetObjectNeedlePositonFromDropDown(float p) {
    if (!mirrorStand || !needleStand_2) return false;
    // The stands are placed where they go; each shows on the bench when it is carried there from the
    // table.
    const float base = mirrorStand->transform()->position().x;
    bool placed = true;
    if (experimentType == MirrorExperimentType::ConcaveMirror) {
        auto* exp = ConcaveMirExpController::instance.get();
        // The object needle goes on a whole centimetre: 27.2 is cut to 27.
        SetX(needleStand_1.get(), base + std::trunc(p) * kUnitsPerCm);
        placed = exp && needleStand_2->SetSharpImageNeedlePosition_ForConcaveMirror(exp->currentFocalLength,
                                                                                    p, base);
    } else {
        // With p = 36, r is 14: the object needle stands 36 cm to one side of the lens and the
        // convex mirror 14 cm to the other. For the spoon the sharp image then lies 14 + 40 = 54
        // cm from the lens.
        const float r = kBenchCentre - p;
        SetX(needleStand_1.get(), base - p * kUnitsPerCm);
        SetX(convexMirrorStand.get(), base + r * kUnitsPerCm);
        needleStand_2->SetSharpImageAt(base + (r + GetDistanceAsPerOjbect()) * kUnitsPerCm);
    }
    // No image of a needle that is not on the bench yet.
    if (auto* image = needleStand_2->mirrorImage.get();
        image && needleStand_1 && !needleStand_1->activeSelf())
        image->gameObject()->SetActive(false);
    return placed;
}

// The counterpart of the hiding in SetObjectNeedlePositonFromDropDown. Until a sharp place has
// been set, the image has nowhere to stand and stays as it is.
void FindingRealFocalLength::ShowImageOfObjectNeedle() {
    if (!needleStand_2) return;
    auto* image = needleStand_2->mirrorImage.get();
    if (image && needleStand_2->hasSharpPlace) image->gameObject()->SetActive(true);
}

// The object stands above the 50 cm mark for the concave mirror and below it for the convex one:
// 27 reads as 77, 36 as 14.
float SetObjecPosDropDown::ReadingOf(float p) const {
    return experimentType == MirrorExperimentType::ConcaveMirror ? p + kBenchCentre : kBenchCentre - p;
}

// Button i stands for position i and, later, for table row i, so the order of values must match
// the rows. Buttons without a value are hidden.
void SetObjecPosDropDown::SetOptionButtonDetails(const std::vector<float>& values) {
    objectPositions = values;
    for (size_t i = 0; i < optionButtons.size(); ++i) {
        auto* b = optionButtons[i].get();
        if (!b) continue;
        b->gameObject()->SetActive(i < values.size());
        if (i >= values.size()) continue;
        const float reading = ReadingOf(values[i]);
        const std::string text = experimentType == MirrorExperimentType::ConcaveMirror
                                     ? engine::ToString(reading)
                                     : engine::FormatFixed(reading, 2);
        kit::SetText(kit::FindTextComponent(b->gameObject()), text + " cm");
    }
}

// The first position really is chosen, with its row and camera settings; only the heading turns
// into a question a moment later.
void SetObjecPosDropDown::SetFirstValueAsDefault() {
    if (!objectPositions.empty()) Button_OnClickOptionsButtons(0);
    Invoke("SetHeadingToQuestionMark", 1);
}

void SetObjecPosDropDown::SetHeadingToQuestionMark() {
    if (headingText) kit::SetText(headingText.get(), "Object Position = ?");
}

void SetObjecPosDropDown::Button_DropDownButton() {
    isDropDownShowing = !isDropDownShowing;
    if (listRoot) listRoot->SetActive(isDropDownShowing);
}

// One choice sets the stands, the camera, the needle on the table and the open row, all by the
// same index.
void SetObjecPosDropDown::Button_OnClickOptionsButtons(int i) {
    if (i < 0 || i >= static_cast<int>(objectPositions.size())) return;  // no such option yet
    chosen = i;
    const float p = objectPositions[i];
    const bool concave = experimentType == MirrorExperimentType::ConcaveMirror;
    if (headingText)
        kit::SetText(headingText.get(),
                     "Object Position = " + engine::ToString(ReadingOf(p)) + (concave ? " cm" : ""));
    // While the real stage is inactive its stands are not moved here, but chosen still records the
    // option.
    if (realFocalLength && realFocalLength->gameObject()->activeInHierarchy())
        realFocalLength->SetObjectNeedlePositonFromDropDown(p);
    ApplyCameraAndSpeed(i);
    SetImageNeedOnTable();
    if (auto* t = table.get()) t->OpenRow(i);
}

// Each choice sends the image needle back to the table. Its bench stand is hidden first, so the
// needle does not appear in both places, and the parallax view switches off with it.
void SetObjecPosDropDown::SetImageNeedOnTable() {
    auto* piece = imageNeedle_OnTable.get();
    if (!piece) return;
    if (realFocalLength && realFocalLength->needleStand_2)
        realFocalLength->needleStand_2->gameObject()->SetActive(false);
    piece->SetToInitialPositionAndRotation();
    piece->gameObject()->SetActive(true);
    // The needle cannot be picked up while the mirror stand is still on the table, which makes the
    // mirror go first.
    piece->SetClickable(!(mirrorStandOnTable && mirrorStandOnTable->activeInHierarchy()));
}

void SetObjecPosDropDown::ApplyCameraAndSpeed(int i) {
    auto* limits = SetCameraLimits::instance.get();
    MirrorExpController* exp =
        experimentType == MirrorExperimentType::ConcaveMirror
            ? static_cast<MirrorExpController*>(ConcaveMirExpController::instance.get())
            : ConvexMirExpController::instance.get();
    RealLifeObjects* object = exp ? exp->currentSelectedObj.get() : nullptr;
    if (!limits || !object) return;
    limits->SetPositionIndexByDropDown(i);
    // An object whose lists are shorter than the options keeps the camera and speed as they were.
    auto at = [&](const std::vector<float>& v, const char* list) -> std::optional<float> {
        if (i < static_cast<int>(v.size())) return v[i];
        engine::Debug::LogWarning(object->gameObject()->name + ": no " + list + " for object position " +
                                  std::to_string(i + 1));
        return std::nullopt;
    };
    // For the concave mirror the height and the speed are independent, so one may be applied while
    // the other is missing.
    if (experimentType == MirrorExperimentType::ConcaveMirror) {
        if (auto y = at(object->mainCam_Y_pos_Right, "right-view camera height"))
            limits->SetCameraPosition_ForCocave(*y);
        if (auto s = at(object->parallexSpeeds_ParentPanningSpeed, "parallax speed"))
            limits->SetParallexSpeed_ForConcave(*s);
        return;
    }
    // Both lists are looked up before the test, so each missing one is logged. The setter takes
    // left and right together, so a lone value is not applied; the speeds below work the same way.
    auto yl = at(object->mainCam_Y_pos_Left, "left-view camera height");
    auto yr = at(object->mainCam_Y_pos_Right, "right-view camera height");
    if (yl && yr) limits->SetCameraPosition_ForConvex(*yl, *yr);
    auto sl = at(object->Left_ParentPanningSpeed, "left parallax speed");
    auto sr = at(object->Right_ParentPanningSpeed, "right parallax speed");
    if (sl && sr) limits->SetAndStoreParallexSpeed_ForConvex(*sl, *sr);
}

void OpticalBenchWithScale::ToggleZoomInOutButton(bool zoomIn, bool zoomOut) {
    if (zoomInButton) zoomInButton->SetActive(zoomIn);
    if (zoomOutButton) zoomOutButton->SetActive(zoomOut);
}

// The buttons swap at once, without waiting for the camera to finish its move.
void OpticalBenchWithScale::Button_ZoomIn() {
    if (auto* motion = CameraMotion::instance.get())
        motion->SetCameraMotionToTransform(zoomAtOpticalBenchTransfrom.get(), 2);
    ToggleZoomInOutButton(false, true);
}

void OpticalBenchWithScale::Button_ZoomOut() {
    if (auto* motion = CameraMotion::instance.get())
        motion->SetCameraMotionToTransform(normalZoomPosTransform.get(), 2);
    ToggleZoomInOutButton(true, false);
}

// Notes the pose only the first time. The resets call it too, because a piece may be reset before
// its Start has run, and would otherwise jump to a pose that was never recorded.
void TablePiece::NoteStartPose() {
    if (poseNoted_) return;
    poseNoted_ = true;
    startingPos = transform()->localPosition;
    startingRotation = transform()->localRotation;
}

void TablePiece::Start() {
    NoteStartPose();
    SetClickable(canMove);
}

// Keeps the flag and the collider in step: the collider takes the pointer, and the flag stops a
// move requested from code.
void TablePiece::SetClickable(bool clickable) {
    canMove = clickable;
    if (auto* col = GetComponent<engine::Collider>()) col->set_enabled(clickable);
}

// Also arms ShowInset, which moves the experiment to the real stage only when this flag is set.
void TablePiece::ChangeDestination(engine::GameObject* destination) {
    destinationObject = destination;
    activateRealFocalLenghtInsetCam = true;
}

// Clearing both motion flags stops a carry under way; otherwise Update would lead the piece off
// again once it is active.
void TablePiece::ResetToOriginal(bool isActivate) {
    NoteStartPose();
    transform()->localPosition = startingPos;
    transform()->localRotation = startingRotation;
    isMoveUp = isMoveTowardsDestination = false;
    gameObject()->SetActive(isActivate);
}

// The counter is read once, so reports made in the loop cannot change which steps are reported. A
// negative counter means there is nothing to report.
void TablePiece::HideContextualHelp() {
    const int c = kit::GuidanceCounter();
    if (c < 0) return;
    for (int step : TablePieceSteps(experimentType == MirrorExperimentType::ConcaveMirror, c))
        kit::ReportStep(step);
}

// Starts the first of two legs: straight up by moveUpHeight, then across to the destination. The
// lift is measured from where the piece is now.
void TablePiece::MoveUpThenToDesitnation() {
    if (!canMove) return;
    upTargetPos = transform()->position() + engine::Vector3(0, moveUpHeight, 0);
    isMoveUp = true;
    isMoveTowardsDestination = false;
}

void TablePiece::Update() {
    const float step = speed * engine::Time::deltaTime;
    // Moves at most one step and returns the distance left. A target within reach is hit exactly,
    // which prevents overshooting and also a division by a length of 0. With a step of 0.05 and
    // 0.2 to go, the piece covers a quarter of the way.
    auto toward = [&](engine::Vector3 target) {
        engine::Vector3 p = transform()->position();
        engine::Vector3 d = target - p;
        const float len = d.magnitude();
        transform()->SetPosition(len <= step ? target : p + d * (step / len));
        return (target - transform()->position()).magnitude();
    };
    if (isMoveUp && toward(upTargetPos) < minDistanceToChangeState) {
        isMoveUp = false;
        isMoveTowardsDestination = true;
    }
    if (isMoveTowardsDestination && destinationObject &&
        toward(destinationObject->transform()->position()) < minDistanceToChangeState) {
        // The piece is not really moved onto the bench: the destination object appears in its
        // place and the piece disappears. The event comes last, so its listeners find the swap
        // complete.
        isMoveTowardsDestination = false;
        SetClickable(false);
        destinationObject->SetActive(true);
        gameObject()->SetActive(false);
        Arrived();
        if (raisesDoneEvent) onMovementDone_Event.Invoke();
    }
}

void TablePiece::Arrived() {
    ShowInset();
    UIManager::AdvanceInstructionsAt(kArrivedCard);
}

void TablePiece::ShowInset() {
    // The stage and its panels change only for a piece armed by ChangeDestination; the inset view
    // below opens for any piece that gets here.
    if (MirrorExpController* exp = ActiveExperiment(); exp && activateRealFocalLenghtInsetCam) {
        exp->experimentState = ExperimentState::FindingRealFocalLengths;
        if (exp->UI_FindingRealFocalLength) exp->UI_FindingRealFocalLength->SetActive(true);
        kit::Show(exp->cameraPosSliderPanel, true);
        if (exp->hintText) kit::SetText(exp->hintText.get(), exp->benchHint);
    }
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(true);
}

void MirrorStand_OnTable::SetInitialPositions() {
    // Marks the pose as noted before overwriting it, so a later Start cannot replace this one with
    // wherever the piece then stands.
    NoteStartPose();
    startingPos = transform()->localPosition;
    startingRotation = transform()->localRotation;
}

// Restores the pose only; unlike ResetToOriginal it leaves the motion flags and visibility alone.
void MirrorStand_OnTable::ResetToInitialPositionAndRotation() {
    NoteStartPose();
    transform()->localPosition = startingPos;
    transform()->localRotation = startingRotation;
}

void MirrorStand_OnTable::Arrived() {
    if (insetConvexMirrorActivated && insetConvexMirror) insetConvexMirror->SetActive(true);
}

void Convex_MirrorStand::OnMouseDown() { mouseDownTime = engine::Time::time; }

// A press of under half a second sends the mirror back. The -1 marks that no press is pending, so
// a release without one does nothing.
void Convex_MirrorStand::OnMouseUp() {
    // A hold is a look, not a click.
    if (mouseDownTime >= 0 && engine::Time::time - mouseDownTime < 0.5f) SendBackToTable();
    mouseDownTime = -1;
}

// Undoes the carry: the table piece returns to its noted pose with this stand as its destination,
// so carrying it over again shows this stand once more.
void Convex_MirrorStand::SendBackToTable() {
    if (auto* piece = mirrorOnTable.get()) {
        piece->gameObject()->SetActive(true);
        piece->ResetToInitialPositionAndRotation();
        piece->destinationObject = gameObject();
        piece->SetClickable(true);
    }
    // The image needle on the table may be picked up again.
    if (imageNeedleStand) {
        // A needle stand without a TablePiece has no canMove flag, so its collider is enabled
        // directly.
        if (auto* piece = imageNeedleStand->GetComponent<TablePiece>())
            piece->SetClickable(true);
        else if (auto* col = imageNeedleStand->GetComponent<engine::Collider>())
            col->set_enabled(true);
    }
    if (convexMirrorOfInset) convexMirrorOfInset->SetActive(false);
    gameObject()->SetActive(false);
}

// A click on a button or panel in front of the object must not also count as a click on the
// object.
void OnClickOnCollider::OnMouseDown() {
    if (!kit::PointerGuard::IsPointerOverUIObject()) onClickOnCollider.Invoke();
}

void ToggleLabels::Button_ToggleLables() {
    isShowingLabels = !isShowingLabels;
    Apply();
}

void ToggleLabels::LookAlongTheBench(bool along) {
    isLookingAlongTheBench = along;
    Apply();
}

// The two flags are kept apart, so looking along the bench hides the labels without losing the
// student's choice, which returns with the view. The scale numbers follow the view alone and
// ignore the label button.
void ToggleLabels::Apply() {
    for (auto& label : labels)
        if (label) label->SetActive(isShowingLabels && !isLookingAlongTheBench);
    kit::Show(scaleNumbers, !isLookingAlongTheBench);
}

}  // namespace FocalLengthOfMirrors
