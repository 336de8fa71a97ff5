#pragma once
// The graph buttons of the car experiment: report the guidance step (or move the tour), choose the
// graph view and colour the buttons.
#include <vector>

#include "engine/core/Behaviour.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Image;
}

namespace Work_Power_And_Energy {

class GraphbuttonSwitch : public Lab::Thin<GraphbuttonSwitch, engine::Behaviour, "GraphbuttonSwitch"> {
  public:
    std::vector<engine::Ref<engine::Image>> image1;

    void buttonpress(int a);
    void buttoncolor(engine::Image* image);
    void buttoncolorOf(engine::Image* image) { buttoncolor(image); }
};

}  // namespace Work_Power_And_Energy
