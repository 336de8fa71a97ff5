#pragma once
// The lab's frame: the U-tube's two mercury columns, the switch between the two set-ups (the heated
// can, the funnel in a liquid), and the screen's formula panels, panels and reset.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/manometer/LabFrame.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace manometer {

// The two columns: limb A joined to the apparatus, limb B open. A column's height is its local
// scale along z (x and y stay 1); 3 in both is level.
class MercuryLevel : public Lab::Thin<MercuryLevel, engine::Behaviour, "MercuryLevel"> {
  public:
    engine::Ref<engine::GameObject> uTubeMercury_A, uTubeMercury_B;

    void SetHeights(float a, float b);
    float HeightA() const;
    float HeightB() const;
    static MercuryLevel* Get() { return instance.get(); }
};

// The caption under the set-up buttons: what the U-tube measures there.
inline constexpr char kMeasuringCan[] = "Measuring: the air in the can";
inline constexpr char kMeasuringLiquid[] = "Measuring: the liquid at the funnel";

// Shows one set-up of the two and levels the gauge; every load starts with the can.
class PressureMeasureMediumSwitch
    : public Lab::Thin<PressureMeasureMediumSwitch, engine::Behaviour, "PressureMeasureMediumSwitch"> {
  public:
    engine::Ref<engine::Button> airPressureB, liquidPressureB;
    engine::Ref<engine::Text> mediumName;
    engine::Ref<engine::GameObject> airPressureMeasureObjects, liquidPressureMeasureObjects;
    bool isAirPressure = true;
    // Where each set-up left the guidance: the steps from opening the liquid set-up on are the
    // liquid's, the ones before it the can's (the air's steps done: that first liquid step).
    int airGuidanceStep = 0, liquidGuidanceStep = -1;

    void Start() override;
    void AirPressureMeasure();
    void LiquidPressureMeasure();
    void ResetAirPressureMeasure();
    // Both columns level.
    void SetUTubeScale();
    static bool AirShown() { return !instance || instance->isAirPressure; }

  private:
    // The guidance's hint follows the set-up on show, never a step of the other one.
    // `switched`: the other set-up was on show (a second press of the same button changes nothing).
    void KeepGuidanceWithSetUp(bool switched);
};

class UIManagerManometer : public Lab::Thin<UIManagerManometer, engine::Behaviour, "UIManagerManometer"> {
  public:
    engine::Color greyColor{0.62f, 0.64f, 0.68f, 1}, blackColor{0.12f, 0.13f, 0.16f, 1};
    engine::Ref<engine::GameObject> formulaPanelAir, formulaPanelLiquid;
    bool isFormulaShown = false;
    engine::Ref<engine::GameObject> timerPanel;
    engine::Ref<engine::Text> timerValue;
    engine::Ref<engine::GameObject> fastSlowBPanel;
    engine::Ref<engine::GameObject> airPressurePanel, liquidPressurePanel, magnifyinGlassPanel;
    // The can's buttons (join the pipe, pour water, lift the can): the air set-up's alone.
    engine::Ref<engine::GameObject> canButtons;
    engine::Ref<engine::Button> resetButton, backButton;

    void Awake() override;
    // Both formula panels shown, or both hidden.
    void FormulaToggle();
    // Time at its normal pace, and the scene loaded afresh.
    void ResetScene();
    static UIManagerManometer* Get() { return instance.get(); }
};

// A button's picture tinted (the chosen medium or liquid).
void Tint(engine::Button* b, engine::Color c);

}  // namespace manometer
