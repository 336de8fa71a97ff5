#pragma once
// A part the student clicks to swap its material between an opaque and a see-through one, while
// `change` allows it. A module subclasses it and may add its own click rules.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

namespace kit {

class MakeTransparent : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Material> Normal, Transparent;
    bool toggleState = false;
    bool change = false;

    void ChangeMaterial(const std::any& name);
    void ChangeMaterialNamed(const std::string& name) { ChangeMaterial(std::any(name)); }
};

}  // namespace kit
