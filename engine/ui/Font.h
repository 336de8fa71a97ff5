#pragma once
// A font named in scene data or loaded from the built-in resources. Headless runs draw nothing,
// so a font is its name and path.
#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {};

}  // namespace engine
