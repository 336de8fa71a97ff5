#pragma once
// Signed-distance text placed in the 3D scene (labels, readouts).
#include "engine/ui/TMP_Text.h"

namespace engine {

class TextMeshPro : public TMP_Text {
  public:
    bool isWorldText() const override { return true; }
};

}  // namespace engine
