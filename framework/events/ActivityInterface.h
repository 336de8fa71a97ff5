#pragma once
// What an activity under a Controller offers. Components implement it beside their Behaviour base.

namespace framework {

class ActivityInterface {
  public:
    virtual ~ActivityInterface() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace framework
