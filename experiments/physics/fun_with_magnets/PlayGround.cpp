/*
 * Runs the two playground activities: finding north with a swinging magnet and a compass, and
 * finding the poles of an unmarked magnet. Both are chains of short coroutines in which a collider
 * is switched off while something moves and the end of the motion switches on what may be clicked
 * next, so the colliders carry the order of the activity. In the poles activity the chain passes
 * between three objects: the floating magnet unlocks the unmarked one, that one attaches itself to
 * the holder and starts it turning, and the holder arms the second click. The managers' Hidden
 * hooks undo it all and may run before a part has started.
 */
#include "experiments/physics/fun_with_magnets/PlayGround.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace funWithMagnets {

using engine::Input;
using engine::Vector3;

// Five degrees either side of 90, lower end included and upper end not: 85 and 94.9 pass, 95 does
// not. Expects a yaw already brought into 0 to 360, as Yaw below returns it.
bool CompassYawIsRight(float yaw) { return yaw >= 85 && yaw < 95; }

namespace {
// fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -270 becomes
// 90, and 450 also becomes 90.
float Yaw(engine::Transform* t) {
    float y = std::fmod(t->eulerAngles().y, 360.f);
    return y < 0 ? y + 360 : y;
}
}  // namespace

// ---- RotateCompass ----

void RotateCompass::Start() { SetCollider(gameObject(), false); }

void RotateCompass::OnMouseDown() {
    _isRotating = true;
    _mouseReference = Input::mousePosition;
    kit::PartGrab::Take(this);
}

void RotateCompass::Update() {
    if (!_isRotating) return;
    // The button is polled instead of waiting for an event on the compass, so the turn also ends
    // when the mouse is released away from it.
    if (!Input::GetMouseButton(0)) {
        _isRotating = false;
        kit::PartGrab::Let(this);
        return;
    }
    _mouseOffset = Input::mousePosition - _mouseReference;
    _rotation.y = TurnFor(_mouseOffset, _sensitivity);
    transform()->Rotate(_rotation);
    // Moved up every frame, so the offset is only the movement since the last one. Measured from
    // the first press, it would be added again each frame and the compass would keep turning under
    // a still mouse.
    _mouseReference = Input::mousePosition;
}

// ---- FindingDirection ----

void FindingDirection::Start() {
    startPosMagnet = transform()->localPosition;
    startRotMagnet = transform()->localRotation;
    if (compass) startRotCompass = compass->transform()->localRotation;
}

void FindingDirection::OnMouseDown() {
    RotateBarMagnet();
    AdvanceCards();
}

// clickCount tells the first swing from the second. It is raised by RotateEvent when the first
// swing ends, not here, so it still has the old value when the step is reported below.
void FindingDirection::RotateBarMagnet() {
    if (clickCount <= 1) {
        kit::Show(hand, false);
        anim = true;
        SetCollider(gameObject(), false);
        StopAllCoroutines();
        StartCoroutine(Swing());
    }
    if (clickCount == 0) kit::ReportStep(kSwingMagnet);
    else if (clickCount == 1) kit::ReportStep(kSwingMagnetAgain);
}

// The hanging magnet swings to and fro, each swing smaller, and comes to rest north-south.
engine::Routine FindingDirection::Swing() {
    engine::Transform* t = transform();
    const float amplitudes[] = {70, -50, 35, -22, 12, -5};
    for (float a : amplitudes) {
        // Each amplitude is measured from restYaw, not from the last position. With restYaw 0 the
        // magnet goes to 70, -50, 35, -22, 12, -5 and then 0.
        engine::DOLocalRotate(t, {0, restYaw + a, 0}, 0.55f);
        co_await engine::WaitForSeconds(0.55f);
    }
    engine::DOLocalRotate(t, {0, restYaw, 0}, 0.4f);
    // A little longer than the 0.4 s tween, so that the tween is over before RotateEvent sets the
    // rotation itself.
    co_await engine::WaitForSeconds(0.45f);
    // Must come before BoxColliderTurnOn, which tests the clickCount this call raises; the other
    // way round the magnet could not be clicked for its second swing.
    RotateEvent();
    BoxColliderTurnOn();
}

