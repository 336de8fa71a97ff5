/*
 * Turns a tagged string into runs of uniform style in one left-to-right pass, and reads colour
 * values on their own. The parser gathers plain characters in a buffer, and a recognised styling
 * tag first closes that buffer into a run and then changes the current style. Open tags sit on a
 * stack with the style they replaced, so closing one restores that style instead of undoing a
 * single property. The helpers keep no state between calls and report malformed input by returning
 * false or the current value, so bad markup never stops the parse.
 */
#include "engine/window/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine::window {

namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Unquote(std::string v) {
    // The length check keeps a lone quote from counting as both its own opening and closing mark.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Reads `digits` hex digits starting at `at` into a 0 to 1 channel; `out` is untouched on failure.
bool Hex(const std::string& s, size_t at, size_t digits, float& out) {
    if (at + digits > s.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + digits; ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + d;
    }
    // A single digit stands for itself doubled: 'f' gives 15 * 17 = 255, so 1.0, and '8' gives
    // 136, the same as "88".
    out = digits == 1 ? static_cast<float>(v * 17) / 255.f : static_cast<float>(v) / 255.f;
    return true;
}

// The style change a tag makes; false for tags that change nothing we draw.
struct Tag {
    std::string name;  // lower case, without '/'
    std::string value;
    bool closing = false;
};

// Reads the tag starting at the '<' at `open`. `close` is written even when the answer is false,
// so it is only meaningful after true.
bool ReadTag(const std::string& s, size_t open, size_t& close, Tag& tag) {
    size_t j = open + 1;
    if (j < s.size() && s[j] == '/') {
        tag.closing = true;
        ++j;
    }
    close = s.find('>', j);
    bool tagStart = j < s.size() && (std::isalpha(static_cast<unsigned char>(s[j])) || s[j] == '#');
    // Another '<' before the '>' makes this one plain text: in "a <b <i>" the first '<' is kept as
    // a letter and the <i> is still found.
    if (!tagStart || close == std::string::npos || s.find('<', j) < close) return false;
    std::string body = s.substr(j, close - j);
    if (!body.empty() && body[0] == '#') {  // <#FF0000> is short for a colour
        tag.name = "color";
        tag.value = body;
        return true;
    }
    size_t eq = body.find('=');
    size_t space = body.find(' ');
    // Either position may be npos, the largest size_t, so min picks whichever exists, and with
    // neither the whole body is the name.
    size_t nameEnd = std::min(eq, space);
    tag.name = Lower(body.substr(0, nameEnd));
    if (eq != std::string::npos) {
        tag.value = body.substr(eq + 1);
        while (!tag.value.empty() && tag.value.back() == ' ') tag.value.pop_back();
        tag.value = Unquote(tag.value);
    }
    return true;
}

// Percentages, em and signed sizes are relative to the text's base size, not to the enclosing tag.
// With base 20, "150%" gives 30, "1.5em" gives 30 and "+4" gives 24, even inside another size tag.
// Unreadable values, and a plain 0, leave the current size.
float SizeValue(const std::string& v, float current, float base) {
    if (v.empty()) return current;
    char* end = nullptr;
    float n = std::strtof(v.c_str(), &end);
    if (end == v.c_str()) return current;
    std::string unit = Lower(end);
    if (unit == "%") return base * n / 100.f;
    if (unit == "em") return base * n;
    if (v[0] == '+' || v[0] == '-') return base + n;
    return n > 0 ? n : current;
}

}  // namespace

