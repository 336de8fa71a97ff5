#pragma once
// Plain 3D text placed in the scene (clock faces, signs).
#include "engine/ui/Text.h"

namespace engine {

class TextMesh : public Text {
  public:
    float characterSize = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool isWorldText() const override { return true; }
};

}  // namespace engine
