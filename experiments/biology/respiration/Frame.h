#pragma once
// The module's frame: the home screen and its three activities, one shown at a time
// (GameManager), and the back chain (BackButtonHandler): one back press runs every registered
// handler once, in the order they registered, and each acts only in the states it owns, so that a
// press steps back one level.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/respiration/LabFrame.h"
#include "experiments/kit/tissue/TissueTabs.h"

namespace Respiration {

class BreatheQuizUI;

class GameManager : public Lab::Thin<GameManager, engine::Behaviour, "GameManager"> {
  public:
    GameState currentState = GameState::HomeScreen;
    engine::Ref<engine::GameObject> BioLab1, RespiratorySystemRoot, RespirationSystemUI, LungsInActionRoot,
        LungsInActionUI, HowToBreatheRoot, HowToBreatheUI;
    engine::Ref<Respiration::BreatheQuizUI> breatheQuizUI;  // the scene's "BreatheQuizUI"
    // The lab's "Back a step": shown while an activity is open; at home a press of it did nothing.
    engine::Ref<engine::GameObject> backStepButton;

    void Start() override;
    void HomeScreenShow();
    void RespriratorySystemClicked();
    void LungsInActionClicked();
    void HowToBreatheClicked();
    // Its back handler: from an activity's first level (1, 4 or 8) to the home screen.
    void OnBackPressed();

  private:
    void SwitchTo(GameState activity);
};

class BackButtonHandler : public Lab::Thin<BackButtonHandler, engine::Behaviour, "BackButtonHandler"> {
  public:
    // A registered handler and the component it belongs to (a destroyed owner's handler is dropped).
    struct BackAction {
        engine::Ref<engine::Behaviour> owner;
        std::function<void()> act;
    };
    engine::Ref<engine::GameObject> backApplication;  // the way-back control, hidden on a browser build
    std::vector<BackAction> BackAcation;

    void Awake() override;
    // Registers `owner`'s handler once (a second registration of the same owner replaces it), or drops it.
    void Add(engine::Behaviour* owner, std::function<void()> act);
    void Remove(engine::Behaviour* owner);
    void BackButtonPressed();
    // Five presses in a row.
    void GoHome();

    // Registers with the scene's back chain; a scene without one is reported, naming `owner`.
    static void Register(engine::Behaviour* owner, std::function<void()> act);
    static void Press();
};

// The tab buttons raise "iAmEvent" with their object's name on the global bus.
class UIManager : public Lab::Thin<UIManager, kit::TissueTabs, "UIManager"> {};

// The module's own way-back calls: both take the app's way back (the lab then leaves for the
// experiment list), not the end of the app.
class ApplicationUI : public Lab::Thin<ApplicationUI, engine::Behaviour, "ApplicationUI"> {
  public:
    void GoBack();
    void CloseMe();
};

}  // namespace Respiration
