#pragma once
// Fills cells with copies of a model (a module's Manager): 0.1 s after the first frame, each cell
// that has a direct child named "Follower" gets NoOfItems copies of it, placed as the follower is.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace kit {

class FollowerCells : public engine::Behaviour {
  public:
    float speed_min = 0, speed_max = 0;  // the scene's; not read
    std::vector<engine::Ref<engine::GameObject>> Cells;
    int NoOfItems = 0;

    void Start() override;
    engine::Routine Fill();
};

}  // namespace kit
