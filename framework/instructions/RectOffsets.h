#pragma once
// Corner offsets of a screen rectangle from its anchors, read and written through the box fields.
#include "engine/core/Transform.h"

namespace framework {

engine::Vector2 OffsetMin(const engine::RectTransform& r);
engine::Vector2 OffsetMax(const engine::RectTransform& r);
void SetOffsetMin(engine::RectTransform& r, engine::Vector2 value);
void SetOffsetMax(engine::RectTransform& r, engine::Vector2 value);

}  // namespace framework
