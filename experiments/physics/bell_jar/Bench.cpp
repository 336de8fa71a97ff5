/*
 * Runs a sound bench with three media (air in a pumped bell jar, water, and a solid with a falling
 * ball) and the guided tour over it. The slider drives the percentage, volume, ripples and gauge
 * needle through SliderValueChanged, but only while the jar counts as closed. The player, dome,
 * jar, medium switch and camera views are singletons, looked up when needed and skipped when
 * absent. Tour steps mostly call the same methods as the bench's own buttons, and those methods,
 * when On() is true, swap the card and unlock the next control.
 */
#include "experiments/physics/bell_jar/Bench.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/bell_jar/Camera.h"
#include "experiments/physics/bell_jar/Media.h"
#include "experiments/physics/bell_jar/Visuals.h"

namespace BellJar {

// The holder may carry a button, a slider or both; whichever is there is switched, and an empty
// holder is ignored.
void Unlock(const engine::Ref<engine::GameObject>& holder, bool on) {
    if (!holder) return;
    if (auto* b = holder->GetComponent<engine::Button>()) b->interactable = on;
    if (auto* s = holder->GetComponent<engine::Slider>()) s->interactable = on;
}

void Unlock(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

namespace {
void Say(const engine::Ref<engine::Component>& c, const std::string& text) {
    if (c) kit::SetText(c.get(), text);
}
// The cast drops the fraction instead of rounding, so 79.9 reads 79.
std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }
// Field of view and the zoom slider together.
void Zoom50() {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = 50;
    if (auto* m = MouseMovement::instance.get()) m->SetZoomSlider(50);
}
// May be null. The methods here use the result only after On() has returned true, which proves
// that the instance exists.
InstructionDataScriptBellJar* Tour() { return InstructionDataScriptBellJar::instance.get(); }
}  // namespace

// ---- the frame ----

void UIManegerBellJar::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

// Records the slider's value and the dome's position as the scene set them; ResetParametersValues
// later returns to these two, so they must be read before anything moves.
void UIManegerBellJar::Start() {
    kit::BenchClock::Run();
    Say(airPercentage, std::to_string(startingAirPercentage) + " %");
    Say(audioVText, "50 db");
    if (airSlider) {
        airSliderStartValue = airSlider->value();
        airValue = airSliderStartValue;
        airSlider->interactable = false;
    }
    if (bellJarDomeGO) bellJarDomeStartPos = bellJarDomeGO->transform()->localPosition;
}

// The bench's pause and slow motion are the whole app's clock: they end with the bench.
void UIManegerBellJar::OnDestroy() { kit::BenchClock::Run(); }

// Undoes whatever the selected medium left behind, then the parts shared by all media. It reads
// the medium flags, so it has to run before another medium is selected.
void UIManegerBellJar::Reset() {
    kit::BenchClock::Run();
    auto* media = SoundMediumSwitch::instance.get();
    auto* views = CameraSwitchBellJar::instance.get();
    auto* dome = ClickableBellJar::instance.get();
    if (media && media->isAirMediumSelected) {
        if (dome) dome->isDomeClosed = false;
        if (views) views->FrontCameraView();
    }
    if (media && media->isWaterMediumSelected) {
        if (auto* player = SoundSystemManenger::instance.get()) player->DecreaseWaterLevel();
        if (views) views->FrontCameraView();
    }
    if (media && media->isSolidMediumSelected) {
        if (auto* ball = BallController::instance.get()) ball->StopBallFalling();
        kit::BenchClock::Run();
        // PauseGame is a toggle, so the flag is preset to paused to make the toggle end in the
        // running state, with the pause image showing again.
        isPauseGame = true;
        PauseGame();
        if (views) views->FrontCameraView();
    }
    if (auto* player = SoundSystemManenger::instance.get()) player->StopTrack();
    HideLables();
    // A local position is copied from the marker to the dome, so the dome lands on the marker only
    // if both sit in the same parent space.
    if (dome && dome->domeObject && dome->domeStartPos)
        dome->domeObject->transform()->localPosition = dome->domeStartPos->transform()->localPosition;
    // With this flag down, SliderValueChanged, IncreaeAir and DecreaseAir leave the air as it is
    // until the jar is closed again.
    if (auto* jar = ObjectsCollisionCheck::instance.get()) jar->isBellJarClosed = false;
    if (airSlider) airSlider->interactable = false;
    Zoom50();
}

void UIManegerBellJar::ResetSpeed() { kit::BenchClock::Run(); }

// The images show what a press would do next: the pause image while running, the play image while
// paused. In the tour, pausing and resuming are two steps in a row. Pausing brings up the play
// card; resuming locks this button, unlocks reset and shows the closing card.
void UIManegerBellJar::PauseGame() {
    const bool paused = kit::BenchClock::TogglePause(isPauseGame);
    kit::Show(pauseImage, !paused);
    kit::Show(playImage, paused);
    auto* tour = Tour();
    if (!InstructionDataScriptBellJar::On()) return;
    if (!paused) {
        Unlock(pausePlayB, false);
        Unlock(resetButton, true);
        kit::Show(tour->playI, false);
        kit::Show(tour->instructionModeDoneI, true);
    } else {
        kit::Show(tour->pauseI, false);
        kit::Show(tour->playI, true);
    }
}

void UIManegerBellJar::BackWordGame() {
    // When the clock refuses to slow down, the tour must not advance either, so everything below
    // is skipped.
    if (!kit::BenchClock::SlowDown()) return;
    if (!InstructionDataScriptBellJar::On()) return;
    auto* tour = Tour();
    kit::Show(tour->slowSpeedI, false);
    Unlock(slowButton, false);
    Unlock(pausePlayB, true);
    kit::Show(tour->pauseI, true);
}

void UIManegerBellJar::ShowLables() {
    isShowLable = true;
    kit::Show(showLableButton, false);
    kit::Show(hideLableButton, true);
    if (auto* views = CameraSwitchBellJar::instance.get()) views->ShowLablesAllObjects();
    if (!InstructionDataScriptBellJar::On()) return;
    auto* tour = Tour();
    // Tells HideLables that hiding the labels is now a step of the tour and should lead on to the
    // next card.
    isHideLabelInstruction = true;
    kit::Show(tour->cubeClickI, false);
    kit::Show(tour->hideLabelsI, true);
    Unlock(hideLableButton, true);
}

void UIManegerBellJar::HideLables() {
    isShowLable = false;
    for (auto* g : {&objectsLablesCanvas, &musicSystemLablesCanvas, &tabletLablesCanvas, &metalBallLablesCanvas})
        kit::Show(*g, false);
    kit::Show(showLableButton, true);
    kit::Show(hideLableButton, false);
    // Reset also calls this method, so being in the tour is not enough: without the second test, a
    // reset before the labels step would jump ahead to the music card.
    if (!InstructionDataScriptBellJar::On() || !isHideLabelInstruction) return;
    auto* tour = Tour();
    kit::Show(tour->hideLabelsI, false);
    Unlock(showLableButton, false);
    Unlock(hideLableButton, false);
    auto* player = SoundSystemManenger::instance.get();
    // The music step is offered only while the player's isIncreaseWater is false; otherwise the
    // labels are hidden and no new card appears.
    if (player && !player->isIncreaseWater) {
        Unlock(player->soundPlayB, true);
        kit::Show(tour->musicPlayI, true);
    }
}

void UIManegerBellJar::ClickOnSoundApp() {
    kit::Show(soundAppScreenPanelScreen, true);
    kit::Show(appExitB, true);
}

void UIManegerBellJar::UnClickOnSoundApp() {
    kit::Show(soundAppScreenPanelScreen, false);
    kit::Show(appExitB, false);
}

void UIManegerBellJar::ExitProject() { engine::Application::Quit(); }

// The method is named by string, so renaming ShowContextualAfterReset means changing this call as
// well. The delay is one second.
void UIManegerBellJar::ResetContextualHelpCurrentTab() { Invoke("ShowContextualAfterReset", 1); }

void UIManegerBellJar::ShowContextualAfterReset() {
    kit::RestartGuidanceAtBlock({kBellInAir, kBellInWater, kDropBall}, kDropBall);
}

// ---- the pump ----

float UIManegerBellJar::NeedleAngle(float value) const {
    // Maps 0 to 80 linearly onto the needle's sweep and holds it at the ends. A value of 20 gives
    // t = 0.25, a quarter of the way from zeroAngleNeedle to maxAngleNeedle; 25, which reads as
    // 100 % air, gives 0.3125; 80 or more gives the full angle.
    const float t = std::clamp(value / 80.f, 0.f, 1.f);
    return zeroAngleNeedle + (maxAngleNeedle - zeroAngleNeedle) * t;
}

// The argument is ignored and the value is read from the slider itself. While the jar is open
// nothing changes, so code that moves the slider then has to update the readouts on its own, as
// ResetParametersValues does.
void UIManegerBellJar::SliderValueChanged(int) {
    engine::Debug::Log("g");
    auto* jar = ObjectsCollisionCheck::instance.get();
    if (!jar || !jar->isBellJarClosed || !airSlider) return;
    airValue = airSlider->value();
    // A slider value of 25 counts as full air: 20 gives 80 and 5 gives 20. The clamp keeps the
    // readout at 100 for larger values.
    airPer = std::clamp(100 * airValue / 25, 0.f, 100.f);
    Say(airPercentage, Whole(airPer) + " %");
    Say(soundVolume, Whole(airPer));
    DisplayVolumeLinear();
    auto* player = SoundSystemManenger::instance.get();
    if (player) {
        // The pump affects the sound only if its source is inside the jar. At a slider value of 20
        // the volume is set to 0.2 and the ripple scale to 0.8; a source outside keeps the fixed
        // 0.5 and 1 that a reset also uses.
        if (jar->isSoundSystemInBellJar) {
            player->SetVolume(airValue / 100);
            engine::Debug::Log(std::to_string(airValue) + " " + std::to_string(airValue / 100));
            player->ScaleRipple(airValue / 25);
        } else {
            player->SetVolume(0.5f);
            player->ScaleRipple(1);
        }
    }
    // The readout is taken from the audio source, so it is refreshed after the volume has been
    // set.
    DisplayVolumeLinear();
    if (pressureGuageNeedle) pressureGuageNeedle->transform()->SetEulerAngles({0, 0, NeedleAngle(airValue)});
    // A value of 20 is 80 % air, so the step is reported at the first value below that. The flag
    // then stops further slider moves from reporting it again.
    if (airValue < 20 && !hasClosedContextualHelp) {
        kit::ReportStep(kPumpAirOut);
        hasClosedContextualHelp = true;
    }
}

// Moves only the slider; the readouts and the sound are SliderValueChanged's work. One press of 5
// is worth 20 points of air percentage, since 100 * 5 / 25 = 20.
void UIManegerBellJar::IncreaeAir() {
    auto* jar = ObjectsCollisionCheck::instance.get();
    if (jar && jar->isBellJarClosed && airSlider) airSlider->set_value(airSlider->value() + 5);
}

void UIManegerBellJar::DecreaseAir() {
    auto* jar = ObjectsCollisionCheck::instance.get();
    if (jar && jar->isBellJarClosed && airSlider) airSlider->set_value(airSlider->value() - 5);
    // In the tour a single press completes the pump step: the water button, second in
    // mediumButtons, is unlocked, and both the pump button and the slider are locked.
    if (!InstructionDataScriptBellJar::On()) return;
    auto* tour = Tour();
    kit::Show(tour->sliderDragI, false);
    if (auto* media = SoundMediumSwitch::instance.get(); media && media->mediumButtons.size() > 1)
        Unlock(media->mediumButtons[1], true);
    kit::Show(tour->clickWaterI, true);
    Unlock(removeAirButton, false);
    if (airSlider) airSlider->interactable = false;
}

// Shows the source's own volume as a percentage with two decimals, so 0.25 reads "Volume : 25.00".
// Without a player or source it reads 0.00.
void UIManegerBellJar::DisplayVolumeLinear() {
    float v = 0;
    if (auto* player = SoundSystemManenger::instance.get(); player && player->aSource) v = player->aSource->volume();
    char buf[48];
    std::snprintf(buf, sizeof buf, "Volume : %.2f", static_cast<double>(v * 100));
    Say(volumeInLinear, buf);
}

void UIManegerBellJar::ResetParametersValues() {
    if (airSlider) airSlider->set_value(airSliderStartValue);
    // Written directly as well as through the slider, because SliderValueChanged returns early
    // when the jar is open. If the jar still counts as closed and the handler does run, the lines
    // below replace whatever it wrote.
    airValue = airSliderStartValue;
    airPer = airPerStartValue;
    Say(airPercentage, Whole(airPerStartValue) + " %");
    auto* player = SoundSystemManenger::instance.get();
    if (player) {
        player->SetVolume(0.5f);
        player->ScaleRipple(1);
    }
    Say(soundVolume, "100");
    if (pressureGuageNeedle) pressureGuageNeedle->transform()->SetEulerAngles({0, 0, NeedleAngle(airSliderStartValue)});
    if (auto* dome = ClickableBellJar::instance.get()) dome->isDomeClosed = false;
    if (bellJarDomeGO) bellJarDomeGO->transform()->localPosition = bellJarDomeStartPos;
    // The dome is back up, so the jar is open, even where the trigger cannot see it leave (the air's
    // apparatus hidden behind another medium): a pump that still worked would empty an open jar.
    if (auto* jar = ObjectsCollisionCheck::instance.get()) jar->isBellJarClosed = false;
    if (airSlider) airSlider->interactable = false;
    DisplayVolumeLinear();
}

// ---- the start panel ----

void ComponentButtonClickBellJar::ResetBench() {
    // Reset goes first because its clean-up depends on which medium is still selected; switching
    // to air beforehand would hide the water or the ball from it.
    if (auto* ui = UIManegerBellJar::instance.get()) ui->Reset();
    if (auto* media = SoundMediumSwitch::instance.get()) media->AirMediumSelected();
}

// ---- the tour ----

void InstructionDataScriptBellJar::BeforeReload() { kit::LessonPanel::OpenNextOnBench(); }

InstructionDataScriptBellJar::InstructionDataScriptBellJar() {
    objectiveOutPosition = {0, -1250};
    zoomLessonFieldOfView = 35;
    orbitLessonFieldOfView = 50;
}

// A missing instance counts as no tour, so callers can use this as their null check too.
bool InstructionDataScriptBellJar::On() {
    auto* t = instance.get();
    return t && t->isInstructionClick;
}

// The tour begins with the bell jar and reaches water and the solid later, so the bench is put
// into air whatever was selected before.
void InstructionDataScriptBellJar::BeforeTourStarts() {
    if (auto* media = SoundMediumSwitch::instance.get()) media->AirMediumSelected();
}

// Locks the bench's controls up front, so that each later step has to open only the one it needs.
// A control added to the bench but not locked here would stay usable throughout the tour.
void InstructionDataScriptBellJar::AfterTourStarts() {
    kit::Show(instructionPanel, true);
    if (auto* cam = MouseMovement::instance.get()) {
        cam->isScrolling = false;
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->set_enabled(false);
    }
    Zoom50();
    auto* ui = UIManegerBellJar::instance.get();
    auto* media = SoundMediumSwitch::instance.get();
    auto* player = SoundSystemManenger::instance.get();
    auto* views = CameraSwitchBellJar::instance.get();
    if (ui) {
        Unlock(ui->resetSceneButton, false);
        // A braced list in a range-for must hold a single type, so a control kept in another kind
        // of Ref needs a separate call. Pointers are used so that the Refs themselves are not
        // copied.
        for (auto* g : {&ui->backButton, &ui->addAirButton, &ui->removeAirButton, &ui->showLableButton,
                        &ui->pausePlayB, &ui->resetButton, &ui->slowButton})
            Unlock(*g, false);
        if (ui->airSlider) ui->airSlider->interactable = false;
    }
    if (media)
        for (auto& b : media->mediumButtons) Unlock(b, false);
    if (player)
        for (auto* g : {&player->soundPlayB, &player->soundStopB, &player->increasWaterLB, &player->decreaseWaterLB})
            Unlock(*g, false);
    if (views) {
        Unlock(views->underWaterButton, false);
        Unlock(views->aboveWaterButton, false);
    }
    // The dome and the ball are worked through colliders and not buttons, so these are disabled
    // instead of being passed to Unlock.
    for (auto* c : {&bellJarDomeDragSphere, &stopMetalBallFall, &startMetalBallFall})
        if (*c) (*c)->set_enabled(false);
    if (auto* cam = MouseMovement::instance.get()) {
        Unlock(cam->cameraZoomInButton, false);
        Unlock(cam->cameraZoomOutButton, false);
    }
}

void InstructionDataScriptBellJar::AfterOrbitLesson() {
    if (auto* ui = UIManegerBellJar::instance.get()) Unlock(ui->showLableButton, true);
}

void InstructionDataScriptBellJar::CameraOrbit() {
    Zoom50();
    auto* media = SoundMediumSwitch::instance.get();
    // In water or the solid only the zoom is restored; the orbit is left to the air bench.
    if (media && (media->isWaterMediumSelected || media->isSolidMediumSelected)) return;
    if (auto* cam = MouseMovement::instance.get()) cam->isOrbiting = true;
    CameraOrbitClick();
}

void InstructionDataScriptBellJar::CameraLeftClick() {
    if (auto* v = CameraSwitchBellJar::instance.get()) v->LeftCameraView();
}
void InstructionDataScriptBellJar::CameraFrontClick() {
    if (auto* v = CameraSwitchBellJar::instance.get()) v->FrontCameraView();
}
void InstructionDataScriptBellJar::ShowLabels() {
    if (auto* ui = UIManegerBellJar::instance.get()) ui->ShowLables();
}
void InstructionDataScriptBellJar::HideLabels() {
    if (auto* ui = UIManegerBellJar::instance.get()) ui->HideLables();
}
void InstructionDataScriptBellJar::PlayMusicInstruction() {
    if (auto* p = SoundSystemManenger::instance.get()) p->PlayTrack();
}

// Swaps the drag card for the pump card and lowers the dome for the student. It does not set
// isBellJarClosed, which DecreaseAir checks before it moves the slider.
void InstructionDataScriptBellJar::CloseDomeInstruction() {
    kit::Show(domeDragI, false);
    kit::Show(sliderDragI, true);
    if (bellJarDomeDragSphere) bellJarDomeDragSphere->set_enabled(false);
    if (auto* ui = UIManegerBellJar::instance.get()) Unlock(ui->removeAirButton, true);
    auto* dome = ClickableBellJar::instance.get();
    if (dome && dome->domeObject) {
        engine::Transform* t = dome->domeObject->transform();
        engine::Vector3 p = t->position();
        // Only the height changes; x and z are kept so that the dome comes straight down from
        // where it is.
        t->SetPosition({p.x, dome->bellJarDownPos, p.z});
    }
}

void InstructionDataScriptBellJar::DragSliderInstruction() {
    if (auto* ui = UIManegerBellJar::instance.get()) ui->DecreaseAir();
}
void InstructionDataScriptBellJar::ClickWaterMediumI() {
    if (auto* m = SoundMediumSwitch::instance.get()) m->WaterMediumSelected();
}
void InstructionDataScriptBellJar::IncreaseWaterLevelInstruction() {
    if (auto* p = SoundSystemManenger::instance.get()) p->IncreaseWaterLevel();
}
void InstructionDataScriptBellJar::GoUnderWaterInstruction() {
    if (auto* m = SoundMediumSwitch::instance.get()) m->GoUnderWater();
}
// This card asks for no action on the bench, so the method itself opens the next control and shows
// its card; the same goes for AfterBallAnimationStartedM.
void InstructionDataScriptBellJar::UnderWaterMessage() {
    kit::Show(underWaterMessageI, false);
    if (auto* v = CameraSwitchBellJar::instance.get()) Unlock(v->aboveWaterButton, true);
    kit::Show(aboveWaterViewI, true);
}
void InstructionDataScriptBellJar::AboveWaterInstruction() {
    if (auto* m = SoundMediumSwitch::instance.get()) m->JumpOutFromWater();
}
void InstructionDataScriptBellJar::SolidClickInstruction() {
    if (auto* m = SoundMediumSwitch::instance.get()) m->SolidMediumSelected();
}
void InstructionDataScriptBellJar::ClickMetalBallAnimInstruction() {
    if (auto* b = BallController::instance.get()) b->StartBallFalling();
}
void InstructionDataScriptBellJar::AfterBallAnimationStartedM() {
    kit::Show(afterBallAnimStartMessageI, false);
    kit::Show(slowSpeedI, true);
    if (auto* ui = UIManegerBellJar::instance.get()) Unlock(ui->slowButton, true);
}
void InstructionDataScriptBellJar::SlowSpeedInstruction() {
    if (auto* ui = UIManegerBellJar::instance.get()) ui->BackWordGame();
}
void InstructionDataScriptBellJar::PauseInstruction() {
    if (auto* ui = UIManegerBellJar::instance.get()) {
        // Presets the flag to running so that the toggle can only pause, whatever state the bench
        // was in. PlayInstruction presets the opposite so that it can only resume.
        ui->isPauseGame = false;
        ui->PauseGame();
    }
}
void InstructionDataScriptBellJar::PlayInstruction() {
    if (auto* ui = UIManegerBellJar::instance.get()) {
        ui->isPauseGame = true;
        ui->PauseGame();
    }
}
// Only the clock goes back to normal speed; the medium, the dome and the readouts stay as they
// are, unlike with Reset.
void InstructionDataScriptBellJar::ResetSolidMediumI() {
    if (auto* ui = UIManegerBellJar::instance.get()) ui->ResetSpeed();
}

}  // namespace BellJar
