#pragma once
// What an experiment of a tabbed lab offers its activity controller, in this order.
namespace engine {
class GameObject;
}

namespace kit {

class ActivityInterface {
  public:
    virtual ~ActivityInterface() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Reset() = 0;
    // The template of the apparatus the experiment puts on the bench, for a still picture of it
    // (the tour's camera lesson looks at one); null when it has none.
    virtual engine::GameObject* ApparatusTemplate() { return nullptr; }
};

}  // namespace kit
