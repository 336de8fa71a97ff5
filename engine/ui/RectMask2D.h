#pragma once
// Clips the elements below it to its box (without a mask picture): the pointer hits them only inside it.
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
