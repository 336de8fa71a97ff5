#pragma once
// Signed-distance text on a canvas.
#include "engine/ui/TMP_Text.h"

namespace engine {

class TextMeshProUGUI : public TMP_Text {};

}  // namespace engine
