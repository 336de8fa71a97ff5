#pragma once
// The graph-kind buttons of the gas-law graph panels (a lab's GraphSubButtonClick): the chosen one
// takes `color`, the others `colorred`; the vertical axis label turns with the kind; the notes of
// Boyle's graphs show once there are more than two readings.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/holders/Channel.h"

namespace engine {
class Image;
}

namespace kit::gaslaw {

class GraphKindButtons : public engine::Behaviour, public PerChannel<GraphKindButtons> {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> x, y;
    engine::Color color = engine::Color(0.2f, 0.55f, 0.95f, 1),
                  colorred = engine::Color(0.85f, 0.3f, 0.3f, 1);
    std::vector<engine::Ref<engine::Image>> allbuttons;
    std::vector<engine::Ref<engine::GameObject>> notes;

    void Awake() override { Publish(bus, this); }
    void Button_Click(engine::Image* image);
    void SetDefault();
    void PV_Click();
    void PoneVClick();
    void Settexthyperbolic(engine::GameObject* a) { Notes(a); }
    void Settextstraightline(engine::GameObject* a) { Notes(a); }

  private:
    void Notes(engine::GameObject* a);
};

}  // namespace kit::gaslaw
