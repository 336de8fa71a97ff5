#pragma once
// The bonding lab's menu: three bond spheres circling before the camera and the quiz object; a
// sphere pointed at stops the circling and shows the labels and bond models, a click chooses. Also
// the screen slots the lab shows and hides by number, the loading bar and the menu's rings.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/atomic_structure/LabFrame.h"

namespace engine {
class Slider;
class Text;
class Texture2D;
class PostProcessVolume;
class PostProcessProfile;
}  // namespace engine

namespace AtomicStructure {

class MenuManager : public Lab::Thin<MenuManager, engine::Behaviour, "MenuManager"> {
  public:
    float timeCounterIonic = 0, timeCounterCov = 2.1f, timeCounterMet = 4.2f;
    float speedI = 0.5f, speedC = 0.5f, speedM = 0.5f;
    float width = 1, height = 1;
    engine::Ref<engine::GameObject> IonicButton, CovalentButton, MetallicButton, finalButton;
    std::vector<engine::Color> buttonColors;
    engine::Vector3 MenuCameraPos{0, 1, -10};
    engine::Vector3 MenuCameraRot{5, 0, 0};
    engine::Ref<engine::GameObject> mainCamera;
    std::string SceneName;
    bool isMenuItemsMoving = true;
    std::vector<engine::Ref<engine::GameObject>> textObjs;
    std::vector<engine::Ref<engine::GameObject>> bondObjs;
    bool isMenuScreen = true;
    bool isInstructionScreen = false;
    bool isMouseClick = false;
    engine::Ref<engine::Slider> camSlider;
    std::shared_ptr<engine::Texture2D> handCursor;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    std::shared_ptr<engine::PostProcessProfile> normalProfile, instructionModeProfile;

    // The tour's entry and its paged texts.
    engine::Ref<engine::GameObject> InstructionsPanel, InstructionsStartBtn;
    std::vector<std::string> instructionsString;
    engine::Ref<engine::Text> InstText;
    int indexInstructions = 0;

    void Start() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    void StopMoving();
    engine::Routine StartMoving();
    void DisplayInstructions();
    void DisplayInstructionText(const std::string& buttontype);

  private:
    void Place();
    void Colour();
};

class UIManagerAtomicStructure
    : public Lab::Thin<UIManagerAtomicStructure, engine::Behaviour, "UIManagerAtomicStructure"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> DisbaleObject;
    engine::Ref<engine::Text> zoomObjText;
    engine::Ref<engine::GameObject> labelsObjects;
    engine::Ref<engine::GameObject> mouseMove;

    void DisableUI();
    void EnableUI(const std::string& buttonToEnable);
    void DeactivatingChilds(engine::GameObject* obj);
    // The lab's close control: the app's way back (ending the app would end a host app around it).
    void CloseMe();
    void PlayPause();
    void Reset();
    // Slot i, or null (said once) when the scene has fewer.
    engine::GameObject* Slot(int i);
};

class LoadingScript : public Lab::Thin<LoadingScript, engine::Behaviour, "LoadingScript"> {
  public:
    engine::Ref<engine::Slider> slider;
    float FillSpeed = 0.4f;
    float targetProgress = 0;

    void Start() override;
    void Update() override;
    void IncrementProgress(float newProgress);
};

// A ring round a menu sphere, drawn once on its line renderer, tilted by `value`.
class ButtonProperties : public Lab::Thin<ButtonProperties, engine::Behaviour, "ButtonProperties"> {
  public:
    int segments = 25;
    float xradius = 0.31f, yradius = 0.31f;
    int value = 0;

    void Start() override;
};

}  // namespace AtomicStructure
