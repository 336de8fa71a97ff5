#include "experiments/physics/focal_length_lens/Window_Graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"

namespace focalLengthLens {

namespace {
constexpr int kTicks = 5;
engine::RectTransform* Box(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
// A range with a little room round the values, kTicks steps long, starting on a whole step: a step
// of 1, 2 or 5 times a power of ten, so that each tick's label is the value at the tick.
float Fit(const std::vector<float>& values, float& lo, float& hi) {
    // A reading at the focus has no finite image distance: it has no place on the axes.
    std::vector<float> v;
    for (float x : values)
        if (std::isfinite(x)) v.push_back(x);
    if (v.empty()) return (hi - lo) / kTicks;
    auto [mn, mx] = std::minmax_element(v.begin(), v.end());
    const float span = std::max(*mx - *mn, 1e-3f);
    const float low = *mn - span * 0.1f, high = *mx + span * 0.1f;
    // The first step of each power too short by at most ten times, so the loop ends at the next power.
    for (float power = std::pow(10.f, std::floor(std::log10((high - low) / kTicks)));; power *= 10)
        for (float m : {1.f, 2.f, 5.f}) {
            const float step = m * power;
            lo = std::floor(low / step) * step;
            hi = lo + kTicks * step;
            if (hi >= high) return step;
        }
}
// A tick's value with the decimals its step needs (none for whole steps).
std::string Label(float v, float step) {
    return engine::FormatFixed(v, std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-3f))));
}
}  // namespace

engine::GameObject* LensGraph::Copy(engine::GameObject* of, engine::GameObject* into,
                                    const std::string& name) {
    if (!of || !into) return nullptr;
    engine::GameObject* go = engine::Instantiate(of, into->transform());
    go->name = name;
    go->SetActive(true);
    return go;
}

engine::Vector2 LensGraph::Place(float x, float y) const {
    engine::RectTransform* area = Box(graphContainer.get());
    engine::Vector2 size = area ? area->sizeDelta : engine::Vector2{400, 300};
    return {(x - xMin_) / (xMax_ - xMin_) * size.x, (y - yMin_) / (yMax_ - yMin_) * size.y};
}

void LensGraph::SetAxes(const std::vector<float>& xs, const std::vector<float>& ys) {
    const float xStep = Fit(xs, xMin_, xMax_), yStep = Fit(ys, yMin_, yMax_);
    if (!labelContainer) return;
    for (engine::Transform* t : std::vector<engine::Transform*>(labelContainer->transform()->children()))
        engine::Destroy(t->gameObject());
    for (int i = 0; i <= kTicks; ++i) {
        float x = xMin_ + (xMax_ - xMin_) * i / kTicks, y = yMin_ + (yMax_ - yMin_) * i / kTicks;
        if (auto* lx = Copy(labelTemplateX.get(), labelContainer.get(), "labelX")) {
            kit::SetText(kit::FindTextComponent(lx), Label(x, xStep));
            if (auto* r = Box(lx)) r->anchoredPosition = {Place(x, yMin_).x, -24};
        }
        if (auto* ly = Copy(labelTemplateY.get(), labelContainer.get(), "labelY")) {
            kit::SetText(kit::FindTextComponent(ly), Label(y, yStep));
            if (auto* r = Box(ly)) r->anchoredPosition = {-36, Place(xMin_, y).y};
        }
    }
}

void LensGraph::ShowGraph(const std::vector<float>& xs, const std::vector<float>& ys, bool reference) {
    engine::GameObject* into = (reference ? quilletGraphC : userGraphC).get();
    Clear(reference);
    engine::Vector2 previous;
    const size_t n = std::min(xs.size(), ys.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Vector2 at = Place(xs[i], ys[i]);
        if (auto* dot = Copy(circleTemplate.get(), into, "circle")) {
            if (auto* r = Box(dot)) r->anchoredPosition = at;
            if (auto* img = dot->GetComponent<engine::Image>())
                img->color = reference ? quilletColor : userColor;
        }
        if (reference && i > 0)
            if (auto* bar = Copy(dotTemplate.get(), into, "dotConnection")) {
                engine::Vector2 d{at.x - previous.x, at.y - previous.y};
                float length = std::sqrt(d.x * d.x + d.y * d.y);
                if (auto* r = Box(bar)) {
                    r->anchoredPosition = {(at.x + previous.x) / 2, (at.y + previous.y) / 2};
                    r->sizeDelta = {length, 3};
                    float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f;
                    r->SetLocalEulerAngles({0, 0, angle < 0 ? angle + 360 : angle});
                }
                if (auto* img = bar->GetComponent<engine::Image>()) img->color = barColor;
            }
        previous = at;
    }
}

void LensGraph::Clear(bool reference) {
    engine::GameObject* c = (reference ? quilletGraphC : userGraphC).get();
    if (!c) return;
    for (engine::Transform* t : std::vector<engine::Transform*>(c->transform()->children()))
        engine::Destroy(t->gameObject());
}

int LensGraph::PointCount(bool reference) const {
    engine::GameObject* c = (reference ? quilletGraphC : userGraphC).get();
    if (!c) return 0;
    int n = 0;
    for (engine::Transform* t : c->transform()->children())
        if (t->gameObject()->name == "circle" && !t->gameObject()->IsDestroyRequested()) ++n;
    return n;
}

}  // namespace focalLengthLens