// After the first swing the magnet is put back to be tried again. After the second the question
// appears and the compass, whose collider has been off since its Start, can be turned.
void FindingDirection::RotateEvent() {
    anim = false;
    if (clickCount == 0) {
        kit::Show(hand, true);
        transform()->localRotation = startRotMagnet;  // at rest again for the second try
        clickCount = 1;
        return;
    }
    kit::Show(questionGameObject, true);
    SetCollider(compass.get(), true);
    kit::Show(rotateBG, true);
}

void FindingDirection::BoxColliderTurnOn() {
    if (clickCount == 1) SetCollider(gameObject(), true);
}

void FindingDirection::OnClickSetButton() {
    kit::Show(rotateBG, false);
    OnClickVerify();
    if (Guided())
        if (UIManager* ui = UIManager::instance.get()) SetInteractable(ui->resetButton.get(), true);
    // Not cleared by the reset, so this step is reported once however often the activity is
    // repeated.
    if (!isContextualHelpHidden) {
        isContextualHelpHidden = true;
        kit::ReportStep(kSetCompass);
    }
}

void FindingDirection::OnClickVerify() {
    if (!compass) return;
    const float yaw = Yaw(compass->transform());
    // The answer is final: the compass cannot be dragged once it has been checked, until the
    // activity is reset and the magnet swung again.
    SetCollider(compass.get(), false);
    if (CompassYawIsRight(yaw)) {
        kit::Show(correctAnswer, true);
        kit::Show(wrongAnswer, false);
        engine::Debug::Log("Correct answer " + std::to_string(yaw));
    } else {
        kit::Show(wrongAnswer, true);
        kit::Show(correctAnswer, false);
        engine::Debug::Log("Wrong Answer");
        kit::Show(compassSpriteObject, true);
        compass->transform()->SetRotation(engine::Quaternion::Euler(0, 95, 0));
    }
}

// Works from the cause outwards: the coroutine is stopped so that it starts no further tween, then
// the running tween is killed so that it cannot write over the pose, and only then are the start
// poses put back.
void FindingDirection::ResetMagnetAndComapassProperties() {
    StopAllCoroutines();
    clickCount = 0;
    anim = false;
    for (auto* go : {hand.get(), questionGameObject.get(), correctAnswer.get(), wrongAnswer.get(),
                     compassSpriteObject.get(), rotateBG.get()})
        kit::Show(go, false);
    engine::DOKill(transform());
    if (compass) {
        compass->transform()->localRotation = startRotCompass;
        SetCollider(compass.get(), false);
    }
    transform()->localPosition = startPosMagnet;
    transform()->localRotation = startRotMagnet;
    SetCollider(gameObject(), true);
}

// ---- FindingDirectionSunriseManager ----

void FindingDirectionSunriseManager::Shown() {
    Panel::Shown();
    if (findingDirection) kit::Show(findingDirection->hand, true);
}

void FindingDirectionSunriseManager::Hidden() {
    if (findingDirection) findingDirection->ResetMagnetAndComapassProperties();
    Panel::Hidden();
}

void FindingDirectionSunriseManager::OnClickFindingDirectionTab() {
    Colour(tabButton.get(), true);
    Colour(findPolesMagnetTab.get(), false);
    // The other activity is hidden before this one is shown, so the two never share the bench.
    kit::Show(findPolesMagnetGameObject, false);
    kit::Show(gameObject(), true);
    kit::Show(findingDirectionGameObject, true);
    BecomeActiveTab();
    LockOwnTabIfGuided();
    // The hint follows the tab the student is on, whichever tab comes first.
    kit::JumpToStep(kTopView);
    kit::SaveResumeStep(kTopView, false);
}

void FindingDirectionSunriseManager::RotateCompassClockwise() {
    // Fixed steps of 15 degrees: from a yaw of 60, two presses give 90, which CompassYawIsRight
    // accepts.
    if (findingDirection && findingDirection->compass) findingDirection->compass->transform()->Rotate({0, 15, 0});
    kit::ReportStep(kTurnCompass);
}

