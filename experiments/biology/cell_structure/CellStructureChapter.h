#pragma once
// The head of the cell chapter's tree: entering it passes its information to the panel.
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace CellStructure {

class CellStructureChapter : public Lab::Thin<CellStructureChapter, kit::Topic, "CellStructureChapter"> {
  public:
    void onEnter() override { setTopicInfo(); }
};

}  // namespace CellStructure
