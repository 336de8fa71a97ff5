#pragma once
// The module's own bus: its events never reach the framework's bus or another module's.
#include "experiments/kit/bus/ChannelBus.h"

namespace PhysicalAndChemicalChanges {

using ThisEvent = kit::ThisEvent;

inline constexpr char kBusChannel[] = "PhysicalAndChemicalChanges";
class EventManager : public kit::ChannelBus<kBusChannel> {};

// Guided mode (the tour) is on.
bool TourOn();

}  // namespace PhysicalAndChemicalChanges
