#pragma once
// The parts of a divider circuit: the battery (three models, 9, 12 and 15 V, one shown), the
// resistors (colour bands, a value label, a wire that takes a resistor's place at 0 ohm), the
// combined resistor of a parallel pair, the current measuring points, and the measuring button a
// student presses in the top view. Each finds its meter lead markers, the first direct children
// tagged "BlackWire" and "RedWire", on its first frame.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "experiments/physics/potential_divider/LabFrame.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace PotentialDivider {

// The first direct child of `parent` with `tag`, or none.
engine::GameObject* FirstChildTagged(engine::GameObject* parent, const std::string& tag);

class Battery : public Lab::Thin<Battery, engine::Behaviour, "Battery"> {
  public:
    float voltageValue = 9;
    float currentValue = 1.5f;
    engine::Ref<engine::Component> batteryUI;
    // The case colour of each model (9, 12, 15 V) intact and scorched.
    std::vector<engine::Color> batteryDefaultTexture, batteryDamagedTexture;
    std::vector<engine::Ref<engine::Renderer>> batteryMaterials;
    engine::Ref<engine::GameObject> battery9v, battery12v, battery15v;
    engine::Ref<engine::GameObject> blackWirePosition, redWirePosition;
    engine::Ref<engine::GameObject> batteryClickButton;
    bool isExploded = false;
    bool particleSystemPlayed = false;
    engine::Ref<engine::ParticleSystem> explosionEffect;
    engine::Ref<engine::BoxCollider> batteryCol;

    void Start() override;
    void Update() override;
    // The model of that voltage (9, 12 or 15) shown and the others hidden; other values change nothing.
    void ShowModel(float volts);
    // The model now shown (9, 12, 15 V in that order), or none.
    engine::GameObject* ShownModel() const;
    // Every model's case back to its intact colour.
    void ResetLook();
};

class Resistor : public Lab::Thin<Resistor, engine::Behaviour, "Resistor"> {
  public:
    float resistance = 10;
    engine::Ref<engine::GameObject> resistorBody;
    engine::Ref<engine::GameObject> blackWirePosition, redWirePosition;
    engine::Ref<engine::GameObject> resistorClickButton;
    engine::Ref<engine::GameObject> wire;
    bool isDestroyed = false;
    engine::Ref<engine::GameObject> resistorOut;
    engine::Ref<engine::Component> resistorUI;
    engine::Ref<engine::BoxCollider> resistorCol;

    void Start() override;
    // The body's bands take entry `index` of the frame's colour codes.
    void SetColorCode(int index);
    // The renderers of the two lead markers shown or hidden.
    void ShowLeads(bool on);
};

class SimplifiedResistor : public Lab::Thin<SimplifiedResistor, engine::Behaviour, "SimplifiedResistor"> {
  public:
    float resistance = 10;
    engine::Ref<engine::GameObject> blackWirePosition, redWirePosition;
    engine::Ref<engine::GameObject> resistorClickButton1, resistorClickButton2;
    void Start() override;
};

class CurrentPoint : public Lab::Thin<CurrentPoint, engine::Behaviour, "CurrentPoint"> {
  public:
    engine::Ref<engine::GameObject> blackWirePosition, redWirePosition;
    engine::Ref<engine::GameObject> currentMeasureClickButton;
    engine::Ref<engine::GameObject> wire;
    void Start() override;
};

// A measuring point's button on the bench: a press runs what the circuit binds to it.
class MeasureButton : public Lab::Thin<MeasureButton, engine::Behaviour, "MeasureButton"> {
  public:
    engine::Event<> onClick;
    void OnMouseDown() override { onClick.Invoke(); }
};

}  // namespace PotentialDivider
