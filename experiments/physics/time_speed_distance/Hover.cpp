/*
 * Shows a readout's message while the pointer is over it, asking `Offered` on entry alone.
 */
#include "experiments/physics/time_speed_distance/Hover.h"

#include "experiments/kit/common/Children.h"
#include "experiments/physics/time_speed_distance/UIManager.h"

namespace TimeSpeedDistance {

void HoverMessage::OnPointerEnter(engine::PointerEventData&) {
    if (Offered()) kit::Show(message, true);
}

// Hides without asking `Offered`, so a message already open still closes if the drive has since
// turned to constant speed.
void HoverMessage::OnPointerExit(engine::PointerEventData&) { kit::Show(message, false); }

// With no `UIManager` in the scene the message is offered.
bool AverageSpeedMouseOver::Offered() const { return !(UIManager::instance && UIManager::instance->isCarConstantSpeed); }

}  // namespace TimeSpeedDistance
