/*
 * Lays out styled text in three passes: runs are split into pieces and measured, the pieces are
 * gathered into lines, and the lines are placed in the box. Pieces refer to their run by index, so
 * the runs must stay unchanged during a layout. LayoutBestFit repeats the whole of it at smaller
 * sizes.
 */
#include "engine/window/TextLayout.h"

#include <algorithm>

namespace engine::window {

namespace {

struct Piece {
    std::string text;
    size_t run = 0;
    float width = 0;
    bool space = false;
    bool newline = false;
};

// Words, spaces and line breaks, each within one run.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    // A word whose style changes midway becomes two pieces, and a line may break between them.
    std::vector<Piece> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            Piece p;
            p.run = r;
            if (s[i] == '\n') {
                p.newline = true;
                ++i;
            } else if (s[i] == ' ' || s[i] == '\t') {
                // A stretch of blanks is one piece, in which a tab counts as a single space.
                p.space = true;
                while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) p.text += ' ', ++i;
            } else {
                while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\n') p.text += s[i++];
            }
            out.push_back(std::move(p));
        }
    }
    return out;
}

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float size = 0;  // largest text size on the line
};

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, float boxWidth, float boxHeight,
                             TextAnchor alignment, float lineSpacing, bool wrap, const Measure& measure) {
    std::vector<Piece> pieces = Split(runs);
    for (Piece& p : pieces)
        if (!p.newline) p.width = measure(p.text, runs[p.run].style);
    // Gives a height to lines that got no size of their own; with no runs at all it is 0.
    float baseSize = runs.empty() ? 0.f : runs.front().style.size;

    std::vector<Line> lines(1);
    for (Piece& p : pieces) {
        Line* line = &lines.back();
        if (p.newline) {
            // An empty line takes its height from the run holding its line break.
            if (line->size == 0) line->size = runs[p.run].style.size;
            lines.emplace_back();
            continue;
        }
        // Half a pixel of slack absorbs rounding: in a box of 100, a line of 60 takes a word of
        // 40.4 but not one of 41. A word wider than the box stays whole on its own line and sticks
        // out.
        if (wrap && !p.space && !line->pieces.empty() && line->width + p.width > boxWidth + 0.5f) {
            // Spaces at the end of a wrapped line take no room.
            while (!line->pieces.empty() && line->pieces.back().space) {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            lines.emplace_back();
            // Adding a line may move the vector's storage, so the pointer is taken again.
            line = &lines.back();
        }
        // Blanks that would start a later line are dropped; the first line keeps its indent.
        if (p.space && line->pieces.empty() && lines.size() > 1 && wrap) continue;
        line->width += p.width;
        // A raised run counts for less, so size 10 raised by 4 asks only for 6 and does not push
        // the lines apart.
        line->size = std::max(line->size, runs[p.run].style.size - std::max(0.f, runs[p.run].style.rise));
        line->pieces.push_back(p);
    }
    for (Line& l : lines)
        if (l.size == 0) l.size = baseSize;

    TextBlock block;
    block.lines = static_cast<int>(lines.size());
    float spacing = lineSpacing > 0 ? lineSpacing : 1.f;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The last line is not stretched: two lines of size 20 at spacing 1.5 take 35.1 + 23.4 =
        // 58.5.
        block.height += LineHeight(lines[i].size) * (i + 1 < lines.size() ? spacing : 1.f);
        block.width = std::max(block.width, lines[i].width);
    }
    // Relies on TextAnchor running row by row from the upper left: 5 gives column 2, row 1, the
    // right of the middle row.
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float y = row == 0 ? 0.f : row == 1 ? (boxHeight - block.height) / 2 : boxHeight - block.height;
    for (const Line& l : lines) {
        float x = column == 0 ? 0.f : column == 1 ? (boxWidth - l.width) / 2 : boxWidth - l.width;
        float lineHeight = LineHeight(l.size);
        for (const Piece& p : l.pieces) {
            const TextStyle& st = runs[p.run].style;
            // Smaller runs sit on the line's baseline; rises move them up or down from it.
            float top = y + (l.size - st.size) * 0.8f - st.rise;
            // Neighbouring pieces of the same look are joined. The positions are compared exactly;
            // if rounding parts them, a new run simply starts at the same place.
            PlacedRun* last = block.runs.empty() ? nullptr : &block.runs.back();
            if (last && last->y == top && last->x + last->width == x && last->style.size == st.size &&
                last->style.bold == st.bold && last->style.italic == st.italic &&
                last->style.color == st.color) {
                last->text += p.text;
                last->width += p.width;
            } else {
                block.runs.push_back({p.text, st, x, top, p.width});
            }
            x += p.width;
        }
        // Overwritten for each line, so the last line's end remains.
        block.endX = x;
        block.endY = y;
        block.endHeight = lineHeight;
        y += lineHeight * spacing;
    }
    return block;
}

TextBlock TextLayout::LayoutBestFit(std::vector<TextRun> runs, float boxWidth, float boxHeight,
                                    TextAnchor alignment, float lineSpacing, const Measure& measure,
                                    float minScale) {
    std::vector<TextRun> scaled = runs;
    TextBlock block;
    // Each try scales the original sizes: 1, 0.9, 0.81 and so on. With a minScale of 0.25 the last
    // is about 0.254, and its layout is returned even if it does not fit.
    for (float scale = 1.f;; scale *= 0.9f) {
        for (size_t i = 0; i < runs.size(); ++i) {
            scaled[i].style.size = runs[i].style.size * scale;
            scaled[i].style.rise = runs[i].style.rise * scale;
        }
        block = Layout(scaled, boxWidth, boxHeight, alignment, lineSpacing, true, measure);
        if ((block.height <= boxHeight + 0.5f && block.width <= boxWidth + 0.5f) || scale * 0.9f < minScale)
            break;
    }
    return block;
}

}  // namespace engine::window
