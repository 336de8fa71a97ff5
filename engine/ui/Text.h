#pragma once
// Text on a canvas. `text` keeps what was written, rich-text tags included; GetParsedText gives
// the characters the student reads.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
  public:
    // Dark grey: texts stand on the light panels screens use unless a scene says otherwise.
    Text() { color = Color(0.19607843f, 0.19607843f, 0.19607843f, 1.f); }
    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.f;
    bool enableAutoSizing = false;
    bool resizeTextForBestFit = false;

    void SetText(std::string value) { text = std::move(value); }
    // The text without rich-text tags (when richText is on).
    std::string GetParsedText() const;
    // Strips tags like <b>, </color>, <size=20>, <color=#FF0000> from a text.
    static std::string StripRichText(const std::string& s);
    // True for 3D texts placed in the world rather than on a canvas.
    virtual bool isWorldText() const { return false; }
};

}  // namespace engine
