#pragma once
// One answer slot of the rusting prevention panel: whether its text is the right method for its part group.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class Checkstringright : public Lab::Thin<Checkstringright, engine::Behaviour, "Checkstringright"> {
  public:
    std::string a;
    engine::Ref<engine::Component> tt;
    std::string hint;
    void Update() override { NewMethod(); }
    void NewMethod();
    void Onclickkk(engine::Button* button);
};

}  // namespace PhysicalAndChemicalChanges
