/*
 * Plots the most recent points of a series with LineGraph's drawing helpers, under limits that
 * depend on the variant. Plot clears the panel, cuts the lists to the window, fits both axes to
 * that part alone, then places, joins and numbers. Older points therefore affect neither the
 * drawing nor its scale.
 */
#include "experiments/kit/graphs/PointGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/graphs/Axis.h"

namespace kit {

using engine::GameObject;
using engine::Vector2;

namespace {

struct Rules {
    bool fromZero;     // dots and labels from 0 on both axes
    int maxTicks;      // steps along an axis at most
    float xLabelDrop;  // x labels below the axis
};

// The two padded variants share one layout, which also serves as the fallback after the switch.
Rules RulesOf(PointGraph::Variant v) {
    switch (v) {
        case PointGraph::Variant::FromZero:
            return {true, 6, -20};
        case PointGraph::Variant::Amount:
            return {false, 5, -20};
        case PointGraph::Variant::Padded:
        case PointGraph::Variant::PaddedInverse:
            return {false, 5, -24};
    }
    return {false, 5, -24};
}

// The axis over v[from, to): in steps a student reads, with a little room round the values (from
// zero for the FromZero graphs, below it only for values under zero).
Axis Fitted(const std::vector<float>& v, std::size_t from, std::size_t to, const Rules& rules) {
    // Needs from < to, since v[from] is read at once. It may be a non-finite value, in which case
    // the first finite one found replaces both ends; if there is none, FitAxis falls back to 0 to
    // 1.
    float lo = v[from], hi = v[from];
    for (std::size_t k = from; k < to; ++k) {
        if (!std::isfinite(v[k])) continue;
        if (!std::isfinite(lo)) lo = hi = v[k];
        lo = std::min(lo, v[k]);
        hi = std::max(hi, v[k]);
    }
    if (rules.fromZero) lo = std::min(0.f, lo);
    // Values from 10 to 50 under Amount get a room of 4, so 6 to 54 becomes 0 to 60 in steps of
    // 20. Under FromZero the range starts at 0, the room is 5, and one more step is allowed: 0 to
    // 60 in steps of 10.
    const float room = hi - lo > 0 ? 0.1f * (hi - lo) : 1.f;
    return FitAxis(rules.fromZero && lo >= 0 ? 0.f : lo - room, hi + room, rules.maxTicks);
}

}  // namespace

void PointGraph::Plot(Variant variant, const std::vector<float>& ys, const std::vector<float>& xs, bool byX,
                      int window, const Label& xLabel) {
    // Clears before checking the input, so empty lists leave an empty panel.
    graphClear();
    std::size_t n = std::min(ys.size(), xs.size());
    if (n == 0 || !graphContainer) return;
    // A window below 1 means the whole series. With 12 points and a window of 5, from is 7 and the
    // points 7 to 11 are drawn.
    if (window < 1) window = static_cast<int>(n);
    std::size_t from = n > static_cast<std::size_t>(window) ? n - window : 0;
    Rules rules = RulesOf(variant);
    const Axis ya = Fitted(ys, from, n, rules), xa = Fitted(xs, from, n, rules);
    yMinimum = ya.lo;
    yMaximum = ya.hi;
    xMinimum = xa.lo;
    xMaximum = xa.hi;
    Vector2 size = Size();
    auto place = [&](float x, float y) {
        float dx = xMaximum - xMinimum, dy = yMaximum - yMinimum;
        return Vector2{dx != 0 ? size.x * (x - xMinimum) / dx : size.x / 2,
                       dy != 0 ? size.y * (y - yMinimum) / dy : size.y / 2};
    };

    // Position and object are kept as pairs, so sorting moves them together and the segments can
    // use the positions directly.
    std::vector<std::pair<Vector2, GameObject*>> dots;
    for (std::size_t k = from; k < n; ++k) {
        if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) continue;
        Vector2 at = place(xs[k], ys[k]);
        GameObject* c = CreateCircle(at);
        gameObjectList.emplace_back(c);
        dots.emplace_back(at, c);
    }
    // Sorted, the line runs from left to right; otherwise it follows list order and may turn back
    // on itself.
    if (byX)
        std::stable_sort(dots.begin(), dots.end(), [](auto& a, auto& b) { return a.first.x < b.first.x; });
    circlelist.clear();
    for (std::size_t k = 0; k < dots.size(); ++k) {
        circlelist.emplace_back(dots[k].second);
        // Joins neighbours in the final order, so a skipped point is bridged by one segment.
        if (k > 0) gameObjectList.emplace_back(CreateDotConnection(dots[k - 1].first, dots[k].first));
    }

    auto ticks = [&](const Axis& a, bool isX) {
        for (int i = 0; i <= a.ticks; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(a.ticks);
            const float v = a.lo + static_cast<float>(i) * a.step;
            Copy(isX ? dashTemplateX.get() : dashTemplateY.get(),
                 isX ? Vector2{size.x * f, -3} : Vector2{-4, size.y * f});
            GameObject* label = Copy(isX ? labelTemplateX.get() : labelTemplateY.get(),
                                     isX ? Vector2{size.x * f, rules.xLabelDrop} : Vector2{-57, size.y * f});
            // A missing label template costs only the number; the dash above has already been
            // placed.
            if (!label) continue;
            // A caller's own x labels write whole numbers (amounts): a finer step keeps its decimals.
            SetText(FindTextComponent(label),
                    isX && xLabel && a.step >= 1 ? xLabel(v) : TickLabel(v, a.step));
            // The origin's numbers would sit on each other.
            if (i == 0) label->SetActive(false);
        }
    };
    ticks(xa, true);
    ticks(ya, false);
}

}  // namespace kit
