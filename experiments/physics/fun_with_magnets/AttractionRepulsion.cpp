/*
 * Runs two activities in which bar magnets slide along one line and snap together or push apart
 * according to their tags. Each frame, a drag moves a magnet along the common parent's x axis and
 * clamps it; each fixed step, the distance between centres decides contact and the tags choose
 * attraction or repulsion. In activity 1 two mirrored controllers share this work, and the magnet
 * grabbed last acts for both. In activity 2 the cutter's coroutine opens a gap and then enables
 * the piece's collider, without which the piece never counts as touching. The managers lock tabs
 * in guided mode and reset poses on hiding.
 */
#include "experiments/physics/fun_with_magnets/AttractionRepulsion.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace funWithMagnets {

using engine::Vector3;

namespace {
// A magnet's length in its common parent's frame: the magnets are drawn 8 of their own units long.
constexpr float kLength = 8;
// The pieces of activity 2 are drawn 12 of their own units long, the offset at which they snap.
constexpr float kPieceLength = 12;
// Like poles push the other magnet on until this share of a length lies between their ends: pushed
// only while they touched, it stopped against the one that pushed it, and they looked stuck together.
constexpr float kRepelReach = 0.5f;
// How far the cutter's blade comes down onto the magnet, and how long it takes each way.
constexpr float kBladeDrop = 0.03f, kBladeDown = 0.6f, kBladeUp = 0.5f;
// Where the cutter is set down after its cut, behind the magnets: left over them, it hung over the
// cut piece's letter once the piece was slid to the other.
constexpr float kCutterAside = 0.1f;

// Gives a world position as an x coordinate in the parent's frame, the unit in which the slide
// limits and gaps below are expressed. With no parent, the world x is returned.
float LocalX(engine::Transform* parent, Vector3 world) {
    return parent ? parent->InverseTransformPoint(world).x : world.x;
}

// Goes into the parent's frame and back so that only x changes there; y and z survive even if the
// parent is rotated or scaled. With no parent, the world x is replaced.
void SetLocalX(engine::Transform* t, engine::Transform* parent, float x) {
    Vector3 local = parent ? parent->InverseTransformPoint(t->position()) : t->position();
    local.x = x;
    t->SetPosition(parent ? parent->TransformPoint(local) : local);
}

// Sets an absolute angle of 0 or 180 degrees about y, so repeated clicks cannot accumulate an
// error. The tag must change in the same call, because contact handling compares tags and does not
// look at the rotation.
void Turn(engine::GameObject* go, bool turned, const char* tagWhenTurned, const char* tagOtherwise) {
    go->transform()->SetRotation(engine::Quaternion::Euler(0, turned ? 180.f : 0.f, 0));
    go->tag = turned ? tagWhenTurned : tagOtherwise;
}
}  // namespace

// ---- AttractionRepulsion ----

void AttractionRepulsion::OnClickRotate1() {
    const bool was = isRotated;
    isRotated = !isRotated;
    // From the start pose, the first click gives 180 degrees and the tag South, the second 0
    // degrees and North again. Any new user of this handler therefore has to start unturned and
    // tagged North.
    Turn(gameObject(), !was, "South", "North");
    // The else limits a click to one reported step: reporting can move the guidance on, and a
    // second independent test could then match the same click.
    if (kit::AtStep(kReverseCutMagnet)) kit::ReportStep(kReverseCutMagnet);
    else if (kit::AtStep(kReverseMagnet)) kit::ReportStep(kReverseMagnet);
}

void AttractionRepulsion::OnClickRotate2() {
    const bool was = isRotated;
    isRotated = !isRotated;
    Turn(gameObject(), !was, "North", "South");
    // In guided mode Activity1Manager switches both magnets' colliders off when the tab opens;
    // this turn is what switches them on again.
    if (Guided())
        if (DragMagnetAR* right = DragMagnetAR::instance.get()) {
            SetCollider(right->barMagnet1.get(), true);
            SetCollider(right->barMagnet2.get(), true);
        }
}

// ---- DragMagnetAR (the right magnet) ----

void DragMagnetAR::Start() { MagnetProperties(); }

