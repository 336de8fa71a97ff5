/*
 * Runs the centrifuge experiment, from loading the milk and mud tubes to viewing them separated. A
 * click sends a tube into its slot, and once both are set the controller offers a speed and the
 * start button takes effect. Each physics step then turns the rotor, advances the timer and, after
 * the chosen number of steps, shows the separated contents and sends the tubes back to their
 * stand. From then on a click on a tube brings it up to the camera. The controller's
 * isCentrifugeDone and each tube's own flags decide what a click means, and ResetCentrifugation
 * clears them all for another run.
 */
#include "experiments/chemistry/seperation/Centrifuge.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/seperation/Apparatus.h"
#include "experiments/chemistry/seperation/Bench.h"
#include "experiments/chemistry/seperation/Chromatography.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace Seperation {

namespace {
UIManangerSeperation* Ui() { return UIManangerSeperation::instance.get(); }
InstructionDataScriptSeparation* Tour() { return InstructionDataScriptSeparation::instance.get(); }
void Paint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
        if (auto m = r->material()) m->set_color(c);
}
// Adds a turn about the object's own y axis to its present rotation, so successive calls
// accumulate.
void Spin(engine::GameObject* go, float degrees) {
    if (!go) return;
    engine::Transform* t = go->transform();
    t->localRotation = t->localRotation * engine::Quaternion::Euler(0, degrees, 0);
}
void Unspin(engine::GameObject* go) {
    if (go) go->transform()->localRotation = engine::Quaternion::identity();
}
// The close-up of a tube switches the orbit camera off, and a reset uses this to switch it on
// again.
void SetOrbit(bool on) {
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(on);
}
}  // namespace

// ---- the centrifuge ----

void CentrifugationController::FixedUpdate() { Step(engine::Time::fixedDeltaTime); }

void CentrifugationController::ShowTimer() {
    // The timer shows the run's seconds: its physics steps times their length.
    const std::string clock = ClockText(count * engine::Time::fixedDeltaTime);
    minutes = clock.substr(0, clock.find(' '));
    seconds = clock.substr(clock.rfind(' ') + 1);
    kit::SetText(kit::FindTextComponent(centrifugeTimerValue.get()), clock);
}

// The before and after contents are swapped as one, so a tube never shows both states.
void CentrifugationController::ShowSeparated(bool separated) {
    kit::Show(milkTestTubeAfterC, separated);
    kit::Show(mudTestTubeAfterC, separated);
    kit::Show(milkTestTubeBeforeC, !separated);
    kit::Show(mudTestTubeBeforeC, !separated);
}

// Normally called once per physics step, and directly when the tour skips the run. The run length
// is a number of steps, not seconds. With a centrifugeTime of 500 the rotor stops at step 501 and
// the tubes leave at step 526.
void CentrifugationController::Step(float dt) {
    if (isCentriguationsStarted) {
        count += 1;
        SetLocked(centrifugeSpeedSlider.get(), true);
        // The speed is in degrees per second, so it is scaled by the length of the step.
        Spin(centrifugeRotatingObject.get(), centrifugSpeed * dt);
        Spin(handleObject.get(), centrifugSpeed * dt);
        ShowTimer();
    }
    // The count stays above the limit after the run, so this block repeats on each step until a
    // reset. Its actions can be repeated without harm to the display, and the centrifugationCHelp
    // flag keeps the guidance step from being reported more than once.
    if (count > centrifugeTime) {
        centrifugSpeed = 0;
        Paint(centrifugeButton.get(), offButtonMat);
        ShowSeparated(true);
        Unspin(centrifugeRotatingObject.get());
        if (auto* t = Tour(); t && InTour()) kit::Show(t->observeTimerI, false);
        auto* ui = Ui();
        if (ui && !ui->centrifugationCHelp) {
            ui->centrifugationCHelp = true;
            kit::ReportStep(kRunOver);
        }
    }
    if (count > centrifugeTime + 25 && isCentriguationsStarted) {
        // Clearing the flag stops the counter and also makes this block run once, so the tubes are
        // sent back a single time.
        isCentriguationsStarted = false;
        if (auto* m = MilkTestTube::instance.get()) m->SendBack();
        if (auto* m = MudWaterTestTube::instance.get()) m->SendBack();
        if (InTour()) {
            // The tour views the milk tube first, so the mud tube stays closed until the milk tube
            // is clicked.
            if (auto* m = MudWaterTestTube::instance.get()) SetClickable(m->gameObject(), false);
            Invoke("TestTubeClose", 1);
        }
    }
    auto* milk = MilkTestTube::instance.get();
    auto* mud = MudWaterTestTube::instance.get();
    // Holds for one step only. LowCentrifugation goes through Choose, which clears the milk tube's
    // set flag; otherwise the low speed would be forced back on every step over the student's
    // choice.
    if (milk && mud && milk->set && mud->set) {
        LowCentrifugation();
        kit::Show(centrifugSpeedButton, true);
        if (auto* t = Tour(); t && InTour()) kit::Show(t->centrifugeSpeedClickI, true);
    }
}

