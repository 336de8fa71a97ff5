#pragma once
// Carried by scenes; it does nothing.
#include "engine/core/Behaviour.h"

namespace framework {

class ScenarioController : public engine::Behaviour {};

}  // namespace framework
