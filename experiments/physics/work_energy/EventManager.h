#pragma once
// The lab's own bus: its events never reach the framework's bus or another module's.
#include "experiments/kit/bus/ChannelBus.h"

namespace Work_Power_And_Energy {

using ThisEvent = kit::ThisEvent;

inline constexpr char kBusChannel[] = "Work_Power_And_Energy";
class EventManager : public kit::ChannelBus<kBusChannel> {};

}  // namespace Work_Power_And_Energy
