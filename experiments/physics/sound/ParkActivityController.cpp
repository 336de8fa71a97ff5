/*
 * Plays one of four voices with its wave and locks the voice buttons meanwhile. A command reaches
 * ShowWave, which sets wavePlaying; the lock is released by the wave's end event through
 * OnAnimationComplete, or by StopVoice when the voice is cut short. The lists `waves`, `sfx` and
 * `wavesButtons` share one order: male low, male high, female low, female high.
 */
#include "experiments/physics/sound/ParkActivityController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentQueries.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/sound/CustomSceneManager.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

namespace {
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Found by object name on each call; if either name changes in the scene this returns null and
// ChartLook leaves the colour alone.
engine::GameObject* ChartButton() {
    auto* panel = engine::GameObject::Find("ShowChart_Panel");
    return panel ? kit::BelowIfAny(panel, "ShowChart") : nullptr;
}
}  // namespace

void ParkActivityController::Start() {
    HideAllWaves();
    HideChildResponse();
    kit::Show(chart, false);
    if (auto* ui = UIManager::instance.get()) {
        ui->SetActivityButtonSelected(kPark);
        ui->HideCameraControls();
        ui->HideResetButton();
    }
}

void ParkActivityController::OnEnable() {
    if (auto* owner = SceneOwner.get()) owner->SetCurrentActivity(this);
}

// A wave hidden with its group may not reach its end event. Without this, wavePlaying could stay
// true and ShowWave would turn down every later voice.
void ParkActivityController::OnDisable() { StopVoice(); }

void ParkActivityController::OnUIUpdate(const std::string& command) {
    if (!gameObject()->activeInHierarchy()) return;
    const std::string c = Upper(command);
    // The position in this table is the voice index: "female_low" is upper-cased, matches entry 2
    // and shows waves[2].
    static const char* const kVoiceCommands[kVoices] = {"MALE_LOW", "MALE_HIGH", "FEMALE_LOW", "FEMALE_HIGH"};
    for (int i = 0; i < kVoices; ++i)
        if (c == kVoiceCommands[i]) {
            ShowWave(i);
            // Runs even when ShowWave returned early because another voice is still playing.
            HideChildResponse();
            return;
        }
    if (c == "SHOW_CHART") ShowChart();
    else if (c == "HIDE_CHART") HideChart();
}

void ParkActivityController::ShowWave(int index) {
    if (wavePlaying || index < 0 || index >= kVoices) return;
    wavePlaying = true;
    for (size_t i = 0; i < waves.size(); ++i) kit::Show(waves[i], static_cast<int>(i) == index);
    for (size_t i = 0; i < wavesButtons.size(); ++i)
        if (auto* b = wavesButtons[i].get())
            if (auto* image = b->image()) image->sprite = static_cast<int>(i) == index ? SelectedSprite : DefaultSprite;
    waveIndex = index;
    if (MaleAudio) MaleAudio->Stop();
    if (FemaleAudio) FemaleAudio->Stop();
    // Indices 0 and 1 are the man's voices, 2 and 3 the woman's. With no source or no clip for the
    // index the wave still runs, silently.
    engine::AudioSource* voice = index < 2 ? MaleAudio.get() : FemaleAudio.get();
    if (voice && index < static_cast<int>(sfx.size())) {
        voice->set_clip(sfx[static_cast<size_t>(index)]);
        voice->Play();
    }
    EnableAllWaveButtons(false);
}

void ParkActivityController::OnAnimationComplete() {
    HideAllWaves();
    wavePlaying = false;
    EnableAllWaveButtons(true);
    SetAllButtonsToDefaultState();
    // 1 and 3 are the high voices. waveIndex still holds the voice that has just ended, so after
    // MALE_HIGH (1) the child gives way to ChildResponse, and after FEMALE_LOW (2) nothing
    // changes.
    if (waveIndex == 1 || waveIndex == 3) {
        kit::Show(ChildResponse, true);
        kit::Show(Child, false);
    }
}

// Unlike OnAnimationComplete it brings no child response, and it leaves the waves as they are;
// ResetParkActivity hides them itself.
void ParkActivityController::StopVoice() {
    if (!wavePlaying) return;
    wavePlaying = false;
    if (MaleAudio) MaleAudio->Stop();
    if (FemaleAudio) FemaleAudio->Stop();
    EnableAllWaveButtons(true);
    SetAllButtonsToDefaultState();
}

void ParkActivityController::ChartLook(bool open) {
    auto* button = ChartButton();
    auto* main = MainController::instance.get();
    if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr; image && main)
        image->color = open ? main->SubActivityButtonSelectedColor : main->SubActivityButtonDefaultColor;
    auto* panel = engine::GameObject::Find("ShowChart_Panel");
    // Order 2 lifts the panel's canvas above canvases with a lower sorting order while the chart
    // is open; 0 puts it back.
    if (auto* canvas = panel ? panel->GetComponentInParent<engine::Canvas>() : nullptr) canvas->sortingOrder = open ? 2 : 0;
}

void ParkActivityController::ShowChart() {
    kit::Show(chart, true);
    ChartLook(true);
}

void ParkActivityController::HideChart() {
    kit::Show(chart, false);
    ChartLook(false);
}

void ParkActivityController::HideAllWaves() { kit::ShowAll(waves, false); }

void ParkActivityController::EnableAllWaveButtons(bool on) {
    for (auto& b : wavesButtons)
        if (b) b->set_interactable(on);
}

void ParkActivityController::SetAllButtonsToDefaultState() {
    for (auto& b : wavesButtons)
        if (b)
            if (auto* image = b->image()) image->sprite = DefaultSprite;
}

void ParkActivityController::HideChildResponse() {
    kit::Show(Child, true);
    kit::Show(ChildResponse, false);
}

// AppManager::Enter calls this after showing the park's group, so it must cope with any state an
// earlier visit left behind.
void ParkActivityController::ResetParkActivity() {
    if (auto* handler = UIEventHandler::instance.get()) handler->ResetCameraForParkScene();
    // Re-entering mid-voice: the voice stops and its buttons react again.
    StopVoice();
    HideAllWaves();
    HideChildResponse();
    HideChart();
    if (auto* ui = UIManager::instance.get()) {
        ui->SetActivityButtonSelected(kPark);
        ui->HideCameraControls();
        ui->ShowResetButton();
    }
}

void SoundWaveAnimationEvents::OnLoudWaveComplete() {
    if (auto* c = controller.get()) c->OnAnimationComplete();
}
// Both events may share one path because the child's reaction depends on waveIndex, not on which
// event fired.
void SoundWaveAnimationEvents::OnLowWaveComplete() { OnLoudWaveComplete(); }

}  // namespace Sound
