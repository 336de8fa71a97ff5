#pragma once
// The four simulations of the phase section, each run as timed routines the bench starts and stops
// by name: an integer temperature stepped by 1 °C every 0.45 s, with prepared scene objects (melt
// water, bubbles, vapours, crystals, the molecules of a model) switched at fixed bands of it. Each
// resets when its object is disabled (the bench disables and re-enables it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/states_of_matter/LabFrame.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace StatesOfMatter {

class OnBurnerClick;

// The tablet's readout at t °C: "1 ° C   274.15K".
std::string Readout(int celsius);
// One tick of every routine's loop.
inline constexpr float kTick = 0.45f;
// The boiling points the thermometers stop at while the liquid boils (in degrees Celsius).
inline constexpr int kWaterBoils = 100, kEthanolBoils = 78;
// The ice's count when its last molecules melt and its cubes are gone, and when its water boils.
inline constexpr int kIceMelted = 35, kIceBoils = 99;
// The ice's thermometer at that count: a melting solid holds at its melting point, so it reads 0 °C
// until the ice has melted, then climbs to 100 °C as the water comes to the boil, and holds there.
int IceCelsius(int count);

class Experiment2 : public Lab::Thin<Experiment2, engine::Behaviour, "Experiment2"> {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> phaseChangeDiagrams;
    engine::Ref<engine::Image> phaseChangeImage;
    std::vector<engine::Ref<engine::GameObject>> waterLevels, bubbles, iceCubes;
    engine::Ref<engine::GameObject> lightVapourEffect, heavyVapourEffect, structureRoot, ipad, fireEffect,
        resetMessage;
    engine::Ref<engine::Text> temperatureText;
    int temp = 0;
    engine::Vector3 originalScale;

    // The rest places are taken when the bench wakes: a pick shows the bench and resets it in
    // one press, so its reset comes before its Start.
    void Awake() override;
    void OnDisable() override;
    void EnableWaterLevel(int index);
    engine::Routine IceMeltingVapour();
    engine::Routine StopBurner();
    // What the readout's temperature band does as it heats to t, and as it cools to t.
    void HeatBand(int t);
    void CoolBand(int t);
};

class ExperimentEthanol : public Lab::Thin<ExperimentEthanol, engine::Behaviour, "ExperimentEthanol"> {
  public:
    std::shared_ptr<engine::Sprite> phaseChangeDiagram;
    engine::Ref<engine::Image> phaseChangeImage;
    engine::Ref<OnBurnerClick> burner;
    engine::Ref<engine::GameObject> ipad;
    std::vector<engine::Ref<engine::GameObject>> bubblesEthanol, bubblesWater;
    engine::Ref<engine::GameObject> vapoursEthanol, vapoursWater, molecularStructureEthanol, molecularStructureWater;
    engine::Ref<engine::Text> ethanolTempText, waterTempText;
    engine::Ref<engine::GameObject> roundBottomFlask, waterCoolant, resetMessage, waterDropletsMessage;
    engine::Vector3 coolantTransform;
    int tempEthanol = 20, tempWater = 20;

    // Its rest places are taken when it wakes, as the ice's are.
    void Awake() override;
    // Shown (picked, or back after its reset), the thermometer reads both liquids at the
    // temperature they stand at, not a blank until the burner has been lit.
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine EthanolHeat();
    engine::Routine WaterHeat();
    engine::Routine StopBurnerForEthanol();
    engine::Routine StopBurnerForWater();
    engine::Routine CoolWater();
    void EthanolHeatBand(int t);
    void WaterHeatBand(int t);
    void EthanolCoolBand(int t);
    void WaterCoolBand(int t);
};

class ExperimentIodine : public Lab::Thin<ExperimentIodine, engine::Behaviour, "ExperimentIodine"> {
  public:
    engine::Ref<engine::Image> phaseChangeImage;
    std::shared_ptr<engine::Sprite> phaseChangeDiagram, coolingDiagram;
    engine::Ref<engine::GameObject> initialVapours, allVapours, topEffects, molecularStructure, iodineSpheresRoot,
        iodineCoolant, roundBottomFlask, iodineCrystals, iodineCrystalsLabel, ipad, resetMessage;
    std::vector<engine::Ref<engine::GameObject>> solidMolecularStructure;
    engine::Vector3 iodineCrystalsScale, coolantTransform;

    // Its rest places are taken when it wakes, as the ice's are.
    void Awake() override;
    void OnDisable() override;
    engine::Routine HeatIodineCrystals();
    engine::Routine iodineCrystalsSublimation();
    engine::Routine CoolIodineVapours();
    engine::Routine IodineBurnerSwitchOff();
};

class ExperimentDryIce : public Lab::Thin<ExperimentDryIce, engine::Behaviour, "ExperimentDryIce"> {
  public:
    engine::Ref<engine::ParticleSystem> vapourparticleEffect, vapourparticleEffect2;
    std::shared_ptr<engine::Sprite> phaseChangeDiagram;
    engine::Ref<engine::Image> phaseChangeImage;
    engine::Ref<engine::GameObject> resetMessage;

    void Start() override;
    void OnDisable() override;
    engine::Routine DryIceExperiment();

  private:
    engine::Routine Subliming();
};

}  // namespace StatesOfMatter
