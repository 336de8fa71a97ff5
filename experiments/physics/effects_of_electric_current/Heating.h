#pragma once
// The heating bench: three bulbs (a CFL, an LED and a tungsten bulb) beside one bulb holder, a plug
// key and a supply switched between 9 V and 12 V, with a meter whose needle tells how much the
// bulb in the holder draws. A bulb tapped is carried into the holder (the one there goes back to
// the tray); with the key closed it glows and the meter turns. Once every bulb, both supplies and
// the key have been used the inference compares the bulbs.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

// What the bulb in the holder shows with the key closed at a supply (9 or 12 V): its glow
// (0..20), its light, and the meter needle's turn (degrees about the dial's face, clockwise
// negative). None for another bulb or supply.
struct BulbReading {
    float glow;
    float light;
    float meter;
};
std::optional<BulbReading> HeatingReading(const std::string& bulb, int volts);

class HeatingEffectsonVariousItemsController
    : public Lab::Thin<HeatingEffectsonVariousItemsController, engine::Behaviour,
                       "HeatingEffectsonVariousItemsController"> {
  public:
    engine::Ref<engine::GameObject> toggle, textChange, panel;
    std::string bulbNames[3] = {"CFL", "LED", "Tungsten"};
    std::string holderName = "BulbHolderSocket", needleName = "MeterNeedle", arrowsName = "CurrentArrows";
    float fitSeconds = 0.8f;     // a bulb's way from the tray into the holder
    float needleRate = 3;        // the needle closes this share of its way per second
    float conclusionSeconds = 5;

    int CurrentVoltage = 9;
    std::string CurrentLight;  // the bulb in the holder ("" while it is empty)
    bool CFLon = false, LEDon = false, Tungstenon = false;
    bool togglebool = true;  // the next press of the supply switch gives 12 V
    bool keyon = false;
    bool CFLBool = false, LEDBool = false, TungstenBool = false, TwoVoltBool = false, SixVoltBool = false,
         keyOnBool = false, end = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The supply switch: 12 V, then 9 V, and so on.
    void voltageSliderm();
    void nineVoltage();
    void twelveVoltage();
    // A bulb tapped (or fitted by the tour's bubble): it goes into the holder.
    void Fit(const std::string& bulb);
    // The key closes (the sequencer's step).
    void KeyClosed();
    // The needle's turn now (degrees).
    float NeedleAngle() const { return needle_; }
    // Whether the bulb of that name is on its way into the holder or in it.
    bool Fitting(const std::string& bulb) const { return moving_ == bulb || CurrentLight == bulb; }
    void ConclutionMe();

  private:
    bool& LitFlag(const std::string& bulb);
    void Supply(int volts);
    void Caption();
    engine::GameObject* Bench() const;
    std::string moving_;  // the bulb on its way into the holder
    float moved_ = 0;
    engine::Vector3 from_;
    std::string leaving_;  // the bulb on its way back to the tray
    float left_ = 0;
    engine::Vector3 leftFrom_;
    float needle_ = 0;
    float since_ = -1;
};

// A bulb on the heating bench's tray: tapped, it asks the bench to fit it.
class InteractiveObjectBulb : public Lab::Thin<InteractiveObjectBulb, engine::Behaviour, "InteractiveObjectBulb"> {
  public:
    void OnMouseDown() override;
};

}  // namespace effects_of_electric_current
