#pragma once
// A formula text in a TeX-style markup ("H_{2}O", "\frac{1}{2}mv^{2}"), on a 3D board or on the
// screen. Headless, the markup is kept and shown as it is: displayedText() is what the last
// redraw put on the board. A changed text is redrawn at the end of the frame, or at once by Redraw().
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class FormulaText : public Behaviour {
  public:
    FormulaText();
    ~FormulaText() override;

    void SetText(const std::string& t) { text = t; }
    void Redraw();
    // Redraws when the text changed since the last redraw (the render service calls it each frame).
    void RedrawIfChanged();

    const std::string& displayedText() const { return displayed_; }
    // The formula as plain text a screen can draw: "CO_{2} \rightarrow" reads "CO₂ →".
    static std::string ReadableText(const std::string& formula);
    int redrawCount() const { return redraws_; }

    std::string text;
    float size = 1;
    Color color = Color::white();
    int alignment = 1;  // 0 left, 1 centre, 2 right
    std::string fontName;

  private:
    std::string displayed_;
    int redraws_ = 0;
    bool drawn_ = false;
};

}  // namespace engine
