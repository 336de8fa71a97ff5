#pragma once
// The scene library's arrow (tools/scenes/apparatus.arrow: a shaft, child 0, along the arrow's
// local x, and a head, child 1, at its end) drawn at another length: the shaft is stretched and the
// head moved to its end, so that the head keeps its shape (a stretched parent would stretch the
// turned shaft along the wrong axis, the window drawing a turned child by its own scale).
namespace engine {
class GameObject;
}

namespace kit {

void SetArrowLength(engine::GameObject* arrow, float length);

}  // namespace kit