void FindingDirectionSunriseManager::RotateCompassAntiClockwise() {
    engine::Debug::Log("Rotate AntiClockwise");
    if (findingDirection && findingDirection->compass) findingDirection->compass->transform()->Rotate({0, -15, 0});
}

void FindingDirectionSunriseManager::GuidedAfterRestart() {
    // The last playground activity, so the tour goes on to the Advanced main tab.
    if (MainTabsManager* bar = MainTabsManager::instance.get()) SetInteractable(bar->advancedMainTab.get(), true);
}

}  // namespace funWithMagnets

// ---- Finding the poles ----

namespace funWithMagnets {

namespace {
// A free magnet turning to rest: it overshoots north-south less each time.
const float kSettle[] = {45, -30, 18, -9, 4};
// Seconds for each swing. Five swings and the return to rest take 6 x 0.45 = 2.7 s.
constexpr float kSettleStep = 0.45f;
}  // namespace

void FloatController::Start() {
    // Tells ResetFloatProperties that the start pose below is real; before this the fields hold
    // nothing worth restoring.
    started_ = true;
    startPos = transform()->localPosition;
    startRot = transform()->localRotation;
}

void FloatController::OnMouseDown() {
    PlayFloatAnimation();
    AdvanceCards();
    kit::ReportStep(kFloatingMagnet);
}

void FloatController::PlayFloatAnimation() {
    TurnOnAnimator();
    // Off until the reset, so the magnet floats once per run and a click cannot start it over
    // while the student works with the other magnet.
    SetCollider(gameObject(), false);
    kit::Show(hand, false);
    StopAllCoroutines();
    StartCoroutine(Float());
}

// The floating magnet stays in its dish once at rest (it is the north it shows that the student
// compares the unmarked magnet against): carried by the turning holder it would sweep round its pin.
engine::Routine FloatController::Float() {
    engine::Transform* t = transform();
    for (float a : kSettle) {
        engine::DOLocalRotate(t, {0, restYaw + a, 0}, kSettleStep);
        co_await engine::WaitForSeconds(kSettleStep);
    }
    engine::DOLocalRotate(t, {0, restYaw, 0}, kSettleStep);
    co_await engine::WaitForSeconds(kSettleStep);
    TurnOffAnimator();
    MakeBarMagnetInteractable();
}

// Opens the next stage: the unmarked magnet has had its collider off since its own Start, and the
// hand now points the student to it.
void FloatController::MakeBarMagnetInteractable() {
    SetCollider(polesMagnet.get(), true);
    if (polesMagnet)
        if (auto* m = polesMagnet->GetComponent<PolesMagnetController>()) kit::Show(m->handImage, true);
}

// Motion and collider are put right in any case; only the pose depends on Start having run.
void FloatController::ResetFloatProperties() {
    StopAllCoroutines();
    CancelInvoke();
    engine::DOKill(transform());
    TurnOffAnimator();
    SetCollider(gameObject(), true);
    if (!started_) return;  // never shown: still where the scene put it
    transform()->localPosition = startPos;
    transform()->localRotation = startRot;
}

void PolesMagnetController::Start() {
    startPos = transform()->localPosition;
    startRot = transform()->localRotation;
    // Kept for the reset, since ChangeParent moves the magnet under the holder. It also serves as
    // the sign that Start has run.
    homeParent = transform()->parent();
    SetCollider(gameObject(), false);  // until the floating magnet has shown north
}

void PolesMagnetController::OnMouseDown() {
    OnClickMagnet();
    AdvanceCards();
}

// The same click does two things. While isMagnetRotated is false it lifts the magnet to the
// holder; once the holder has come to rest and set the flag, it sets the magnet down and leads to
// the question.
void PolesMagnetController::OnClickMagnet() {
    StopAllCoroutines();
    TurnOnAnimator();
    kit::Show(handImage, false);
    if (!isMagnetRotated) {
        TurnOnOffBoxCollider(false);
        StartCoroutine(Lift());
        kit::ReportStep(kLiftPolesMagnet);
    } else {
        TurnOnOffBoxCollider(false);
        rotatePlace = true;
        StartCoroutine(Place());
        kit::ReportStep(kPlacePolesMagnet);
    }
}

// Up off the table and over the holder's pin, hung there free to turn.
engine::Routine PolesMagnetController::Lift() {
    engine::Transform* t = transform();
    const engine::Vector3 up = t->position() + engine::Vector3{0, 0.12f, 0};
    engine::DOMove(t, up, 0.6f);
    co_await engine::WaitForSeconds(0.6f);
    if (holderSpot) {
        engine::DOMove(t, holderSpot->transform()->position(), 0.8f);
        co_await engine::WaitForSeconds(0.8f);
    }
    // Before Change, because the holder reads the direction once, when its turn begins.
    rotateParentAntiClockwise();
    Change();
}

// Set down on the pin: the magnet drops the last bit onto the holder's cap.
engine::Routine PolesMagnetController::Place() {
    // A local position, so it depends on ChangeParent having made the magnet a child of the
    // holder: the drop ends 0.0225 above the holder's own origin.
    engine::DOLocalMove(transform(), {0, 0.0225f, 0}, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    TurnOffAnimator();
    // Asked only now that the magnet has settled, not at the click.
    if (parent) parent->TurnOnQuestion();
}

void PolesMagnetController::Change() { Invoke("ChangeParent", 0.5f); }

void PolesMagnetController::ChangeParent() {
    if (!parent) return;
    // From here the holder's turn carries the magnet with it, so the parent is changed before the
    // turning starts.
    transform()->SetParent(parent->transform(), true);
    parent->StartTurning();
}

void PolesMagnetController::rotateParentAntiClockwise() {
    if (parent) parent->rotateParentAnti = true;
}

void PolesMagnetController::ResetPolesMagnetProperties() {
    StopAllCoroutines();
    // Drops a ChangeParent still waiting out its half second, which would otherwise hang the
    // magnet back on the holder after the reset.
    CancelInvoke();
    engine::DOKill(transform());
    TurnOnOffBoxCollider(false);
    TurnOffAnimator();
    rotatePlace = false;
    isMagnetRotated = false;
    kit::Show(handImage, false);
    if (!homeParent) return;  // never started: still where the scene put it
    // The start pose is relative to the home parent, so the magnet has to be back under it before
    // the pose is written.
    if (transform()->parent() != homeParent.get()) transform()->SetParent(homeParent.get(), false);
    transform()->localPosition = startPos;
    transform()->localRotation = startRot;
}

void ParentPolesController::Start() {
    started_ = true;
    startPos = transform()->localPosition;
    startRot = transform()->localRotation;
}

void ParentPolesController::StartTurning() {
    anim = true;
    StopAllCoroutines();
    StartCoroutine(Turn());
}

// The holder's top turns with the magnet on it, this way or that, and comes to rest north-south.
engine::Routine ParentPolesController::Turn() {
    engine::Transform* t = transform();
    // Mirrors the settling swings: with restYaw 0 the anticlockwise turn goes to -45, 30, -18, 9,
    // -4 and then 0.
    const float sense = rotateParentAnti ? -1.f : 1.f;
    for (float a : kSettle) {
        engine::DOLocalRotate(t, {0, restYaw + sense * a, 0}, kSettleStep);
        co_await engine::WaitForSeconds(kSettleStep);
    }
    engine::DOLocalRotate(t, {0, restYaw, 0}, kSettleStep);
    co_await engine::WaitForSeconds(kSettleStep);
    anim = false;
    OnBarMagnetInteractablity();
}

// Arms the second click on the magnet. isMagnetRotated is what makes
// PolesMagnetController::OnClickMagnet place the magnet instead of lifting it again.
void ParentPolesController::OnBarMagnetInteractablity() {
    if (!polesMagnet) return;
    polesMagnet->TurnOnOffBoxCollider(true);
    polesMagnet->isMagnetRotated = true;
    kit::Show(polesMagnet->handImage, true);
}

void ParentPolesController::TurnOnQuestion() { kit::Show(question, true); }

void ParentPolesController::ResetParentPolesProperties() {
    StopAllCoroutines();
    engine::DOKill(transform());
    anim = false;
    rotateParentAnti = false;
    kit::Show(question, false);
    if (!started_) return;
    transform()->localPosition = startPos;
    transform()->localRotation = startRot;
}

// ---- FindPolesMagnetManager ----

namespace {
// Null for a missing button or one without an image, which Paint below then skips.
engine::Image* ImageOf(engine::Button* b) { return b ? b->GetComponent<engine::Image>() : nullptr; }
void Paint(engine::Button* b, engine::Color c) {
    if (engine::Image* image = ImageOf(b)) image->color = c;
}
}  // namespace

void FindPolesMagnetManager::Awake() {
    // The override would otherwise hide the base's Awake, which still has to run.
    Thin::Awake();
    // The answers' own colour is what a reset puts back (the scene's white captions sit on it).
    if (engine::Image* a = ImageOf(poleA.get())) answerColour = a->color;
}

void FindPolesMagnetManager::Shown() {
    Panel::Shown();
    if (floatingMagnet) kit::Show(floatingMagnet->hand, true);
}

void FindPolesMagnetManager::Hidden() {
    // The magnet hangs on the holder once lifted: the holder is put back after the magnet leaves it.
    if (polesMagnet) polesMagnet->ResetPolesMagnetProperties();
    if (floatingMagnet) floatingMagnet->ResetFloatProperties();
    if (holder) holder->ResetParentPolesProperties();
    // An answer locks the other button and paints the chosen one, so both are unlocked and
    // repainted whichever was pressed.
    for (engine::Button* b : {poleA.get(), poleB.get()}) {
        SetInteractable(b, true);
        Paint(b, answerColour);
    }
    kit::Show(correctAnswerText, false);
    kit::Show(wrongAnswerText, false);
    // ResetFloatProperties leaves the hand alone, so it is hidden here; Shown brings it back when
    // the panel opens.
    if (floatingMagnet) kit::Show(floatingMagnet->hand, false);
    Panel::Hidden();
}

void FindPolesMagnetManager::OnClickFindPolesOfMagnet() {
    Colour(tabButton.get(), true);
    Colour(findingDirectionTab.get(), false);
    kit::Show(findingDirectionGameObject, false);
    kit::Show(gameObject(), true);
    kit::Show(findPolesMagnetGameObject, true);
    BecomeActiveTab();
    LockOwnTabIfGuided();
    kit::JumpToStep(kFloatingMagnet);
    kit::SaveResumeStep(kFloatingMagnet, false);
}

void FindPolesMagnetManager::OnClickPoleA() {
    Paint(poleA.get(), {0.1f, 0.45f, 0.16f, 1});  // a green its white caption reads on
    // Locking the other answer keeps a student from collecting both verdicts.
    SetInteractable(poleB.get(), false);
    kit::Show(correctAnswerText, true);
    if (Guided())
        if (UIManager* ui = UIManager::instance.get()) SetInteractable(ui->resetButton.get(), true);
    kit::ReportStep(kAnswerPole);
}

void FindPolesMagnetManager::OnClickPoleB() {
    Paint(poleB.get(), {0.75f, 0.18f, 0.12f, 1});
    SetInteractable(poleA.get(), false);
    kit::Show(wrongAnswerText, true);
    if (Guided()) {
        if (UIManager* ui = UIManager::instance.get()) SetInteractable(ui->resetButton.get(), true);
        AdvanceCards();
    }
    // The same step as for the right answer, so a wrong one does not hold up the guidance.
    kit::ReportStep(kAnswerPole);
}

// The tour's next card asks for the direction of sunrise: the floating magnet's note and click would
// send the student back round this activity and move the cards on past that tab.
void FindPolesMagnetManager::GuidedAfterRestart() {
    // The restart has just shown the hand again through Shown and switched the collider on through
    // Hidden; both are undone here.
    if (floatingMagnet) {
        kit::Show(floatingMagnet->hand, false);
        SetCollider(floatingMagnet->gameObject(), false);
    }
    SetInteractable(ChildOf(playGroundSubTabs.get(), 0), false);
    SetInteractable(ChildOf(playGroundSubTabs.get(), 1), true);
}

}  // namespace funWithMagnets
