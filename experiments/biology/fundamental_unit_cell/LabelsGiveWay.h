#pragma once
// The cell's labels give way where they would not read whole: a label, and the line to its part,
// hides while its words would run off the window or under one of the screen's controls
// (`keepClearOf`), as they do once the view is zoomed in past the room beside the cell, and shows
// again as soon as they fit. The words are measured as the window draws a world text: their letter
// height from the text's size through the main camera, each letter at most `letterWidth` of it wide.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/biology/fundamental_unit_cell/LabFrame.h"

namespace FundamentalUnitCell {

class LabelsGiveWay : public Lab::Thin<LabelsGiveWay, engine::Behaviour, "LabelsGiveWay"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> labels;
    std::vector<engine::Ref<engine::GameObject>> lines;  // lines[i] runs from labels[i] to its part
    std::vector<engine::Ref<engine::RectTransform>> keepClearOf;
    // Cards in the world (unit cubes scaled to a card) the words keep clear of while shown: a part's
    // card stays in front of the camera as the student turns the cell, over the labels turned under it.
    std::vector<engine::Ref<engine::Transform>> keepClearOfCards;
    float margin = 8;           // screen pixels kept free round the words
    float letterWidth = 0.55f;  // a letter's width at most, in letter heights

    void LateUpdate() override;

    // The box on the screen (pixels from the bottom left) the label's words take; false when the
    // label has no 3D text or stands behind the main camera.
    bool WordsOnScreen(const engine::GameObject* label, engine::Rect& box) const;
    // The box on the screen a card takes, round its eight corners; false when it is not drawn.
    static bool CardOnScreen(const engine::Transform* card, engine::Rect& box);
    // Whether the label's words, with the margin round them, lie inside the window and clear of
    // every shown control of `keepClearOf` and card of `keepClearOfCards`.
    bool Fits(const engine::GameObject* label) const;
};

}  // namespace FundamentalUnitCell