// Records the start poses that ResetMagnetProperties writes back. Positions are local and angles
// come from eulerAngles; the reset has to use the same pair of accessors, and the magnets must
// still be in their starting parent when this runs.
void DragMagnetAR::MagnetProperties() {
    if (barMagnet1) {
        barMagnet1Pos = barMagnet1->transform()->localPosition;
        barMagnet1Rot = barMagnet1->transform()->eulerAngles();
    }
    if (barMagnet2) {
        barMagnet2Pos = barMagnet2->transform()->localPosition;
        barMagnet2Rot = barMagnet2->transform()->eulerAngles();
    }
}

DragMagnet2AR* DragMagnetAR::Left() const {
    return barMagnet1 ? barMagnet1->GetComponent<DragMagnet2AR>() : nullptr;
}

// Compares the distance between the two centres with one magnet length, both in the parent's
// frame, so the test also works while one magnet is a child of the other. If a magnet has scale
// 0.1 relative to the parent, contact is at a gap of 0.8 and a slack of 0.5 extends it to 1.2; the
// last term absorbs rounding.
bool DragMagnetAR::Touching(float slack) const {
    if (!barMagnet1 || !barMagnet2 || !magnets) return false;
    engine::Transform* parent = magnets->transform();
    const float gap = std::fabs(LocalX(parent, barMagnet2->transform()->position()) -
                                LocalX(parent, barMagnet1->transform()->position()));
    const float scale = barMagnet1->transform()->lossyScale().x / parent->lossyScale().x;
    return gap <= kLength * (1 + slack) * scale + 1e-4f;
}

// Exactly one magnet is left triggered after a grab. FixedUpdate in both controllers tests that
// flag, so a contact is handled once, by the side that was grabbed last.
void DragMagnetAR::OnClickRightMagnet() {
    kit::Show(activity1Hand, false);
    isTriggered = true;
    if (DragMagnet2AR* left = Left()) left->isTriggered = false;
    ShowNextInstruction();
}

void DragMagnetAR::ShowNextInstruction() { AdvanceCards(); }

// Steps the drag, treats its first frame as the grab, then clamps x. The clamp runs on frames
// without a drag too, so a push from the other magnet is also kept within the limits while this
// controller is enabled.
void DragMagnetAR::Update() {
    const bool was = drag_.dragging();
    const auto at = drag_.Step(gameObject());
    isMagnetDragged = drag_.dragging();
    if (isMagnetDragged && !was) OnClickRightMagnet();
    engine::Transform* parent = magnets ? magnets->transform() : nullptr;
    engine::Transform* t = transform();
    if (isMagnetDragged && at && t->parent() == parent) SetLocalX(t, parent, LocalX(parent, *at));
    // As a child of the left magnet, this one takes its place from the snap in Attract; writing x
    // here would pull the pair apart.
    if (t->parent() != parent) return;  // held by the other magnet
    float x = LocalX(parent, t->position());
    // While repelling, the magnet may be pushed as far as -1.5, and arriving there brings up the
    // reset pop-up. Otherwise it stops at -0.35. The activeSelf test keeps the pop-up from being
    // raised again on each frame spent at the limit.
    if (isRepel && x <= -1.5f) {
        x = -1.5f;
        if (resetExperimentPopUp && !resetExperimentPopUp->activeSelf()) RaisePopUp(resetExperimentPopUp.get());
    }
    if (!isRepel && x <= -0.35f) x = -0.35f;
    if (x >= 1) x = 1;
    SetLocalX(t, parent, x);
}

// Acts on the moment contact begins, not on contact itself: buttons and the left controller are
// switched off once. Later steps only repeat the push, for as long as like poles are within the
// wider reach.
void DragMagnetAR::FixedUpdate() {
    const bool now = Touching();
    if (now && !touching_ && isTriggered) {
        if (DragMagnet2AR* left = Left()) {
            if (auto* a = barMagnet1->GetComponent<AttractionRepulsion>()) SetInteractable(a->rotateButton.get(), false);
            if (auto* a = barMagnet2->GetComponent<AttractionRepulsion>()) SetInteractable(a->rotateButton.get(), false);
            left->set_enabled(false);
        }
        // Both are called because each checks the tags and returns if the case is not its own.
        // Neither changes a tag, so one contact leads to one of the two outcomes.
        Repel();
        Attract();
    } else if (isTriggered && isRepel && Touching(kRepelReach)) {
        Repel();
    }
    // Contact is remembered only while this magnet is the triggered one. If it is grabbed when the
    // magnets already touch, that still counts as a new contact.
    touching_ = now && isTriggered;
}

