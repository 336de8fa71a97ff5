/*
 * Keeps the door's state in doorOpen and doorShutting, which decide when the handle may move and
 * when the door may swing. Choosing a place or sliding the handle sets the distance, the torque
 * and the pose for the next opening. A click or a push tests CanOpen and then runs BeginOpening;
 * the swing's end or the pushed door's rest leads to Opened. CloseDoor stops any push, swings the
 * door back and ends in DoorShut, after which it can open again.
 */
#include "experiments/physics/door/Handles.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/door/Push.h"
#include "experiments/physics/door/Tour.h"

namespace Door {

using kit::Show;

void DoorHandlePosition::Start() {
    Choose(1);
    SetCloseClickable(false);
}

void DoorHandlePosition::SetCloseClickable(bool on) {
    if (auto* b = closeDoorButton ? closeDoorButton->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}

// Places count from 1 and the list from 0; a place the list lacks reads as 0 cm, which gives no
// torque.
float DoorHandlePosition::Distance(int i) const {
    return i >= 1 && i <= static_cast<int>(handleDistances.size()) ? handleDistances[static_cast<std::size_t>(i - 1)] : 0;
}

engine::GameObject* DoorHandlePosition::At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 1 && i <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void DoorHandlePosition::Choose(int i) {
    if (i < 1 || i > 4) return;
    // The handle moves only on a shut door: the buttons are hidden while it stands open.
    if (doorOpen) return;
    chosen = i;
    // OpenDoor prefers slidTurn while this flag is set, so one left over from an earlier slide
    // would override the pose of the place chosen here.
    if (auto* open = ClickHandleOpenDoor::instance.get()) open->useSlidTurn = false;
    Show(handelSetM, false);
    for (auto& b : handelPosButtons) Show(b, true);
    Show(At(handelPosButtons, i), false);
    // The local position is copied as it stands, so the handle lands on the marker only if both
    // sit in the same parent frame.
    if (handleObject && At(handelPos, i)) handleObject->transform()->localPosition = At(handelPos, i)->transform()->localPosition;
    if (auto* open = ClickHandleOpenDoor::instance.get()) open->doorRotation = engine::Ref<engine::GameObject>(At(doorRotationPos, i));
    kit::SetText(doorHandleDistanceText.get(), torque::DistanceText(Distance(i)));
    // With a force of 2 N at place 2, 2 * 66.66 * 0.01 gives about 1.33 Nm.
    torquGenerated = torque::At(forceAppliedOnHandle, Distance(i));
    if (i == 1) isHandleFirstPos = true;
    if (i == 3) {
        isHandleFirstPos = false;
        kit::TourSaw(kModule, kSawThirdPlace);
    }
    // Start puts the handle at place 1 through this same method, so that place reports no step.
    if (i != 1) kit::ReportStep(kPositionStep);
}

void DoorHandlePosition::Slid(float centimetres) {
    if (doorOpen) return;
    // Zero means no place is chosen, and DistanceCm then answers with slidCm.
    chosen = 0;
    slidCm = torque::RoundTwo(centimetres);
    for (auto& b : handelPosButtons) Show(b, true);
    kit::SetText(doorHandleDistanceText.get(), torque::DistanceText(slidCm));
    torquGenerated = torque::At(forceAppliedOnHandle, slidCm);
    // The opening pose between the two places either side of the handle, by its distance.
    auto turnOf = [&](int k) {
        engine::GameObject* pose = At(doorRotationPos, k);
        float y = pose ? pose->transform()->localEulerAngles().y : 0;
        // Angles past 180 become negative so that the blend takes the short way: between 350 and 0
        // it runs from -10 to 0, not back through 180.
        return y > 180 ? y - 360 : y;
    };
    float turn = turnOf(1);
    for (int k = 1; k < static_cast<int>(handleDistances.size()); ++k) {
        const float far = Distance(k), near = Distance(k + 1);
        // Expects the distances in falling order; far > near also keeps the division from meeting
        // a zero span. At 50 cm the handle lies between 66.66 and 33.33, the fraction is 16.67 /
        // 33.33, and the turn comes out halfway between the poses of places 3 and 2.
        if (slidCm <= far && slidCm >= near && far > near) {
            turn = turnOf(k + 1) + (turnOf(k) - turnOf(k + 1)) * (slidCm - near) / (far - near);
            break;
        }
    }
    if (auto* open = ClickHandleOpenDoor::instance.get()) {
        open->useSlidTurn = true;
        open->slidTurn = {0, turn, 0};
    }
}

void DoorHandlePosition::Opened() { SetCloseClickable(true); }

void DoorHandlePosition::DoorShut() {
    doorShutting = false;
    if (!doorOpen) ShowDoorLabels(true);
}

void DoorHandlePosition::CloseDoor() {
    if (!doorOpen) return;  // a shut door has nothing to close
    doorOpen = false;
    SetCloseClickable(false);
    // Makes a pushed body kinematic again and clears its speeds before the swing, or physics would
    // go on moving the door against the tween.
    if (auto* push = DoorHandle::instance.get()) push->StopPush();
    // Must be set before the branch below: without a door or a shut pose DoorShut runs at once and
    // clears it, and setting it afterwards would keep CanOpen false.
    doorShutting = true;
    // The pose of place 4 doubles as the shut pose.
    if (engine::GameObject* shut = At(doorRotationPos, 4); doorObject && shut)
        engine::DOLocalRotate(doorObject->transform(), shut->transform()->localEulerAngles(), 1)
            .OnComplete(this, "DoorShut");
    else
        DoorShut();
    Show(doorCanvas, true);
    kit::SetText(forceAppliedText.get(), torque::ForceText(0));
    kit::SetText(torqueGeneratedText.get(), "Torque Generated: 0 Nm");
    if (auto* tour = InstructionDataScriptsDoor::On()) tour->isDoorOpenSecoundTime = !tour->isDoorOpenSecoundTime;
    kit::TourSaw(kModule, kSawClose);
    kit::ReportStep(kCloseStep);
    if (kit::AtStep(kReadSecondStep)) kit::ReportStep(kReadSecondStep);
}

void DoorHandlePosition::ShowDoorLabels(bool on) {
    if (auto* sign = SpriteClick::instance.get())
        for (auto& label : sign->closeViewLabels) Show(label, on);
}

// Does not test CanOpen itself, so callers must do so first, as OpenDoor and DoorHandle::Push do.
void DoorHandlePosition::BeginOpening() {
    doorOpen = true;
    Show(doorCanvas, false);
    // The labels on the door turn edge-on as it swings; the readouts say the same meanwhile.
    ShowDoorLabels(false);
    kit::SetText(forceAppliedText.get(), torque::ForceText(forceAppliedOnHandle));
    kit::SetText(torqueGeneratedText.get(), torque::TorqueText(torquGenerated));
    kit::TourSaw(kModule, kSawOpen);
    auto* open = ClickHandleOpenDoor::instance.get();
    // One opening reports at most one of the two steps, even if the report moves the guidance on.
    if (kit::AtStep(kSecondOpenStep)) {
        kit::ReportStep(kSecondOpenStep);
        if (open) open->Invoke("ReportReadSecond", 10);
    } else if (kit::AtStep(kFirstOpenStep)) {
        kit::ReportStep(kFirstOpenStep);
        if (open) open->Invoke("ReportReadFirst", 10);
    }
}

void ClickHandleOpenDoor::OpenDoor() {
    auto* frame = DoorHandlePosition::instance.get();
    // A second click while the door swings, stands open or swings shut opens nothing more.
    if (!frame || !frame->CanOpen()) return;
    engine::Log::Info("GG");
    frame->BeginOpening();
    // A slid handle needs no doorRotation, and the ternary reads that reference only when
    // useSlidTurn is false, where this test has proved it set. With nothing to swing, the end is
    // called directly so the close button still answers.
    if (frame->doorObject && (doorRotation || useSlidTurn))
        engine::DOLocalRotate(frame->doorObject->transform(),
                              useSlidTurn ? slidTurn : doorRotation->transform()->localEulerAngles(), 1)
            .OnComplete(this, "CloseDoorFunction");
    else
        CloseDoorFunction();
}

// The doorOpen test drops a swing's end that arrives after CloseDoor, which would otherwise enable
// the close button on a shut door.
void ClickHandleOpenDoor::CloseDoorFunction() {
    if (auto* frame = DoorHandlePosition::instance.get(); frame && frame->doorOpen) frame->Opened();
}

void ClickHandleOpenDoor::ReportReadFirst() { kit::ReportStep(kReadFirstStep); }
void ClickHandleOpenDoor::ReportReadSecond() { kit::ReportStep(kReadSecondStep); }

void UIManagerDoor::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) Show(backButton, false);
}

