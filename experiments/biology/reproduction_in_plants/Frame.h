#pragma once
// The scene's frame: the topic switcher (GameManager) over the home screen, the back and reset
// buttons fanned out to every part that subscribed (BackButtonHandler), the title line, the
// guidance texts' close button, the switch into guided-instruction mode, the picture quiz's hint
// panel, the scene-bound screen switches and two small helpers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Image;
class MeshOutline;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace ReproductionInPlants {

class ImageOptionUI;

class GameManager : public Lab::Thin<GameManager, engine::Behaviour, "GameManager"> {
  public:
    GameState currentState = GameState::HomeScreen;
    engine::Ref<engine::GameObject> BioLab1, gardenScene, VegetativePropagationRoot, FragmentationRoot,
        FragmentationNote, SpareFormationRoot, SpareFormationUI, BuddingRoot, BuddingModel, BuddingUIScreen,
        SexualReporductionPanel, PollinationRoot, PollinationUI, Fertilization, FertilizationNote, SeedDispersal,
        SeedDispersalUI;
    engine::Ref<engine::GameObject> asexual_child_btns, sexual_child_btns, parent_btns;
    engine::Ref<engine::Slider> slider;
    float init_scroll_value = 60;
    engine::Ref<engine::GameObject> buddingBtn, labelBtn;
    bool isInstructionOn = false;
    std::vector<engine::Ref<engine::GameObject>> guidancetexts;
    bool isGuidance = false;

    void Start() override;
    void HomeScreenShow();
    void DefaultResetFunction();
    void TurnOffAllScreens();
    void EnableGuidance(bool state);
    void EnableGuidanceAt(int num);
    // The yeast bench's card among the guidance texts.
    static constexpr int kBuddingGuidance = 5;
    void VegetativePropagationClicked();
    void FragmentationClicked();
    void FragmentationNoteClicked();
    void SpareFormationClicked();
    void BuddingClicked();
    void BuddingModelScreen();
    void PollinationClicked();
    void FertilizationClicked();
    void FerlilizationNoteClicked();
    void SeedDispersalClicked();
    void OnBackPressed();

  private:
    // A topic's opening: reset, back first unless on the home screen, every screen off, then the
    // topic's objects.
    void Open(GameState state, const std::vector<engine::GameObject*>& on, int guidance, const char* title);
    // A topic is open: the guided tour's closing hint gives way.
    void TopicOpened();
    void SexualButtons();
    void Background(bool solid);
};

class BackButtonHandler : public Lab::Thin<BackButtonHandler, engine::Behaviour, "BackButtonHandler"> {
  public:
    // Subscribers run in the order they subscribed; a raise runs the list as it stood when it
    // began, so a handler that subscribes or leaves during it changes only later raises. A
    // destroyed subscriber is skipped.
    struct Event {
        struct Action {
            engine::Ref<engine::Behaviour> owner;
            std::function<void()> act;
        };
        std::vector<Action> subscribers;
        void Add(engine::Behaviour* owner, std::function<void()> act);
        void Remove(engine::Behaviour* owner);
        void Raise();
        int Count() const { return static_cast<int>(subscribers.size()); }
    };
    Event BackAcation, ResetAction;
    engine::Ref<engine::GameObject> backApplicationB;

    void Awake() override;
    void BackButtonPressed();
    void ResetButtonPressed();

    // The scene's handler's events (reported once when the scene has none).
    static void OnBack(engine::Behaviour* owner, std::function<void()> act);
    static void OnReset(engine::Behaviour* owner, std::function<void()> act);
    static void OffReset(engine::Behaviour* owner);
    static void Press();
};

class DynamicTitle : public Lab::Thin<DynamicTitle, engine::Behaviour, "DynamicTitle"> {
  public:
    engine::Ref<engine::Text> TitleTxt;
    void Awake() override;
    void SetTitle(const std::string& title);
    // Through the scene's title line.
    static void Set(const std::string& title);
};

class GuidanceBack : public Lab::Thin<GuidanceBack, engine::Behaviour, "GuidanceBack"> {
  public:
    void Start() override;
    void DisableGuidance();
};

class Instruction_Script : public Lab::Thin<Instruction_Script, engine::Behaviour, "Instruction_Script"> {
  public:
    std::vector<engine::Ref<engine::Collider>> allBoxColliders;
    std::vector<engine::Ref<engine::MeshOutline>> allOutlines;
    std::vector<engine::Ref<engine::GameObject>> allButtons;
    engine::Ref<engine::Slider> yeastSlider;

    void StartInstruction();
    void DisableEverything();
    void Update() override;

  private:
    // The tour's camera lesson asks for the wheel and a drag on the bench, so the camera is locked
    // only once that lesson is over.
    bool cameraLockPending_ = false;
    void LockCameraAfterItsLesson();
};

class HintShowUI : public Lab::Thin<HintShowUI, engine::Behaviour, "HintShowUI"> {
  public:
    std::vector<std::string> HintNames;
    std::vector<engine::Ref<engine::GameObject>> hintTexts;
    float HintTime = 3;
    engine::Ref<engine::Transform> GridParent;
    std::vector<engine::Ref<ImageOptionUI>> ImageOptions;
    std::vector<std::shared_ptr<engine::Sprite>> Icons;
    std::vector<engine::Ref<engine::Button>> ImageButtons;
    float time = 0;
    bool timerRunning = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowHint(int id);
    void TurnOff();
    void DisableDescription();
};

class ScreenManager : public Lab::Thin<ScreenManager, engine::Behaviour, "ScreenManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> vegetativePropagation, sporeFormation, pollination;
    engine::Ref<engine::GameObject> butterfly;
    float animLength = 10.375f;
    engine::Ref<engine::Animator> animationPlaying;
    std::string animationNamePlaying = " ";

    void ShowVegetativeAnim();
    void CheckQuizVegetative();
    void StartQuizSpore();
    void PlayAnimButterfly();
    void StopAnimations();
    void OnBackPressed1();

  private:
    engine::Coroutine couroutine;
    engine::Routine Timer(float seconds);
};

class AutoOff : public Lab::Thin<AutoOff, engine::Behaviour, "AutoOff"> {
  public:
    float timer = 2;
    void OnEnable() override;
    void Off();
};

// Screen elements that belong to one topic's root: shown while that root is, hidden otherwise (the
// tour's step buttons of a topic, a topic's caption), so no topic shows another's.
class ShownWith : public Lab::Thin<ShownWith, engine::Behaviour, "ShownWith"> {
  public:
    engine::Ref<engine::GameObject> follow;
    std::vector<engine::Ref<engine::GameObject>> shown;
    void LateUpdate() override;
};

class Global : public Lab::Thin<Global, engine::Behaviour, "Global"> {};

}  // namespace ReproductionInPlants