// Moves the left magnet 0.04 of the parent's units per call. With a contact gap of 0.8 and a reach
// of 1.2, a resting right magnet pushes it about ten steps before the gap is wide enough.
void DragMagnetAR::Repel() {
    if (!barMagnet1 || !barMagnet2 || barMagnet1->tag != barMagnet2->tag) return;
    engine::Debug::Log("Repel");
    isRepel = true;
    engine::Transform* left = barMagnet1->transform();
    if (left->parent() != magnets->transform()) left->SetParent(magnets->transform(), false);
    left->localPosition.x -= 0.04f;
    // The delay lets the movement be seen first. Every push queues another call, which is why the
    // reset has to cancel them all.
    Invoke("ShowInference", 1);
}

// Makes the left magnet a child of the right one, so dragging the right magnet carries both. Unit
// scale gives the child the same size as its new parent.
void DragMagnetAR::Attract() {
    if (!barMagnet1 || !barMagnet2 || barMagnet1->tag == barMagnet2->tag) return;
    isRepel = false;
    engine::Transform* left = barMagnet1->transform();
    left->SetParent(barMagnet2->transform(), false);
    left->localScale = Vector3::one();
    // The offset is in the right magnet's own frame. A left magnet tagged North meets an unturned
    // right one, so -8 lies to the left. Tagged South, it meets a right magnet turned by 180
    // degrees, whose positive x points left, hence +8.2; the identity rotation then inherits that
    // half turn.
    if (barMagnet1->tag == "North") {
        left->localPosition = {-8, 0, 0};
    } else {
        left->localPosition = {8.2f, 0, 0};
        left->localRotation = engine::Quaternion::identity();
    }
    RaisePopUp(resetExperimentPopUp.get());
    ShowInference();
}

void DragMagnetAR::ShowInference() { kit::Show(inference, true); }

// Returns activity 1 to its start from any state. The magnets go back under the common parent
// first, since the recorded positions are in its frame and either magnet may be a child of the
// other.
void DragMagnetAR::ResetMagnetProperties() {
    drag_.Stop();
    for (auto* m : {barMagnet1.get(), barMagnet2.get()})
        if (m && magnets && m->transform()->parent() != magnets->transform())
            m->transform()->SetParent(magnets->transform(), true);
    if (barMagnet1) {
        barMagnet1->transform()->localPosition = barMagnet1Pos;
        barMagnet1->transform()->SetEulerAngles(barMagnet1Rot);
        barMagnet1->tag = "North";
        // Attract set this scale to one for use inside the other magnet; under the common parent
        // it has to match the right magnet's again.
        barMagnet1->transform()->localScale = barMagnet2 ? barMagnet2->transform()->localScale : Vector3::one();
    }
    if (barMagnet2) {
        barMagnet2->transform()->localPosition = barMagnet2Pos;
        barMagnet2->transform()->SetEulerAngles(barMagnet2Rot);
        barMagnet2->tag = "South";
    }
    isRepel = isMagnetDragged = isTriggered = touching_ = false;
    // The left controller disables this one on contact, so the reset must enable it again or the
    // right magnet would stay dead to dragging.
    set_enabled(true);
    // Turned flags cleared with the poses, so the next turn starts from the magnet as it lies now.
    for (auto* m : {barMagnet1.get(), barMagnet2.get()})
        if (auto* a = m ? m->GetComponent<AttractionRepulsion>() : nullptr) {
            a->isRotated = false;
            SetInteractable(a->rotateButton.get(), true);
        }
    // A ShowInference still waiting from a push would otherwise bring the text back after the
    // reset.
    CancelInvoke();
    kit::Show(inference, false);
    if (DragMagnet2AR* left = Left()) left->ResetDragMagnetAR2();
}

// ---- DragMagnet2AR (the left magnet) ----

DragMagnetAR* DragMagnet2AR::Right() const {
    return otherMagnet ? otherMagnet->GetComponent<DragMagnetAR>() : nullptr;
}

