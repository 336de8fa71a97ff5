#pragma once
// The status pictures of the five rust groups: protected or not, rewritten every frame.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class SpritrChangeRust : public Lab::Thin<SpritrChangeRust, engine::Behaviour, "SpritrChangeRust"> {
  public:
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<std::shared_ptr<engine::Sprite>> Preventation;
    std::vector<std::shared_ptr<engine::Sprite>> norusting;

    void Update() override;
};

}  // namespace PhysicalAndChemicalChanges
