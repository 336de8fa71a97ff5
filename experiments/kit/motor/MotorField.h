#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Collider;
}  // namespace engine

namespace kit {

// Is a magnet in the field (MagneticArea).
class MotorField : public engine::Behaviour {
  public:
    MotorProfile settings;
    int magnets = 0;
    bool isMagnetinRange = true;
    bool isHMagnetR = false;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DisableArrowsMagnetArea();
    // Both bar magnets in the field.
    void BarMagnetsCounted(int count);
    // The guidance says what the bench shows: with the field empty the coil stands, so the step
    // asks for the magnet back, and the turning step comes back with it.
    void GuidanceFollows(bool inField);

  private:
    // The field lines and arrows: all go when a magnet leaves the field, and the kind's own (the
    // larger magnets' extra lines among them) come back with it while the lines are on.
    void FieldLinesOf(bool bar, bool shown);
};

}  // namespace kit
