#pragma once
// A thermometer in the 3D scene (clinical or laboratory, by its object's name): shows the matching
// picture in a pop-up and turns the mercury column's height into a reading on the pop-up's slider.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace framework {

class ThermometerUtils : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> popupThermometer;
    engine::Ref<engine::GameObject> thermometer;
    engine::Ref<engine::GameObject> thermometerBroken;
    float temperatureOfThermometer = 0;
    bool IsGlassBroken = false;
    engine::Ref<engine::GameObject> beaker;

    void Start() override;
    void Update() override;
    void EnableBubbles();
    void EnableBoilingBubbles();
    // The beaker's bubbles (its child 0) come in two sets: child 1 at once, child 2 2 s later.
    engine::Routine EnableBubbleGradually();
    void PlayBreakGlassAnimation();
    void UpdateSoftBoardText(const std::string& s);
    void UpdateSoftBoardText(const std::string& s, float delayInSeconds);
    // The reading for the mercury level `tile`, rounded to hundredths (halves to even).
    static float TemperatureForTile(float tile, bool laboratoryScale, float* unrounded = nullptr);
    float CurrentTemperature();
};

// Puts a text on the scene's soft board ("SoftBoard_Text") and redraws it.
void PutOnSoftBoard(const std::string& text);

}  // namespace framework
