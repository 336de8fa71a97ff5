/*
 * Walks the user through a numbered list of steps, highlighting a target and showing a hint for
 * the current one. A finished step is reported to StopIfShowingAndMoveToShowNext, which clears the
 * display, moves indexCounter and starts HighlightStepRoutine. That routine copies the step's
 * flags into the temp fields, and the next report reads them to choose between an inference, a
 * stop and the following step. Prefs carry the on/off switch and the restart positions across
 * scene loads, and Start reads them back.
 */
#include "framework/guidance/ContextualHelpSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineAnimation.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorFillEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/guidance/ButtonOnClickEvent.h"
#include "framework/guidance/GamePlanWindow.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "framework/guidance/InferenceWindow.h"
#include "framework/guidance/ToastMessage.h"

using engine::Prefs;

namespace framework {

namespace {
// Holds 1 when StartGuidance should open the game plan; it writes 0 after doing so, and
// ResetToShowGamePlan puts the 1 back.
const char* kGamePlanKey = "showOrNotGamPlanWindow";
const char* kInferenceHeading = "<b>Inference</b>";
const char* kToastOff =
    "Contextual Help is turned OFF \u2013 You will not see any step-by-step guidance going forward";
const char* kToastOn = "Contextual Help is turned ON \u2013 We are restarting the experience";

// index + 1 without overflow: experiments report large numbers to park the guidance.
int NextOf(int index) { return index == INT_MAX ? INT_MAX : index + 1; }
}  // namespace

void ContextualHelpSystem::Awake() {
    // The newest engine to wake takes over the shared handle. The pref keys below must be set
    // before Start, which reads prefs through them.
    instance = this;
    lastToStartAgainKey = "LastToStartAgain";
    resetButtonIndex_Key = "ResetButtonIndex";
    isSceneReloadAfterResetPress_Key = "IsSceneReloadAfterResetPress";
    lastIndexCounterBeforeRestart_Key = "LastIndexCounterBeforeRestart";
    continueWhereLeftFromSceneRestart_Key = "ContinueWhereLeftFromSceneRestart";
    showContextualOnSceneReload_Key = "ShowContextualOnSceneReload";

    mainCam = engine::Camera::main();
    gamePlanWindow = GetComponentInChildren<GamePlanWindow>(true);
    sideHintWindow = GetComponentInChildren<GuidanceSideHintWindow>(true);
    inferenceWindow = GetComponentInChildren<InferenceWindow>(true);
    toastMessage = GetComponentInChildren<ToastMessage>(true);
    // The windows are meant to be there; a scene without one still runs, without that window.
    if (!gamePlanWindow || !sideHintWindow || !inferenceWindow || !toastMessage)
        engine::Log::Warning("ContextualHelpSystem on '" + gameObject()->name +
                             "': a guidance window is missing below it; it will not be shown");
}

// Delayed calls end with the object's deactivation; so do the inferences they would have shown.
void ContextualHelpSystem::OnDisable() { pendingInferences_.clear(); }

// Clears the shared handle only while it still points here, so an engine that woke later keeps its
// place.
void ContextualHelpSystem::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// The order matters: the steps are numbered before anything shows one, and the switch is read
// before guidance starts, because a move starts the highlight routine only with
// isShowContextualHelp set. The resume and the reset replay come after the normal start so that
// they override its position.
void ContextualHelpSystem::Start() {
    // 1. Number the steps.
    SetNumberedDetail();

    // 2. On or off.
    if (Prefs::HasKey(showContextualOnSceneReload_Key))
        showOrNotContextualHelpOnSceneReload_Int = Prefs::GetInt(showContextualOnSceneReload_Key, 1);
    // Any value other than 1 means off. Without a stored key the field keeps the value it had
    // before Start.
    if (showOrNotContextualHelpOnSceneReload_Int == 1) {
        isShowContextualHelp = true;
    } else {
        isShowContextualHelp = false;
        if (auto* bulb = GetComponentInChildren<ButtonOnClickEvent>(false))
            bulb->ChangeToggleBulbButtonSprite();
    }

    // 3. Start at once when not waiting for the sign-on.
    if (!isStartBySSOAuth) StartGuidance();

    // 4. The case button to press again.
    if (Prefs::HasKey(lastToStartAgainKey)) {
        lastButtonIndexClickToRestartFromWhereLeft = Prefs::GetInt(lastToStartAgainKey, -1);
        // The press itself is made by Invoke_LastABitDelayed. Zero counts as a valid button index;
        // a negative value means no press.
        if (lastButtonIndexClickToRestartFromWhereLeft >= 0) Invoke("Invoke_LastABitDelayed", 0.1f);
    }

    // 5. 3D outline. A camera later in the scene than the engine is enabled only after its Awake.
    if (!mainCam) mainCam = engine::Camera::main();
    SetUpMeshOutline();

    // 6. Resume where the experiment restarted its scene.
    if (Prefs::GetInt(continueWhereLeftFromSceneRestart_Key, -1) == 1 && isShowContextualHelp) {
        // The saved index counts as finished, so guidance resumes one further: a saved 4 shows
        // step 5, and the default -1 leads to step 0.
        int saved = Prefs::GetInt(lastIndexCounterBeforeRestart_Key, -1);
        StopIfShowingAndMoveToShowNext(saved);
        engine::Debug::Log(std::to_string(saved));
        // Used up here, so a later ordinary load does not resume again. With help switched off
        // this block is skipped and the request stays stored.
        Prefs::SetInt(continueWhereLeftFromSceneRestart_Key, -1);
    }

    // 7. Replay a reset press that reloaded the scene.
    if (Prefs::GetInt(isSceneReloadAfterResetPress_Key, 0) == 1) {
        // Runs last of the starts: ShowFromIndex sets the counter outright, so a reset replay wins
        // over the position chosen above.
        toStartFromAfterResetIndex = Prefs::GetInt(resetButtonIndex_Key, -1);
        if (toStartFromAfterResetIndex >= 0) ShowFromIndex(toStartFromAfterResetIndex);
    }

    // 8. Buttons.
    WireButtons();
}

void ContextualHelpSystem::WireButtons() {
    engine::Ref<ContextualHelpSystem> self(this);
    // Listeners hold a weak handle: a button that outlives the engine does nothing.
    auto call = [self](void (ContextualHelpSystem::*fn)()) {
        return [self, fn] {
            if (auto* s = self.get()) (s->*fn)();
        };
    };
    if (backButton) backButton->onClick.AddListener(call(&ContextualHelpSystem::ResetToShowGamePlan));
    if (instructionShowButton)
        instructionShowButton->onClick.AddListener([self] {
            // Both calls are needed: the first ends what is on screen now, the second stores the
            // off state, which KillShowingContextualHelp does not write itself.
            if (auto* s = self.get()) {
                s->KillShowingContextualHelp();
                s->ShowOrDontShowContextualAfterSceneReload(false);
            }
        });
    if (instructionHideButton)
        instructionHideButton->onClick.AddListener([self] {
            if (auto* s = self.get()) s->ShowOrDontShowContextualAfterSceneReload(true);
        });
    if (resetButton)
        resetButton->onClick.AddListener(
            call(&ContextualHelpSystem::OnClick_ResetButton_ResetCurrentTabExperiment));
}

// ---- steps ----

void ContextualHelpSystem::SetNumberedDetail() {
    // The list is about to be rebuilt from this component's own tabs, so the owner of a list
    // handed in from outside no longer matters.
    listHasOwner_ = false;
    listOwner_.reset();
    NumberTabTree(mainTabs, highlightingData_List, highlightingDataDisplay_List);
}

// An empty listOwner_ alone is ambiguous; listHasOwner_ tells a list that never had an owner from
// one whose owner has been destroyed.
bool ContextualHelpSystem::ListOwnerGone() const { return listHasOwner_ && !listOwner_; }

// Searches the active list, or the names in the tab tree while that list is still empty. The first
// match wins when names repeat, and -1 means not found.
int ContextualHelpSystem::IndexOfStep(const std::string& stepName) const {
    if (!highlightingData_List.empty()) {
        // The list holds pointers into the owner's data, so they must not be followed once the
        // owner is gone.
        if (ListOwnerGone()) return -1;
        for (size_t n = 0; n < highlightingData_List.size(); ++n)
            if (highlightingData_List[n]->objectName == stepName) return static_cast<int>(n);
        return -1;
    }
    auto names = TabTreeStepNames(mainTabs);
    auto it = std::find(names.begin(), names.end(), stepName);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// index_ is the step just finished, not the one to show; the target is the index after it.
void ContextualHelpSystem::StopIfShowingAndMoveToShowNext(int index_) {
    StopIfShowingAndMoveToShowNext_(index_, NextOf(index_));
}

// Clears the display, moves the counter if the report is recent enough, then acts on the flags of
// the step last shown. The clearing and the flags apply even when the counter stays put.
void ContextualHelpSystem::StopIfShowingAndMoveToShowNext_(int index_, int togo) {
    ResetPreviousThings();
    if (inferenceWindow) inferenceWindow->DisappearInferenceWindow();
    // Late reports cannot pull guidance back. With the counter at 5, a report of 3 leaves it at 5,
    // a report of 4 sets it to 5 again and a report of 7 moves it to 8. The wider type keeps the
    // subtraction from overflowing at the lowest int.
    if (static_cast<long long>(index_) >= static_cast<long long>(indexCounter) - 1) indexCounter = togo;
    if (tempIsToShowInference && !tempIsStopHereWithoutShowingInference) {
        // Text and show count are saved with the request because the next step may overwrite the
        // temp fields before the delay ends.
        pendingInferences_.push_back({tempInferenceString, stepsShown_});
        Invoke("ShowInference", tempInferenceDelay);
    }
    // A step with an inference normally halts here: the counter has moved on, but nothing is shown
    // until another report arrives after the inference. tempDontStopContinueToNext lets the next
    // step start alongside the inference.
    if (isShowContextualHelp &&
        ((!tempIsToShowInference && !tempIsStopHereWithoutShowingInference) || tempDontStopContinueToNext))
        highlightObject_Single_Coroutine = StartCoroutine(HighlightStepRoutine());
    // These two flags last for one move. tempIsToShowInference stays set until ShowInference
    // spends it or a jump clears it.
    tempIsStopHereWithoutShowingInference = false;
    tempDontStopContinueToNext = false;
}

void ContextualHelpSystem::StopAndShowByTabButtons(int currentIndex_) { ShowFromIndex(currentIndex_); }

// Jumps to a step in either direction, dropping the inferences of the steps left behind. For index
// 3 the counter is set to 1, then a report of 2 passes the check and moves it to 3.
void ContextualHelpSystem::ShowFromIndex(int currentIndex_) {
    // Leaves room for the subtraction of 2 below, which would otherwise overflow for the lowest
    // ints.
    currentIndex_ = std::max(currentIndex_, INT_MIN + 2);
    tempIsToShowInference = false;
    // This pass clears the display and uses up the stop flag of the old step; without it, that
    // flag would keep the second pass from showing the target. The highlight routine it may start
    // is stopped by the second pass.
    StopIfShowingAndMoveToShowNext(10000);
    indexCounter = currentIndex_ - 2;
    StopIfShowingAndMoveToShowNext(currentIndex_ - 1);
    // Goes together with clearing the queue, since each entry belongs to one delayed ShowInference
    // call.
    CancelInvoke("ShowInference");
    pendingInferences_.clear();
    if (inferenceWindow) inferenceWindow->DisappearInferenceWindow();
}

void ContextualHelpSystem::ResetAndRestartFromBegining() {
    // From -1, the report of -1 below passes the check and moves the counter to 0, the first step.
    indexCounter = -1;
    tempIsToShowInference = false;
    StopIfShowingAndMoveToShowNext(-1);
}

// Takes down whatever the current step put up and stops the routines that would show more. A toast
// still waiting for its delay is dropped as well, while an inference window and queued inferences
// are left to the callers.
void ContextualHelpSystem::ResetPreviousThings() {
    if (highlightObject_Single_Coroutine) StopCoroutine(highlightObject_Single_Coroutine);
    if (autoGoToNextContextual_Coroutine) StopCoroutine(autoGoToNextContextual_Coroutine);
    if (showToastMessage_Coroutine) StopCoroutine(showToastMessage_Coroutine);
    if (sideHintWindow) sideHintWindow->DisappearSideHintWindow();
    if (currentSelectableHighlighting) ResetPreviousUIHighligtings();
    if (auto* t = currentTransformHighlighting.get())
        if (auto* marker = t->gameObject()->GetComponent<engine::MeshOutline>())
            engine::DestroyImmediate(marker);
}

void ContextualHelpSystem::ResetPreviousUIHighligtings() {
    // Removed at once rather than later because StartHighlightingGivenUI adds a new pair to an
    // element right after this call.
    if (auto* fill = uiFillEffect_.get()) engine::DestroyImmediate(fill);
    if (auto* outline = uiOutlineEffect_.get()) engine::DestroyImmediate(outline);
    uiFillEffect_.reset();
    uiOutlineEffect_.reset();
}

// Shows the step at indexCounter after its wait time and copies its flags for the next move. An
// index outside the list shows nothing and leaves the temp fields as they were.
engine::Routine ContextualHelpSystem::HighlightStepRoutine() {
    // Moves made within one frame replace this routine before it does anything, so a jump that
    // passes through several counter values shows just the last.
    co_await engine::WaitForEndOfFrame();
    if (indexCounter < 0) co_return;
    if (!ListOwnerGone() && indexCounter < StepCount()) {
        co_await engine::WaitForSeconds(highlightingData_List[indexCounter]->waitTime);
        // The list or the counter may have changed while waiting.
        if (!ListOwnerGone() && indexCounter >= 0 && indexCounter < StepCount()) {
            // Taken only after the second check. Nothing below waits, so the reference is not held
            // across a suspension in which the list could change.
            HighlightingData& step = *highlightingData_List[indexCounter];
            // Under a tour the step is current without its card: its flags (the inference that
            // concludes it) still hold.
            if (auto* ui = standingAside_ ? nullptr : step.highlightUI.get()) {
                StartHighlightingGivenUI(ui, step.uiHighlightWidth, step.isUIBlack);
                currentSelectableHighlighting = ui;
            }
            if (auto* obj = standingAside_ ? nullptr : step.highlightObject.get()) {
                engine::GameObject* go = obj->gameObject();
                bool hasMesh = go->GetComponent<engine::MeshRenderer>() ||
                               go->GetComponent<engine::SkinnedMeshRenderer>();
                // An object that already carries a marker does not get a second one.
                if (hasMesh && !go->GetComponent<engine::MeshOutline>()) {
                    auto* marker = go->AddComponent<engine::MeshOutline>();
                    engine::Debug::Log("adding outline script here");
                    marker->set_enabled(true);
                }
                currentTransformHighlighting = obj;
            }
            if (!step.dontShowContextualHelp && !standingAside_ && sideHintWindow)
                sideHintWindow->AppearHintWindow(step.sideHintText, step.hintAppearType);
            // Copied by value, so finishing this step still works after the list has been replaced
            // or its owner destroyed.
            tempAutoGoToNextAfterSecs = step.autoGoToNextAfterSecs;
            tempIsStopHereWithoutShowingInference = step.stopHereWithoutShowingInference;
            tempDontStopContinueToNext = step.dontStopAfterInferenceContinueToNext;
            tempIsToShowInference = step.showInferenceAfterIt;
            tempInferenceString = step.inferenceDetail.inferenceText;
            tempInferenceDelay = step.inferenceDetail.delayToShowAfter;
            // Lets ShowInference tell whether a newer step has appeared since an inference was
            // queued.
            ++stepsShown_;
        }
    }
    if (tempAutoGoToNextAfterSecs > 0)
        autoGoToNextContextual_Coroutine = StartCoroutine(AutoGoToNextRoutine());
}

engine::Routine ContextualHelpSystem::AutoGoToNextRoutine() {
    if (tempAutoGoToNextAfterSecs <= 0) co_return;
    co_await engine::WaitForSeconds(tempAutoGoToNextAfterSecs);
    // A stop step is taken off the screen when its time is up, but the counter stays on it.
    if (tempIsStopHereWithoutShowingInference) {
        ResetPreviousThings();
        co_return;
    }
    // The current step is reported as finished: a counter of 4 moves to 5.
    StopIfShowingAndMoveToShowNext(indexCounter);
}

// Puts a fill and an outline on the element and keeps handles to both, which Update uses for the
// pulse and ResetPreviousUIHighligtings for removal. Clearing first means one element at a time is
// highlighted.
void ContextualHelpSystem::StartHighlightingGivenUI(engine::Transform* element, float width, bool isBlack) {
    ResetPreviousUIHighligtings();
    auto* fill = element->gameObject()->AddComponent<engine::ColorFillEffect>();
    fill->colorMode = engine::ColorFillEffect::ColorMode::Fill;
    fill->colorFactor = isBlack ? 1.f : 0.f;
    uiFillEffect_ = fill;
    auto* outline = element->gameObject()->AddComponent<engine::Outline>();
    outline->effectDistance = {width, width};
    // Starts from the alpha the pulse last had; Update takes it over from there.
    outline->effectColor = {uiHighlightColor.r, uiHighlightColor.g, uiHighlightColor.b, tempAlpha};
    uiOutlineEffect_ = outline;
}

void ContextualHelpSystem::Update() {
    auto* outline = uiOutlineEffect_.get();
    if (!outline) return;
    // A triangle wave of game time: 0 to 1 over one second and back over the next.
    float t = std::fmod(engine::Time::time, 2.f);
    // At time 3.25 the remainder is 1.25, which gives an alpha of 0.75 on the way down.
    tempAlpha = t <= 1.f ? t : 2.f - t;
    outline->effectColor = {uiHighlightColor.r, uiHighlightColor.g, uiHighlightColor.b, tempAlpha};
}

// Replaces the target of one step in the component's own tabs. When both targets are given, the UI
// one is used and the object is ignored; with neither, the step is unchanged.
void ContextualHelpSystem::SetHighlightObjectDetailContextualItemDetail(int index,
                                                                        engine::Transform* highlightUI,
                                                                        engine::Transform* highlightObj) {
    // Makes the index refer to the tab steps even if a list from outside was active; that list is
    // dropped by this call.
    SetNumberedDetail();
    if (index < 0 || index >= StepCount()) {
        engine::Log::Warning("ContextualHelpSystem: step " + std::to_string(index) +
                             " is not in the step list (" + std::to_string(StepCount()) +
                             " steps); its target is not changed");
        return;
    }
    if (highlightUI)
        highlightingData_List[index]->highlightUI = highlightUI;
    else if (highlightObj)
        highlightingData_List[index]->highlightObject = highlightObj;
    else
        return;
    SetNumberedDetail();
}

// Swaps in a caller's steps and starts at the first. Only pointers to the elements are kept, so
// the vector must not be resized or destroyed while its steps are in use. The owner lets the
// engine notice when the data goes away; without one it has no such sign.
void ContextualHelpSystem::AddHighlightingDataListAndStart(std::vector<HighlightingData>& list,
                                                           engine::Object* owner) {
    highlightingData_List.clear();
    highlightingDataDisplay_List.clear();
    for (size_t n = 0; n < list.size(); ++n) {
        highlightingData_List.push_back(&list[n]);
        highlightingDataDisplay_List.push_back(
            {NumberedStepName(static_cast<int>(n), list[n].objectName), 0});
    }
    listHasOwner_ = owner != nullptr;
    listOwner_ = owner;
    ShowFromIndex(0);
}

// ---- inferences, texts, toasts ----

void ContextualHelpSystem::ShowInference() {
    // A step that let the next one start shows its own inference, not the next step's; the next
    // step keeps its flag for its own finish.
    std::string text = tempInferenceString;
    bool spendsFlag = true;
    if (!pendingInferences_.empty()) {
        text = pendingInferences_.front().text;
        // If step 2 was queued at show count 3 and step 3 has since appeared, the count is 4 and
        // the flag now belongs to step 3, so it is kept. With equal counts the flag is this step's
        // own and is spent.
        spendsFlag = pendingInferences_.front().stepsShown == stepsShown_;
        pendingInferences_.pop_front();
    }
    if (inferenceWindow) {
        inferenceWindow->SetInferenceWindowTexts(kInferenceHeading, text);
        inferenceWindow->AppearInferenceWindow();
    }
    if (spendsFlag) tempIsToShowInference = false;
}

// With separateInferenceEachRun set, a call is refused only while an earlier one is still waiting.
// Without it, the first accepted call blocks all later ones, even after its window has closed.
void ContextualHelpSystem::ShowInference_Separately(const std::string& inferenceText_, float waitTime_) {
    // A bench's own conclusion: it shows under a tour too.
    const bool waiting =
        separateInferenceEachRun ? inferenceCoroutine.IsRunning() : separateInferenceStarted_;
    if (!isShowContextualHelp || waiting || inferenceText_.empty()) return;
    separateInferenceStarted_ = true;
    inferenceCoroutine = StartCoroutine(SeparateInferenceRoutine(inferenceText_, waitTime_));
}

// The text is taken by value because the caller's string may be gone when the wait ends.
engine::Routine ContextualHelpSystem::SeparateInferenceRoutine(std::string text, float wait) {
    co_await engine::WaitForSeconds(wait);
    if (inferenceWindow) {
        inferenceWindow->SetInferenceWindowTexts(kInferenceHeading, text);
        inferenceWindow->AppearInferenceWindow();
    }
}

// Also stops a separate inference that has not appeared yet. Inferences queued by steps are not
// touched.
void ContextualHelpSystem::HideInference_Separately() {
    if (inferenceWindow) inferenceWindow->DisappearInferenceWindow();
    if (inferenceCoroutine) StopCoroutine(inferenceCoroutine);
}

// Does nothing while help is off or a tour runs. Otherwise it swaps an open inference for the
// hint, but a separate inference still waiting will appear later.
void ContextualHelpSystem::ShowGuidanceText_Separately(const std::string& textToShow_,
                                                       AppearHintWindowType appearType_) {
    if (!isShowContextualHelp || standingAside_) return;
    if (sideHintWindow) sideHintWindow->AppearHintWindow(textToShow_, appearType_);
    if (inferenceWindow) inferenceWindow->DisappearInferenceWindow();
}

// Unlike the text version, this one does not look at isShowContextualHelp; the data's own
// isHideGuidance decides. The inference is closed and any waiting one stopped even when no hint is
// shown.
void ContextualHelpSystem::ShowGuidanceText_Separately(const TovikGuidanceText& data) {
    if (!data.isHideGuidance && !standingAside_ && sideHintWindow)
        sideHintWindow->AppearHintWindow(data.guidanceTextValue, data.appearType);
    HideInference_Separately();
}

void ContextualHelpSystem::HideGuidanceText_Separately() {
    if (sideHintWindow) sideHintWindow->DisappearSideHintWindow();
}

// The request can be lost: a step change during the delay stops it through ResetPreviousThings,
// and callBack_ is then never handed to the toast window.
void ContextualHelpSystem::ShowToastMessage(float showAfterSecs, const std::string& messageToShow_,
                                            float forDuration_, std::function<void()> callBack_) {
    showToastMessage_Coroutine = StartCoroutine(
        ShowToastMessage_Enum(showAfterSecs, messageToShow_, forDuration_, std::move(callBack_)));
}

engine::Routine ContextualHelpSystem::ShowToastMessage_Enum(float showAfterSecs, std::string messageToShow_,
                                                            float forDuration_,
                                                            std::function<void()> callBack_) {
    co_await engine::WaitForSeconds(showAfterSecs);
    if (toastMessage) toastMessage->ShowToastMessage(messageToShow_, forDuration_, callBack_);
    // Ends the request the engine holds: this one, or a later one still waiting.
    if (showToastMessage_Coroutine) StopCoroutine(showToastMessage_Coroutine);
}

// Changes the first overlay canvas found and stops there; further overlay canvases and those with
// other render modes keep their order.
void ContextualHelpSystem::SetCanvasOrder(int order) {
    for (auto* canvas : GetComponentsInChildren<engine::Canvas>(false)) {
        if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) {
            canvas->sortingOrder = order;
            return;
        }
    }
}

void ContextualHelpSystem::ReorderToBringCanvasToFront() { SetCanvasOrder(5); }
void ContextualHelpSystem::ReorderToSendCanvasToBack() { SetCanvasOrder(-1); }

// Can run again without doubling anything: existing components are reused and only their settings
// are written anew. Without a camera it does nothing.
void ContextualHelpSystem::SetUpMeshOutline() {
    auto* camera = mainCam.get();
    if (!camera) return;
    engine::GameObject* cam = camera->gameObject();
    auto* effect = cam->GetComponent<engine::OutlineEffect>();
    if (!effect) effect = cam->AddComponent<engine::OutlineEffect>();
    if (!cam->GetComponent<engine::OutlineAnimation>()) cam->AddComponent<engine::OutlineAnimation>();
    effect->SetLineColor(0, meshHighlightColor);
    effect->lineIntensity = 1;
    effect->fillAmount = 0.3f;
}

// ---- the hand-over to a guided tour ----

void ContextualHelpSystem::StandAsideForTour() {
    // Set for the length of the tour. Steps still advance and pass on their flags meanwhile, but
    // HighlightStepRoutine leaves out the highlights and the hint.
    standingAside_ = true;
    ResetPreviousThings();
    // A game plan still up is a card too.
    if (auto* plan = gamePlanWindow.get(); plan && plan->lastPlayedAnimClip == plan->appearClip)
        plan->DisappearGuidanceWidow();
}

void ContextualHelpSystem::TakeBackFromTour() {
    if (!standingAside_) return;
    standingAside_ = false;
    // Shows the current step anew, wherever the counter got to during the tour. A negative counter
    // means no step has been reached, so there is nothing to bring back.
    if (isShowContextualHelp && indexCounter >= 0) ShowFromIndex(indexCounter);
}

// ---- switching, game plan, reload memory ----

void ContextualHelpSystem::OnSSOAuthValidated() { StartGuidance(); }

// Opens the game plan or goes straight to the steps. When the plan opens, no step is started here.
// The report of -1 takes a counter of -1 or 0 to step 0, while one already further on keeps its
// place.
void ContextualHelpSystem::StartGuidance() {
    // Under a tour the game plan waits for a load without one (its key is left as it is).
    if (standingAside_) {
        StopIfShowingAndMoveToShowNext(-1);
        return;
    }
    if (Prefs::HasKey(kGamePlanKey)) showOrNotGamPlanWindow_Int = Prefs::GetInt(kGamePlanKey, 0);
    if (showOrNotGamPlanWindow_Int == 1) {
        if (gamePlanWindow) gamePlanWindow->AppearGuidanceWindow();
        Prefs::SetInt(kGamePlanKey, 0);
    } else {
        StopIfShowingAndMoveToShowNext(-1);
    }
}

// Switching on works through a scene reload, so the pref is written first for the next Start to
// read. The toast is given 2.5 seconds and the reload comes after 3, which leaves it time to be
// seen.
void ContextualHelpSystem::ToggleShowContextualHelp() {
    if (isShowContextualHelp) {
        KillShowingContextualHelp();
        return;
    }
    isSceneReload = true;
    if (toastMessage) toastMessage->ShowToastMessage(kToastOn, 2.5f, nullptr);
    Prefs::SetInt(showContextualOnSceneReload_Key, 1);
    Invoke("Invoke_RestartScene", 3);
    isShowContextualHelp = true;
}

void ContextualHelpSystem::KillShowingContextualHelp() {
    // Makes the delayed Invoke_RestartScene do nothing, including one still pending from a
    // switch-on moments before.
    isSceneReload = false;
    if (toastMessage) toastMessage->ShowToastMessage(kToastOff, 2.5f, nullptr);
    Invoke("Invoke_RestartScene", 3);
    ResetPreviousThings();
    isShowContextualHelp = false;
}

// Affects the next load, not the guidance now on screen. Turning it off also forgets the saved
// position, so a later resume cannot use an old index.
void ContextualHelpSystem::ShowOrDontShowContextualAfterSceneReload(bool trueShowFalseDontShow_) {
    if (trueShowFalseDontShow_) {
        Prefs::SetInt(showContextualOnSceneReload_Key, 1);
        return;
    }
    if (auto* bulb = GetComponentInChildren<ButtonOnClickEvent>(true)) bulb->ChangeToggleBulbButtonSprite();
    Prefs::SetInt(showContextualOnSceneReload_Key, 0);
    Prefs::SetInt(lastIndexCounterBeforeRestart_Key, -1);
}

// Prepares the prefs for a load that opens with the game plan and help switched on. A missing plan
// key is not created; StartGuidance then goes by the value of showOrNotGamPlanWindow_Int.
void ContextualHelpSystem::ResetToShowGamePlan() {
    if (Prefs::HasKey(kGamePlanKey))
        Prefs::SetInt(kGamePlanKey, 1);
    else
        engine::Debug::Log("Key Not Found.");
    Prefs::SetInt(showContextualOnSceneReload_Key, 1);
    Prefs::SetInt(lastIndexCounterBeforeRestart_Key, -1);
    ReorderToSendCanvasToBack();
    if (Prefs::HasKey(lastToStartAgainKey)) Prefs::SetInt(lastToStartAgainKey, 0);
}

// Call this before the scene is loaded again. Start needs both values: the flag asks for the
// resume and the index says which step was finished.
void ContextualHelpSystem::SaveLastIndexIfSceneGointgToRestart() {
    Prefs::SetInt(lastIndexCounterBeforeRestart_Key, indexCounter);
    Prefs::SetInt(continueWhereLeftFromSceneRestart_Key, 1);
}

// The given index counts as finished too, so passing 4 resumes at step 5.
void ContextualHelpSystem::SaveLastIndexIfSceneGointgToRestart(int indexCounterToSetBeforeRestart_) {
    indexCounter = indexCounterToSetBeforeRestart_;
    SaveLastIndexIfSceneGointgToRestart();
}

// Records where a reset should lead. The resume flag is cleared so that the next load does not
// follow both. The field serves a reset within this scene, the prefs one that loads it again.
void ContextualHelpSystem::OnClick_ResetButton_SaveStatusBeforeReset(int indexToStartFrom_,
                                                                     bool isSceneReload_) {
    Prefs::SetInt(continueWhereLeftFromSceneRestart_Key, -1);
    toStartFromAfterResetIndex = indexToStartFrom_;
    Prefs::SetInt(resetButtonIndex_Key, indexToStartFrom_);
    Prefs::SetInt(isSceneReloadAfterResetPress_Key, isSceneReload_ ? 1 : 0);
}

void ContextualHelpSystem::OnClick_ResetButton_ResetCurrentTabExperiment() {
    if (Prefs::GetInt(isSceneReloadAfterResetPress_Key, 0) == 0 && toStartFromAfterResetIndex >= 0)
        ShowFromIndex(toStartFromAfterResetIndex);
    ResetPreviousThings();
}

// Kept in the field for this scene and in prefs for the next load, where Start has the case button
// with this index pressed.
void ContextualHelpSystem::SetIndexToBeRestartedFromHere(int index_) {
    lastButtonIndexClickToRestartFromWhereLeft = index_;
    Prefs::SetInt(lastToStartAgainKey, index_);
}

void ContextualHelpSystem::Invoke_RestartScene() {
    // Checked when the delay ends, not when the call was scheduled, so switching help off in
    // between cancels the reload.
    if (isSceneReload) engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void ContextualHelpSystem::Invoke_LastABitDelayed() {
    int i = lastButtonIndexClickToRestartFromWhereLeft;
    // The index comes from prefs and may not fit the case buttons of the scene now loaded.
    if (i < 0 || i >= static_cast<int>(casesButtons.size())) return;
    if (auto* button = casesButtons[i].get()) button->onClick.Invoke();
}

void ContextualHelpSystem::OnApplicationQuit() {
    // Forgets the last case between runs. Zero is still an index, so the next launch presses the
    // first case button if there is one; a key that was never written stays absent and causes no
    // press.
    if (Prefs::HasKey(lastToStartAgainKey)) Prefs::SetInt(lastToStartAgainKey, 0);
}

}  // namespace framework
