#pragma once
// The plug key of the V-I circuit: a press (it takes one) reads which piece stands on stand "C",
// checks that the plus terminals face the way the circuit needs, and either plays the key in,
// shows the correct message and brings the meter needles to life 2.2 s later, or shows the
// incorrect message. In the instruction mode the key goes in without the check. Every frame the
// circuit diagram shows the picture that fits where the pieces stand.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace CurrentElectricity {

class InsetKeyCheckCircut : public Lab::Thin<InsetKeyCheckCircut, engine::Behaviour, "InsetKeyCheckCircut"> {
  public:
    engine::Ref<engine::GameObject> Key;
    engine::Ref<engine::GameObject> Ammeter, Voltmeter, Battery;
    engine::Ref<engine::GameObject> AmmeterCanvas, VoltmeterCanvas, BatteryCanvas;
    // The resistance wire's row: its wires are chosen at Connect wires, so once the key is in it goes
    // with the others (a turn then would leave the wires on the ends they were).
    engine::Ref<engine::GameObject> WireCanvas;
    // The set-up panel round those rows: it goes with them once the key has checked the circuit.
    engine::Ref<engine::GameObject> SetUpPanel;
    engine::Ref<engine::GameObject> CorrectPanel, InCorrectPanel;
    engine::Ref<engine::GameObject> ObjOnC, ObjOnCCanvas, Object1, Object2, Object1Canvas, Object2Canvas;
    engine::Ref<engine::Image> DiagramImage;
    std::vector<std::shared_ptr<engine::Sprite>> images;
    std::vector<engine::Ref<engine::GameObject>> Needle;

    void Start() override;
    void OnMouseDown() override { Press(); }
    void Update() override;

    // The key pressed: its grip goes dead and the circuit is checked (or, in the instruction mode,
    // the key goes in).
    void Press();
    void ValidateCircut();
    void ValidateCircutInstruction_Mode();
    int ChooseDiagram() const;

  private:
    bool TakeRoles();
    void PlayKey(const std::string& state);
    void StartNeedles();
    engine::Routine NeedleStart();
};

}  // namespace CurrentElectricity