bool RichText::ParseColor(std::string v, Color& out) {
    v = Lower(Unquote(v));
    if (!v.empty() && v[0] == '#') {
        // Channels go into a local first, so a bad digit halfway leaves `out` as it was. Alpha
        // stays 1 unless a fourth channel is given.
        Color c{0, 0, 0, 1};
        size_t n = v.size() - 1;
        if (n == 3 || n == 4) {
            if (!Hex(v, 1, 1, c.r) || !Hex(v, 2, 1, c.g) || !Hex(v, 3, 1, c.b)) return false;
            if (n == 4 && !Hex(v, 4, 1, c.a)) return false;
        } else if (n == 6 || n == 8) {
            if (!Hex(v, 1, 2, c.r) || !Hex(v, 3, 2, c.g) || !Hex(v, 5, 2, c.b)) return false;
            if (n == 8 && !Hex(v, 7, 2, c.a)) return false;
        } else {
            return false;
        }
        out = c;
        return true;
    }
    static const std::pair<const char*, Color> names[] = {{"black", {0, 0, 0, 1}},
                                                          {"white", {1, 1, 1, 1}},
                                                          {"red", {1, 0, 0, 1}},
                                                          {"green", {0, 0.5f, 0, 1}},
                                                          {"lime", {0, 1, 0, 1}},
                                                          {"blue", {0, 0, 1, 1}},
                                                          {"yellow", {1, 1, 0, 1}},
                                                          {"cyan", {0, 1, 1, 1}},
                                                          {"aqua", {0, 1, 1, 1}},
                                                          {"magenta", {1, 0, 1, 1}},
                                                          {"fuchsia", {1, 0, 1, 1}},
                                                          {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                          {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                                          {"orange", {1, 0.65f, 0, 1}},
                                                          {"purple", {0.5f, 0, 0.5f, 1}},
                                                          {"brown", {0.65f, 0.16f, 0.16f, 1}},
                                                          {"navy", {0, 0, 0.5f, 1}},
                                                          {"maroon", {0.5f, 0, 0, 1}},
                                                          {"olive", {0.5f, 0.5f, 0, 1}},
                                                          {"teal", {0, 0.5f, 0.5f, 1}},
                                                          {"silver", {0.75f, 0.75f, 0.75f, 1}},
                                                          {"darkblue", {0, 0, 0.55f, 1}},
                                                          {"lightblue", {0.68f, 0.85f, 0.9f, 1}}};
    for (const auto& n : names)
        if (v == n.first) {
            out = n.second;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(const std::string& s, const TextStyle& base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) {
        if (!s.empty()) runs.push_back({s, base});
        return runs;
    }
    // Each open tag pushes the style it replaces; its closing tag pops back to that style.
    struct Open {
        std::string name;
        TextStyle before;
    };
    std::vector<Open> stack;
    TextStyle style = base;
    std::string pending;
    // Must run before `style` changes, since pending letters belong to the old style. Merging with
    // an equal last run keeps "a<b></b>c" as the single run "ac".
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().style.bold == style.bold &&
            runs.back().style.italic == style.italic && runs.back().style.color == style.color &&
            runs.back().style.size == style.size && runs.back().style.rise == style.rise)
            runs.back().text += pending;
        else
            runs.push_back({pending, style});
        pending.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') {
            pending += s[i];
            continue;
        }
        size_t close = 0;
        Tag tag;
        if (!ReadTag(s, i, close, tag)) {
            pending += s[i];
            continue;
        }
        // The loop's own increment then steps past the '>'.
        i = close;
        // A line break is a character in the current style, so it needs no flush and never enters
        // the stack.
        if (tag.name == "br") {
            pending += '\n';
            continue;
        }
        static const char* known[] = {"b", "i", "color", "size", "sub", "sup"};
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return tag.name == k; }) ==
            std::end(known))
            continue;  // a tag we do not draw: dropped
        flush();
        if (tag.closing) {
            // Searches from the innermost tag outwards. In "<b><i>x</b>y</i>" the </b> drops both
            // entries and y is plain; the later </i> finds no match and changes nothing.
            for (size_t k = stack.size(); k-- > 0;)
                if (stack[k].name == tag.name) {
                    style = stack[k].before;
                    // Tags opened inside it end with it.
                    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k), stack.end());
                    break;
                }
            continue;
        }
        // Pushed even if the value turns out unreadable, so that the tag's own closing tag pairs
        // with it and not with an outer tag of the same name.
        stack.push_back({tag.name, style});
        if (tag.name == "b") {
            style.bold = true;
        } else if (tag.name == "i") {
            style.italic = true;
        } else if (tag.name == "color") {
            Color c;
            if (ParseColor(tag.value, c)) {
                // Scaled by the base alpha so that a faded text fades its coloured parts too:
                // alpha 0.5 in the tag over a base of 0.5 gives 0.25. Nested colours do not
                // multiply each other.
                c.a *= base.color.a;
                style.color = c;
            }
        } else if (tag.name == "size") {
            style.size = SizeValue(tag.value, style.size, base.size);
        } else if (tag.name == "sub" || tag.name == "sup") {
            // Sizes and shifts build on the enclosing style, so nesting accumulates. From size 20,
            // <sup> gives size 12 raised by 8, and a second <sup> inside gives 7.2 raised by 12.8;
            // <sub> from 20 gives 12 lowered by 3.
            float parent = style.size;
            style.size = parent * 0.6f;
            style.rise += tag.name == "sup" ? parent * 0.4f : -parent * 0.15f;
        }
    }
    // Emits the letters after the last styling tag; tags left open simply last to the end.
    flush();
    return runs;
}

}  // namespace engine::window
