#pragma once
// The drop-down of the signed-distance text family; it behaves as Dropdown.
#include "engine/ui/Dropdown.h"

namespace engine {

class TMP_Dropdown : public Dropdown {};

}  // namespace engine
