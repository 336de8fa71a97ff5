/*
 * Runs the lab's screen: choosing a setup, the strike and its replay, the side panel, the clock
 * controls and helpers such as random numbers and thunder. A setup is not switched in place: the
 * choice goes to Prefs, the scene reloads, and the new UI_Manager opens it shortly after its
 * Start. From then on the cloud's build-up fills the sliders, the potential slider reveals the
 * strike button at its mark, and the end of the strike puts the slider away. Speed, pause and
 * reset all write the one engine::Time::timeScale, so a change to one affects the others.
 */
#include "experiments/physics/lightning/Frame.h"

#include <ctime>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/physics/lightning/Cameras.h"
#include "experiments/physics/lightning/Setups.h"

namespace Lightning {

// One generator serves the whole module, seeded at the first call and kept until the program ends.
// It has no lock, so draws belong on one thread.
std::mt19937& Dice() {
    static std::mt19937 dice{std::random_device{}()};
    return dice;
}

// a must not exceed b, as the standard distribution requires.
float RandomRange(float a, float b) { return std::uniform_real_distribution<float>(a, b)(Dice()); }

int RandomRange(int a, int b) {
    // The upper bound is left out, so 0 and 3 give 0, 1 or 2. An empty or reversed range returns
    // a, because the distribution cannot take one.
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(Dice());
}

engine::Vector3 RandomInsideUnitSphere() {
    engine::Vector3 p;
    // Draws from the cube around the sphere until a point falls inside, which spreads the points
    // evenly. (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; about half of the
    // tries succeed.
    do p = {RandomRange(-1.f, 1.f), RandomRange(-1.f, 1.f), RandomRange(-1.f, 1.f)};
    while (p.sqrMagnitude() > 1);
    return p;
}

// ---- the screen controller ----

void UI_Manager::Start() {
    kit::Show(potentialSliderAndButtonParent, false);
    kit::Show(chargeGenerationSliderParent, false);
    // Looked up before the delayed call below, because opening a setup sets the zoom through it.
    // Without a main camera the zoom is left alone.
    if (engine::Camera* cam = engine::Camera::main())
        lightningCamera = cam->gameObject()->GetComponent<LightningCamera>();
    Invoke("StartTabOnSceneReload", 0.1f);
}

// The slow-motion replay and the pause are the whole app's clock: they end with the lab, so the
// app's Back never leaves the catalogue stopped or slowed.
void UI_Manager::OnDestroy() { engine::Time::timeScale = 1; }

void UI_Manager::OnApplicationQuit() {
    SaveDateAtTheInstant();
    engine::Log::Info("Should save date on quit");
}

// The request has to be in Prefs before the reload, which discards this object and its fields. 0
// is within a cloud, 1 cloud to cloud and 2 cloud to ground, matching the cases in
// StartTabOnSceneReload.
void UI_Manager::ChooseSetup(int index) {
    SaveDateAtTheInstant();
    engine::Prefs::SetInt(lastTabIndexKey, index);
    OnClick_ResetButton();
}

void UI_Manager::OnClick_WithinCloud() { ChooseSetup(0); }
void UI_Manager::OnClick_CloudToCloud() { ChooseSetup(1); }
void UI_Manager::OnClick_CloudToGround() { ChooseSetup(2); }

void UI_Manager::OnClick_ResetButton() {
    // Set here as well because timeScaleController may be missing, and the reloaded scene should
    // not start slowed or paused.
    engine::Time::timeScale = 1;
    if (auto* t = timeScaleController.get()) t->OnClick_ResetTimeButton();
    engine::SceneManager::ReloadActiveScene();
}

void UI_Manager::GoBack() { kit::TakeTheWayBack(kModule); }

void UI_Manager::SaveDateAtTheInstant() {
    const std::time_t now = std::time(nullptr);
    char text[32] = {};
    std::tm local{};
    // Fills the local struct, where plain localtime would hand out one shared by the whole
    // process.
    localtime_r(&now, &local);
    std::strftime(text, sizeof text, kDateFormat, &local);
    // The field is filled even when there is no key to store the text under.
    lastSavedDate = text;
    if (lastSavedDateKey.empty()) {
        engine::Log::Warning("Lightning: the scene gives the stored moment no key; it is not stored");
        return;
    }
    engine::Prefs::SetString(lastSavedDateKey, lastSavedDate);
}

// A setup button leaves its setup's number under the key and reloads; the load that finds it opens
// that setup and takes the request away, so it is honoured exactly once however long the reload
// took, and a reset or a later visit opens the bench with no setup.
int UI_Manager::ShouldGoToCloud() {
    const int index = engine::Prefs::GetInt(lastTabIndexKey, -1);
    engine::Prefs::SetInt(lastTabIndexKey, -1);
    // The stored moment goes into the log line below and has no say in whether the setup opens.
    currentDate = engine::Prefs::GetString(lastSavedDateKey, "11-07-2020 21:15:13");
    // -1 is the ordinary case of no request and passes quietly. Another number outside 0 to 2 is
    // logged and then treated the same way.
    if (index < 0 || index > 2) {
        if (index != -1)
            engine::Log::Warning("Lightning: stored setup " + std::to_string(index) + " is none of 0, 1, 2");
        return -1;
    }
    engine::Log::Info("Lightning: reopening setup " + std::to_string(index) + " chosen at " + currentDate);
    return index;
}

void UI_Manager::StartTabOnSceneReload() {
    switch (ShouldGoToCloud()) {
        case 0:
            GoTo_WithinCloud();
            break;
        case 1:
            GoTo_CloudToCloud();
            break;
        case 2:
            GoTo_CloudToGround();
            break;
        default:
            break;
    }
}

void UI_Manager::SetOtherButtonsInteractableOthersNot(engine::Button* currentBtn) {
    // Enabling the three first makes the previously chosen setup available again. With a null
    // currentBtn they all stay enabled.
    for (auto* b : {withinClound_Btn.get(), cloudToClound_Btn.get(), cloudToGround_Btn.get()})
        if (b) b->interactable = true;
    if (currentBtn) currentBtn->interactable = false;
}

// The three GoTo methods take the same steps and differ in the setup and the button, so a change
// to the order or the zoom belongs in each of them. 30, 90 and 60 are the smallest, largest and
// starting field of view.
void UI_Manager::GoTo_WithinCloud() {
    if (auto* env = environmentManager.get())
        env->ActivateCloudSetupEnvironment(CloudSetUpTypeEnum::WithinCloud);
    SetOtherButtonsInteractableOthersNot(withinClound_Btn.get());
    cloudType = CloudType::WithinCloud;
    if (auto* cam = lightningCamera.get()) cam->SetCameraMinMaxDefaultZoomValues(30, 90, 60);
    kit::ReportStep(kChooseSetup);
}

void UI_Manager::GoTo_CloudToCloud() {
    if (auto* env = environmentManager.get())
        env->ActivateCloudSetupEnvironment(CloudSetUpTypeEnum::CloudToCloud);
    SetOtherButtonsInteractableOthersNot(cloudToClound_Btn.get());
    cloudType = CloudType::CloudToCloud;
    if (auto* cam = lightningCamera.get()) cam->SetCameraMinMaxDefaultZoomValues(30, 90, 60);
    kit::ReportStep(kChooseSetup);
}

void UI_Manager::GoTo_CloudToGround() {
    if (auto* env = environmentManager.get())
        env->ActivateCloudSetupEnvironment(CloudSetUpTypeEnum::CloudToGround);
    SetOtherButtonsInteractableOthersNot(cloudToGround_Btn.get());
    cloudType = CloudType::CloutToGround;
    if (auto* cam = lightningCamera.get()) cam->SetCameraMinMaxDefaultZoomValues(30, 90, 60);
    kit::ReportStep(kChooseSetup);
}

void UI_Manager::StartFillingChargeGenerationSlider(float fillSpeed, float) {
    kit::Show(chargeGenerationSliderParent, true);
    auto* env = environmentManager.get();
    if (!env || env->CloudSetupType() == CloudSetUpTypeEnum::None) return;
    // Speeds are hundredths per second: a call with 5 runs at 5.5, gains 0.055 a second and passes
    // 0.8 after about 14.5 seconds, when the slider hides itself.
    if (auto* s = chargeGenerationSlider.get())
        s->StartFillingSlider(
            fillSpeed + 0.5f, [this] { kit::Show(chargeGenerationSliderParent, false); }, 0.8f);
}

void UI_Manager::StartFillingPotentialSlider(float fillSpeed, float activateButtonAtFillAmount) {
    kit::Show(potentialSliderAndButtonParent, true);
    // The fill starts over from zero, so a strike button left from before has to go; the callback
    // brings it back once the amount passes the mark.
    kit::Show(generateLighteningButton, false);
    if (auto* s = potentialSlider.get())
        s->StartFillingSlider(
            fillSpeed, [this] { kit::Show(generateLighteningButton, true); }, activateButtonAtFillAmount);
}

void UI_Manager::OnClick_GenerateLightening() {
    if (auto* env = environmentManager.get()) env->ShowHideLightning(true);
    kit::Show(generateLighteningButton, false);
    // The delayed method is named by a string, so renaming it means changing the text here too.
    Invoke("ActivateReGenerateLightningButton", 5);
    kit::ReportStep(kStrike);
}

void UI_Manager::ActivateReGenerateLightningButton() { kit::Show(reGenerateLighteningButton, true); }

void UI_Manager::OnLighteningDone() {
    kit::Show(potentialSliderAndButtonParent, false);
    auto* env = environmentManager.get();
    if (env) env->ShowHideLightning(false);
    // This hides the button as well as showing it: another setup, or no environment, gives false.
    kit::Show(viewInSlowMotionC2G_Btn, env && env->CloudSetupType() == CloudSetUpTypeEnum::CloudToGround);
}

// Swaps the two buttons without starting the slider again, so the next strike needs no new fill.
void UI_Manager::Button_RegenerateLightning() {
    if (auto* env = environmentManager.get()) env->RegenerateLightning();
    kit::Show(generateLighteningButton, true);
    kit::Show(reGenerateLighteningButton, false);
}

void UI_Manager::OnClick_ViewInSlowMotingC2G_Btn() {
    if (auto* env = environmentManager.get()) env->StartSlowMotionViewForC2Gcase();
}

void UI_Manager::HideViewInSlowMotionButtonAfterSlowMotion() { kit::Show(viewInSlowMotionC2G_Btn, false); }

// ---- the side panel ----

void SideInstructionPanel::Start() { ClearPreviousTexts(); }

void SideInstructionPanel::ShowSideInstruction(const std::string& instructionToShow) {
    AddTextToSideInstruction(instructionToShow, false);
    // The button method toggles, so it may be called just when the panel is closed; on an open
    // panel it would slide the new text out of sight.
    if (!isShowingInstruction) Button_ShowHideInstruction();
}

// A text already on the panel is not written again: the same strike's words after each regenerate
// would otherwise push the panel's lines past its edge.
void SideInstructionPanel::AddTextToSideInstruction(const std::string& instToAdd, bool) {
    std::string now = instructionText ? instructionText->text : prevText;
    // The search includes the blank line after each text, so words from the middle of an earlier
    // text do not count as already shown. A text equal to the ending of an earlier one does count.
    if (now.find(instToAdd + "\n\n") != std::string::npos) return;
    now += instToAdd + "\n\n";
    kit::SetText(instructionText.get(), now);
    prevText = now;
}

void SideInstructionPanel::ClearPreviousTexts() {
    prevText.clear();
    kit::SetText(instructionText.get(), "");
}

void SideInstructionPanel::Button_ShowHideInstruction() {
    if (auto* a = containerAnimator.get()) a->Play(isShowingInstruction ? "OutAnimation" : "InAnimation");
    // The button's caption names it in words, so it is not turned over with the panel (a turned
    // word reads upside down); it only rests for the second the panel slides. Both go by the real
    // clock, as the panel's animator does: paused, the button vanished until Play and the panel
    // stood still.
    kit::Show(showHideButton, false);
    // A rest still running from an earlier press would bring the button back before this slide is
    // over.
    if (buttonRest_) StopCoroutine(buttonRest_);
    buttonRest_ = StartCoroutine(ActivateShowHideButtonAfterASecond());
    // Turned over last, because Play above picks its animation by the old value.
    isShowingInstruction = !isShowingInstruction;
}

engine::Routine SideInstructionPanel::ActivateShowHideButtonAfterASecond() {
    co_await engine::WaitForSecondsRealtime(1);
    ActivateShowHideButton();
}

void SideInstructionPanel::PlayInAnimation() {
    if (auto* a = containerAnimator.get()) a->Play("InAnimation");
    Invoke("PlayOutAnimation", 5);
}

void SideInstructionPanel::PlayOutAnimation() {
    if (auto* a = containerAnimator.get()) a->Play("OutAnimation");
    isShowingInstruction = false;
    // Drops a call still pending from PlayInAnimation, so a panel closed early is not closed again
    // later.
    CancelInvoke("PlayOutAnimation");
}

void SideInstructionPanel::ActivateShowHideButton() { kit::Show(showHideButton, true); }

// ---- speed and pause ----

void TimeScaleController::Start() {
    if (auto* b = resetTimeBtn.get()) b->onClick.AddListener([this] { OnClick_ResetTimeButton(); });
    if (auto* s = timeScaleSlider.get())
        s->onValueChanged.AddListener([this](float v) { OnSliderValueChanged(v); });
    kit::Show(resetTimeBtn, false);
    sliderValue = 5;
}

// Two ranges on one slider: up to 6 a step is a fifth of normal speed, above that a whole multiple
// of it. 0 stops the clock, 3 gives 0.6, 5 gives 1 and 8 gives 3.
float TimeScaleController::ScaleOfSlider(float value) { return value <= 6 ? value * 0.2f : value - 5; }

void TimeScaleController::OnSliderValueChanged(float value) {
    sliderValue = ScaleOfSlider(value);
    // Position 5 is normal speed, where there is nothing to reset.
    kit::Show(resetTimeBtn, value != 5);
    engine::Time::timeScale = sliderValue;
}

void TimeScaleController::OnClick_ResetTimeButton() {
    sliderValue = 5;
    // Moved without notifying, so OnSliderValueChanged does not run in the middle of the reset.
    if (auto* s = timeScaleSlider.get()) s->SetValueWithoutNotify(5);
    engine::Time::timeScale = 1;
    kit::Show(resetTimeBtn, false);
}

void PlayPauseController::OnClick_PlayPause() {
    if (isPaused) {
        engine::Time::timeScale = previousTimeScaleBeforePause;
        kit::Show(pauseSprite, true);
        kit::Show(playSprite, false);
        isPaused = false;
    } else {
        // Read before the clock is set to zero; the other way round, Play would restore zero. A
        // scene running at 0.2 when paused goes on at 0.2.
        previousTimeScaleBeforePause = engine::Time::timeScale;
        kit::Show(playSprite, true);
        kit::Show(pauseSprite, false);
        engine::Time::timeScale = 0;
        isPaused = true;
    }
}

// ---- the filling slider ----

engine::Slider* PotentialDifferenceSlider::Own() {
    // Looked up at first use, so starting or resetting the slider does not depend on a Start
    // having run.
    if (!sliderComp) sliderComp = gameObject()->GetComponent<engine::Slider>();
    return sliderComp.get();
}

void PotentialDifferenceSlider::Update() {
    if (!isIncreasingValue) return;
    // The amount is drawn before it grows, so the slider trails by a frame. The amount that
    // reaches maxFillAmount is still drawn on the next frame, and then filling ends.
    if (auto* s = sliderComp.get()) s->set_value(currentFillAmount);
    if (currentFillAmount < maxFillAmount) {
        currentFillAmount += engine::Time::deltaTime * fillSpeed * 0.01f;
        CheckForCallback();
    } else {
        isIncreasingValue = false;
    }
}

void PotentialDifferenceSlider::CheckForCallback() {
    // The amount has to pass the mark, not just reach it, and it stops growing at maxFillAmount. A
    // mark at or above that maximum may therefore never call back.
    if (!fillActionCallback || isCallbackCalled || currentFillAmount <= actionCallBackAtValue) return;
    // Set before the call: a callback that restarts the slider clears this flag for the new fill,
    // and setting it afterwards would lose that fill's callback.
    isCallbackCalled = true;
    // A restart assigns fillActionCallback, which would destroy the function while it is still
    // running; the local copy outlives that.
    auto call = fillActionCallback;  // the callback may start this slider again
    call();
}

void PotentialDifferenceSlider::StartFillingSlider(float speed, std::function<void()> callback,
                                                   float callbackAtFillValue) {
    engine::Slider* s = Own();
    currentFillAmount = 0;
    if (s) s->set_value(0);
    fillSpeed = speed;
    fillActionCallback = std::move(callback);
    actionCallBackAtValue = callbackAtFillValue;
    isCallbackCalled = false;
    isIncreasingValue = true;
}

// Ends a fill without its callback, however close it was to the mark, and switches the slider's
// object off.
void PotentialDifferenceSlider::ResetPotentialSlider() {
    engine::Slider* s = Own();
    isIncreasingValue = false;
    currentFillAmount = 0;
    isCallbackCalled = false;
    if (s) s->set_value(0);
    gameObject()->SetActive(false);
}

// ---- the two-state button ----

void ButtonOnClickEvent::GetInitially() {
    if (!buttonComp) buttonComp = gameObject()->GetComponent<engine::Button>();
}

void ButtonOnClickEvent::RemoveOldListeners() {
    if (auto* b = buttonComp.get()) b->onClick.RemoveAllListeners();
}

// Leaves one listener on the button, the handler for the next click, and each handler installs the
// other, so clicks alternate between the two events. Without the removal both would answer the
// second click. Listeners that other code added to this button go as well.
void ButtonOnClickEvent::Listen(void (ButtonOnClickEvent::*next)()) {
    RemoveOldListeners();
    if (auto* b = buttonComp.get()) b->onClick.AddListener([this, next] { (this->*next)(); });
}

void ButtonOnClickEvent::Start() {
    GetInitially();
    Listen(&ButtonOnClickEvent::OnFirstTimeClick);
}

void ButtonOnClickEvent::OnFirstTimeClick() {
    onFirstClickEvent.Invoke();
    // The two pictures are exchanged as a pair; without a firstSprite neither of them changes on
    // this click.
    if (firstSprite) {
        kit::Show(firstSprite, true);
        kit::Show(secondSprite, false);
    }
    engine::Log::Info("First time clicked");
    Listen(&ButtonOnClickEvent::OnSecondTimeClick);
}

void ButtonOnClickEvent::OnSecondTimeClick() {
    onSecondClickEvent.Invoke();
    if (secondSprite) {
        kit::Show(secondSprite, true);
        kit::Show(firstSprite, false);
    }
    engine::Log::Info("Second time clicked");
    Listen(&ButtonOnClickEvent::OnFirstTimeClick);
}

// ---- sound ----

void AudioManager::PlayThunderSound() { PlayClip(audioSource_1.get(), thunderAudioClip); }

void AudioManager::PlayClip(engine::AudioSource* audioSource,
                            const std::shared_ptr<engine::AudioClip>& audioClip) {
    // A scene without a source goes without the sound and is not an error.
    if (!audioSource) return;
    audioSource->set_clip(audioClip);
    audioSource->Play();
}

// ---- the component copier ----

void TemplateReplacer::Start() {
    if (!fromObject || !toObject) return;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    engine::GameObject* to = toObject->gameObject();
    for (auto& c : fromObject->gameObject()->components()) {
        // fromObject is itself one of the source's components; it serves to name the object and is
        // not copied.
        if (c.get() == fromObject.get()) continue;
        const engine::TypeInfo* t = registry.TypeOf(c.get());
        if (!t || !t->isComponent) continue;
        // A component of the same type on the target is reused and overwritten instead of doubled.
        // Two of one type on the source therefore share one target, and the later copy wins.
        engine::Component* target = to->GetComponent(t->name);
        if (!target) target = to->AddComponent(t->name);
        if (!target) continue;
        engine::CopyContext ctx;
        // A failed copy is logged and the loop goes on, so the remaining components are still
        // copied.
        if (!engine::CopyFields(*t, target, c.get(), ctx))
            engine::Log::Warning("Lightning: copying " + t->name + " onto '" + to->name + "': " + ctx.error);
        engine::Log::Info("TemplateReplacer: " + t->name + " of '" + fromObject->gameObject()->name + "'");
    }
}

}  // namespace Lightning
