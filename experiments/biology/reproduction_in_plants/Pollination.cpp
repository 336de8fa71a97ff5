/*
 * Runs the pollinator topic from the choice of an agent to its quiz. AnimateBird switches on one
 * agent's animator object and keeps its index in currentAnimation, which AnimateAgain and
 * StartQuiz read later. BirdAnimator puts events on its animation clip, and the handler for the
 * end event calls Pollination::AnimationEnded, which replaces the flight with the end screen. One
 * index picks the animator, button background, title and quiz, so those lists must keep the same
 * order.
 */
#include "experiments/biology/reproduction_in_plants/Pollination.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/biology/reproduction_in_plants/Quizzes.h"
#include "experiments/kit/common/Children.h"

namespace ReproductionInPlants {

namespace {
const char* const kTitles[] = {"Pollination Agent- Honeybee", "Pollination Agent- Butterfly",
                               "Pollination Agent- Kingfisher", "Pollination Agent- Sparrow"};
}

// An id outside 0 to 3 gives null, and SetPollinationAgentTitle then leaves the title on screen as
// it is.
const char* Pollination::TitleFor(int id) { return id >= 0 && id < 4 ? kTitles[id] : nullptr; }

void Pollination::Awake() {
    Thin::Awake();
    TurnAnimatorOff();
}

void Pollination::Start() { BackButtonHandler::OnBack(this, [this] { OnBackPressed(); }); }

void Pollination::OnEnable() {
    auto* gm = GameManager::instance.get();
    if (gm) gm->EnableGuidanceAt(6);
    TurnAnimatorOff();
    BackButtonHandler::OnReset(this, [this] { Reset(); });
    kit::Show(ButtonPanel, true);
    kit::Show(TitleTXT, true);
    if (CameraPosition) SetCameraView(CameraPosition->position());
    if (CamTarget) {
        // The position is saved before the target moves to screenTarget, because OnDisable puts
        // this saved value back.
        targetBackupPosition = CamTarget->position();
        if (screenTarget) CamTarget->SetPosition(screenTarget->position());
    }
    DynamicTitle::Set("Pollination");
    kit::Show(TopMenu, false);
    TurnButtonBGOff();
    if (gm) kit::Show(gm->labelBtn, true);
}

void Pollination::OnDisable() {
    kit::Show(TopPanelChild, true);
    BackButtonHandler::OffReset(this);
    kit::Show(ButtonPanel, false);
    kit::Show(TitleTXT, false);
    FrontView();
    if (CamTarget) CamTarget->SetPosition(targetBackupPosition);
    if (GameManager::instance) kit::Show(GameManager::instance->labelBtn, true);
    kit::Show(TopMenu, true);
}

void Pollination::SetCameraView(engine::Vector3 view) { GlideCameraTo(view, 0.5f); }

void Pollination::TopControls(bool on) {
    kit::Show(TopPanelChild, on);
    kit::Show(LFTR, on);
    kit::Show(ButtonPanel, on);
}

// A bad id or an empty slot returns before anything changes, so a flight already running goes on
// and currentAnimation keeps its value.
void Pollination::AnimateBird(int id) {
    if (id < 0 || id >= static_cast<int>(BirdAnimators.size()) || !BirdAnimators[id]) {
        kit::ReportMissing("the animator of agent " + std::to_string(id), this);
        return;
    }
    // All agents go off before the chosen one goes on, so two never fly together, and a replay of
    // the same agent switches its object off and on again.
    TurnAnimatorOff();
    QuizesOff();  // a flight is watched with no quiz board over the flowers
    currentAnimator = BirdAnimators[id];
    currentAnimator->gameObject()->SetActive(true);
    SetPollinationAgentTitle(id);
    // AnimationEnded hid these controls, so a replay from the end screen has to bring them back.
    TopControls(true);
    SetButtonBG(id);
    // The choice is made: "Choose a pollinator" goes while it flies (the title names it), and so does
    // the topic's card that asked for the choice.
    kit::Show(TitleTXT, false);
    if (auto* gm = GameManager::instance.get()) gm->EnableGuidance(false);
    kit::Show(AnimationEndScreen, false);
    currentAnimation = id;
}

void Pollination::SetPollinationAgentTitle(int id) {
    if (const char* t = TitleFor(id)) DynamicTitle::Set(t);
}

void Pollination::SetButtonBG(int id) {
    TurnButtonBGOff();
    if (id >= 0 && id < static_cast<int>(ButtonBG.size())) kit::Show(ButtonBG[id], true);
}

void Pollination::TurnButtonBGOff() {
    for (auto& b : ButtonBG) kit::Show(b, false);
}

void Pollination::TurnAnimatorOff() {
    for (auto& a : BirdAnimators)
        if (a) a->gameObject()->SetActive(false);
}

void Pollination::QuizesOff() {
    for (auto& q : Quizes)
        if (q) q->gameObject()->SetActive(false);
}

// Reached from BirdAnimator's completion handler. currentAnimation is left alone, since the end
// screen's replay and quiz both need to know which agent has just flown.
void Pollination::AnimationEnded() {
    TurnAnimatorOff();
    TopControls(false);
    kit::Show(TitleTXT, false);
    kit::Show(AnimationEndScreen, true);
}

void Pollination::AnimateAgain() { AnimateBird(currentAnimation); }

// Opens the quiz at the index of the last flight: after AnimateBird(2), the kingfisher, it is
// Quizes[2]. The index starts at 0, so with no flight yet it is the honeybee's. The boards are
// closed first, even when the wanted quiz turns out to be missing.
void Pollination::StartQuiz() {
    QuizesOff();
    if (currentAnimation < 0 || currentAnimation >= static_cast<int>(Quizes.size()) || !Quizes[currentAnimation]) {
        kit::ReportMissing("the quiz of agent " + std::to_string(currentAnimation), this);
        return;
    }
    auto* quiz = Quizes[currentAnimation].get();
    quiz->gameObject()->SetActive(true);
    quiz->Init();
    engine::Log::Info("[ReproductionInPlants] quiz of agent " + std::to_string(currentAnimation));
}

void Pollination::Reset() {
    TopControls(true);
    kit::Show(TitleTXT, true);  // back to the choice
    kit::Show(AnimationEndScreen, false);
    QuizesOff();
    TurnAnimatorOff();
    if (CameraPosition) SetCameraView(CameraPosition->position());
}

// The back handler is registered in Start and OnDisable does not remove it, so the state test
// keeps a press made in another topic from resetting this one.
void Pollination::OnBackPressed() {
    if (CurrentState() == GameState::SexualReproduction1) Reset();
}

// --- BirdAnimator -------------------------------------------------------------------------------

void BirdAnimator::Start() {
    auto* a = BirdAnimationController.get();
    auto controller = a ? a->runtimeAnimatorController : nullptr;
    auto clips = controller ? controller->animationClips() : std::vector<engine::AnimationClip*>{};
    if (clips.empty() || !clips.front()) {
        kit::ReportMissing("an animation clip to report the end of", this);
        return;
    }
    // Only the controller's first clip gets events, so the clip that shows the flight must come
    // first in the controller.
    engine::AnimationClip* clip = clips.front();
    engine::AnimationEvent start, end;
    start.time = 0;
    // The handlers are named by string here and below, so renaming either method means changing
    // its string too.
    start.functionName = "AnimationStartHandler";
    start.stringParameter = clip->name;
    // The end event sits at the clip's full length, so the end screen waits for the whole flight.
    end.time = clip->GetLength();
    end.functionName = "AnimationCompleteHandler";
    end.stringParameter = clip->name;
    clip->AddEvent(start);
    clip->AddEvent(end);
}

void BirdAnimator::AnimationStartHandler(const std::string& animationName) {
    engine::Log::Info(animationName + "______Animation Started");
}

void BirdAnimator::AnimationCompleteHandler(const std::string& animationName) {
    engine::Log::Info(animationName + "______Animation Ended");
    if (Pollination::instance) Pollination::instance->AnimationEnded();
}

}  // namespace ReproductionInPlants
