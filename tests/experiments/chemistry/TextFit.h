#pragma once
// How a text wraps in its box as a student reads it: the lines it takes at the box's width, its
// markup left out, each letter taken as `advance` wide (0.55 of the size on average, a line 1.2
// sizes high in the tests that use it).
#include <sstream>
#include <string>

namespace chemistrytests {

inline int WrappedLines(const std::string& text, float advance, float width) {
    std::string plain;
    bool inTag = false;
    for (char ch : text) {
        if (ch == '<') inTag = true;
        if (!inTag) plain += ch;
        if (ch == '>') inTag = false;
    }
    int lines = 1;
    float used = 0;
    std::istringstream words(plain);
    for (std::string w; words >> w;) {
        const float wide = advance * static_cast<float>(w.size());
        if (used > 0 && used + advance + wide > width) {
            ++lines;
            used = wide;
        } else {
            used += (used > 0 ? advance : 0) + wide;
        }
    }
    return lines;
}

}  // namespace chemistrytests