// Mirror of the right magnet's grab, with guidance added. The later step is tested first, and the
// else keeps one grab from reporting both.
void DragMagnet2AR::OnClickLeftMagnet() {
    isTriggered = true;
    if (DragMagnetAR* right = Right()) right->isTriggered = false;
    ShowNextInstruction();
    if (kit::AtStep(kGrabLeftMagnetAgain)) {
        kit::ReportStep(kGrabLeftMagnetAgain);
    } else if (kit::AtStep(kGrabLeftMagnet)) {
        kit::ReportStep(kGrabLeftMagnet);
        kit::SaveResumeStep(kReverseMagnet, false);
    }
}

void DragMagnet2AR::ShowNextInstruction() { AdvanceCards(); }

// Same scheme as the right magnet, with limits of -2 and 0.3. The common parent is read from the
// right magnet, which holds the shared references.
void DragMagnet2AR::Update() {
    DragMagnetAR* right = Right();
    engine::Transform* parent = right && right->magnets ? right->magnets->transform() : nullptr;
    const bool was = drag_.dragging();
    const auto at = drag_.Step(gameObject());
    isMagnetDragged = drag_.dragging();
    if (isMagnetDragged && !was) OnClickLeftMagnet();
    engine::Transform* t = transform();
    if (t->parent() != parent) return;  // held by the other magnet
    if (isMagnetDragged && at) SetLocalX(t, parent, LocalX(parent, *at));
    float x = LocalX(parent, t->position());
    if (x <= -2) x = -2;
    // Unlike the right magnet's limit, this one raises the pop-up whether or not the poles repel.
    if (x >= 0.3f) {
        x = 0.3f;
        if (right && right->resetExperimentPopUp && !right->resetExperimentPopUp->activeSelf())
            RaisePopUp(right->resetExperimentPopUp.get());
    }
    SetLocalX(t, parent, x);
}

// Mirror of the right magnet's handling. The gap test is borrowed from the right magnet, so both
// sides agree on what contact means; a missing right magnet counts as no contact.
void DragMagnet2AR::FixedUpdate() {
    DragMagnetAR* right = Right();
    const bool now = right && right->Touching();
    if (now && !touching_ && isTriggered) {
        if (auto* a = gameObject()->GetComponent<AttractionRepulsion>()) SetInteractable(a->rotateButton.get(), false);
        if (auto* a = otherMagnet->GetComponent<AttractionRepulsion>()) SetInteractable(a->rotateButton.get(), false);
        // Stops the right magnet's own Update and FixedUpdate, so its limits cannot work against
        // the push or the snap. Direct calls such as Touching still work on it.
        right->set_enabled(false);
        Attract();
        Repel();
    } else if (isTriggered && isRepel && right && right->Touching(kRepelReach)) {
        Repel();
    }
    touching_ = now && isTriggered;
}

// Here the right magnet becomes the child. Tagged South, it sits at +8.2 of an unturned left
// magnet; tagged North, at -8 of a left magnet turned by 180 degrees. Both places lie to the right
// in the common frame.
void DragMagnet2AR::Attract() {
    DragMagnetAR* right = Right();
    if (!right || !otherMagnet || otherMagnet->tag == gameObject()->tag) return;
    isRepel = false;
    engine::Transform* other = otherMagnet->transform();
    other->SetParent(transform(), false);
    other->localScale = Vector3::one();
    if (otherMagnet->tag == "North") {
        other->localPosition = {-8, 0, 0};
        other->localRotation = engine::Quaternion::identity();
    } else {
        other->localPosition = {8.2f, 0, 0};
    }
    RaisePopUp(right->resetExperimentPopUp.get());
    ShowInference();
}

// Pushes the right magnet by +0.04, away from this one, first returning it to the common parent if
// it is held elsewhere.
void DragMagnet2AR::Repel() {
    DragMagnetAR* right = Right();
    if (!right || !otherMagnet || otherMagnet->tag != gameObject()->tag) return;
    engine::Debug::Log("Repel");
    isRepel = true;
    engine::Transform* other = otherMagnet->transform();
    if (other->parent() != right->magnets->transform()) other->SetParent(right->magnets->transform(), false);
    other->localPosition.x += 0.04f;
    Invoke("ShowInference", 1);
}

