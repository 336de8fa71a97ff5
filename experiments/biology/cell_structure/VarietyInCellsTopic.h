#pragma once
// The variety-in-cells chapter's topic: its title and its poster of the three kinds of variety; its
// sub-topics (number, shape, size) are the benches. In the guided tour it locks its own entry in the
// top bar, the second last, so the student goes on to its sub-topics.
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace CellStructure {

class VarietyInCellsTopic : public Lab::Thin<VarietyInCellsTopic, kit::Topic, "VarietyInCellsTopic"> {
  public:
    void onEnter() override;
    // Leaving hides the poster, which would otherwise stand on over the next topic's bench.
    void onExit() override;
};

}  // namespace CellStructure
