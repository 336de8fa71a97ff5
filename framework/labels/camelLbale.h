#pragma once
// A marker scenes put on label objects; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace framework {

class camelLbale : public engine::Behaviour {};

}  // namespace framework
