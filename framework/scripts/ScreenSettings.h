#pragma once
// Carried by scenes; it does nothing.
#include "engine/core/Behaviour.h"

namespace framework {

class ScreenSettings : public engine::Behaviour {};

}  // namespace framework
