#pragma once
// The gas bubbles of the baking-soda test tube and its cork.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class TesttubeConroller : public Lab::Thin<TesttubeConroller, engine::Behaviour, "TesttubeConroller"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> bubblesandpowder;
    engine::Ref<engine::Renderer> tubecork1;
    void testTubeBuublesOn();
    void reactionOff();
    void bubblesOff();
};

}  // namespace PhysicalAndChemicalChanges