void DragMagnet2AR::ShowInference() {
    if (DragMagnetAR* right = Right()) kit::Show(right->inference, true);
}

// Clears only this controller's own state. Poses, tags and buttons are restored by
// DragMagnetAR::ResetMagnetProperties, which calls this as its last step.
void DragMagnet2AR::ResetDragMagnetAR2() {
    drag_.Stop();
    isMagnetDragged = isTriggered = isRepel = touching_ = false;
    set_enabled(true);
    CancelInvoke();
}

// ---- the managers ----

void AttractionRepulsionManager::Hidden() {
    Colour(attractionRepulsionTabButton.get(), false);
    Colour(activity1Tab.get(), false);
    Colour(activity2Tab.get(), false);
    kit::Show(attractionRepulsionSubTabs, false);
    kit::Show(activity1, false);
    kit::Show(activity2, false);
    Panel::Hidden();
}

void AttractionRepulsionManager::OnClickAttractionRepulsion() {
    OpenAlone();
    Colour(attractionRepulsionTabButton.get(), true);
    kit::Show(attractionRepulsionSubTabs, true);
    // In guided mode only the first activity can be opened from here;
    // Activity1Manager::GuidedAfterRestart unlocks the second.
    if (Guided()) {
        SetInteractable(attractionRepulsionTabButton.get(), false);
        SetInteractable(activity1Tab.get(), true);
        SetInteractable(activity2Tab.get(), false);
    }
    kit::SaveResumeStep(kPastLastStep, false);
}

// Opens activity 1 and hides activity 2. In guided mode both magnets start with their colliders
// off, until OnClickRotate2 switches them on.
void Activity1Manager::OnClickActivity1() {
    AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get();
    if (ar) {
        Colour(ar->activity1Tab.get(), true);
        Colour(ar->activity2Tab.get(), false);
        kit::Show(ar->activity1, true);
        kit::Show(ar->activity2, false);
        kit::Show(ar->activity1Hand, true);  // the first grab of either magnet takes it away
    }
    BecomeActiveTab();
    if (Guided()) {
        if (ar) SetInteractable(ar->activity1Tab.get(), false);
        if (dragMagnet) {
            SetCollider(dragMagnet->barMagnet1.get(), false);
            SetCollider(dragMagnet->barMagnet2.get(), false);
        }
    }
    kit::ReportStep(kActivity1Tab);
    const int reverse = kit::StepIndex(kReverseMagnet);
    // StepIndex can be negative, so the index is checked before the comparison. Once the guidance
    // has reached the reversing step, the resume point is set to the left magnet's first grab.
    if (reverse >= 0 && kit::GuidanceCounter() >= reverse) kit::SaveResumeStep(kGrabLeftMagnet, false);
}

// Also called by Hidden, so leaving the tab in the middle of a drag or a push leaves nothing
// running for the next visit.
void Activity1Manager::ResetActivity1() {
    if (dragMagnet) dragMagnet->ResetMagnetProperties();
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get()) {
        kit::Show(ar->resetExperimentPopUp, false);
        kit::Show(ar->activity1Hand, false);
    }
}

void Activity1Manager::Hidden() {
    ResetActivity1();
    Panel::Hidden();
}

// After a guided restart the magnets take no clicks and the way on is activity 2: its tab opens
// while activity 1's is locked.
void Activity1Manager::GuidedAfterRestart() {
    if (dragMagnet) {
        SetCollider(dragMagnet->barMagnet1.get(), false);
        SetCollider(dragMagnet->barMagnet2.get(), false);
    }
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get()) {
        SetInteractable(ar->activity1Tab.get(), false);
        SetInteractable(ar->activity2Tab.get(), true);
    }
}

// ---- activity 2: the cutter ----

void CutterController::Start() {
    cutterAnim = false;
    CutterProperties();
}

// These values are the base for the blade's moves as well as for the reset, so they must be taken
// before the first cut.
void CutterController::CutterProperties() {
    cutterPos = transform()->localPosition;
    cutterRot = transform()->eulerAngles();
    if (magnetSouth) magnetSouthStartPos = magnetSouth->transform()->localPosition;
}

