#pragma once
// Places the runs of a text in its box: words wrapped at the box's width, lines stacked with the
// line spacing, each line aligned as the text's anchor says, the block aligned vertically too.
// Measuring is the caller's (a real font in the window, a fixed advance in tests).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/window/RichText.h"

namespace engine::window {

struct PlacedRun {
    std::string text;
    TextStyle style;
    float x = 0;  // left of the run, pixels from the box's left
    float y = 0;  // top of the run's line box, pixels from the box's top (downwards)
    float width = 0;
};

struct TextBlock {
    std::vector<PlacedRun> runs;
    float width = 0;   // widest line
    float height = 0;  // all lines
    int lines = 0;
    float endX = 0, endY = 0, endHeight = 0;  // after the last character (where a caret goes)
};

class TextLayout {
  public:
    // Width in pixels of `text` drawn in `style`.
    using Measure = std::function<float(const std::string& text, const TextStyle& style)>;

    // The height of one line of text of `size` pixels.
    static float LineHeight(float size) { return size * 1.17f; }
    static TextBlock Layout(const std::vector<TextRun>& runs, float boxWidth, float boxHeight,
                            TextAnchor alignment, float lineSpacing, bool wrap, const Measure& measure);
    // As Layout, shrinking every size (down to `minScale` of it) until the block fits the box.
    static TextBlock LayoutBestFit(std::vector<TextRun> runs, float boxWidth, float boxHeight,
                                   TextAnchor alignment, float lineSpacing, const Measure& measure,
                                   float minScale = 0.25f);
};

}  // namespace engine::window
