#pragma once
// Makes the outlines of the effect's first line colour pulse: 2 s fading out, 1 s invisible,
// 2 s fading in, and again. Placed beside the outline effect on the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class OutlineAnimation : public Behaviour {
  public:
    void Update() override;

    bool pingPong = false;  // fading in when true
    bool timerOn = false;   // the invisible pause is running
    Color c;                // working copy of the first line colour

  private:
    float pauseLeft_ = 0;
};

}  // namespace engine
