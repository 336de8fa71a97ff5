#pragma once
// A text with rich-text tags as runs of one style each, the way the window draws it: <b>, <i>,
// <color=#RRGGBB[AA]|name>, <size=N|N%|+N|-N>, <sub>, <sup>, <br>. Tags it does not know are
// dropped as Text::StripRichText drops them; a '<' that opens no tag is text.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::window {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    Color color = Color::white();
    float size = 14;  // pixels
    float rise = 0;   // baseline shift in pixels, up (superscript) or down (negative)
};

struct TextRun {
    std::string text;
    TextStyle style;
};

class RichText {
  public:
    // Without `rich` the whole text is one run in the base style.
    static std::vector<TextRun> Parse(const std::string& text, const TextStyle& base, bool rich = true);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "grey"...); false when it is neither.
    static bool ParseColor(std::string value, Color& out);
};

}  // namespace engine::window
