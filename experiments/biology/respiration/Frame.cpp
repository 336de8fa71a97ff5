/*
 * Moves the lab between its home screen and the three activities, and walks the student back out.
 * A click goes through SwitchTo, which hides what was not chosen, shows what was, and records the
 * new state. A back press goes through BackButtonHandler, which calls the registered handlers in
 * turn, GameManager's among them. The two paths meet in currentState, which tells GameManager
 * whether a press is its to answer. The chain's instance must exist before a component registers
 * with it.
 */
#include "experiments/biology/respiration/Frame.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "experiments/biology/respiration/BreatheQuiz.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/WayBack.h"

namespace Respiration {

// --- GameManager ---------------------------------------------------------------------------------

void GameManager::Start() {
    HomeScreenShow();
    // Registered first of all handlers (the activities register when first shown), so that a press
    // in state 2 finds this one still seeing 2 and only then does the body step back to 1.
    BackButtonHandler::Register(this, [this] { OnBackPressed(); });
}

void GameManager::HomeScreenShow() {
    kit::Show(BioLab1, true);
    for (auto* o : {RespiratorySystemRoot.get(), RespirationSystemUI.get(), LungsInActionRoot.get(),
                    LungsInActionUI.get(), HowToBreatheRoot.get(), HowToBreatheUI.get()})
        kit::Show(o, false);
    kit::Show(backStepButton, false);
    // Written after the hiding, so the home state stands whatever the hidden activities did to it
    // on their way out.
    currentState = GameState::HomeScreen;
}

void GameManager::SwitchTo(GameState activity) {
    // One press steps back one level at most, so this tidies the open activity but need not reach
    // home: from state 2 it leaves the body at 1.
    if (currentState != GameState::HomeScreen) BackButtonHandler::Press();
    kit::Show(BioLab1, false);
    bool rs = activity == GameState::RespiratorySystem, lungs = activity == GameState::LungsInAction,
         quiz = activity == GameState::HowToBreathe;
    // The others first, so that a hidden activity's reset runs before the chosen one shows.
    if (!rs) kit::Show(RespiratorySystemRoot, false), kit::Show(RespirationSystemUI, false);
    if (!lungs) kit::Show(LungsInActionRoot, false), kit::Show(LungsInActionUI, false);
    if (!quiz) kit::Show(HowToBreatheRoot, false), kit::Show(HowToBreatheUI, false);
    if (rs) kit::Show(RespiratorySystemRoot, true), kit::Show(RespirationSystemUI, true);
    if (lungs) kit::Show(LungsInActionRoot, true), kit::Show(LungsInActionUI, true);
    if (quiz) kit::Show(HowToBreatheRoot, true), kit::Show(HowToBreatheUI, true);
    kit::Show(backStepButton, true);
    // Overwrites whatever the press above left: going from state 2 to the lungs, the press gives 1
    // and this line gives 4.
    currentState = activity;
}

void GameManager::RespriratorySystemClicked() { SwitchTo(GameState::RespiratorySystem); }
void GameManager::LungsInActionClicked() { SwitchTo(GameState::LungsInAction); }

// Init comes after the switch, so the quiz begins with its panel shown and the state at 8. Without
// a quiz the panel still opens and the gap is reported.
void GameManager::HowToBreatheClicked() {
    SwitchTo(GameState::HowToBreathe);
    if (breatheQuizUI)
        breatheQuizUI->Init();
    else
        kit::ReportMissing("BreatheQuizUI", this);
}

// Deeper levels are left alone here, since the activity's own handler steps them back.
void GameManager::OnBackPressed() {
    if (currentState == GameState::RespiratorySystem || currentState == GameState::LungsInAction ||
        currentState == GameState::HowToBreathe)
        HomeScreenShow();
}

// --- BackButtonHandler ---------------------------------------------------------------------------

void BackButtonHandler::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        kit::Show(backApplication, false);
}

void BackButtonHandler::Add(engine::Behaviour* owner, std::function<void()> act) {
    for (auto& a : BackAcation)
        if (a.owner.get() == owner) {
            // Replaced in place, so the owner keeps its turn: with A, B, C registered, a new
            // handler for B still runs second.
            a.act = std::move(act);
            return;
        }
    BackAcation.push_back({engine::Ref<engine::Behaviour>(owner), std::move(act)});
}

void BackButtonHandler::Remove(engine::Behaviour* owner) {
    std::erase_if(BackAcation, [owner](const BackAction& a) { return a.owner.get() == owner; });
}

void BackButtonHandler::BackButtonPressed() {
    std::erase_if(BackAcation, [](const BackAction& a) { return !a.owner; });
    // A handler may register or drop another (an activity shown or hidden by its step back): the
    // press runs the chain as it stood when pressed.
    auto chain = BackAcation;
    // The owner is tested again because an earlier handler in this press may have destroyed it,
    // and an empty function would throw if called.
    for (auto& a : chain)
        if (a.owner && a.act) a.act();
}

void BackButtonHandler::GoHome() {
    engine::Log::Info("[Respiration] GoHome");
    // From state 2 the first press gives 1, the second gives home, and GameManager ignores the
    // rest.
    for (int k = 0; k < 5; ++k) BackButtonPressed();
}

// A handler refused for want of an instance is not kept for later; its owner would have to
// register again.
void BackButtonHandler::Register(engine::Behaviour* owner, std::function<void()> act) {
    if (instance)
        instance->Add(owner, std::move(act));
    else
        kit::ReportMissing("BackButtonHandler", owner);
}

void BackButtonHandler::Press() {
    if (instance) instance->BackButtonPressed();
}

// --- ApplicationUI -------------------------------------------------------------------------------

void ApplicationUI::GoBack() {
    engine::Log::Info("it will send you back");
    kit::TakeTheWayBack(kModule);
}

void ApplicationUI::CloseMe() { kit::TakeTheWayBack(kModule); }

}  // namespace Respiration
