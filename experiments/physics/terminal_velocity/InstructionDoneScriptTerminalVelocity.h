#pragma once
// The sky-dive's guided mode: Guide me reloads the scene once into it, every control locked, the
// objective, then a chain of hints that frees one control at a time: the 60 kg mass, Jump, the
// altitude, speed, mass and force panels, the graph, pause and play, back to the fall, the
// parachute, the graph again and its scroll. Leaving reloads the scene, which then starts normally.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/terminal_velocity/LabFrame.h"

namespace engine {
class Selectable;
}

namespace TerminalVelocity {

class InstructionDoneScriptTerminalVelocity
    : public Lab::Thin<InstructionDoneScriptTerminalVelocity, kit::FirstVisitGuide,
                       "InstructionDoneScriptTerminalVelocity"> {
  public:
    InstructionDoneScriptTerminalVelocity() { settings = kit::FirstVisitProfile::TerminalVelocity(); }
    engine::Ref<engine::GameObject> weightI, jumpI, altitudeI, speedI, massI, forceI, graphI, pauseI, playI,
        graphEnlargeI, parachuteOpenI, scrollGraphI, instructionDoneMI;

    // The guided mode is on.
    static bool IsOn() { return instance && instance->isInstructionClick; }

    void ObjectiveNextClick();
    // The chain's steps, as the bench's operations report them.
    void MassChosen60();
    void Jumped();
    void AltitudePanel();
    void SpeedPanel();
    void MassPanel();
    void ForcePanel();
    void GraphEnlarged();
    void Paused(bool paused);
    void GraphShrunk();
    void BelowParachuteHeight();
    void ParachuteOpened();
    void GraphRanOn();
    void GraphScrolled();
    void HideScrollHint();

  protected:
    void LockLab() override;
    void ReloadBench() override;

  private:
    bool parachuteOpenedEarly = false;
    // One step of the chain at `stage`: its hint hidden and control locked, the next hint shown and
    // control freed; false (and nothing) at any other place.
    bool Step(int stage, engine::GameObject* hide, engine::Selectable* lock, engine::GameObject* show,
              engine::Selectable* unlock);
};

}  // namespace TerminalVelocity
