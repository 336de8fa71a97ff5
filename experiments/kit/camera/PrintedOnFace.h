#pragma once
// Words printed on a part's face (a maker's name on a case): the window draws a 3D text upright on
// the screen from any side, so these are shown only while their face is turned towards the main
// camera, and left out where the face is seen edge-on or from behind, as printed words would be.
#include "engine/core/Behaviour.h"

namespace kit {

class PrintedOnFace : public engine::Behaviour {
  public:
    // How far from straight in front of the face, in degrees, the words still read.
    float seenWithin = 60;
    void LateUpdate() override;
};

}  // namespace kit
