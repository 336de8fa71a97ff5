/*
 * Gives the text without its rich-text tags, copying character by character and jumping over each
 * tag.
 */
#include "engine/ui/Text.h"

#include <cctype>

namespace engine {

std::string Text::GetParsedText() const { return richText ? StripRichText(text) : text; }

std::string Text::StripRichText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            size_t j = i + 1;
            if (j < s.size() && s[j] == '/') ++j;
            size_t close = s.find('>', j);
            bool tagStart = j < s.size() && (std::isalpha(static_cast<unsigned char>(s[j])) || s[j] == '#');
            // A '<' that opens no complete tag is kept as text: "a < b" stays whole, and "<b<i>"
            // loses only "<i>".
            if (tagStart && close != std::string::npos && s.find('<', j) > close) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace engine
