#pragma once
// The "Fire" experiments that show what burning needs. Each controller sits on its bench (the
// apparatus copy the experiment makes), so a reset or a new visit starts it afresh; each shows its
// screen panel (the fire-triangle sides and its readings) while its bench is up.
//
// - FuelInteractivity: materials carried to a lit burner one at a time; the fuels burn, the others
//   do not. The sides: fuel, oxygen, heat; the triangle shows while all three hold; a tick marks
//   each material tried, 4 s after it was picked.
// - OxygenInteractivity: a lit candle covered in turn by an open chimney (it burns on), a small jar
//   (out after about 3 s) and a large jar (it flickers, goes out, and oxygen and heat are gone at
//   15 s); the oxygen molecules show round it.
// - HeatInteractivity: a paper cup with water and an empty one over two burners; the empty cup
//   catches fire within seconds, the one with water only once the water has boiled away (the meter
//   rises from 25 to 100 while the clock runs three times faster).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/fire_and_flame/LabFrame.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace FireAndFlame {

// The module's clock: minutes and seconds of a clock running 3.2 times real time, times `timer`
// (1 normally, 3 or 4 while nothing visible happens); `ExpOver` freezes what it shows.
class ClockController : public Lab::Thin<ClockController, engine::Behaviour, "ClockController"> {
  public:
    static inline bool ExpOver = false;
    engine::Ref<engine::Component> timerText;
    float timer = 1;
    float t = 0;
    void OnEnable() override;
    void Update() override;
    // A new run of its experiment: back to 00:00 (the clock is on the screen, not on the bench).
    void Restart();
};

// The screen panel of a bench, shown while the bench is up.
class BenchPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> panel;
    void OnEnable() override;
    void OnDisable() override;
};

class FuelInteractivity : public Lab::Thin<FuelInteractivity, BenchPanel, "FuelInteractivity"> {
  public:
    engine::Ref<engine::Image> fuel, Oxygen, Heat;
    engine::Ref<engine::GameObject> FireTriangle;
    std::vector<engine::Ref<engine::GameObject>> imageTick;
    std::vector<std::string> objFuel, objNonFuel;
    bool ox = false, fuels = false, heat = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    // Called by the materials' and the burner's clips.
    void FuelOn();
    void HeatOn();
    void HeatOnlyOn();
    void HeatOff();
    void HeatN();
    void DIsbleBurner();
    void FeulOff() {}

  private:
    engine::Routine TickAfter(engine::Ref<engine::GameObject> tick, float seconds);
    std::vector<std::string> ticked_;  // materials whose tick is on its way
};

class OxygenInteractivity : public Lab::Thin<OxygenInteractivity, BenchPanel, "OxygenInteractivity"> {
  public:
    engine::Ref<engine::Image> oxygen, heat;
    engine::Ref<engine::GameObject> candleFlame;
    std::vector<engine::Ref<engine::GameObject>> animationObject;
    engine::Ref<engine::ParticleSystem> oxygenParticle1, oxygenParticle2;
    engine::Ref<engine::GameObject> FireTriangle;
    float second0 = 0, second1 = 0, second2 = 0;
    bool cylinderStatus = false, cylinder1Status = false, cylinder2Status = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    // An animation event: the flame goes out 2.2 s later and oxygen is gone.
    void flameOff();

  private:
    void FlameLook();
    void Molecules(bool on);
    engine::Routine FlameOffAfter(float seconds);
    std::string lastChoice_;
};

class HeatInteractivity : public Lab::Thin<HeatInteractivity, BenchPanel, "HeatInteractivity"> {
  public:
    engine::Ref<engine::Image> heat1, heat2, fuel1, fuel2;
    engine::Ref<engine::GameObject> burnerFlame1, burnerFlame2;
    engine::Ref<engine::GameObject> paperGlass1, paperGlass2, paperGlass1Smoke;
    engine::Ref<engine::GameObject> phMeter;
    engine::Ref<engine::Component> phTextMeter;
    engine::Ref<ClockController> clock;
    engine::Ref<engine::GameObject> waterPlane, fastForwardSprit;
    std::vector<engine::Ref<engine::GameObject>> WaterLevel;
    engine::Ref<engine::GameObject> FireTriangle1, FireTriangle2, Residues1, Residues2;
    float second1 = 0, second2 = 0, phSecond = 25;
    bool status1 = false, status2 = false, phStatus = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Fuel1On();
    void Fuel2On();
    void HideFlame1();
    void HideFlame2();

  private:
    void FirstCup();
    void SecondCup();
    engine::Routine HideFlameAfter(int cup, float seconds);
    bool hideFlame2Started_ = false;
    // Each clip is played once, when its moment comes (played every frame it would never run).
    bool meterPlayed_ = false, burning1_ = false, burning2_ = false;
};

}  // namespace FireAndFlame
