#pragma once
// The "Flame" experiments.
// - Appearance of substance: a room with a wall switch ("Switch 1"); the student turns the room
//   light off to see which burning things give light of their own (the candle flame) and which
//   only glow (the charcoal), and on again. `ReflectionLightOnOff` plays the room's light state
//   and raises the glow of the picture while the light is off.
// - Candle flame: the student lights the candle with a burning splinter; a glass plate held in the
//   flame's bright zone gathers soot after 15 s; from 20 s the two zone readings rise while the clock
//   runs four times faster, and at their ends (60 and 70, at 40 s) the flames go out and the result
//   shows.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/fire_and_flame/FireActivities.h"
#include "experiments/chemistry/fire_and_flame/LabFrame.h"

namespace engine {
class PostProcessVolume;
}

namespace FireAndFlame {

class SwitchAppearanceInteractivity
    : public Lab::Thin<SwitchAppearanceInteractivity, engine::Behaviour, "SwitchAppearanceInteractivity"> {
  public:
    // True while the room light is off.
    static inline bool statusOfLight = false;
    void Start() override { statusOfLight = false; }
    void OnEnable() override { statusOfLight = false; }
    void OnMouseDown() override;
    void StartSwitch();
    bool isOn() const { return statusOfLight; }

  private:
    int presses_ = 0;
};

class ReflectionLightOnOff : public Lab::Thin<ReflectionLightOnOff, BenchPanel, "ReflectionLightOnOff"> {
  public:
    engine::Ref<engine::GameObject> reflectionAnimation;
    engine::Ref<engine::PostProcessVolume> postProcessing;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    // The glow of the picture now.
    float Bloom() const;

  private:
    void Light(bool off);
    bool shownOff_ = false;
    bool started_ = false;
};

class CandleFlameInteractivity
    : public Lab::Thin<CandleFlameInteractivity, engine::Behaviour, "CandleFlameInteractivity"> {
  public:
    static inline bool status = false;    // the candle is lit
    static inline bool phStatus = false;  // ... for more than 20 s
    engine::Ref<engine::GameObject> flame;
    engine::Ref<engine::GameObject> meterRead;
    float sec = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    // Lights the candle for the student: the splinter is carried to the wick.
    void StartExp();

  private:
    void Light();
};

class CandleFlameClock : public Lab::Thin<CandleFlameClock, BenchPanel, "CandleFlameClock"> {
  public:
    engine::Ref<ClockController> clock;
    float phSecond1 = 20, phSecond2 = 20;
    engine::Ref<engine::Component> phTextMeter1, phTextMeter2;
    engine::Ref<engine::Behaviour> ph1, Ph2;
    engine::Ref<engine::GameObject> flame1, flame2;
    engine::Ref<engine::GameObject> candleBlackSpot, poPup, candelSprit, fastForwadSprit;
    float sec = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace FireAndFlame
