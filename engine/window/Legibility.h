#pragma once
// Whether a student can read and use a frame: every visible text stands out from what is drawn
// behind it (a contrast ratio of at least 4.5:1), no visible text or control lies partly outside
// the window, and no point of the window takes a click for two visible controls at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"
#include "engine/window/OverlayDrawer.h"

namespace engine {
class GameObject;
}

namespace engine::window {

constexpr float kLeastContrast = 4.5f;

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
float ContrastRatio(Color a, Color b);

// The screen elements a click at a point (pixels from the top-left) reaches, topmost first.
using HitsAt = std::function<std::vector<GameObject*>(Vector2 point)>;

// What is wrong with the frame `record` notes; `behind` is the frame drawn without its letters
// (top row first). One line per problem, naming the element: empty when the frame is legible.
std::vector<std::string> LegibilityProblems(const FrameRecord& record, const Texture2D& behind,
                                            const HitsAt& hitsAt);

}  // namespace engine::window
