#include "experiments/physics/fun_with_magnets/PlayGround.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace funWithMagnets {

using engine::Input;
using engine::Vector3;

bool CompassYawIsRight(float yaw) { return yaw >= 85 && yaw < 95; }

namespace {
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
    if (!Input::GetMouseButton(0)) {
        _isRotating = false;
        kit::PartGrab::Let(this);
        return;
    }
    _mouseOffset = Input::mousePosition - _mouseReference;
    _rotation.y = TurnFor(_mouseOffset, _sensitivity);
    transform()->Rotate(_rotation);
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
        engine::DOLocalRotate(t, {0, restYaw + a, 0}, 0.55f);
        co_await engine::WaitForSeconds(0.55f);
    }
    engine::DOLocalRotate(t, {0, restYaw, 0}, 0.4f);
    co_await engine::WaitForSeconds(0.45f);
    RotateEvent();
    BoxColliderTurnOn();
}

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
    if (!isContextualHelpHidden) {
        isContextualHelpHidden = true;
        kit::ReportStep(kSetCompass);
    }
}

void FindingDirection::OnClickVerify() {
    if (!compass) return;
    const float yaw = Yaw(compass->transform());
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
    kit::Show(findPolesMagnetGameObject, false);
    kit::Show(gameObject(), true);
    kit::Show(findingDirectionGameObject, true);
    BecomeActiveTab();
    LockOwnTabIfGuided();
    kit::SaveResumeStep(kTopView, false);
}

void FindingDirectionSunriseManager::RotateCompassClockwise() {
    if (findingDirection && findingDirection->compass) findingDirection->compass->transform()->Rotate({0, 15, 0});
    kit::ReportStep(kTurnCompass);
}

void FindingDirectionSunriseManager::RotateCompassAntiClockwise() {
    engine::Debug::Log("Rotate AntiClockwise");
    if (findingDirection && findingDirection->compass) findingDirection->compass->transform()->Rotate({0, -15, 0});
}

void FindingDirectionSunriseManager::GuidedAfterRestart() {
    if (MainTabsManager* bar = MainTabsManager::instance.get()) SetInteractable(bar->advancedMainTab.get(), true);
}

}  // namespace funWithMagnets
