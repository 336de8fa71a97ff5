/*
 * Looks the camera up at each event, which passes without effect when the bus has none.
 */
#include "experiments/kit/gaslaw/RideCameraHook.h"

#include "experiments/kit/holders/SecondCamera.h"

namespace kit::gaslaw {

void RideCameraHook::freezerotationofcamera_Gaslaw() {
    if (SecondCamera* cam = SecondCamera::Of(bus)) cam->RightView();
}

}  // namespace kit::gaslaw
