#pragma once
// The lab's catalogue of circuits and its pointer selection: a press on the bench (not on a screen
// control) that lands on a battery or a resistor selects it and opens its edit panel; a selected
// resistor's body is highlighted. It also holds the three readings every measurement and answer
// check writes and the multimeter shows.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "experiments/physics/potential_divider/LabFrame.h"

namespace PotentialDivider {

// A resistor's colour bands, first to last.
struct ColorCode {
    std::vector<engine::Color> bands;
};

class AppManager : public Lab::Thin<AppManager, engine::Behaviour, "AppManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> templatePrefabs;
    std::vector<engine::Ref<engine::GameObject>> circuitImages;
    std::vector<engine::Ref<engine::GameObject>> templateFormulas;
    bool validationMode = false;
    engine::Ref<engine::GameObject> selectedComponent;
    engine::Ref<engine::GameObject> circuitSourceImage, formulaSourceImage;
    std::vector<ColorCode> resistorColorCode;
    std::string outlinedShader = "Outlined";
    std::vector<std::string> originalShader;
    engine::Ref<engine::GameObject> objectWithMesh;

    // The shared readings: ohms, amperes, volts. They start at 0 with each load of the lab's scene
    // and keep their values while the student changes circuits in it.
    static inline float resistanceValue = 0;
    static inline float batteryCurrent = 0;
    static inline float voltageOut = 0;

    void Awake() override;
    void Update() override;
    void ApplyOutlineShader();
    void ApplyOriginalShader();
    // Bound to the meter's buttons; the meter's own operations do the work.
    void EnableMultimeter() {}
    void EnableVAMeter() {}
    // The selection (a battery or resistor object, or none) picked by the pointer.
    void Select(engine::GameObject* component);

  private:
    void SwapShaders(bool toOutline);
};

}  // namespace PotentialDivider