void CutterController::OnMouseDown() {
    CutMagnet();
    ShowNextInstruction();
    if (kit::AtStep(kCutAgain)) kit::ReportStep(kCutAgain);
    else if (kit::AtStep(kClickCutter)) kit::ReportStep(kClickCutter);
}

// The flag blocks a second cut while one plays; the collider, off until the reset, blocks one
// afterwards. Without this the south half would be shifted by cutGap twice.
void CutterController::CutMagnet() {
    if (cutterAnim) return;
    cutterAnim = true;
    SetCollider(gameObject(), false);  // one magnet, one cut: back with the reset
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get()) kit::Show(ar->cutterHand, false);
    StartCoroutine(Cut());
}

// The blade comes down between the halves, the south half slides clear, the blade goes back up and
// is set down behind the magnets.
engine::Routine CutterController::Cut() {
    engine::Transform* t = transform();
    // The drop is divided by the cutter's scale, so a y scale of 0.5 turns 0.03 into 0.06 of local
    // position. The floor of 1e-6 prevents a division by zero.
    engine::DOLocalMove(t, cutterPos - engine::Vector3(0, kBladeDrop / std::fmax(t->lossyScale().y, 1e-6f), 0),
                        kBladeDown);
    co_await engine::WaitForSeconds(kBladeDown);
    ChangePositionOfMagnetEvent();
    // The target is measured from cutterPos, not from the lowered blade, so one tween both lifts
    // it and sets it aside.
    engine::DOLocalMove(
        t, cutterPos + engine::Vector3(0, 0, kCutterAside / std::fmax(t->lossyScale().z, 1e-6f)), kBladeUp);
    co_await engine::WaitForSeconds(kBladeUp);
    TurnOnRotateButton();
    cutterAnim = false;
}

void CutterController::ShowNextInstruction() { AdvanceCards(); }

// Runs when the blade is down. The shift is relative to the current position, so it may run once
// per cut; ResetCutterProperties restores the recorded place. The whole magnet's north label gives
// way to the piece's own.
void CutterController::ChangePositionOfMagnetEvent() {
    if (magnetSouth) magnetSouth->transform()->localPosition.x += cutGap;
    kit::Show(magnetNorthText, false);
    if (BarMagnetNorthController* piece = BarMagnetNorthController::instance.get())
        kit::Show(piece->NorthTextBarMagnet, true);
}

// Enabling the piece's collider also arms its contact test, so this has to follow the opening of
// the gap.
void CutterController::TurnOnRotateButton() {
    if (BarMagnetNorthController* piece = BarMagnetNorthController::instance.get()) {
        kit::Show(piece->rotataButtonN, true);
        piece->TurnBoxColliderOnOff(true);
    }
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get()) kit::Show(ar->activity2Hand, true);
}

// The coroutine and the tween are stopped before the poses are written; otherwise a cut in
// progress could still shift the south half or move the blade after the reset.
void CutterController::ResetCutterProperties() {
    StopAllCoroutines();
    engine::DOKill(transform());
    cutterAnim = false;
    transform()->localPosition = cutterPos;
    transform()->SetEulerAngles(cutterRot);
    if (magnetSouth) magnetSouth->transform()->localPosition = magnetSouthStartPos;
    kit::Show(magnetSouthText, true);
    kit::Show(magnetNorthText, true);
    SetCollider(gameObject(), true);
}

// ---- activity 2: the cut piece ----

void BarMagnetNorthController::Start() {
    startPos_ = transform()->localPosition;
    startRot_ = transform()->localRotation;
    if (barMagnet1) {
        barMagnet1StartPos = barMagnet1->transform()->localPosition;
        barMagnet1StartRotation = barMagnet1->transform()->localRotation;
    }
    TurnBoxColliderOnOff(false);  // the cut comes first
}

void BarMagnetNorthController::TurnBoxColliderOnOff(bool val) { SetCollider(gameObject(), val); }

void BarMagnetNorthController::ShowNextInstruction() { AdvanceCards(); }

