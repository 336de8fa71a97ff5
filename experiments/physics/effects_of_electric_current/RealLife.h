#pragma once
// The real-life examples of the heating effect, chosen by three buttons: a room heater and an
// electric iron (plugged in, their elements glow red; the iron opened shows its element), six
// appliances on one line (the sixth switched on trips the circuit breaker) and a room heater and an
// oven on one fuse (both plugged in, the fuse wire melts). Each example ends with its inference.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

class RealLifeExamplesController
    : public Lab::Thin<RealLifeExamplesController, engine::Behaviour, "RealLifeExamplesController"> {
  public:
    // Button 0 shows the heater and the iron, button 1 the fuse, button 2 the circuit breaker.
    std::vector<engine::Ref<engine::Button>> realLifeButttons;
    engine::Ref<engine::GameObject> panel;
    // The appliances of the breaker's line, in the order they are switched on.
    std::vector<std::string> appliances;
    float ironSeconds = 1.5f, fuseSeconds = 2, breakerSeconds = 3;

    std::string currentExample = "real1";
    bool wire = false, wire1 = false, irontouch = false, ddooneboss = false;  // the heater and the iron
    int rle2 = 0;                                                            // appliances on
    bool realLife2 = false, end2 = false;                                    // the breaker tripped
    int rle3 = 0;
    bool realLife3 = false, realLife31 = false, end1 = false, allDown = false;  // the fuse

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reallifeexamples1() { Show("real1"); }
    void Reallifeexamples2() { Show("real2"); }
    void Reallifeexamples3() { Show("real3"); }
    // A part of the examples tapped.
    void Tap(const std::string& part);
    void ConclutionMe();
    void ConclutionMe1();
    void ConclutionMe2();

  private:
    void Show(const std::string& example);
    void Live(const std::string& part, bool on);
    engine::GameObject* Bench() const;
    std::string remembered_ = "real1";  // the example a reset comes back to
    bool fresh_ = true;
    float ironAt_ = -1, fuseAt_ = -1, breakerAt_ = -1, ovenDark_ = -1;
    int tourNext_ = 0;  // in the tour: the example to show once the inference is put down (1: the fuse, 2: the breaker)
};

// A part of the real-life examples (a plug, the iron, an appliance): a tap tells the examples.
class RealLifePart : public Lab::Thin<RealLifePart, engine::Behaviour, "RealLifePart"> {
  public:
    void OnMouseDown() override;
};

}  // namespace effects_of_electric_current
