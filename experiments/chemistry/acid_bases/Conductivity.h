#pragma once
// The pH meter's probe: when a beaker of the pH bench comes into its trigger volume, the readout
// shows that solution's pH ("pH ~ 7"); anything else leaves the reading as it is.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class Conductivity : public Lab::Thin<Conductivity, engine::Behaviour, "Conductivity"> {
  public:
    engine::Ref<engine::Component> PhText;

    // The reading for a beaker's name, or empty for any other object.
    static std::string ReadingFor(const std::string& name);
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace AcidBases