void BarMagnetNorthController::DragCutMagnet() {
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get())
        kit::Show(ar->activity2Hand, false);
    ShowNextInstruction();
    // The first grab leads on to the second cut, and the grab after that ends the guidance by
    // jumping to kGuidanceEnd.
    if (kit::AtStep(kGrabCutMagnet)) {
        kit::ReportStep(kGrabCutMagnet);
        kit::SaveResumeStep(kCutAgain, false);
    }
    if (kit::AtStep(kGrabCutMagnetAgain)) {
        kit::ReportStep(kGrabCutMagnetAgain);
        kit::JumpToStep(kGuidanceEnd);
    }
}

// Same gap test as in activity 1, with a piece length of 12. At a relative scale of 0.05, contact
// is at 0.6 and a slack of 0.5 extends it to 0.9.
bool BarMagnetNorthController::Touching(float slack) const {
    // Before the cut the two halves are one magnet: the piece's collider, off until then, is its contact.
    auto* own = GetComponent<engine::Collider>();
    if (!barMagnet1 || !magnetParent || !own || !own->enabled()) return false;
    engine::Transform* parent = magnetParent->transform();
    // After a snap the other piece is a child of this one, so this returns false and the joined
    // pair cannot trigger a second contact.
    if (barMagnet1->transform()->parent() != parent || transform()->parent() != parent) return false;
    const float gap = std::fabs(LocalX(parent, barMagnet1->transform()->position()) - LocalX(parent, transform()->position()));
    const float scale = transform()->lossyScale().x / parent->lossyScale().x;
    return gap <= kPieceLength * (1 + slack) * scale + 1e-4f;
}

// Drags and clamps the cut piece. No check for being held is needed, because in a snap it is the
// other piece that becomes the child.
void BarMagnetNorthController::Update() {
    const bool was = drag_.dragging();
    const auto at = drag_.Step(gameObject());
    isMagnetDragged = drag_.dragging();
    if (isMagnetDragged && !was) DragCutMagnet();
    engine::Transform* parent = magnetParent ? magnetParent->transform() : nullptr;
    engine::Transform* t = transform();
    if (isMagnetDragged && at) SetLocalX(t, parent, LocalX(parent, *at));
    float x = LocalX(parent, t->position());
    if (x <= -0.91f) x = -0.91f;
    // Repelling pieces may travel to 0.5, where the pop-up appears once; otherwise the piece stops
    // at 0.1.
    if (isRepel) {
        if (x >= 0.5f) {
            x = 0.5f;
            if (resetPopUp && !resetPopUp->activeSelf()) RaisePopUp(resetPopUp.get());
        }
    } else if (x >= 0.1f) {
        x = 0.1f;
    }
    SetLocalX(t, parent, x);
}

// There is no triggered flag as in activity 1, because only this piece has a drag controller. The
// start of contact locks both turn buttons; later steps repeat the push while the gap is within
// reach.
void BarMagnetNorthController::FixedUpdate() {
    const bool now = Touching();
    if (now && !touching_) {
        if (auto* a = GetComponent<AttractionRepulsion>()) SetInteractable(a->rotateButton.get(), false);
        if (auto* a = barMagnet1 ? barMagnet1->GetComponent<AttractionRepulsion>() : nullptr)
            SetInteractable(a->rotateButton.get(), false);
        Attract();
        Repel();
    } else if (isRepel && Touching(kRepelReach)) {
        Repel();
    }
    touching_ = now;
}

void BarMagnetNorthController::Attract() {
    if (!barMagnet1 || barMagnet1->tag == gameObject()->tag) return;
    isRepel = false;
    engine::Transform* other = barMagnet1->transform();
    other->SetParent(transform(), true);
    const bool south = barMagnet1->tag == "South";
    // The offset is in this piece's frame. With the other piece tagged South this one is unturned
    // and +12 lies to its right; with it tagged North this one is turned, and -12 lies on the same
    // side.
    other->localPosition = {south ? kPieceLength : -kPieceLength, 0, 0};
    other->localRotation = engine::Quaternion::identity();
    other->localScale = engine::Vector3::one();
    kit::Show(south ? SouthTextBarMagnet1 : SouthTextBarMagnet, true);
    kit::Show(south ? NorthTextBarMagnet : NorthTextBarMagnet1, true);
    RaisePopUp(resetPopUp.get());
    ShowInference();
}

