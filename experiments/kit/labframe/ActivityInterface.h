#pragma once
// What an experiment of a tabbed lab offers its activity controller, in this order.
namespace kit {

class ActivityInterface {
  public:
    virtual ~ActivityInterface() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Reset() = 0;
};

}  // namespace kit
