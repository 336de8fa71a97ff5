#include "experiments/biology/nutrients_animal/Camera.h"

namespace NutrientsAnimal {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.radiusFromFirstFrameZ = true;
    p.radiusAtPress = true;
    p.pinchWithinBounds = true;
    p.pinchSetsSlider = false;
    // A drag that starts on the zoom slider or a button is the control's, not a turn of the bench.
    p.orbitGated = true;
    p.wheelNeedsFlag = false;
    p.sliderStep = 2.f;
    p.sliderStepPinches = false;
    return p;
}

}  // namespace NutrientsAnimal
