#include "experiments/chemistry/gas_test/CameraControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace GasTest {

void CameraZoomInOutSliderContainer::ToggleInteractable(bool isInteractable) {
    if (zoomIn_Btn) zoomIn_Btn->interactable = isInteractable;
    if (zoomOut_Btn) zoomOut_Btn->interactable = isInteractable;
    if (zoomSlider) zoomSlider->interactable = isInteractable;
}

}  // namespace GasTest
