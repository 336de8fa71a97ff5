#pragma once
// Numbers of a component by their registered field name ("fieldOfView", "volume"), for engine
// components the kit reaches only through scene data.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace kit {

bool SetFloatField(engine::Component* c, const std::string& field, float value);
std::optional<float> GetFloatField(const engine::Component* c, const std::string& field);

}  // namespace kit
