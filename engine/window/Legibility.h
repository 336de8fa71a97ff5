#pragma once
// Whether a student can read and use a frame: every visible text stands out from what is drawn
// behind it (a contrast ratio of at least 4.5:1) and has letters of at least kLeastLetterHeight, no
// visible text or control lies partly outside the window, and no point of the window takes a click
// for two visible controls at once.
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
// The least height of a text's letters as drawn (the font's size on the screen, in pixels): what a
// student still reads at arm's length on a 1366 x 768 laptop, where a lab laid out for 1920 x 1080
// draws at 0.71 of its size (so a lab's text needs a size of at least 17 there). Below about 12
// pixels letters blur into each other on such a screen. A narrower window (a 4:3 tablet of 1024 x
// 768, whose screens scale with its width and whose pixels are finer) asks for as much less as it
// is narrower, never under kLeastLetterHeightNarrow.
constexpr float kLeastLetterHeight = 12.f;
constexpr float kLeastLetterHeightAt = 1366.f;  // the window width it is measured at
constexpr float kLeastLetterHeightNarrow = 9.f;
// The least letter height in a window `width` pixels wide.
float LeastLetterHeight(float width);

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
float ContrastRatio(Color a, Color b);

// The screen elements a click at a point (pixels from the top-left) reaches, topmost first.
using HitsAt = std::function<std::vector<GameObject*>(Vector2 point)>;

// What is wrong with the frame `record` notes; `behind` is the frame drawn without its letters
// (top row first). One line per problem, naming the element: empty when the frame is legible.
std::vector<std::string> LegibilityProblems(const FrameRecord& record, const Texture2D& behind,
                                            const HitsAt& hitsAt);

}  // namespace engine::window
