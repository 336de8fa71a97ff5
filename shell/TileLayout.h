#pragma once
// The texts of an experiment tile stacked one under another by the lines each takes, from a top to
// a bottom edge of the tile; a text that does not fit the room left is cut at a line end with "…".
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace shell {

struct TileText {
    engine::Text* text = nullptr;
    engine::RectTransform* box = nullptr;  // centred in the tile; its height is set here
    int maxLines = 0;                      // 0: as many as the room left holds
    int keepLines = 1;                     // lines the texts above leave room for
};

// The lines `text` wraps into at `width`, words kept whole as the window wraps them.
std::vector<std::string> WrapTileText(const std::string& text, float width, float size, bool bold);

// Places `texts` (in order, top first) between `top` and `bottom` (the tile's y, upwards) with `gap`
// between them; the texts above leave each text below its `keepLines`.
void StackTileTexts(const std::vector<TileText>& texts, float top, float bottom, float gap);

}  // namespace shell
