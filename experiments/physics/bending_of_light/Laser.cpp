/*
 * Turns the laser by dragging, works out its angle of incidence, judges the student's typed angles
 * and lateral shift, and moves and turns the measuring scale. Update measures the incidence, and a
 * mouse release schedules LaserSetMeasure, which while measuring opens the entry panel and locks
 * the laser. CheckValues then colours the entries and starts a timed chain of notes; SubmitClick
 * cancels that chain, clears the entries and unlocks the laser. Laser and scale both take the
 * shared press guard while held, and both swap the tour's hints in the guided mode.
 */
#include "experiments/physics/bending_of_light/Laser.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/tween/LeanTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/bending_of_light/Beam.h"
#include "experiments/physics/bending_of_light/CameraSwitchBendingOfLight.h"
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"
#include "experiments/physics/bending_of_light/Optics.h"
#include "experiments/physics/bending_of_light/Panel.h"

namespace BendingOfLight {

using engine::Vector3;

namespace {
UIManagerBendingOfLight* Panel() { return UIManagerBendingOfLight::instance.get(); }
CameraSwitchBendingOfLight* Views() { return CameraSwitchBendingOfLight::instance.get(); }
InstructionDataScriptBendingOfLight* Tour() { return InstructionDataScriptBendingOfLight::instance.get(); }
// True only when the tour exists, so code behind this test dereferences Tour() without checking it
// again.
bool Guided() { return Tour() && Tour()->isInstructionClick; }
// A bench without a panel counts as rarer to denser.
bool Rarer() { return !Panel() || Panel()->isLaserInRarer; }
bool Measuring() { return Panel() && Panel()->isMeasure; }

const engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

std::string Entry(const engine::Ref<engine::InputField>& f) { return f ? f->text() : std::string(); }
// ClearEntries leaves a single space in a field, so emptiness is decided by EntryEmpty, not by the
// text's length.
bool Filled(const engine::Ref<engine::InputField>& f) { return f && !EntryEmpty(f->text()); }
void Tint(const engine::Ref<engine::InputField>& f, engine::Color c) {
    if (!f) return;
    if (auto* image = f->GetComponent<engine::Image>()) image->color = c;
}
// An empty entry keeps its colour, so only what the student typed is marked.
void Judge(const engine::Ref<engine::InputField>& f, bool right) {
    if (Filled(f)) Tint(f, right ? kGreen : kRed);
}
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
std::string Degrees(float v) { return Whole(std::fabs(v)); }
// The pointer's movement counted on a 1080-high screen, so that a drag across the same share of any
// window turns the laser and moves the scale as far (the bench's view scales with the window).
float PerScreen() {
    // A window 540 high gives 2, so a movement of 10 counts as 20; a height of zero falls back to
    // 1 rather than dividing by it.
    const int h = engine::Screen::height();
    return h > 0 ? 1080.f / static_cast<float>(h) : 1.f;
}
// Lines pair with texts by position, and lines beyond the end of texts are dropped.
void Write(const std::vector<engine::Ref<engine::Component>>& texts, std::initializer_list<std::string> lines) {
    size_t k = 0;
    for (const auto& line : lines) {
        if (k < texts.size()) kit::SetText(texts[k].get(), line);
        ++k;
    }
}
}  // namespace

// ---- the laser ----

void LaserRotation::Awake() { Thin::Awake(); }

void LaserRotation::Start() {
    HideAngleLabels();
    ClearEntries();
    MeasureIncidence();
}

// The angle between two rotations is twice the arc cosine of their quaternions' dot product: a dot
// of 0.866 gives 60 degrees. Taking off angleFactor leaves a signed incidence, whose sign tells
// the two sides of the normal apart. Without a target the last values stay.
void LaserRotation::MeasureIncidence() {
    engine::Transform* laser = laserObject ? laserObject->transform() : transform();
    if (!target) return;
    // A quaternion and its negative are the same rotation, so the sign of the dot is dropped.
    const float dot = std::fabs(engine::Quaternion::Dot(laser->rotation(), target->rotation()));
    // Rounding can push the dot just above 1, where acos returns NaN.
    angle = 2.f * std::acos(std::min(dot, 1.f)) * engine::Mathf::Rad2Deg;
    incidentAngle = angle - angleFactor;
}

void LaserRotation::Update() {
    MeasureIncidence();
    const float i = incidentAngle;
    if (auto* ui = Panel()) {
        kit::SetText(ui->incidentAngleText.get(), "Incident Angle=" + kit::FormatNumber(std::fabs(i), "F2"));
        kit::SetText(ui->iAngleTextUp.get(), "i = " + Degrees(i) + "\u00b0");
        kit::SetText(ui->iAngleTextDown.get(), "i = " + Degrees(i) + "\u00b0");
    }
    // Any release of the left button counts, wherever the pointer is, so LaserSetMeasure has to
    // sort out for itself whether the laser was really turned.
    if (engine::Input::GetMouseButtonUp(0)) {
        if (std::fabs(i) > 5) {
            kit::ReportStep(Measuring() ? kTurnLaserToMeasure : kTurnLaser);
            if (!Rarer()) kit::ReportStep(kTurnLaserInTank);
        }
        Invoke("LaserSetMeasure", 0.5f);
    }
    if (Rarer()) {
        // The check opens only when all four entries are filled, and closes again if one is
        // emptied.
        const bool all = Filled(incidentText) && Filled(emergenceText) && Filled(refractedText) && Filled(lateralShiftText);
        Interactable(checkValueButton_Rarer, all);
        // Reports a step the first time its entry is filled. The flag is taken by reference and
        // ClearEntries does not touch it, so filling the field again after a clear stays silent.
        auto once = [](bool filled, bool& flag, const Lab::Step& step) {
            if (!filled || flag) return;
            flag = true;
            kit::ReportStep(step);
        };
        once(Filled(incidentText), isCHelpIncident, kEnterIncidence);
        once(Filled(refractedText), isCHelpreflective, kEnterRefraction);
        once(Filled(emergenceText), isCHelpEmergenc, kEnterEmergence);
        once(Filled(lateralShiftText), isCHelpLateralShift, kEnterShift);
    } else {
        Interactable(checkValueButton_Denser, Filled(incidentTextDensar) && Filled(reflectiveText));
    }
}

void LaserRotation::OnMouseDown() {
    dragging_ = true;
    kit::PartGrab::Take(this);  // the laser turns, not the view
}

void LaserRotation::OnMouseUp() {
    dragging_ = false;
    kit::PartGrab::Let(this);
}

// Wraps by one full turn at most before clamping: 370 becomes 10, and -365 becomes -5. Angles
// further out are simply cut to the nearer bound.
float LaserRotation::ClampAngle(float a, float min, float max) {
    if (a < -360) a += 360;
    if (a > 360) a -= 360;
    return engine::Mathf::Clamp(a, min, max);
}

// Turns the laser in the top view only; in the other views the drag just shows the pointer to the
// top view. With no view switch in the scene, the view counts as the top one.
void LaserRotation::OnMouseDrag() {
    auto* views = Views();
    const bool top = !views || views->topviewSelected;
    if (views) kit::Show(views->useTopViewDragObject, !top);
    if (!top || !laserObject) return;
    engine::Transform* t = laserObject->transform();
    auto clampYaw = [&] {
        Vector3 e = t->eulerAngles();
        e.y = ClampAngle(e.y, minYaw, maxYaw);
        t->SetEulerAngles(e);
    };
    // The first clamp brings in a yaw that was set elsewhere, the second keeps this turn within
    // minYaw and maxYaw.
    clampYaw();
    t->Rotate(Vector3::up(), engine::Input::GetAxis("Mouse Y") * PerScreen() * rotSpeed, true);
    clampYaw();
    // This is the incidence as last measured, before this turn; ShowAngleMarks measures again
    // before it draws.
    const float i = incidentAngle;
    if (std::fabs(i) <= 1) return;
    isLaserRotating = true;
    if (views) kit::Show(views->cameraZoomContainer, true);
    ShowAngleMarks();
}

// The sign of the incidence picks the side: a positive one shows the upper i and the lower r, a
// negative one the reverse. Within 1 degree of the normal the marks stay as they were.
void LaserRotation::ShowAngleMarks() {
    MeasureIncidence();
    const float i = incidentAngle;
    if (std::fabs(i) <= 1) return;
    const bool up = i > 0;
    // The fill is a share of the full circle, so 45 degrees fills 0.125; the negative side flips
    // the sign to keep the fill positive.
    if (up && iAngleDraw) iAngleDraw->SetFill(i / 360.f);
    if (!up && iAngleDrawMinus) iAngleDrawMinus->SetFill(-i / 360.f);
    kit::Show(iAngleImgUp, up);
    kit::Show(rAngleImgDown, up);
    kit::Show(iAngleImgDown, !up);
    kit::Show(rAngleImgUp, !up);
}

void LaserRotation::OnMouseExit() {
    if (auto* views = Views()) kit::Show(views->useTopViewDragObject, false);
}

// The lock works through the laser's collider, which also means Draggable reads the lock from the
// same place and no separate flag can disagree with it.
void LaserRotation::SetDraggable(bool on) {
    engine::GameObject* laser = laserObject ? laserObject.get() : gameObject();
    if (auto* c = laser->GetComponent<engine::Collider>()) c->set_enabled(on);
}

bool LaserRotation::Draggable() const {
    const engine::GameObject* laser = laserObject ? laserObject.get() : gameObject();
    auto* c = laser->GetComponent<engine::Collider>();
    return c && c->enabled();
}

void LaserRotation::Slide(engine::RectTransform* panel, engine::Vector2 to, float time) {
    if (panel) engine::LeanTween::move(panel, Vector3(to.x, to.y, 0), time);
}

// Runs half a second after every release, so it must return unless measuring is on, the incidence
// is over 2 degrees and it differs from the last one measured. The exact comparison works because
// an untouched laser yields the same value again.
void LaserRotation::LaserSetMeasure() {
    const float a = std::fabs(incidentAngle);
    if (a == preIncidentAngle || a <= 2 || !Measuring()) return;
    // Both buttons start locked; Update unlocks the one for the current bench once its entries are
    // filled.
    for (auto* b : {&checkValueButton_Rarer, &checkValueButton_Denser}) {
        kit::Show(*b, true);
        Interactable(*b, false);
    }
    preIncidentAngle = a;
    kit::Show(angleMeasure, true);
    SetDraggable(false);
    if (auto* views = Views()) kit::Show(views->angleWorldUI, false);
    Slide(laserLockCloseBWMssg.get(), messageShownAt, 1);
    // The lock's note leaves after 6 seconds unless CheckValues or SubmitClick cancels this first.
    Invoke("DisableTolarenceM", 6);
    kit::Show(laserArrows, false);
}

// Each tool is marked as out before its toggle is called, so the toggle starts from the same state
// whether or not the student had taken the tool.
void LaserRotation::PutToolsAway() {
    auto* ui = Panel();
    if (!ui) return;
    ui->isProtractorEnabled = true;
    ui->ProtractorToggle();
    ui->isScaleEnabled = true;
    ui->ScaleToggle();
}

void LaserRotation::CheckValues() {
    kit::Show(checkValueButton_Rarer, false);
    kit::Show(checkValueButton_Denser, false);
    if (auto* views = Views()) {
        kit::Show(views->angleWorldUI, true);
        kit::Show(views->normalLine, true);
    }
    // One note at a time: the lock's goes at once (its own hide, still to come, would take the
    // tolerance note away as it arrives), the tolerance note stays four seconds, then the note on
    // Close comes down for four.
    CancelInvoke("DisableTolarenceM");
    Slide(laserLockCloseBWMssg.get(), messageHiddenAt, 0);
    // The tolerance note starts to leave at 4 seconds and takes 0.5, so the note on Close arrives
    // at 4.6, once the place is free, and begins to leave at 8.6.
    Invoke("EnableCloseB", 4.6f);
    Invoke("DisableCloseB", 8.6f);
    const float i = std::fabs(incidentAngle);
    auto* angles = AngleCalculations::instance.get();
    if (Rarer()) {
        const float r = angles ? std::fabs(angles->anglerefraction1Case) : 0.f;
        engine::Log::Info("refraction " + kit::FormatGeneral(r));
        Judge(incidentText, AngleEntryRight(Entry(incidentText), i));
        // The ray leaves a parallel-sided slab at the angle it came in, so the emergence entry is
        // judged against the incidence i, as the first entry is.
        Judge(emergenceText, AngleEntryRight(Entry(emergenceText), i));
        Judge(refractedText, AngleEntryRight(Entry(refractedText), r));
        // With i at 45 and r at 32 degrees, iMinusR is 13 and cosCal about 0.85; cos takes
        // radians, hence the conversion.
        iMinusR = i - r;
        cosCal = std::cos(r * 3.1415927f / 180.f);
        lateralShift = LateralShift(glassThickness, i, r);
        engine::Log::Info("lShift " + kit::FormatGeneral(lateralShift));
        Judge(lateralShiftText, ShiftEntryRight(Entry(lateralShiftText), lateralShift));
        kit::Show(correctedVRarer, true);
        Write(rareCText, {"Incident Angle(~) =  " + Whole(i) + " \u00b0", "Refracted Angle(~) =  " + Whole(r) + " \u00b0",
                          "Emergence Angle(~) = " + Whole(i) + " \u00b0",
                          "Lateral Shift(~) =  " + OneDecimal(lateralShift) + " cm"});
    } else {
        auto* beam = BendingOfLight::instance.get();
        // An incidence exactly at the critical angle already counts as reflected. If the critical
        // angle is 49, an incidence of 60 expects 60 as the second entry, while 30 expects the
        // refracted angle.
        const bool reflects = (beam && i >= beam->criticalAngle) || (angles && angles->cannotLeave);
        const float e = reflects ? i : (angles ? std::fabs(angles->anglerefraction2Case) : 0.f);
        Judge(incidentTextDensar, AngleEntryRight(Entry(incidentTextDensar), i));
        Judge(reflectiveText, AngleEntryRight(Entry(reflectiveText), e));
        kit::Show(correctedVDensar, true);
        // The second value names the ray as it leaves: reflected back past the critical angle, refracted
        // out into the air below it.
        const std::string leaving = reflects ? "Reflective Angle(~) =  " : "Refracted Angle(~) =  ";
        Write(densarCText, {"Incident Angle(~) =  " + Whole(i) + " \u00b0", leaving + Whole(e) + " \u00b0"});
    }
    PutToolsAway();
    Slide(angleTolarenceMessg.get(), toleranceShownAt, 1);
    Invoke("DisableTolarenceM", 4);
    // Locked only after the tools are put away; SubmitClick unlocks both buttons again.
    if (auto* ui = Panel()) {
        Interactable(ui->protractorB, false);
        Interactable(ui->scaleB, false);
    }
    if (Guided()) {
        ShowHint(Tour()->checkValuesI, false);
        ShowHint(Tour()->closeInputEnterI, true);
    }
    kit::ReportStep(kCheckEntries);
}

void LaserRotation::EnableCloseB() {
    // The note names the one next step the guidance names: Close in the guided mode (its hands point
    // at it), Stop measuring outside it (it closes the panel too and leads on to the tank).
    const bool guided = Guided();
    if (closeBWarningMssg)
        if (engine::Component* words = kit::FindTextComponent(closeBWarningMssg->gameObject()))
            kit::SetText(words, guided ? kCloseNote : kStopMeasuringNote);
    Slide(closeBWarningMssg.get(), closeShownAt, 1);
    kit::Show(handrarer, guided);
    kit::Show(handDenser, guided);
}

void LaserRotation::DisableCloseB() {
    Slide(closeBWarningMssg.get(), messageHiddenAt, 0.5f);
    kit::Show(handrarer, false);
    kit::Show(handDenser, false);
}

// Serves both notes, so a pending call hides whichever is showing. That is why CheckValues cancels
// the earlier call before it schedules its own.
void LaserRotation::DisableTolarenceM() {
    Slide(angleTolarenceMessg.get(), messageHiddenAt, 0.5f);
    Slide(laserLockCloseBWMssg.get(), messageHiddenAt, 0.5f);
}

// Closes the entry panel and readies the bench for another reading: laser at rest and free to
// turn, entries and arcs cleared, tools away and their buttons open.
void LaserRotation::SubmitClick() {
    // The check's messages still to come are for a panel now closed.
    CancelInvoke("EnableCloseB");
    CancelInvoke("DisableCloseB");
    CancelInvoke("DisableTolarenceM");
    ResetLaserRotation();
    kit::Show(laserArrows, true);
    Slide(angleTolarenceMessg.get(), messageHiddenAt, 0.5f);
    Slide(closeBWarningMssg.get(), messageHiddenAt, 0.5f);
    Slide(laserLockCloseBWMssg.get(), messageHiddenAt, 0.5f);
    kit::Show(handrarer, false);
    kit::Show(handDenser, false);
    auto* views = Views();
    // Must come before the marks are decided below, since they depend on topviewSelected.
    if (views) views->CameraTopView();
    isAngleMeasuring = false;
    // While measuring, the marks stay hidden until the next check; outside it the top view shows them.
    if (views) {
        const bool marks = !Measuring() && views->topviewSelected;
        kit::Show(views->angleWorldUI, marks);
        kit::Show(views->normalLine, marks);
    }
    kit::Show(angleMeasure, false);
    SetDraggable(true);
    ClearEntries();
    PutToolsAway();
    if (auto* ui = Panel()) {
        Interactable(ui->protractorB, true);
        Interactable(ui->scaleB, true);
    }
    kit::Show(correctedVRarer, false);
    kit::Show(correctedVDensar, false);
    ClearArcs();
    // The tour's closing panel belongs to the measuring part, so a close outside measuring leaves
    // the hints alone.
    if (Guided() && Measuring()) {
        ShowHint(Tour()->closeInputEnterI, false);
        ShowHint(Tour()->instructionDonePanelI, true);
    }
}

void LaserRotation::ResetLaserRotation() {
    engine::GameObject* laser = laserObject ? laserObject.get() : gameObject();
    laser->transform()->SetEulerAngles(restEuler);
    // Measured at once, so that nothing reads the old incidence before the next Update.
    MeasureIncidence();
}

void LaserRotation::ClearArcs() {
    // The list holds the fields' addresses, so the loop works on the members themselves and passes
    // over those not set in the scene.
    for (auto* a : {&iAngleDraw, &iAngleDrawMinus, &rAngleDraw, &rAngleDrawMinus, &rlAngleDraw, &rlAngleDrawMinus})
        if (*a) (*a)->SetFill(0);
}

void LaserRotation::HideAngleLabels() {
    kit::Show(iAngleImgUp, false);
    kit::Show(iAngleImgDown, false);
    kit::Show(rAngleImgUp, false);
    kit::Show(rAngleImgDown, false);
}

// Also takes off the green and red left by Judge. The text is set without notifying, so the
// fields' change listeners do not run.
void LaserRotation::ClearEntries() {
    for (auto* f : {&incidentText, &refractedText, &emergenceText, &incidentTextDensar, &reflectiveText,
                    &lateralShiftText}) {
        if (!*f) continue;
        (*f)->SetTextWithoutNotify(" ");
        Tint(*f, kWhite);
    }
}

// ---- the scale ----

void ScaleMoveRotation::Start() {
    // The yaw at the start is the zero from which TurnedBy counts.
    if (scaleRot) startYaw_ = scaleRot->transform()->localEulerAngles().y;
    ScaleMove();
}

// Moving and turning exclude each other: the active mode's button is locked and the other one
// open, so a press always switches. ScaleRotating is the mirror of this.
void ScaleMoveRotation::ScaleMove() {
    isMoving = true;
    isRotating = false;
    kit::Show(moveBoarder, true);
    kit::Show(rotateBoarder, false);
    Interactable(moveB, false);
    Interactable(rotateB, true);
}

void ScaleMoveRotation::ScaleRotating() {
    isMoving = false;
    isRotating = true;
    kit::Show(moveBoarder, false);
    kit::Show(rotateBoarder, true);
    Interactable(moveB, true);
    Interactable(rotateB, false);
    kit::ReportStep(kScaleTurnMode);
    if (Guided()) {
        ShowHint(Tour()->scaleRotClickI, false);
        ShowHint(Tour()->scaleRotateI, true);
    }
}

void ScaleMoveRotation::OnMouseDown() {
    held_ = true;
    kit::PartGrab::Take(this);
    if (auto* laser = LaserRotation::instance.get()) laser->isScaleClick = true;
    if (!Guided()) return;
    // Read before the hint is hidden on the next line; OnMouseUp needs to know whether this drag
    // was the one the tour asked for.
    guidedMove_ = isMoving && kit::Shown(Tour()->scaleMoveI);
    if (isMoving) ShowHint(Tour()->scaleMoveI, false);
    if (isRotating) {
        if (scaleRot)
            if (auto* c = scaleRot->GetComponent<engine::Collider>()) c->set_enabled(false);
        ShowHint(Tour()->scaleRotateI, false);
    }
}

void ScaleMoveRotation::OnMouseDrag() {
    if (!held_) return;
    const float h = engine::Input::GetAxis("Mouse X") * PerScreen() * rotSpeedP;
    const float v = engine::Input::GetAxis("Mouse Y") * PerScreen() * rotSpeedP;
    if (isMoving && scaleMove) {
        // Seen from above: the scale follows the pointer across the bench.
        scaleMove->transform()->Translate(Vector3(h, 0, v) * 0.017453292f, false);
    } else if (isRotating && scaleRot) {
        engine::Transform* t = scaleRot->transform();
        // Turning about its own position keeps the scale in place; the downward axis makes a
        // positive movement lower the yaw.
        t->RotateAround(t->position(), Vector3::down(), h);
        if (std::fabs(TurnedBy()) > 5) {
            engine::Log::Info("ScaleRot");
            // The step is reported once, at the first turn past 5 degrees either way.
            if (!isCHelpScaleRot) {
                isCHelpScaleRot = true;
                kit::ReportStep(kTurnScale);
            }
        }
    }
}

// Gives the signed turn by the shorter way round: from a start of 10 to a yaw of 350 the
// difference is 340, which becomes -20. Without this, a small turn through zero would look like
// almost a full circle.
float ScaleMoveRotation::TurnedBy() const {
    if (!scaleRot) return 0;
    float d = scaleRot->transform()->localEulerAngles().y - startYaw_;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

void ScaleMoveRotation::OnMouseUp() {
    // A release without a press taken here must not let go of the guard or advance the tour.
    if (!held_) return;
    held_ = false;
    kit::PartGrab::Let(this);
    if (auto* laser = LaserRotation::instance.get()) laser->isScaleClick = false;
    if (!Guided()) return;
    auto* tour = Tour();
    // The tour moves on to turning only if its move hint was showing when the scale was pressed.
    if (isMoving && guidedMove_) ShowHint(tour->scaleRotClickI, true);
    guidedMove_ = false;
    // In the tour, letting go in turning mode opens the lateral shift entry and points to it.
    if (isRotating) {
        if (auto* laser = LaserRotation::instance.get())
            if (laser->lateralShiftText) laser->lateralShiftText->interactable = true;
        ShowHint(tour->enterLateralShiftI, true);
    }
}

// Position and turn are restored on two different objects, the panel's scale and scaleRot, both
// from the local values of scaleStartPosRot; whichever is not set is skipped.
void ScaleMoveRotation::ResetScaleRotAndMove() {
    auto* ui = Panel();
    if (ui && ui->scale && scaleStartPosRot)
        ui->scale->transform()->localPosition = scaleStartPosRot->transform()->localPosition;
    if (scaleRot && scaleStartPosRot)
        scaleRot->transform()->SetLocalEulerAngles(scaleStartPosRot->transform()->localEulerAngles());
}

}  // namespace BendingOfLight
