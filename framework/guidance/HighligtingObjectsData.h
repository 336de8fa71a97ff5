#pragma once
// Scene-fed guidance: a flat step list handed to the engine one second after the scene starts, and
// listeners that report a fixed step number from a button or a slider.
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/guidance/GuidanceRecords.h"

namespace framework {

class HighligtingObjectsData : public engine::Behaviour {
  public:
    std::vector<HighlightingData> highlightingData_List;

    void Start() override;
    void SetNumberedDetail();
    void SendToContextualHelpSystemAndStartHighlighting();
};

class AddButtonListener : public engine::Behaviour {
  public:
    int index = -10;
    void Start() override;
};

class AddSliderListener : public engine::Behaviour {
  public:
    int index = -5;
    void Start() override;
};

// Carries one step with its place in the tree; nothing reads it.
class HighlightingItem : public engine::Behaviour {
  public:
    int tabIndex = 0;
    int listInde = 0;
    HighlightingData highligtingData;
};

}  // namespace framework
