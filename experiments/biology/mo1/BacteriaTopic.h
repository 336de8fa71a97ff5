#pragma once
// The bacteria branch of the tree: entering it marks bacteria as the open branch and shows the
// branch's bench; leaving hides it. Its examples open the cell views of the three shapes.
#include <vector>

#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace MO1 {

class BacteriaTopic : public Lab::Thin<BacteriaTopic, kit::Topic, "BacteriaTopic"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> otherObjs;

    void onEnter() override;
    void onExit() override;
    void resetState(bool isFromUIReset) override;
};

}  // namespace MO1
