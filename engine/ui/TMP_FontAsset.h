#pragma once
// The font asset type of the signed-distance text components; any Font serves.
#include "engine/ui/Font.h"

namespace engine {

class TMP_FontAsset : public Font {};

}  // namespace engine
