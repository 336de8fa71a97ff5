/*
 * Runs a bench with a galvanic and an electrolytic view, switched by UIManagerELC. In the galvanic
 * view the stand and the salt tube each travel into place, and once both have arrived a countdown
 * starts the run in AppManagerELC. That run shows the ions, lights the bulb, changes the
 * electrodes at a set frame and then reports its end back to UIManagerELC. The two managers reach
 * each other through their static instances and share the wire, tube and finished flags.
 */
#include "experiments/chemistry/electroletic_cells/Cells.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/HintChain.h"

namespace ElectroleticCells {

namespace {

const engine::Color kButtonNormal{0x98 / 255.f, 0x98 / 255.f, 0x98 / 255.f, 1};
const engine::Color kButtonChosen{0x3A / 255.f, 0x3A / 255.f, 0x3A / 255.f, 1};
const engine::Color kTextChosen{1, 1, 1, 1};
const engine::Color kTextOther{0.1f, 0.12f, 0.18f, 1};

// Linear blend by k from 0 to 1: from y = 2 to y = 0 with k = 0.25 gives y = 1.5.
void Move(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to, float k) {
    if (go) go->transform()->localPosition = from + (to - from) * k;
}

}  // namespace

// ---- the views ----

void UIManagerELC::Awake() {
    Thin::Awake();
    // The rest positions must be recorded before anything moves, since the travel in Update starts
    // from them and every reset returns to them.
    if (stand) standHome_ = stand->transform()->localPosition;
    if (saltTube) tubeHome_ = saltTube->transform()->localPosition;
}

void UIManagerELC::Start() { ShowGalvenicCell(); }

void UIManagerELC::ChangeButtonColor(engine::Button* chosen) {
    for (auto& b : sceneButtons) {
        if (!b) continue;
        bool mine = b.get() == chosen;
        if (auto* img = b->GetComponent<engine::Image>()) img->color = mine ? kButtonChosen : kButtonNormal;
        // White on the chosen dark grey, dark on the light grey of the other: each caption reads.
        if (auto* text = b->gameObject()->GetComponentInChildren<engine::Text>()) text->color = mine ? kTextChosen : kTextOther;
    }
}

// Button 0 stands for the galvanic view and button 1 for the electrolytic one. The two flags set
// at the end are always opposites, and Reset reads them to decide what to restore.
void UIManagerELC::ShowView(bool galvanic) {
    if (sceneButtons.size() > 1) ChangeButtonColor(sceneButtons[galvanic ? 0 : 1].get());
    kit::Show(galvenicCell, galvanic);
    kit::Show(worldCanvasGalvenicCell, galvanic);
    kit::Show(galvanicControls, galvanic);
    kit::Show(electroleticCell, !galvanic);
    kit::Show(worldCanvasElectroleticCell, !galvanic);
    kit::Show(electrolyticControls, !galvanic);
    kit::SetText(titleText.get(), galvanic ? "Galvanic Cells" : "Electrolytic Cells");
    kit::Show(galvanicEq, galvanic);
    kit::Show(electrolyticEq, !galvanic);
    isGalvenic = galvanic;
    isElectrolytic = !galvanic;
}

void UIManagerELC::ShowGalvenicCell() {
    ShowView(true);
    // Must follow ShowView, because Reset acts on the view whose flag is set.
    Reset();
    // Comes after Reset, which raises the stand and reports that as a step; jumping last leaves
    // the guidance at this view's first step.
    kit::JumpToStep(kStandDown);
    kit::SaveResumeStep(kStandDown, false);
}

void UIManagerELC::ShowElectroleticCell() {
    ShowView(false);
    Reset();
    kit::JumpToStep(kPlateTip);
    kit::SaveResumeStep(kPlateTip, false);
    kit::TourSaw(kModule, "ShowElectrolytic");
}

void UIManagerELC::Reset() {
    // The clock is set running first, so a reset from a paused bench does not leave the new run
    // frozen; the flag and the caption are brought in line with it.
    kit::BenchClock::Run();
    isPaused = false;
    kit::SetText(playPauseText.get(), "Pause");
    eventFinished = false;
    if (auto* views = Bench::CameraSwitchElectrolysis::instance.get()) views->FrontView();
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = 60;
    kit::Show(electroplatingDoneMssg, false);
    auto* app = AppManagerELC::instance.get();
    if (app) app->timerCount1 = 0;
    if (isGalvenic) {
        ResetTube();
        // Forcing the flag to true makes the toggle below go up whatever the stand was doing.
        standDown = true;
        ToggleStand();  // back up
        // ToggleStand has just disabled the button, so it is enabled again here.
        if (pullItDownButton) pullItDownButton->interactable = true;
        if (app) app->StopExperiment();
        // The zinc and the copper are whole again for the next run.
        if (app) app->RestoreElectrodes();
        kit::Show(wires, false);
        wireIsSet = tubeInPlace = isStartMove = false;
        // Cancels a countdown that is still pending, which would otherwise try to start the cell
        // after the reset.
        startAt_ = -1;
    }
    if (isElectrolytic)
        if (auto* clock = Bench::BenchClock::instance.get()) clock->ResetScene();
}

void UIManagerELC::ToggleStand() {
    standDown = !standDown;
    standGoingDown_ = standDown;
    // The control says which way the stand goes next.
    kit::SetText(pullItDownText.get(), standDown ? "Raise the stand" : "Lower the stand");
    // Locked as soon as the stand moves; EndExperiment and Reset unlock it.
    if (pullItDownButton) pullItDownButton->interactable = false;
    if (standDown) {
        // Zero or more means the stand is travelling and -1 means it is at rest. Update advances
        // the time and connects the wires on arrival.
        standT_ = 0;
        kit::ReportStep(kStandDown);
        kit::TourSaw(kModule, "StandDown");
    } else {
        // Up at once: the wires part from the electrodes.
        standT_ = -1;
        if (stand) stand->transform()->localPosition = standHome_;
        kit::Show(wires, false);
        wireIsSet = false;
        kit::Show(electroplatingDoneMssg, false);
        kit::ReportStepAtGate(kStandUp);
        kit::TourSaw(kModule, "StandUp");
    }
}

void UIManagerELC::SetTube() {
    // A second press does nothing while the tube is travelling (tubeT_ at 0 or more) or already in
    // place.
    if (tubeInPlace || tubeT_ >= 0) return;
    // The collider is switched off so that the tube takes no more clicks until ResetTube switches
    // it on again.
    if (saltTube)
        if (auto* c = saltTube->GetComponentInChildren<engine::Collider>()) c->set_enabled(false);
    tubeT_ = 0;
    kit::ReportStep(kTubeIn);
    kit::TourSaw(kModule, "TubeSet");
}

void UIManagerELC::ResetTube() {
    tubeT_ = -1;
    tubeInPlace = false;
    if (saltTube) {
        saltTube->transform()->localPosition = tubeHome_;
        // The search includes inactive objects, so the collider is found even if the tube is
        // hidden at the time.
        if (auto* c = saltTube->GetComponentInChildren<engine::Collider>(true)) c->set_enabled(true);
    }
}

void UIManagerELC::SetWire() {
    wireIsSet = true;
    kit::Show(wires, true);
    StartRoutine();
}

void UIManagerELC::StartExperimentFun() {
    tubeInPlace = true;
    StartRoutine();
}

// Called by both SetWire and StartExperimentFun, in either order. The first call only marks the
// start, and the second finds both flags set and begins the countdown.
void UIManagerELC::StartRoutine() {
    isStartMove = true;
    // The cell starts two seconds after the later of the wires connected and the bridge in place.
    if (wireIsSet && tubeInPlace) startAt_ = startDelay;
}

void UIManagerELC::Update() {
    float dt = engine::Time::deltaTime;
    if (standT_ >= 0 && stand) {
        standT_ += dt;
        // Capped at 1 so that a long frame cannot carry the stand past its end: 1.2 times
        // moveSeconds still gives k = 1.
        float k = std::min(1.f, standT_ / moveSeconds);
        Move(stand.get(), standHome_, standHome_ + engine::Vector3(0, -standDrop, 0), k);
        if (k >= 1) {
            standT_ = -1;
            SetWire();
        }
    }
    if (tubeT_ >= 0 && saltTube) {
        tubeT_ += dt;
        float k = std::min(1.f, tubeT_ / moveSeconds);
        // Without a target the tube stays at its rest position, but the travel time still runs out
        // and the tube counts as in place.
        engine::Vector3 to = tubeAt ? tubeAt->transform()->localPosition : tubeHome_;
        Move(saltTube.get(), tubeHome_, to, k);
        if (k >= 1) {
            tubeT_ = -1;
            StartExperimentFun();
        }
    }
    if (startAt_ >= 0) {
        startAt_ -= dt;
        if (startAt_ < 0) {
            // Back to exactly -1, the idle value, so the start is requested once per countdown.
            startAt_ = -1;
            if (auto* app = AppManagerELC::instance.get()) app->StartExperiment();
        }
    }
}

void UIManagerELC::PlayPause() {
    // The caption names what the next press does, so a paused bench reads "Play".
    kit::SetText(playPauseText.get(), kit::BenchClock::TogglePause(isPaused) ? "Play" : "Pause");
}

// ---- the galvanic run ----

void AppManagerELC::Awake() {
    Thin::Awake();
    // The resting scale and tint are taken before any run changes them; RestoreElectrodes puts
    // them back.
    if (anode_cutoff) anodeScale_ = anode_cutoff->transform()->localScale;
    if (copperSolution)
        if (auto* r = copperSolution->GetComponent<engine::Renderer>())
            if (auto m = r->sharedMaterial()) copperTint_ = m->color();
    // Guards RestoreElectrodes, which a reset may call before this Awake has run; it would then
    // write values that were never read from the scene.
    known_ = true;
}

void AppManagerELC::ShowMoleculeView(bool on) {
    for (auto& m : moleculeView) kit::Show(m, on);
}

void AppManagerELC::StartExperiment() {
    auto* ui = UIManagerELC::instance.get();
    // Refuses to start without both the wires and the bridge, and refuses a second start during a
    // run, which would set the counters back.
    if (!ui || !ui->wireIsSet || !ui->tubeInPlace || experimentStarted) return;
    if (ui->pullItDownButton) ui->pullItDownButton->interactable = false;
    experimentStarted = true;
    timerCount1 = 0;
    timelineLeft_ = anodeTimelineSeconds;
    // The bulb lights 1 s into the run. TurnBulb checks experimentStarted again, in case the run
    // has ended by then.
    Invoke("TurnBulb", 1);
    ShowMoleculeView(true);
    kit::TourSaw(kModule, "GalvanicStarted");
}

void AppManagerELC::TurnBulb() {
    if (!experimentStarted) return;
    kit::Show(bulb_light, true);
    kit::Tint(bulbGlass.get(), glassOn);
}

void AppManagerELC::Update() {
    if (!experimentStarted) return;
    // Two measures run side by side: timelineLeft_ counts seconds down, while timerCount1 counts
    // frames up.
    timelineLeft_ -= engine::Time::deltaTime;
    ++timerCount1;
    // Equality makes the change happen once per run. The new scale is computed from the stored
    // resting scale, so it does not build up from run to run.
    if (timerCount1 == changeFrame) {
        // Zinc has gone into its solution as Zn2+; Cu2+ has left the blue solution as copper metal.
        if (anode_cutoff)
            anode_cutoff->transform()->localScale = {anodeScale_.x * scaleUpVectorAnode.x,
                                                     anodeScale_.y * scaleUpVectorAnode.y,
                                                     anodeScale_.z * scaleUpVectorAnode.z};
        kit::Show(cathode_cutoff, true);
        kit::SetMaterialFloat(cathode_cutoff.get(), "_Cutoff", 0.8f);
        kit::Tint(copperSolution.get(), copperPale);
    }
    auto* ui = UIManagerELC::instance.get();
    // eventFinished turns true on the frame after the change. If the timeline runs out earlier,
    // the run goes on until then; if the change comes first, the run waits for the timeline.
    if (timerCount1 > changeFrame && ui) ui->eventFinished = true;
    // The run ends with the ions' animation, and never before its change has been seen.
    if (ui && ui->eventFinished && timelineLeft_ <= 0) EndExperiment();
}

void AppManagerELC::EndExperiment() {
    experimentStarted = false;
    auto* ui = UIManagerELC::instance.get();
    if (ui) {
        ui->eventFinished = true;
        // With both flags cleared, StartExperiment refuses until the stand and the tube have been
        // set again.
        ui->wireIsSet = ui->tubeInPlace = false;
        kit::Show(ui->electroplatingDoneMssg, true);
        if (ui->pullItDownButton) ui->pullItDownButton->interactable = true;
    }
    kit::Tint(saltTube.get(), tubeUsed);
    kit::Show(bulb_light, false);
    kit::Tint(bulbGlass.get(), glassOff);
    ShowMoleculeView(false);
    kit::TourSaw(kModule, "GalvanicEnded");
}

// Breaks a run off without the finished message, and returns the tube to its rest tint where
// EndExperiment gives it the used one. It is also called when no run is on.
void AppManagerELC::StopExperiment() {
    experimentStarted = false;
    // Drops a bulb call still waiting from this run, which could otherwise light the bulb early in
    // a run started soon after.
    CancelInvoke("TurnBulb");
    if (auto* ui = UIManagerELC::instance.get()) ui->isStartMove = ui->wireIsSet = ui->tubeInPlace = false;
    kit::Show(bulb_light, false);
    kit::Tint(bulbGlass.get(), glassOff);
    ShowMoleculeView(false);
    kit::Tint(saltTube.get(), tubeRest);
}

void AppManagerELC::RestoreElectrodes() {
    if (!known_) return;
    if (anode_cutoff) anode_cutoff->transform()->localScale = anodeScale_;
    kit::SetMaterialFloat(cathode_cutoff.get(), "_Cutoff", 0);
    kit::Show(cathode_cutoff, false);
    kit::Tint(copperSolution.get(), copperTint_);
}

// ---- hooks ----

void SaltBridge::OnMouseDown() {
    if (auto* ui = UIManagerELC::instance.get()) ui->SetTube();
}

void MouseOver::OnMouseEnter() {
    auto* app = AppManagerELC::instance.get();
    // The molecule view answers to the pointer only during a run; leaving the object hides it only
    // when no run is on, so the pointer cannot blank it midway.
    if (app && app->experimentStarted) app->ShowMoleculeView(true);
}

void MouseOver::OnMouseExit() {
    auto* app = AppManagerELC::instance.get();
    if (app && !app->experimentStarted) app->ShowMoleculeView(false);
}

}  // namespace ElectroleticCells