void CentrifugationController::TestTubeClose() {
    if (auto* t = Tour(); t && InTour()) kit::Show(t->milkTUbeAfterCentrifugeClickI, true);
}

void CentrifugationController::Choose(float speed, float steps) {
    centrifugSpeed = speed;
    centrifugeTime = steps;
    userSelectedSpeed = true;
    // Takes down the signal that both tubes have just been loaded, which Step waits for. The mud
    // tube's flag can stay, as the test needs both.
    if (auto* m = MilkTestTube::instance.get()) m->set = false;
}

void CentrifugationController::LowCentrifugation() { Choose(centrifugLowSpeed, lowSpeedTime); }
void CentrifugationController::MediumCentrifugation() {
    Choose(centrifugeMediumSpeed, mediumSpeedTime);
    if (auto* t = Tour()) TourSwap(t->centrifugeSpeedClickI.get(), t->centrifugeButtonClickI.get());
}
void CentrifugationController::HighCentrifugation() { Choose(centrifugeHighSpeed, highSpeedTime); }

// The argument is ignored and the slider is read instead: 0 is low, 1 medium and 2 high. Any other
// value leaves the speed as it was, and nothing changes during a run.
void CentrifugationController::CentrifugeSpeed(int) {
    if (!centrifugeSpeedSlider || isCentriguationsStarted) return;
    switch (static_cast<int>(centrifugeSpeedSlider->value())) {
        case 0: LowCentrifugation(); break;
        case 1: MediumCentrifugation(); break;
        case 2: HighCentrifugation(); break;
        default: return;
    }
    kit::ReportStepAtGate(kChooseSpeed);
}

void CentrifugationController::OnMouseDown() {
    // Needs a chosen speed, which Step supplies once both tubes are in. A run under way or already
    // finished cannot be started again before a reset.
    if (!userSelectedSpeed || isCentriguationsStarted || isCentrifugeDone) return;
    isCentriguationsStarted = true;
    Paint(centrifugeButton.get(), onButtonMat);
    if (auto* t = Tour(); t && InTour()) {
        kit::Show(t->centrifugeButtonClickI, false);
        kit::Show(t->centrifugeSpeedClickI, false);
        kit::Show(t->observeTimerI, true);
    }
    kit::ReportStepAtGate(kStartCentrifuge);
}

void CentrifugationController::ObserveMilkTubeCHelp() { kit::ReportStepAtGate(kWatchMilk); }

