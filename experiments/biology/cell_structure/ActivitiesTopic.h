#pragma once
// The chapter's activities: entering it passes its information to the panel; its examples are the
// bench's living models (amoebae wandering in a tray of pond water, a muscle cell that contracts,
// leaf cells filled with chloroplasts).
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace CellStructure {

class ActivitiesTopic : public Lab::Thin<ActivitiesTopic, kit::Topic, "ActivitiesTopic"> {
  public:
    void onEnter() override { setTopicInfo(); }
};

}  // namespace CellStructure
