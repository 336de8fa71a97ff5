#pragma once
// The experiment section: a closed gas container the student pumps two gases into and lets them
// out of, with the temperature and volume on two sliders and the pressure on the tablet; and the
// pointer over its caps and outlet.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/states_of_matter/Frame.h"

namespace engine {
class Text;
class Animator;
class Collider;
class GraphicRaycaster;
class Texture2D;
}  // namespace engine

namespace StatesOfMatter {

// The pressure in atmospheres of n molecules (each standing for ten) at T kelvin in V millilitres,
// in single precision as the tablet shows it; and its readout ("2.20ATM").
float GasPressure(int molecules, float kelvin, float millilitres);
std::string PressureText(float atmospheres);
// "24 ° C   (298K)": the whole degrees Celsius and kelvin, truncated toward zero.
std::string TemperatureText(float kelvin);
// The molecules' random-motion speed from the temperature slider and from the volume slider.
float SpeedAtTemperature(float kelvin);
float SpeedAtVolume(float millilitres);

// The container holds no more once it has this many molecules.
inline constexpr int kGasLimit = 61;

class Experiment3 : public Lab::Thin<Experiment3, SectionTour, "Experiment3"> {
  public:
    engine::Ref<engine::GameObject> mainContainer, gasA, gasB, gasRoot;
    // The walls (colliders) round the gas inside `mainContainer`: what a smaller volume keeps it in.
    engine::Ref<engine::GameObject> gasCage;
    engine::Ref<engine::GameObject> gasAOutletParticles, gasBOutletParticles;
    engine::Ref<engine::Text> temperatureText, pressureText, volumeText;
    engine::Ref<engine::GameObject> gasLimitText;
    engine::Ref<engine::Animator> gasPumpAnimator;
    bool gasLimitReached = false;
    int moleculeCount = 9;
    float temperature = 298, volume = 1000, pressure = 0;
    bool isContextualHelpHidden = false;
    std::vector<engine::Ref<engine::Collider>> gasMeshes;
    engine::Ref<engine::GraphicRaycaster> tabletCanvas;

    Experiment3() { steps.assign(11, false); }
    void Start() override;
    void PumpGasA();
    void PumpGasB();
    void RemoveGases();
    void RemoveGasA();
    void RemoveGasB();
    void CheckGasLimit();
    void TemperatureSlider(float kelvin);
    void VolumeSlider(float millilitres);
    // The molecules of one gas in the container now (those leaving this frame not counted).
    int Molecules(const std::string& gas) const;

  protected:
    bool& InstructionModeOn() override { return Kept().experimentTour; }
    engine::Routine Tour() override;

  private:
    void Pump(engine::GameObject* templ, const char* name, bool atOrigin, const char* trigger, int flag);
    // Removes up to `count` molecules of that gas; the outlet effect runs when the last is removed.
    void Release(const std::string& gas, int count, engine::GameObject* effect);
    void ShowPressure();
    void SlidersMoved();
    void Colliders(bool on);
    void Colliders(int mesh, bool on);
    void Tablet(bool on);
    engine::Routine Outlet(engine::Ref<engine::GameObject> effect);
    engine::Routine ScaleContainer(float millilitres);
    // Brings every molecule the lid has passed back under it.
    void KeepGasInside();
};

class PumpGas : public Lab::Thin<PumpGas, engine::Behaviour, "PumpGas"> {
  public:
    engine::Ref<Experiment3> experiment3Script;
    std::shared_ptr<engine::Texture2D> handCursor;

    void Update() override;
};

}  // namespace StatesOfMatter