// Pushes the other piece by +0.04 per call and shows the same pole's letter on both pieces, as
// equal tags mean that like poles face each other.
void BarMagnetNorthController::Repel() {
    if (!barMagnet1 || barMagnet1->tag != gameObject()->tag) return;
    engine::Debug::Log("Repel");
    isRepel = true;
    engine::Transform* other = barMagnet1->transform();
    if (magnetParent && other->parent() != magnetParent->transform()) other->SetParent(magnetParent->transform(), false);
    other->localPosition.x += 0.04f;
    const bool south = barMagnet1->tag == "South";
    kit::Show(south ? SouthTextBarMagnet1 : NorthTextBarMagnet, true);
    kit::Show(south ? SouthTextBarMagnet : NorthTextBarMagnet1, true);
    Invoke("ShowInference", 1);
}

void BarMagnetNorthController::ShowInference() { kit::Show(inference, true); }

void BarMagnetNorthController::ResetBarMagnetNorthController() {
    drag_.Stop();
    isMagnetDragged = isRepel = touching_ = false;
    kit::Show(NorthTextBarMagnet, false);
    kit::Show(SouthTextBarMagnet, false);
    // The other piece leaves this one before either pose is restored: its start position is in the
    // common parent's frame, and as a child it would also follow this piece's move below.
    if (barMagnet1 && magnetParent) {
        barMagnet1->transform()->SetParent(magnetParent->transform(), true);
        barMagnet1->transform()->localPosition = barMagnet1StartPos;
        barMagnet1->transform()->localRotation = barMagnet1StartRotation;
        barMagnet1->tag = "South";
    }
    transform()->localRotation = startRot_;
    transform()->localPosition = startPos_;
    gameObject()->tag = "North";
    TurnBoxColliderOnOff(false);
    kit::Show(rotataButtonN, false);
    // The turned flag goes with the pose, so the next turn starts from the piece as it lies.
    if (auto* a = GetComponent<AttractionRepulsion>()) {
        a->isRotated = false;
        SetInteractable(a->rotateButton.get(), true);
    }
    if (auto* a = barMagnet1 ? barMagnet1->GetComponent<AttractionRepulsion>() : nullptr)
        SetInteractable(a->rotateButton.get(), true);
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get()) kit::Show(ar->activity2Hand, false);
    // Drops any ShowInference still queued by a push, so the text hidden next stays hidden.
    CancelInvoke();
    kit::Show(inference, false);
    kit::Show(resetPopUp, false);
}

// ---- activity 2: its manager ----

void Activity2Manager::onClickActivity2() {
    AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get();
    if (ar) {
        Colour(ar->activity2Tab.get(), true);
        Colour(ar->activity1Tab.get(), false);
        kit::Show(ar->activity1, false);
        kit::Show(ar->activity2, true);
        kit::Show(ar->cutterHand, true);  // the cut takes it away
    }
    BecomeActiveTab();
    if (Guided() && ar) SetInteractable(ar->activity2Tab.get(), false);
    kit::ReportStep(kActivity2Tab);
    const int again = kit::StepIndex(kCutAgain);
    // The resume point goes back to the first cut if the guidance is at that step or has reached
    // the second cut, since hiding the tab puts the magnet together again.
    if (kit::AtStep(kClickCutter) || (again >= 0 && kit::GuidanceCounter() >= again))
        kit::SaveResumeStep(kClickCutter, false);
}

// Leaving the tab undoes the cut completely, so the next visit starts with a whole magnet and a
// cutter that can be clicked.
void Activity2Manager::Hidden() {
    if (cutter) cutter->ResetCutterProperties();
    if (cutPiece) cutPiece->ResetBarMagnetNorthController();
    if (AttractionRepulsionManager* ar = AttractionRepulsionManager::instance.get()) {
        kit::Show(ar->cutterHand, false);
        kit::Show(ar->resetExperimentPopUp, false);
    }
    Panel::Hidden();
}

// The cutter's reset leaves its collider on; here it goes off, so that in guided mode the cut
// cannot be repeated at this point, and the playground tab opens instead.
void Activity2Manager::GuidedAfterRestart() {
    if (MainTabsManager* bar = MainTabsManager::instance.get()) SetInteractable(bar->playGroundMainTab.get(), true);
    if (cutter) SetCollider(cutter->gameObject(), false);
}

}  // namespace funWithMagnets
