#include "experiments/kit/graphs/PointGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

using engine::GameObject;
using engine::Vector2;

namespace {

std::string Fixed(float v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Rules {
    bool fromZero;     // dots and labels from 0 on both axes
    int rows;          // tick rows 0..rows
    int yDecimals;     // y labels
    float xLabelDrop;  // x labels below the axis
};

Rules RulesOf(PointGraph::Variant v) {
    switch (v) {
        case PointGraph::Variant::Amount:
            return {false, 5, 2, -20};
        case PointGraph::Variant::FromZero:
            return {true, 6, 2, -20};
        case PointGraph::Variant::Padded:
            return {false, 5, 2, -24};
        case PointGraph::Variant::PaddedInverse:
            return {false, 5, 3, -24};
    }
    return {false, 5, 2, -24};
}

void Extremes(const std::vector<float>& v, std::size_t from, std::size_t to, float& lo, float& hi) {
    lo = hi = v[from];
    for (std::size_t k = from; k < to; ++k) {
        lo = std::min(lo, v[k]);
        hi = std::max(hi, v[k]);
    }
    float margin = hi - lo > 0 ? 0.2f * (hi - lo) : 1.f;
    hi += margin;
    lo -= margin;
}

}  // namespace

void PointGraph::Plot(Variant variant, const std::vector<float>& ys, const std::vector<float>& xs, bool byX,
                      int window, const Label& xLabel) {
    graphClear();
    std::size_t n = std::min(ys.size(), xs.size());
    if (n == 0 || !graphContainer) return;
    if (window < 1) window = static_cast<int>(n);
    std::size_t from = n > static_cast<std::size_t>(window) ? n - window : 0;
    Rules rules = RulesOf(variant);
    Extremes(ys, from, n, yMinimum, yMaximum);
    Extremes(xs, from, n, xMinimum, xMaximum);
    // Both axes start at 0: the values run from 0 to the padded maximum.
    if (rules.fromZero) xMinimum = yMinimum = 0;
    Vector2 size = Size();
    auto place = [&](float x, float y) {
        float dx = xMaximum - xMinimum, dy = yMaximum - yMinimum;
        return Vector2{dx != 0 ? size.x * (x - xMinimum) / dx : size.x / 2,
                       dy != 0 ? size.y * (y - yMinimum) / dy : size.y / 2};
    };

    std::vector<std::pair<Vector2, GameObject*>> dots;
    for (std::size_t k = from; k < n; ++k) {
        if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) continue;
        Vector2 at = place(xs[k], ys[k]);
        GameObject* c = CreateCircle(at);
        gameObjectList.emplace_back(c);
        dots.emplace_back(at, c);
    }
    if (byX)
        std::stable_sort(dots.begin(), dots.end(), [](auto& a, auto& b) { return a.first.x < b.first.x; });
    circlelist.clear();
    for (std::size_t k = 0; k < dots.size(); ++k) {
        circlelist.emplace_back(dots[k].second);
        if (k > 0) gameObjectList.emplace_back(CreateDotConnection(dots[k - 1].first, dots[k].first));
    }

    for (int i = 0; i <= rules.rows; ++i) {
        float f = static_cast<float>(i) / rules.rows;
        Copy(dashTemplateX.get(), {size.x * f, -3});
        Copy(dashTemplateY.get(), {-4, size.y * f});
        float xv = xMinimum + f * (xMaximum - xMinimum), yv = yMinimum + f * (yMaximum - yMinimum);
        std::string xt = i == 0   ? std::to_string(static_cast<int>(xMinimum))
                         : xLabel ? xLabel(xv)
                                  : Fixed(xv, 2);
        std::string yt = i == 0 ? std::to_string(static_cast<int>(yMinimum)) : Fixed(yv, rules.yDecimals);
        GameObject* lx = Copy(labelTemplateX.get(), {size.x * f, rules.xLabelDrop});
        GameObject* ly = Copy(labelTemplateY.get(), {-57, i == 0 ? 15.f : size.y * f});
        for (auto [label, t] : {std::pair{lx, xt}, std::pair{ly, yt}}) {
            if (!label) continue;
            SetText(FindTextComponent(label), t);
            // The origin's numbers would sit on each other.
            if (i == 0) label->SetActive(false);
        }
    }
}

}  // namespace kit