void UIManagerDoor::Start() { engine::Time::timeScale = 1; }

void UIManagerDoor::ResetScene() {
    // The time scale is global and not part of the scene, so it is restored before the reload.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void UIManagerDoor::QuitApplication() {
    engine::Log::Info("Quit application");
    engine::Application::Quit();
}

// WalkUp checks only that the sign is shown, so a caller that does not come from a press, such as
// the A key in DoorHandle::Update, has to ask here about the box.
bool SpriteClick::Answers() const {
    auto* box = gameObject()->GetComponent<engine::Collider>();
    return gameObject()->activeInHierarchy() && box && box->enabled();
}

void SpriteClick::WalkUp() {
    if (!gameObject()->activeInHierarchy()) return;
    // The speed is a rate of approach: at 10, a frame of 0.02 s covers a fifth of the distance
    // left.
    if (auto* push = DoorHandle::instance.get()) push->MoveForwardCamera(10);
    // Hiding the sign also makes the walk a single event, since a further call stops at the first
    // test.
    gameObject()->SetActive(false);
    Show(container, true);
    for (auto& label : closeViewLabels) Show(label, true);
    // Swipe finds the handle by a raycast, which needs this collider enabled.
    if (handleCollider)
        if (auto* c = handleCollider->GetComponent<engine::Collider>()) c->set_enabled(true);
    kit::TourSaw(kModule, kSawApproach);
    kit::ReportStep(kApproachStep);
}

void MouseHoverHandelPosSet::OnPointerEnter(engine::PointerEventData&) { Show(handelSetPositionM, true); }
void MouseHoverHandelPosSet::OnPointerExit(engine::PointerEventData&) { Show(handelSetPositionM, false); }

}  // namespace Door
