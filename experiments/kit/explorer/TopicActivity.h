#pragma once
// A topic of an explorer under the scene's activity switcher: the switcher hides every topic and
// shows the one whose object name a tab button raised.
#include "engine/core/Behaviour.h"
#include "framework/events/ActivityInterface.h"

namespace kit {

class TopicActivity : public engine::Behaviour, public framework::ActivityInterface {
  public:
    void Enable() override;
    void Disable() override;
};

}  // namespace kit
