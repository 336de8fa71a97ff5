#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace kit {

// The pointer drag of the bar magnets, the horseshoe and the battery.
class MotorDrag : public engine::Behaviour {
  public:
    enum class Kind { BarMagnet, Horseshoe, Battery, AnyAlongX };
    MotorProfile settings;
    std::string tagName;  // the tag of what it picks
    engine::Ref<engine::GameObject> target;
    engine::Vector3 screenSpace, offset;
    float xPosition = 0, yPosition = 0, zPosition = 0;
    bool _mouseState = false;
    // Bar magnets: the pair and their start positions; the tour's place for the north magnet.
    engine::Ref<engine::GameObject> northMagnet, southMagnet, northMagnetPosition;
    engine::Vector3 northMagnetStartPos, southMagnetStartPos;
    bool startKnown = false;  // the start positions above are read (at Start)
    // Horseshoe: the marker of its start, the magnet, the tour's place for it.
    engine::Ref<engine::GameObject> horshoeMagnetStartPos, horshoeMagnet, horshoeMagnetChangedPos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    virtual Kind kind() const = 0;
    // The clamp after each move.
    void Clamp(engine::GameObject* go) const;

  private:
    static constexpr float kSnapToSeat = 0.08f;  // m: a battery let go this near its seat sits in it
    float trackStartZ = 0;                       // where the battery starts on its track
    float grabOffsetZ = 0;                       // the battery's z less the pointer's on the track
    // The battery's z on its track under the pointer's ray.
    float BatteryTrackZ(const engine::Ray& ray, bool released) const;
};
// The drag of each kind: the tag of what it picks and its kind.
class BarMagnetDrag : public MotorDrag {
  public:
    BarMagnetDrag() { tagName = "ClickableMagnets"; }
    Kind kind() const override { return Kind::BarMagnet; }
};
class HorseshoeDrag : public MotorDrag {
  public:
    HorseshoeDrag() { tagName = "ClickableHorhoeMagnet"; }
    Kind kind() const override { return Kind::Horseshoe; }
};
class BatteryDrag : public MotorDrag {
  public:
    BatteryDrag() { tagName = "Clickable"; }
    Kind kind() const override { return Kind::Battery; }
};
// Any "Clickable" object along world x, no clamp, no tour check (the older bench's ClickableMagnets).
class ClickableAlongX : public MotorDrag {
  public:
    ClickableAlongX() { tagName = "Clickable"; }
    Kind kind() const override { return Kind::AnyAlongX; }
};

}  // namespace kit
