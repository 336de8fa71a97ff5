/*
 * Decides every frame which labels can be read whole. LateUpdate asks Fits about each label; Fits
 * projects the words to a pixel box, widens it by the margin and tests it against the window, the
 * controls and the cards. Labels are not tested against each other.
 */
#include "experiments/biology/fundamental_unit_cell/LabelsGiveWay.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/Children.h"

namespace FundamentalUnitCell {

bool LabelsGiveWay::WordsOnScreen(const engine::GameObject* label, engine::Rect& box) const {
    engine::Camera* cam = engine::Camera::main();
    auto* words = label ? label->GetComponent<engine::TextMesh>() : nullptr;
    if (!cam || !words) return false;
    engine::Transform* t = label->transform();
    const engine::Vector3 at = cam->WorldToScreenPoint(t->position());
    // A point at or before the near plane has no usable screen position, so the label counts as
    // not fitting.
    if (at.z <= cam->nearClipPlane) return false;
    // A world text's letters are a tenth of its font size times its character size high, in its
    // own space (the window draws them so).
    const float height = words->characterSize * (words->fontSize > 0 ? words->fontSize : 13.f) / 10.f;
    // Projecting a second point one letter height up brings the object's scale, its distance and
    // its tilt into the pixel size.
    const engine::Vector3 up = cam->WorldToScreenPoint(t->TransformPoint({0, height, 0}));
    const float letter = engine::Vector2{up.x - at.x, up.y - at.y}.magnitude();
    std::istringstream in(words->GetParsedText());
    size_t longest = 0, count = 0;
    for (std::string line; std::getline(in, line); ++count) longest = std::max(longest, line.size());
    // With a longest line of 10, letters 20 pixels high and a letterWidth of 0.55, the box is 110
    // pixels wide.
    const float w = static_cast<float>(longest) * letter * letterWidth;
    const float h =
        static_cast<float>(std::max<size_t>(count, 1)) * letter * std::max(words->lineSpacing, 1.f);
    const int a = static_cast<int>(words->anchor);
    // The anchor counts left, centre, right along a row and rows from the top. For anchor 4 at
    // (300, 200) with w 100 and h 40, the box starts at (250, 180), centred on the point; anchor 0
    // would start it at (300, 160), hanging below.
    box = {at.x - w * static_cast<float>(a % 3) / 2.f, at.y - h + h * static_cast<float>(a / 3) / 2.f, w, h};
    return true;
}

bool LabelsGiveWay::CardOnScreen(const engine::Transform* card, engine::Rect& box) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !card || !card->gameObject()->activeInHierarchy()) return false;
    // Round its own corners: its world bounds, turned with the view, would be a larger box.
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // The three bits of k pick the side on each axis: k = 5 gives (0.5, -0.5, 0.5).
    for (int k = 0; k < 8; ++k) {
        const engine::Vector3 p = cam->WorldToScreenPoint(
            card->TransformPoint({k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f}));
        // One corner at or before the near plane is enough to drop the card, which then hides no
        // label.
        if (p.z <= cam->nearClipPlane) return false;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

bool LabelsGiveWay::Fits(const engine::GameObject* label) const {
    engine::Rect box;
    if (!WordsOnScreen(label, box)) return false;
    const engine::Rect room{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    if (room.x < 0 || room.y < 0 || room.x + room.width > static_cast<float>(engine::Screen::width()) ||
        room.y + room.height > static_cast<float>(engine::Screen::height()))
        return false;
    for (const auto& control : keepClearOf) {
        if (!control || !control->gameObject()->activeInHierarchy()) continue;
        engine::Rect taken;
        if (engine::RectTransformUtility::GetScreenRect(control.get(), taken) && room.Overlaps(taken))
            return false;
    }
    for (const auto& card : keepClearOfCards) {
        engine::Rect taken;
        if (CardOnScreen(card.get(), taken) && room.Overlaps(taken)) return false;
    }
    return true;
}

void LabelsGiveWay::LateUpdate() {
    for (size_t i = 0; i < labels.size(); ++i) {
        engine::GameObject* label = labels[i].get();
        if (!label) continue;
        // Fits does not look at whether the label is active, so a hidden label is still measured
        // and can come back.
        const bool fits = Fits(label);
        kit::Show(label, fits);
        // The list of lines may be shorter than the list of labels; a label past its end has no
        // line to switch.
        if (i < lines.size()) kit::Show(lines[i], fits);
    }
}

}  // namespace FundamentalUnitCell
