#include "shell/TileLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMeasure.h"

namespace shell {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Wrapped a little narrower than the box: the window's font may measure a line a hair wider at
// its own pixel size, and a text laid out here must never take an extra line there.
constexpr float kWrapSlack = 0.96f;

bool Bold(const engine::Text& t) {
    return t.fontStyle == engine::FontStyle::Bold || t.fontStyle == engine::FontStyle::BoldAndItalic;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// The last kept line with "…" after as many of its words as leave room for it.
std::string EndWithEllipsis(const std::string& line, float width, float size, bool bold) {
    std::vector<std::string> words = Words(line);
    while (!words.empty()) {
        std::string s;
        for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
        s += kEllipsis;
        if (engine::TextMeasure::Width(s, size, bold) <= width) return s;
        words.pop_back();
    }
    return kEllipsis;
}

}  // namespace

std::vector<std::string> WrapTileText(const std::string& text, float width, float size, bool bold) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : Words(text)) {
        std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && engine::TextMeasure::Width(longer, size, bold) > width) {
            lines.push_back(std::move(line));
            line = word;
        } else {
            line = std::move(longer);
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void StackTileTexts(const std::vector<TileText>& texts, float top, float bottom, float gap) {
    float y = top;
    for (size_t i = 0; i < texts.size(); ++i) {
        const TileText& t = texts[i];
        if (!t.text || !t.box) continue;
        const float size = t.text->fontSize;
        const float lineHeight = engine::TextMeasure::LineHeight(size) * std::max(1.f, t.text->lineSpacing);
        const float width = t.box->sizeDelta.x * kWrapSlack;
        std::vector<std::string> lines = WrapTileText(t.text->GetParsedText(), width, size, Bold(*t.text));
        float after = 0;  // kept for the texts below
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[j].text)
                after += engine::TextMeasure::LineHeight(texts[j].text->fontSize) * texts[j].keepLines + gap;
        int room = static_cast<int>(std::floor((y - bottom - after) / lineHeight + 1e-3f));
        if (t.maxLines > 0) room = std::min(room, t.maxLines);
        room = std::max(room, 0);
        if (static_cast<int>(lines.size()) > room) {
            lines.resize(room);
            if (!lines.empty()) lines.back() = EndWithEllipsis(lines.back(), width, size, Bold(*t.text));
            std::string cut;
            for (const auto& l : lines) cut += (cut.empty() ? "" : " ") + l;
            t.text->richText = false;  // the cut text is plain: a tag may have been cut in half
            t.text->text = cut;
        }
        const float height = lineHeight * static_cast<float>(lines.size());
        t.box->anchoredPosition.y = y - height / 2;
        t.box->sizeDelta.y = height;
        y -= height + (lines.empty() ? 0 : gap);
    }
}

}  // namespace shell
