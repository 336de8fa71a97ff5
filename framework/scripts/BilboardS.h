#pragma once
// Carried by billboard objects of some scenes; it does nothing.
#include "engine/core/Behaviour.h"

namespace framework {

class BilboardS : public engine::Behaviour {};

}  // namespace framework
