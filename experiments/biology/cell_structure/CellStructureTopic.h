#pragma once
// A first-level topic of the cell chapter: entering it writes its name in the title and shows its set
// with the objects that go with it; leaving hides them; a reset shows them again.
#include <vector>

#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace CellStructure {

class CellStructureTopic : public Lab::Thin<CellStructureTopic, kit::Topic, "CellStructureTopic"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> otherObjs;

    void onEnter() override;
    void onExit() override;
    void resetState(bool isFromUIReset) override;

  private:
    void ShowSet(bool on);
};

}  // namespace CellStructure
