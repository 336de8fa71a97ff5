#pragma once
// The burner flame family: the flame on, and a three-step size slider (the slider is child 0 of
// `flameSlider`) that sets the flame's scale and its first material's "_Brightness". A slider
// value that is not exactly 0, 1 or 2 changes nothing. Each burner script fills `look`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kit {

struct FlameLook {
    engine::Vector3 onScale;
    engine::Vector3 sizes[3];
    float brightness[3] = {0.5f, 1, 2};
};

class BurnerFlame : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> flame;
    engine::Ref<engine::GameObject> flameSlider;
    FlameLook look;

    void FlameOnLook();  // show the flame at its full size, brightness 2
    void flameSize();
    void SetLook(engine::Vector3 scale, float brightness);
};

}  // namespace kit
