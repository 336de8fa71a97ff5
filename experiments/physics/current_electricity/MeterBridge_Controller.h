#pragma once
// The metre bridge: the resistance box's total R in the left gap, a coil of resistance X (drawn
// between 2 and 10 ohm when the bench opens) in the right gap, the galvanometer reading
// X - l (R + X) / 100 for the jockey at l cm along the 100 cm wire, 0 at the balance point. The
// plug key goes in (2 s) before the jockey can be taken; the jockey on the wire follows its slider.
#include <random>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace CurrentElectricity {

class MeterBridge_Controller
    : public Lab::Thin<MeterBridge_Controller, engine::Behaviour, "MeterBridge_Controller"> {
  public:
    engine::Ref<engine::GameObject> Jockey, Jockey1;
    engine::Ref<engine::Button> jockeyPosition;
    engine::Ref<engine::Slider> JockeySlider;
    engine::Ref<engine::Component> ResistanceText;
    float ResistanceInwire = 0;
    float R1 = 0, Divisions = 0, constant = 0, DeflectionNeedle = 0;
    // Where the jockey stands on the wire: its local x at 0 cm and at 100 cm.
    float wireStartX = -0.5f, wireEndX = 0.5f;
    // The draw of X: a fixed seed gives the same coil every time (a walk that knows its balance
    // point); 0 draws afresh.
    int seed = 0;
    bool keyIn = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void EnableJockey();
    // The key pressed: its animation, then after 2 s the jockey can be taken.
    void EnableKey(engine::GameObject* key);
    void ChangeShapeJockeyone();
    // The jockey's place on the wire, in cm.
    float JockeyAt() const;

  private:
    engine::Routine KeyIn(engine::Ref<engine::GameObject> key);
    void TakePanel();
    bool panelTaken_ = false;
};

}  // namespace CurrentElectricity
