#pragma once
// The base of the signed-distance text components (screen and 3D); it is a Text.
#include "engine/ui/Text.h"

namespace engine {

class TMP_Text : public Text {};

}  // namespace engine
