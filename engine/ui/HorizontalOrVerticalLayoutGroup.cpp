/*
 * Lays out a row or column in two steps: it measures the children that take part, then pins each
 * to the group's top-left corner at a running position. One routine serves both directions by
 * indexing sizes, padding and flags with an axis number, 0 for x and 1 for y. Enabled groups
 * register in a shared list, which ApplyAll sorts by depth so that a group reads its box after the
 * groups around it have set it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

std::vector<HorizontalOrVerticalLayoutGroup*>& EnabledList() {
    static std::vector<HorizontalOrVerticalLayoutGroup*> list;
    return list;
}

// Tests the child's own active flag, not its parents', so a group under an inactive parent still
// counts its children.
bool TakesPart(RectTransform* rt) {
    GameObject* go = rt->gameObject();
    if (!go->activeSelf()) return false;
    auto* le = go->GetComponent<LayoutElement>();
    return !(le && le->enabled() && le->ignoreLayout);
}

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void HorizontalOrVerticalLayoutGroup::OnEnable() {
    EnabledList().push_back(this);
    ApplyLayout();
}

void HorizontalOrVerticalLayoutGroup::OnDisable() { std::erase(EnabledList(), this); }

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    auto* box = dynamic_cast<RectTransform*>(transform());
    if (!box) return;
    static std::vector<RectTransform*> kids;
    kids.clear();
    for (Transform* c : box->children())
        if (auto* rt = dynamic_cast<RectTransform*>(c); rt && TakesPart(rt)) kids.push_back(rt);
    if (kids.empty()) return;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());

    Rect r = RectTransformUtility::LocalRect(box);
    Vector2 size{r.width, r.height};
    const int main = isVertical() ? 1 : 0, cross = 1 - main;
    const float padStart[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
    const float inner[2] = {size.x - padding.horizontal(), size.y - padding.vertical()};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Fractions of the spare room left of and above the children (0 left/top, 1 right/bottom).
    const int a = static_cast<int>(childAlignment);
    // The alignment value is read as a cell of a 3 by 3 grid, row by row: 5 gives 5 % 3 = 2 and 5
    // / 3 = 1, so 1 across (right) and 0.5 down (middle).
    const float align[2] = {(a % 3) / 2.f, (a / 3) / 2.f};

    const float n = static_cast<float>(kids.size());
    const float gaps = spacing * (n - 1);
    // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each; gaps wider than
    // the box give 0, not a negative size.
    const float even = std::max(0.f, (inner[main] - gaps) / n);
    auto ownSize = [&](const RectTransform* rt, int axis) {
        // The size its current anchors give it inside this group's box.
        return Axis(size, axis) * (Axis(rt->anchorMax, axis) - Axis(rt->anchorMin, axis)) +
               Axis(rt->sizeDelta, axis);
    };
    auto mainSize = [&](const RectTransform* rt) {
        return control[main] && expand[main] ? even : ownSize(rt, main);
    };

    float total = gaps;
    for (RectTransform* rt : kids) total += mainSize(rt);
    // Forced expansion without control widens the slots, not the children.
    float slotExtra = expand[main] && !control[main] ? std::max(0.f, inner[main] - total) / n : 0.f;
    total += slotExtra * n;

    // Once slots have taken up the spare room, total equals the inner size and the row starts at
    // the padding. If the children overflow, the difference is negative and a centred row sticks
    // out equally at both ends.
    float pos = padStart[main] + (inner[main] - total) * align[main];
    for (RectTransform* rt : kids) {
        float s[2];
        s[main] = mainSize(rt);
        s[cross] = control[cross] ? std::max(0.f, inner[cross]) : ownSize(rt, cross);
        float off[2];  // from the group's top-left corner, x rightwards, y downwards
        off[main] = pos + slotExtra * align[main];
        off[cross] = padStart[cross] + (inner[cross] - s[cross]) * align[cross];
        pos += s[main] + slotExtra + spacing;

        // Both anchors on one point make sizeDelta the full size, so the next pass reads the same
        // size back through ownSize. This must follow the size computation above, which still
        // needs the old anchors.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = {s[0], s[1]};
        // The position is that of the pivot, with y pointing up: offset (10, 20), size 100 by 40
        // and a centred pivot give (60, -40).
        rt->anchoredPosition = {off[0] + s[0] * rt->pivot.x, -(off[1] + s[1] * (1 - rt->pivot.y))};
    }
}

void HorizontalOrVerticalLayoutGroup::ApplyAll() {
    // A group's box may be set by the group around it, so outer groups go first.
    static std::vector<std::pair<int, HorizontalOrVerticalLayoutGroup*>> order;
    order.clear();
    for (auto* g : EnabledList()) {
        int depth = 0;
        for (Transform* t = g->transform()->parent(); t; t = t->parent()) ++depth;
        order.emplace_back(depth, g);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& entry : order) entry.second->ApplyLayout();
}

}  // namespace engine
