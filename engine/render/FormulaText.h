#pragma once
// A formula text in a TeX-style markup ("H_{2}O", "\frac{1}{2}mv^{2}"), on a 3D board or on the
// screen. Headless, the markup is kept and shown as it is: displayedText() is what the last
// redraw put on the board (the text in its lines). A changed text is redrawn at the end of the
// frame, or at once by Redraw().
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
    // The text broken into lines of at most `lineLength` characters at its spaces outside {groups}
    // (a word longer than a line keeps its own line); 0 or less leaves it as it is.
    static std::string InLines(const std::string& text, int lineLength);
    int redrawCount() const { return redraws_; }

    std::string text;
    float size = 1;
    // Characters a line of the board holds: a longer text is drawn in lines broken at its spaces
    // (outside {groups}), none longer unless one word is. 0: one line, however long.
    int lineLength = 0;
    Color color = Color::white();
    int alignment = 1;  // 0 left, 1 centre, 2 right
    std::string fontName;

  private:
    std::string displayed_;
    std::string drawnText_;  // the text the last redraw broke into displayed_
    int drawnLineLength_ = 0;
    int redraws_ = 0;
    bool drawn_ = false;
};

}  // namespace engine
