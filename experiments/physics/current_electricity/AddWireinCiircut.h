#pragma once
// The metre bridge's series and parallel wires: a choice of two or three equal wires joined in
// series (the sets shown in the gap one after another) or in parallel (side by side). The gap's
// resistance is then n X or X / n; no choice leaves the single wire.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace CurrentElectricity {

class AddWireinCiircut : public Lab::Thin<AddWireinCiircut, engine::Behaviour, "AddWireinCiircut"> {
  public:
    engine::Ref<engine::Button> Series, Parallel;
    std::vector<engine::Ref<engine::Toggle>> AllToggleS, AllToggleP;
    engine::Ref<engine::GameObject> ResistanceWire;
    // The series sets, one per series choice; the parallel pieces, shown 0..i for choice i.
    std::vector<engine::Ref<engine::GameObject>> WiresComb, WireCombP;
    int NumberS = 0, NumberP = 0;

    void Start() override;
    void SeriesConnection();
    void ParallelConnection();
    void EnableWiresS(engine::Toggle* t);
    void EnableWiresP(engine::Toggle* t);
    // The wires joined now: (number, in series); (1, true) for the single wire.
    int Joined() const;
    bool JoinedInSeries() const { return NumberS >= 2; }
    bool AnyOn(const std::vector<engine::Ref<engine::Toggle>>& toggles) const;

  private:
    void TurnOff(std::vector<engine::Ref<engine::Toggle>>& toggles, const engine::Toggle* except);
};

}  // namespace CurrentElectricity
