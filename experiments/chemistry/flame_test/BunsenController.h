#pragma once
// The Bunsen burner: a press turns its gas tap (the burner a quarter turn about its own axis) and
// lights its flame a second later, which lets the student dip the wire.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace engine {
class Collider;
}

namespace FlameTest {

class SaltController;
class Instructions;

class BunsenController : public Lab::Thin<BunsenController, engine::Behaviour, "BunsenController"> {
  public:
    engine::Ref<SaltController> saltController;
    engine::Ref<Instructions> instructions;
    engine::Ref<engine::GameObject> flame;
    engine::Ref<engine::GameObject> platinumWire;
    engine::Ref<engine::Collider> bunsenCollider;

    // The burner flame's size whenever it burns without a salt's colour.
    static constexpr engine::Vector3 kFlameScale{0.7f, 1.2f, 0.5f};

    void Start() override;
    void OnMouseDown() override;
    void BunsenFlameOn();
    // The burner's own collider on or off (the steps decide when it can be pressed).
    void SetClickable(bool on);
};

// The collider of a plate, the burner or the wire, on or off (logged when the object has none).
void SetCollider(engine::GameObject* go, bool on, const engine::Object* asker);

}  // namespace FlameTest
