#pragma once
// The screens of the module: the screen switcher (ButtonsScript) shows and hides each screen's
// objects, resets the camera, shows the screen's own guidance panel and remembers the screen for
// the back button; BackScript relays the scene's back and reset buttons to the handlers the
// components register; UIManager turns its buttons into "iAmEvent" events on the scene's bus.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "experiments/kit/tissue/TissueTabs.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace framework {
class LabelsManager;
}

namespace Nutrients_In_Plants {

class MouseMovement;
class CameraSwitch;

// Handlers of a button, run in the order they were added; one is removed by its owner and name.
class HandlerList {
  public:
    void Add(const void* owner, const std::string& name, std::function<void()> run);
    // Removes the last one added by `owner` under `name`; one never added leaves the list as it is.
    void Remove(const void* owner, const std::string& name);
    void Run() const;
    int Count(const void* owner, const std::string& name) const;
    size_t size() const { return handlers_.size(); }

  private:
    struct Handler {
        const void* owner;
        std::string name;
        std::function<void()> run;
    };
    std::vector<Handler> handlers_;
};

class BackScript : public Lab::Thin<BackScript, engine::Behaviour, "BackScript"> {
  public:
    HandlerList btnAction, resetAction;
    engine::Ref<engine::GameObject> backApplication;

    void Awake() override;
    void BackFunc() { btnAction.Run(); }
    void ResetFunc() { resetAction.Run(); }
};

class ButtonsScript : public Lab::Thin<ButtonsScript, engine::Behaviour, "ButtonsScript"> {
  public:
    enum class GameState {
        MainScreen = 0,
        Chlorophyll_SetupScreen = 1,
        Chlorophyll_LeafScreen = 2,
        CO2_SetupScreen = 3,
        CO2_LeafScreen = 4,
        Hetero_MainScreen = 5,
        Light_Screen = 6
    };
    static const char* NameOf(GameState s);
    static ButtonsScript* Instance() { return instance.get(); }

    std::vector<engine::Ref<engine::GameObject>> autotroph_objs{4}, parent_screen_objs{3};
    engine::Ref<engine::GameObject> parent_btn;
    std::vector<engine::Ref<engine::GameObject>> child_btns;
    engine::Ref<engine::GameObject> lab, chlorophyllSetup, chlorophyll_leaf, CO2_Setup, CO2_leaf;
    engine::Ref<engine::GameObject> cl_leaf_panel, co2_leaf_panel, cameraViewBtns, labelBtn;
    engine::Ref<framework::LabelsManager> labelsManager;  // the labels button's: what it reads
    engine::Ref<engine::GameObject> CL_Label_panel, co2_label_panel;
    std::vector<engine::Ref<engine::GameObject>> co2_texts;
    engine::Ref<engine::GameObject> headingUseCase;
    engine::Ref<engine::Transform> window;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> sliderObj;
    engine::Ref<engine::Button> pause_lightBtn, pause_waterBtn, pause_heteroBtn;
    bool isInstructionStarted = false;
    bool isGuidance = false;
    std::vector<engine::Ref<engine::GameObject>> guidancePanels;
    int init_SliderValue = 50;
    engine::Ref<engine::GameObject> backButton;
    GameState currentScreen = GameState::MainScreen;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The screens, each bound to its button.
    void Water_Screen();
    void Light_Screen();
    void CO2_Screen();
    void Chlorophyll_Screen();
    void Heterotroph_Screen();
    void Saprotroph_Screen();
    // The close-up leaf views, opened by the last click of each bench experiment.
    void CO2_to_leaf_Screen();
    void Chlorophyll_to_leaf_Screen();
    void Screens_to_Main_Autotrophs();
    void Leaf_to_Chlorophyll_back();
    void Leaf_To_CO2_back();

    void SetCameraValues();
    void DeactivateAllScreens();
    void Activate_Obj_Screen(int screen_number, bool isActivated);
    void Autotroph_Activate_Screen(int screen_number, bool isActivated);
    void ParentBtnActiveState(bool answer);
    void EnableSpecificGuidance(int num);
    void GuidanceFalse();
    // The back handler: one step back from the screen shown.
    void CheckState();
    // The module's own reset handler: the camera back, orbit allowed outside the demonstration.
    void LeafReset();
    void SetOrbit(bool on);
    // The labels button shown on a screen that has labels, and that screen's labels shown or hidden
    // as the button says: the button finds only the labels on screen when pressed, so a screen
    // opened later would otherwise keep its labels hidden under "Hide Labels" (or shown under
    // "Show Labels").
    void ShowLabelButton();

  private:
    bool registered_ = false;
};

// The kit's tab-button relay: each of its buttons raises "iAmEvent" with its own object name.
class UIManager : public Lab::Thin<UIManager, kit::TissueTabs, "UIManager"> {};

}  // namespace Nutrients_In_Plants