void CentrifugationController::ResetCentrifugation() {
    // Drops the delayed milk hints first, so they cannot appear in the next run.
    CancelInvoke();
    isCentriguationsStarted = isCentrifugeDone = userSelectedSpeed = false;
    SetOrbit(true);
    for (CentrifugeTube* tube : {static_cast<CentrifugeTube*>(MilkTestTube::instance.get()),
                                 static_cast<CentrifugeTube*>(MudWaterTestTube::instance.get())})
        if (tube) tube->ResetTube();
    kit::Show(centrifugSpeedButton, false);
    SetLocked(centrifugeSpeedSlider.get(), false);
    Paint(centrifugeButton.get(), offButtonMat);
    centrifugSpeed = 0;
    // Must return to zero, or Step would still see a finished run and show the separated contents
    // again on the next physics step.
    count = 0;
    kit::SetText(kit::FindTextComponent(centrifugeTimerValue.get()), "00 : 00");
    Unspin(centrifugeRotatingObject.get());
    // Set without notifying, since the slider's handler would mark a speed as chosen while the
    // slots are still empty.
    if (centrifugeSpeedSlider) centrifugeSpeedSlider->SetValueWithoutNotify(0);
    ShowSeparated(false);
    if (auto* ui = Ui()) ui->centrifugationCHelp = false;
}

// ---- the tubes ----

void CentrifugeTube::Awake() {
    // Remembered before loading changes the parent. The rest position is local to the stand, so
    // the two are only meaningful together.
    stand_ = transform()->parent();
    restPosition_ = transform()->localPosition;
}

CentrifugeTube* CentrifugeTube::Other() const {
    if (IsMilk()) return MudWaterTestTube::instance.get();
    return MilkTestTube::instance.get();
}

// Before loading, hovering shows the label. Once loaded, the milk tube hides its label and the mud
// tube leaves things as they are.
void CentrifugeTube::OnMouseEnter() {
    auto* ui = Ui();
    if (MoveToCDBool) {
        if (IsMilk()) {
            if (ui) kit::Show(ui->hideLabelsMouseOver, false);
            kit::Show(solutionInfo, false);
        }
        return;
    }
    if (ui) kit::Show(ui->hideLabelsMouseOver, true);
    kit::Show(solutionInfo, true);
}

void CentrifugeTube::OnMouseExit() {
    if (auto* ui = Ui()) kit::Show(ui->hideLabelsMouseOver, false);
    kit::Show(solutionInfo, false);
}

// Means one of two things: load the tube before the run is done, or bring it to the camera
// afterwards. MoveToCDBool and MoveToClose are set at the first click of each kind, so repeated
// clicks do not start a second movement.
void CentrifugeTube::OnMouseDown() {
    auto* c = CentrifugationController::instance.get();
    if (!c) return;
    if (!c->isCentrifugeDone) {
        if (MoveToCDBool) return;
        MoveToCDBool = true;
        kit::Show(solutionInfo, false);
        StartCoroutine(Load());
        if (auto* t = Tour(); t && InTour()) {
            if (IsMilk()) {
                kit::Show(t->milkTEstTubeClickI, false);
                kit::Show(t->mudTestTubeClickI, true);
                if (auto* mud = MudWaterTestTube::instance.get()) SetClickable(mud->gameObject(), true);
            } else {
                kit::Show(t->mudTestTubeClickI, false);
            }
        }
        kit::ReportStepAtGate(kLoadTube);
        CentrifugeTube* other = Other();
        // The flag tells that the other tube was clicked, not that it has arrived. Loaded reports
        // the same step at its gate when both tubes are actually in.
        if (other && other->MoveToCDBool && kit::AtStep(kBothTubesLoaded)) kit::ReportStep(kBothTubesLoaded);
        return;
    }
    if (MoveToClose) return;
    MoveToClose = true;
    StartCoroutine(Close());
    if (auto* sw = CameraSwitchSeperation::instance.get()) sw->FrontView();
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(50);
        // Orbiting is switched off so the camera stays put while the tube is held in front of it.
        // ResetCentrifugation turns it back on.
        cam->set_enabled(false);
    }
    auto* t = Tour();
    if (IsMilk()) {
        if (t && InTour()) {
            if (auto* mud = MudWaterTestTube::instance.get()) SetClickable(mud->gameObject(), true);
            kit::Show(t->milkTUbeAfterCentrifugeClickI, false);
        }
        kit::ReportStep(kViewMilk);
        // Scheduled on the controller and not on the tube, so the controller's CancelInvoke at
        // reset takes it down.
        c->Invoke("ObserveMilkTubeCHelp", Ui() ? static_cast<float>(Ui()->observeCHelpDelay) : 8.f);
    } else {
        if (t && InTour()) {
            if (auto* milk = MilkTestTube::instance.get()) SetClickable(milk->gameObject(), false);
            kit::Show(t->mudTubeAfeterCentrifugeClickI, false);
            kit::Show(t->resetExperiment, true);
            // The mud tube is the tour's last look at this experiment, so the reset button opens
            // here and leads on to fractional distillation.
            if (auto* ui = Ui()) SetLocked(ui->resetButton.get(), false);
        }
        kit::ReportStep(kViewMud);
    }
}

