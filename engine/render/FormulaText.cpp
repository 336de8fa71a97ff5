/*
 * Turns TeX-style markup into plain text and breaks long formulas into lines. ReadableText is a
 * one-pass reader: its main loop hands backslashes to one helper and sub- or superscripts to
 * another, and both share the read position and the output. InLines works on the markup itself and
 * feeds Redraw, which remembers the text and line length it used so that RedrawIfChanged can tell
 * when they differ.
 */
#include "engine/render/FormulaText.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/LiveList.h"

namespace engine {

namespace {

// Sub- and superscript forms of the characters a chemical or physical formula puts there.
std::string Shifted(char c, bool down) {
    // The shifted forms take several bytes each in UTF-8, hence strings and not single characters.
    static const char* const kDown[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    static const char* const kUp[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (c >= '0' && c <= '9') return (down ? kDown : kUp)[c - '0'];
    switch (c) {
        case '+':
            return down ? "₊" : "⁺";
        case '-':
            return down ? "₋" : "⁻";
        case '=':
            return down ? "₌" : "⁼";
        case '(':
            return down ? "₍" : "⁽";
        case ')':
            return down ? "₎" : "⁾";
        default:
            // Bytes of a multi-byte character also come through here one at a time, unchanged, so
            // the character arrives whole.
            return std::string(1, c);  // no shifted form: the letter stays on the line
    }
}

const std::map<std::string, std::string>& Commands() {
    static const std::map<std::string, std::string> commands = {{"rightarrow", "→"},
                                                                {"to", "→"},
                                                                {"longrightarrow", "→"},
                                                                {"leftarrow", "←"},
                                                                {"rightleftharpoons", "⇌"},
                                                                {"leftrightarrow", "↔"},
                                                                {"uparrow", "↑"},
                                                                {"downarrow", "↓"},
                                                                {"Delta", "Δ"},
                                                                {"delta", "δ"},
                                                                {"degree", "°"},
                                                                {"circ", "°"},
                                                                {"times", "×"},
                                                                {"cdot", "·"},
                                                                {"pi", "π"},
                                                                {"mu", "μ"},
                                                                {"lambda", "λ"},
                                                                {"theta", "θ"},
                                                                {"alpha", "α"},
                                                                {"beta", "β"},
                                                                {"gamma", "γ"},
                                                                {"rho", "ρ"},
                                                                {"Omega", "Ω"},
                                                                {"approx", "≈"},
                                                                {"neq", "≠"},
                                                                {"leq", "≤"},
                                                                {"geq", "≥"},
                                                                {"pm", "±"}};
    return commands;
}

}  // namespace

std::string FormulaText::ReadableText(const std::string& f) {
    std::string out;
    size_t i = 0;
    // The command at a backslash: its character (a space for "\,"), and i moved past it.
    auto command = [&] {
        // The name takes every letter that follows, and the whole name is looked up: "\pi2" finds
        // "pi", but "\pir" looks for "pir" and finds nothing.
        size_t j = i + 1;
        while (j < f.size() && std::isalpha(static_cast<unsigned char>(f[j]))) ++j;
        const std::string name = f.substr(i + 1, j - i - 1);
        if (name.empty()) {
            // "\," and the like are spaces; an escaped brace stands for itself.
            if (j < f.size()) out += (f[j] == '{' || f[j] == '}') ? f[j] : ' ';
            // The limit matters when the text ends in a backslash: j is already the size, and i
            // must not pass it.
            i = std::min(j + 1, f.size());
            return;
        }
        i = j;
        auto it = Commands().find(name);
        if (it != Commands().end()) {
            // A known command leaves the space after it in place, so "\to B" reads "→ B".
            out += it->second;
        } else if (i < f.size() && f[i] == ' ') {
            ++i;  // wrappers such as \text{..} keep their content; other names go with their space
        }
    };
    // The characters of one sub- or superscript: a {group} or the single character that follows.
    auto script = [&](bool down) {
        // A command inside a group is written in its normal form, so "^{\circ}" gives "°". A group
        // that is never closed runs to the end of the text.
        if (i < f.size() && f[i] == '{') {
            int depth = 1;
            ++i;
            while (i < f.size()) {
                if (f[i] == '\\') {
                    command();
                    continue;
                }
                if (f[i] == '{') ++depth;
                // The depth drops only on a closing brace; the one that brings it to 0 ends the
                // group. Inner braces are counted but not written.
                if (f[i] == '}' && --depth == 0) {
                    ++i;
                    break;
                }
                if (f[i] != '{' && f[i] != '}') out += Shifted(f[i], down);
                ++i;
            }
        } else if (i < f.size() && f[i] == '\\') {
            command();
        } else if (i < f.size()) {
            // Without braces just one character is shifted: "x^10" reads "x¹0", while "x^{10}"
            // reads "x¹⁰".
            out += Shifted(f[i++], down);
        }
    };
    // Each branch moves i forward by at least one, which is what ends the loop. Braces outside a
    // script are dropped and their content kept.
    while (i < f.size()) {
        const char c = f[i];
        if (c == '_' || c == '^') {
            ++i;
            script(c == '_');
        } else if (c == '\\') {
            command();
        } else if (c == '{' || c == '}') {
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Listed from construction to destruction, whether or not the component is enabled.
FormulaText::FormulaText() { LiveList<FormulaText>::Add(this); }
FormulaText::~FormulaText() { LiveList<FormulaText>::Remove(this); }

std::string FormulaText::InLines(const std::string& text, int lineLength) {
    if (lineLength <= 0) return text;
    // Breaks replace spaces one for one, so the length and all indices stay valid during the scan.
    // Lengths count bytes of markup: "H_{2}O" counts as 6.
    std::string out = text;
    int depth = 0;
    size_t lineStart = 0;
    size_t lastBreak = std::string::npos;  // the last space of this line a break may take
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '\n') {
            lineStart = i + 1;
            lastBreak = std::string::npos;
            continue;
        }
        if (c == '{') ++depth;
        // A stray closing brace is ignored; a negative depth would stop later spaces from counting
        // as breaks.
        if (c == '}' && depth > 0) --depth;
        if (c == ' ' && depth == 0) {
            // A space ends a word, so this is where an overlong line shows. With length 5, "aa
            // bbbb c" reaches index 7, breaks at index 2, and the new line "bbbb" fits.
            if (i - lineStart > static_cast<size_t>(lineLength) && lastBreak != std::string::npos) {
                out[lastBreak] = '\n';
                lineStart = lastBreak + 1;
            }
            // Tested again because lineStart may have moved: if the line is still too long, the
            // last word alone exceeds it. Both branches also replace the lastBreak just used.
            if (i - lineStart > static_cast<size_t>(lineLength)) {
                out[i] = '\n';  // one word longer than a line keeps a line of its own
                lineStart = i + 1;
                lastBreak = std::string::npos;
            } else {
                lastBreak = i;
            }
        }
    }
    // The last word has no space after it, so the loop has not measured it: "aa bb cc" with length
    // 5 gets its only break here, before "cc".
    if (out.size() - lineStart > static_cast<size_t>(lineLength) && lastBreak != std::string::npos)
        out[lastBreak] = '\n';
    return out;
}

void FormulaText::Redraw() {
    displayed_ = InLines(text, lineLength);
    drawnText_ = text;
    drawnLineLength_ = lineLength;
    drawn_ = true;
    ++redraws_;
}

void FormulaText::RedrawIfChanged() {
    // drawn_ forces the first redraw even for an empty text with line length 0, which equals the
    // initial remembered values. Changes to colour, size or alignment do not trigger a redraw.
    if (!drawn_ || drawnText_ != text || drawnLineLength_ != lineLength) Redraw();
}

}  // namespace engine
