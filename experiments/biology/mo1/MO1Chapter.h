#pragma once
// The head of the bacteria-and-virus tree: entering it passes its information to the panel.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace MO1 {

class MO1Chapter : public Lab::Thin<MO1Chapter, kit::Topic, "MO1Chapter"> {
  public:
    void onEnter() override { setTopicInfo(); }
};

}  // namespace MO1