// Into the slot (1.2 s): the tube then rides with the rotor.
engine::Routine CentrifugeTube::Load() {
    if (slot) {
        engine::DOMove(transform(), slot->transform()->position(), 1.2f);
        // Waits slightly longer than the 1.2 s move, so the tween is over before the parent
        // changes. The tube keeps its world pose when attached and is then set exactly on the
        // slot's origin. With no slot assigned it counts as loaded at once.
        co_await engine::WaitForSeconds(1.25f);
        transform()->SetParent(slot->transform(), true);
        transform()->localPosition = {0, 0, 0};
    }
    Loaded();
}

// The tube that arrives second finds the other already set and reports the step. The two flags
// together are also what Step waits for before it offers a speed.
void CentrifugeTube::Loaded() {
    set = true;
    CentrifugeTube* other = Other();
    if (other && other->set) kit::ReportStepAtGate(kBothTubesLoaded);
}

void CentrifugeTube::SendBack() {
    MoveToTTBool = true;
    StartCoroutine(Return());
}

engine::Routine CentrifugeTube::Return() {
    // The stand has to be the parent again before the move, because restPosition_ is measured in
    // its space. The rotation picked up on the rotor is cleared as well.
    if (stand_) transform()->SetParent(stand_.get(), true);
    transform()->localRotation = engine::Quaternion::identity();
    engine::DOLocalMove(transform(), restPosition_, 1.2f);
    co_await engine::WaitForSeconds(1.25f);
    BackOnStand();
}

void CentrifugeTube::BackOnStand() {
    // The first tube back sets this for both, and from then on clicks ask for a close-up instead
    // of loading.
    if (auto* c = CentrifugationController::instance.get()) c->isCentrifugeDone = true;
    kit::Show(afterLabel, true);
}

// Up close in front of the camera (1 s).
engine::Routine CentrifugeTube::Close() {
    if (closeViewPos) {
        engine::DOMove(transform(), closeViewPos->transform()->position(), 1);
        co_await engine::WaitForSeconds(1.05f);
    }
    CloseUpEnded();
}

void CentrifugeTube::ResetTube() {
    // Comes first, so a movement still waiting cannot resume after the reset and, for instance,
    // put the tube back into its slot.
    StopAllCoroutines();
    if (stand_) transform()->SetParent(stand_.get(), false);
    transform()->localPosition = restPosition_;
    transform()->localRotation = engine::Quaternion::identity();
    set = false;
    MoveToCDBool = MoveToTTBool = MoveToClose = false;
    kit::Show(afterLabel, false);
    SetFill(liquid.get(), 0.6f);
    // Undoes any click lock left by the tour, so both tubes can be loaded again.
    SetClickable(gameObject(), true);
}

// The mud hint waits until the milk tube has reached the camera, although the mud tube has
// accepted clicks since the milk tube was pressed.
void MilkTestTube::CloseUpEnded() {
    if (auto* t = Tour(); t && InTour()) kit::Show(t->mudTubeAfeterCentrifugeClickI, true);
}

}  // namespace Seperation
