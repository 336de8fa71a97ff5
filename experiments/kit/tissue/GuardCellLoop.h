#pragma once
// The guard cells' opening and closing (a module's AnimateScript): from the first frame the two
// guard cells of the guard-cell model tween apart and swell (1 s), rest (1 s), tween back (1 s) and
// rest (1 s), for the life of the object, whether or not their screen shows. Each half is a timed
// routine started by name ("guardcell_anim", "guardcell_anim1") that starts the other as it ends.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class GuardCellLoop : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> guard_opening1, guard_opening2;
    float init_opening1_pos = 0, init_opening2_pos = 0;
    float final_opening1_pos = -0.0162f, final_opening2_pos = 0.0049f;
    float init_opening1_scale = 1, init_opening2_scale = 1;
    float final_opening1_scale = 1.18f, final_opening2_scale = 1.18f;

    void Start() override;
    engine::Routine guardcell_anim();
    engine::Routine guardcell_anim1();

  private:
    void TweenTo(engine::GameObject* cell, float x, float scale);
};

}  // namespace kit
