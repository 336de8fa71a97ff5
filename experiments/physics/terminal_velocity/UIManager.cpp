/*
 * Answers the buttons of the sky-dive screen: it swaps the normal and graph views, pauses, mutes,
 * slides the side panels and reloads the scene. The toggles flip a flag and set the display from
 * its new value. The engine's time scale is shared with SkyDivingPhysics, so Start, PlayPause and
 * ResetScene have to leave it at a pace that suits the fall. In the guided mode the view, pause
 * and panel handlers also tell the guide what was pressed.
 */
#include "experiments/physics/terminal_velocity/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/terminal_velocity/InstructionDoneScriptTerminalVelocity.h"
#include "experiments/physics/terminal_velocity/SkyDivingPhysics.h"
#include "experiments/physics/terminal_velocity/TimeVelocityGraphTV.h"

namespace TerminalVelocity {

namespace {
InstructionDoneScriptTerminalVelocity* Guide() {
    return InstructionDoneScriptTerminalVelocity::IsOn() ? InstructionDoneScriptTerminalVelocity::instance.get() : nullptr;
}
// False also while there is no SkyDivingPhysics, which keeps the side panels from moving and the
// diver's sound stopped.
bool Jumped() { return SkyDivingPhysics::instance && SkyDivingPhysics::instance->isJumped; }
void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) kit::Show(b->gameObject(), on);
}
void ShowCaptions(bool on) {
    if (TimeVelocityGraphTV* graph = TimeVelocityGraphTV::instance.get()) graph->ShowCaptions(on);
}
}  // namespace

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
}

void UIManager::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    // The sky-dive runs its fall faster than real time from its first frame; this first frame
    // comes before or after the sky-dive's, as the scene starts its objects, and so must agree
    // with it rather than undo it.
    engine::Time::timeScale = SkyDivingPhysics::instance ? SkyDivingPhysics::kFallTimeScale : 1;
}

void UIManager::SwapGraphViews() {
    graphEnlarged = !graphEnlarged;
    bool on = graphEnlarged;
    // Enlarged, the scene goes on small in the corner the frame SmallCamTexture draws round.
    if (engine::Camera* cam = mainCamera.get()) {
        // Without a target texture the camera draws to the screen, and rect picks the part it
        // fills; shrinking the graph has to give back the full 0, 0, 1, 1.
        cam->targetTexture = nullptr;
        cam->rect = on ? smallCameraRect : engine::Rect{0, 0, 1, 1};
    }
    if (SmallCamTexture) kit::Show(SmallCamTexture->gameObject(), on);
    kit::Show(uiParent, !on);
    // Only the image component is switched for these two, so their game objects and children stay
    // active in both views.
    if (graphParent) graphParent->set_enabled(on);
    if (graphUI) graphUI->set_enabled(on);
    kit::Show(graphUIParent, on);
    kit::Show(valueContainer, on);
    kit::Show(g_arrowParent, on);
    if (graphSlider && graphSlider->transform()->parent())
        kit::Show(graphSlider->transform()->parent()->gameObject(), on);
    ShowCaptions(on);
    if (on) {
        ShowButton(parachuteButton, false);
        ShowButton(jumpButton, false);
        if (auto* guide = Guide()) guide->GraphEnlarged();
        kit::ReportStep(kEnlargeGraphStep);
    } else {
        kit::Show(weightArrow, true);
        kit::Show(airDragArrow, true);
        if (auto* guide = Guide()) guide->GraphShrunk();
        kit::ReportStep(kShrinkGraphStep);
    }
}

void UIManager::PlayPause() {
    isPaused = !isPaused;
    engine::Image* img = playPauseButton ? playPauseButton->image() : nullptr;
    if (isPaused) {
        if (img && play) img->sprite = play;
        // Play goes on at the pace the dive ran at: five times real time, not a fall five times slower.
        if (engine::Time::timeScale > 0) paceBeforePause = engine::Time::timeScale;
        // The pace has to be saved before this line, or Play would bring back 0. A pause that
        // finds time already stopped keeps the pace saved earlier.
        engine::Time::timeScale = 0;
        SetSoundOn(false);
    } else {
        if (img && pause) img->sprite = pause;
        engine::Time::timeScale = paceBeforePause;
        // A mute chosen before the pause outlasts it.
        SetSoundOn(!isAudioMute);
    }
    if (engine::Text* caption = playPauseButton ? playPauseButton->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr)
        caption->text = isPaused ? "Play" : "Pause";
    if (auto* guide = Guide()) guide->Paused(isPaused);
}

void UIManager::AudioMuteUnMute() {
    isAudioMute = !isAudioMute;
    if (audioButton) audioButton->sprite = isAudioMute ? audioMuteImg : audioUnMuteImg;
    // The picture shows the present state but the caption names what the next press does: muted,
    // audioMuteImg stands beside "Sound on".
    if (engine::Text* caption = audioButton ? audioButton->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr)
        caption->text = isAudioMute ? "Sound on" : "Sound off";
    SetSoundOn(!isAudioMute);
}

// Switches both sources, but only the diver's depends on the jump: turning sound on plays it after
// the jump and stops it before. Turning sound off leaves at the early return.
void UIManager::SetSoundOn(bool on) {
    for (auto* source : {aircraftAudio.get(), skyDriverAudio.get()})
        if (source) source->set_enabled(on);
    if (!on || !skyDriverAudio) return;
    if (Jumped())
        skyDriverAudio->Play();
    else
        skyDriverAudio->Stop();
}

// `open` is the caller's own flag for the panel. It flips only when a slide starts, so a press
// before the jump changes nothing. It flips at once, not after the 1 s: a shut panel heads for
// scale 1 with the flag already true, and a second press halfway sends it back to 0.
void UIManager::Slide(const engine::Ref<engine::RectTransform>& panel, bool alongX, bool& open) {
    if (!Jumped() || !panel) return;
    float to = open ? 0.f : 1.f;
    if (alongX)
        engine::DOScaleX(panel.get(), to, 1);
    else
        engine::DOScaleY(panel.get(), to, 1);
    open = !open;
}

void UIManager::ForceSlider() {
    Slide(leftSlider, true, forceSliderOpen);
    // The guide is told of the press even when Slide ignored it.
    if (auto* guide = Guide()) guide->ForcePanel();
}
void UIManager::AltitudeMeter() {
    Slide(upSlider, false, altitudeSliderOpen);
    if (auto* guide = Guide()) guide->AltitudePanel();
}
void UIManager::MassChanger() {
    Slide(downSlider, false, massSliderOpen);
    if (auto* guide = Guide()) guide->MassPanel();
}
void UIManager::SpeedAndTerminalVelocity() {
    Slide(rightSlider, true, speedSliderOpen);
    if (auto* guide = Guide()) guide->SpeedPanel();
}

void UIManager::ResetScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    // The time scale belongs to the engine and not to the scene, so a pause's 0 or the fall's pace
    // is cleared here; the reloaded scene's Start then sets its own.
    engine::Time::timeScale = 1;
}

void UIManager::QuitApplication() { engine::Application::Quit(); }

}  // namespace TerminalVelocity
