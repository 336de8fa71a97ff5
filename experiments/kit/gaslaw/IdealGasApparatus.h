#pragma once
// The ideal gas chamber (a lab's IdealGasBehaviourController): the burner and the liquid-nitrogen
// pan under it, the door, the pressure plate, the gauge's needle and its 3D read-outs, the two gas
// valves. A click on the door opens it (the molecules leave) and the next closes it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Component;
class Material;
}  // namespace engine

namespace kit::gaslaw {

class IdealGasApparatus : public engine::Behaviour, public PerChannel<IdealGasApparatus> {
  public:
    std::string bus;
    std::vector<engine::Ref<engine::GameObject>> Flames, Nitrogen, nobs;
    engine::Ref<engine::GameObject> Flamepan, NitrogenPan, door, pressureplate, needle;
    // The way out the molecules take while the door is open (shown only then, so it takes no clicks).
    engine::Ref<engine::GameObject> doorway;
    engine::Ref<engine::Component> temptextvalue, pressuretextvalue;
    bool clickonpressureplate = false, DoorOpen = false;
    std::shared_ptr<engine::Material> flame;
    float norm = 0;

    void Awake() override { Publish(bus, this); }
    void Start() override;

    void Burner_on();
    void Burner_off();
    void Cold_on();
    void lid_open();
    void lid_close();
    void Needlerotate(float pressure);
    void SetTempaturevalue(float tempature);
    // The door clicked: opens it when closed, closes it when open (also after the warning opened it).
    void DoorClicked();
};

}  // namespace kit::gaslaw
