#pragma once
// The heating run of the bench: the ice from -20 °C warms to 0 °C, melts cube by cube, the water
// warms to 100 °C, boils and turns to vapour (the ice run); or the water from 20 °C warms, boils and
// turns to vapour (the water run). The thermometer rises step by step, the captions, levels,
// bubbles and steam follow, and each change of phase asks the calculations for its heat.
//
// Differences from what a reader might expect:
// - A step never takes the temperature past 0 or 100 °C, so a flame changed mid-run (steps of 1 or
//   2 degrees) cannot skip the melting or the boiling.
// - One run at a time: a start while a run goes on is refused with a diagnostic.
// - The count is held to what the bench has: a count beyond its cubes, levels, bubble sets or steam
//   is cut to their number (and said so), a count below 1 starts no run.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class PhaseChange : public Lab::Thin<PhaseChange, engine::Behaviour, "PhaseChange"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> beakerList;  // 0: the ice beaker, 1: the water beaker
    std::vector<engine::Vector3> localPositionB;
    std::string activeBeakerName;
    engine::Ref<engine::GameObject> activePanel;
    engine::Ref<engine::GameObject> resetToPlay;
    std::vector<engine::Ref<engine::GameObject>> iceCubes, waterLevel, bubbles, steam, waterLevel_water,
        steam_water;
    engine::Ref<engine::GameObject> fusion, vapourisation, vapourisationImage;
    engine::Ref<engine::GameObject> graphButtons;
    engine::Ref<engine::GameObject> tempVsHeat, tempVsTime, tempVsEnergyPUM;
    engine::Ref<engine::GameObject> mercuryLevel;
    bool isBeakerEmpty = true;
    float waitTime = 0.5f;
    bool isGraphStart = false;
    float iceYPos = 0;
    std::vector<engine::Ref<engine::GameObject>> icePosArr;

    // One step of the thermometer (degrees, and the mercury's scale along its third axis), by run
    // and flame; the step stops at `limit` (0 or 100 °C) rather than pass it.
    static int StepTo(int temperature, int step, int limit) { return std::min(temperature + step, limit); }
    static int IceStep(bool lowFlame) { return lowFlame ? 1 : 2; }
    static int WaterStep(bool lowFlame) { return lowFlame ? 2 : 4; }
    // The count the run may use: at most what every list of the run holds.
    int UsableCount(int n, bool iceRun) const;
    bool IsRunning() const { return running_; }

    void Start() override;
    // Start a run on this object; false (and a diagnostic) when one runs already or the count is
    // not usable.
    bool StartIceToVapour();
    bool StartWaterToVapour();
    engine::Routine IceToVapour();
    engine::Routine WaterToVapour();
    engine::Routine TimeForLowHighMode();
    void IncreaseTemperatureIceToVapour(int limit = 100);
    void IncreaseTemperatureWaterToVapour(int limit = 100);
    void ChangeScaleAndPosition();
    // Ends the running run and every routine of the bench's heating (the reset).
    void StopRuns();
    bool IceBeakerActive() const;

  private:
    engine::Routine Run(bool iceRun, int n);
    void Raise(int degrees, float mercury);
    void ShowReading();
    bool running_ = false;
    engine::Coroutine run_;
};

}  // namespace SpecificAndLatentHeat
