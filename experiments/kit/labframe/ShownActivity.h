#pragma once
// An activity of a tabbed lab that is only its own object: the activity controller shows it and
// hides it. With `notePicks`, while shown, a "Fire1" press notes in Model the object at the
// centre of the view.
#include "engine/core/Behaviour.h"
#include "experiments/kit/labframe/ActivityInterface.h"

namespace kit {

class ShownActivity : public engine::Behaviour, public ActivityInterface {
  public:
    bool notePicks = false;

    void Enable() override;
    void Disable() override;
    void Reset() override {}
    void Update() override;
};

}  // namespace kit
