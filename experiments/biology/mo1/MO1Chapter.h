#pragma once
// The head of the bacteria-and-virus tree: entering it passes its information to the panel and
// shows its bench (what the lab opens on), which leaves with it when a branch is chosen.
#include "engine/core/GameObject.h"
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace MO1 {

class MO1Chapter : public Lab::Thin<MO1Chapter, kit::Topic, "MO1Chapter"> {
  public:
    void onEnter() override {
        setTopicInfo();
        if (stateObjects) stateObjects->SetActive(true);
    }
    void onExit() override {
        if (stateObjects) stateObjects->SetActive(false);
    }
};

}  // namespace MO1
