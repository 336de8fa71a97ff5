#pragma once
// The potential divider's frame: loading a circuit from the list, the battery and resistor edit
// panels, the answer panel, the top (measuring) view with the multimeter, the information view,
// and the guidance reports. The live circuit is a fresh copy of its template: re-entering from the
// top view always rebuilds it, so every value chosen before is lost.
#include <string>

#include "experiments/physics/potential_divider/LabFrame.h"

namespace engine {
class Button;
class Camera;
class InputField;
class RectTransform;
class Slider;
}  // namespace engine

namespace PotentialDivider {

class Circuit;
class CameraMovement;

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::GameObject> batteryUI, resistorUI;
    engine::Ref<engine::Slider> batterySlider, resistorSlider;
    engine::Ref<engine::GameObject> validationPanel;
    engine::Ref<engine::Component> validationPanelTitle;
    engine::Ref<engine::InputField> validationPanelInputField;
    engine::Ref<engine::Button> allowReEnterButton;
    engine::Ref<engine::Component> circuitFinalMessage;
    engine::Ref<engine::GameObject> circuitFailedMessage;
    engine::Ref<engine::Button> validationButton, measurementButton, infoButton;
    engine::Ref<engine::GameObject> backButton;
    int currentCircuitIndex = 0;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraMovement> cameraMovementScript;
    bool cameraIsOnTop = false;
    engine::Ref<engine::GameObject> activeTemplate;
    int selectedValue = 0;
    engine::Ref<engine::RectTransform> multimeter;
    engine::Ref<engine::GameObject> activeCircuitImage, activeFormulaImage;
    bool cameraIsShowingInfo = false;
    bool validationModeEnabled = false;
    // Where the live circuit stands on the bench.
    engine::Ref<engine::Transform> circuitPlace;

    void Awake() override;
    void Start() override;

    void LoadCircuitModel(int index);
    void TemplatePanelClicked();
    void AllowReEnterValue();
    void ResetTemplate();
    void BatteryClicked();
    void ResistorClicked();
    void OnBatteryValueChange();
    void OnResistorValueChange();
    void StoreAndReflectValueInBattery(float value, float currentValue);
    void StoreValueInResistor(int value, int index);
    float GetValueFromBattery(engine::GameObject* battery) const;
    float GetValueFromResistor(engine::GameObject* resistor) const;
    void CloseUI();
    void CheckValidation();
    void ValidationPanelAnimation(bool status);
    void SubmitButtonPressed();
    void ParallelResistorClicked();
    void SimplifyCircuit();
    void MeasurementMode();
    void ShowInformation();
    void MoveToCircuit();
    void MoveToOriginal();
    void MoveCameraToTop();
    void MoveCameraToOriginal();
    void ResetAllBatteryTextures();

    // The live circuit, or none.
    Circuit* ActiveCircuit() const;
    // The verdict box: the parent of circuitFinalMessage.
    engine::GameObject* VerdictBox() const;
    static void SetInteractable(const engine::Ref<engine::Button>& b, bool on);

  private:
    void SetFlag(const std::string& parameter, bool on);
    void MoveMultimeter(float y);
    void GlideCamera(engine::Transform* pose, bool world, bool turn, float seconds);
    bool batteryPanelShown_ = false, resistorPanelShown_ = false;
};

// Slider positions and component values (the battery: 9, 12, 15 V; the resistor: 0, 10, 20, 30,
// 39, 51 ohm), both ways.
struct BatteryRow {
    float volts, current;
};
struct ResistorRow {
    int ohms, colourCode;
};
const BatteryRow* BatteryAt(int position);
const ResistorRow* ResistorAt(int position);
int BatteryPosition(float volts);
int ResistorPosition(float ohms);

}  // namespace PotentialDivider
