#pragma once
// The width a line of text takes on a canvas, for laying texts out before they are drawn. A window
// installs its font's measure; without one (headless) a wide estimate stands in, so a layout made
// from it never gives a text fewer lines than it will take.
#include <functional>
#include <string>

namespace engine {

class TextMeasure {
  public:
    using Fn = std::function<float(const std::string& text, float size, bool bold)>;

    static void Install(Fn fn) { Installed() = std::move(fn); }
    static float Width(const std::string& text, float size, bool bold) {
        if (Installed()) return Installed()(text, size, bold);
        float letters = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++letters;  // one a UTF-8 character
        return letters * size * (bold ? 0.64f : 0.6f);
    }
    // The height of one line of text of `size`, as the window stacks lines.
    static float LineHeight(float size) { return size * 1.17f; }

  private:
    static Fn& Installed() {
        static Fn fn;
        return fn;
    }
};

}  // namespace engine
