/*
 * Turns lists of whole numbers into the marks of the graphs by copying scene templates and placing
 * each copy in pixels. The two line graphs share `ShowGraph`: it lays the measured points on a
 * 0..100 scale, then adds the time labels and the value labels, and asks the concrete graph
 * through `Look` and `PointColour` for what differs. The bar frames find their container in
 * `Awake`, fill `valueList1`, and only then call `Draw`, which reads both.
 */
#include "experiments/physics/time_speed_distance/Graphs.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"

namespace TimeSpeedDistance {

namespace {
// Null for a missing object, and also for one whose transform is not a `RectTransform`, so callers
// test the result before they place anything.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
// A copy of a template under `parent`, shown, at `at` (keeping its world place as it joins when
// `keepWorld`, as the distance graph's Y ticks do; their place is set right after).
engine::GameObject* CopyAt(engine::RectTransform* tpl, engine::Transform* parent, engine::Vector2 at,
                           bool keepWorld = false) {
    // A template or parent left unset in the scene gives null instead of a copy.
    if (!tpl || !parent) return nullptr;
    engine::GameObject* go = engine::Instantiate(tpl->gameObject());
    // The parent comes first: `anchoredPosition` is measured against the parent, so a place set
    // before joining would mean something else afterwards.
    go->transform()->SetParent(parent, keepWorld);
    go->SetActive(true);
    if (engine::RectTransform* r = Rect(go)) r->anchoredPosition = at;
    return go;
}
// `std::to_string` on the float itself would print six decimals, so the value is rounded to a
// whole number first.
std::string Rounded(float v) { return std::to_string(static_cast<long>(std::lround(v))); }
}  // namespace

// For 90 s in portions of 5 s the quotient is 18, so b runs from 1 to 18 and the labels are 5, 10,
// ... 90.
std::vector<int> XLabels(float time, float portionSize) {
    std::vector<int> out;
    // A portion of 0 would make the quotient infinite for a positive time, and the loop below
    // would not end.
    if (portionSize <= 0) return out;
    // The cast cuts towards zero: portions of 2.5 give the labels 2, 5, 7, 10.
    for (int b = 1; time / portionSize >= static_cast<float>(b); ++b)
        out.push_back(static_cast<int>(static_cast<float>(b) * portionSize));
    return out;
}

// Appends and does not clear, so a second call repeats the labels; both `Awake` callers check that
// the list is empty first.
void LineGraphOfTime::StoreXValueToList(std::vector<int>& list, float time, float portionSize) {
    const std::vector<int> labels = XLabels(time, portionSize);
    list.insert(list.end(), labels.begin(), labels.end());
}

// `yValueList` holds the time labels of the X axis, and `measuredValueList` the heights of the
// points. The points come from a list on a 0..100 scale for either graph.
void LineGraphOfTime::ShowGraph(const std::vector<int>& yValueList, const std::vector<int>& measuredValueList,
                                const std::function<std::string(int)>& getAxisLabelX, const Label& getAxisLabelY) {
    engine::RectTransform* box = graphContainer.get();
    if (!box) return;
    const Label yText = getAxisLabelY ? getAxisLabelY : Label(Rounded);
    const GraphLook look = Look();
    const float h = box->rect().height;
    color = PointColour();
    // Each value at the time it was taken: 10 px a second, the axis's own scale.
    engine::GameObject* last = nullptr;
    // With 2 s per value, value number 3 stands at x = 60; a value of 50 in a box 200 px high
    // stands at y = 100. The first value sits at x = 0, while the first time label, 5 s, is at x =
    // 50.
    for (size_t i = 0; i < measuredValueList.size(); ++i) {
        const engine::Vector2 at{10.f * secondsPerValue * static_cast<float>(i),
                                 h * static_cast<float>(measuredValueList[i]) / 100.f};
        engine::GameObject* dot = CreateCircle(at);
        // The first point has nothing before it, so n points get n - 1 joins.
        if (last)
            if (engine::RectTransform* a = Rect(last)) {
                engine::GameObject* join = CreateDotConnection(a->anchoredPosition, at);
                if (auto* img = join ? join->GetComponent<engine::Image>() : nullptr) img->color = engine::Color::white();
            }
        last = dot;
    }
    for (size_t k = 0; k < yValueList.size(); ++k) {
        // The place comes from the index and not from the label's value: 50 px a label is right at
        // 10 px a second only while the labels are 5 s apart.
        const float x = 50.f * static_cast<float>(k) + 50.f;
        const float row = k % 2 == 0 ? xLabelRowStep : 0.f;
        engine::GameObject* label = CopyAt(labelTemplateX.get(), box, {x - xAxisXposOffcet, look.xLabelY - row});
        kit::SetText(kit::FindTextComponent(label),
                     getAxisLabelX ? getAxisLabelX(yValueList[k]) : std::to_string(yValueList[k]));
        CopyAt(dashTemplateX.get(), box, {x, -2});
    }
    for (int j = 0; j <= 10; ++j) {
        const float y = h * static_cast<float>(j) / 10.f;
        engine::GameObject* label = CopyAt(labelTemplateY.get(), box, {-45, y - yAxisYposOffset});
        // For j = 3 the speed graph (`yPerUnit` 1) reads 30 and the distance graph (50) reads
        // 1500, at the same height.
        kit::SetText(kit::FindTextComponent(label), yText(static_cast<float>(j) / 10.f * 100.f * look.yPerUnit));
        CopyAt(dashTemplateY.get(), box, {10, y}, look.tickKeepsWorld);
    }
}

engine::Color Window_Graph::PointColour() const {
    // The speed graph's points take the distance graph's colour: the two read as one pair.
    if (WindowGraphDistanceVsTime* d = WindowGraphDistanceVsTime::instance.get()) return d->circleSpriteColor;
    // With no distance graph in the scene the graph's present colour is handed back, so the
    // assignment in `ShowGraph` changes nothing.
    return color;
}

// The copies are made from the `barLabelChild` objects and hung under the `barlabelTemplate` ones,
// which serve here as parents. With a spacing of 33 and the default offset of 10, the first X
// labels stand at 43 and 76.
void BarGraphFrame::Draw(float spacing) {
    engine::RectTransform* box = bargraphContainer.get();
    // Without a container the height counts as 0, which puts all the Y labels in one place.
    const float h = box ? box->rect().height : 0;
    for (size_t k = 0; k < valueList1.size(); ++k) {
        engine::GameObject* label = CopyAt(barLabelChildX.get(), barlabelTemplateX.get(),
                                           {static_cast<float>(k + 1) * spacing + xAxisXoffset, xAxisYOfsset});
        kit::SetText(kit::FindTextComponent(label), std::to_string(valueList1[k]));
    }
    for (int j = 0; j <= 10; ++j) {
        engine::GameObject* label = CopyAt(barLabelChildY.get(), barlabelTemplateY.get(),
                                           {yAxisXOffset, h * static_cast<float>(j) / 10.f - yAxisYOffset});
        kit::SetText(kit::FindTextComponent(label), std::to_string(j * 10));
    }
}

namespace {
// Null when the child is absent or is not a `RectTransform`.
engine::RectTransform* Named(engine::Transform* t, const char* name) {
    engine::Transform* c = t ? t->Find(name) : nullptr;
    return c ? dynamic_cast<engine::RectTransform*>(c) : nullptr;
}
}  // namespace

void BarGraphPelmar::Awake() {
    Thin::Awake();
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform())) r->sizeDelta = {431, 353};
    bargraphContainer = Named(transform(), "GraphContainer");
    valueList1.clear();
    // Gives 1 to 8. As 0.1 has no exact binary form, the product is rounded and not cut.
    for (int b = 1; b <= 8; ++b) valueList1.push_back(static_cast<int>(std::lround(b * 10 * 0.1)));
    Draw(33);
}

void BarGraphNumbers::Awake() {
    Thin::Awake();
    bargraphContainer = Named(transform(), "BargraphContainer");
    // The templates are looked for under the container, so they keep their earlier values when it
    // is not found.
    if (engine::Transform* c = bargraphContainer.get()) {
        barlabelTemplateX = Named(c, "BarlabelTemplateX");
        barlabelTemplateY = Named(c, "BarlabelTemplateY");
    }
    valueList1.clear();
    // Gives 10 to 80; at a spacing of 35 the last label stands at 8 x 35 + 10 = 290.
    for (int b = 1; b <= 8; ++b) valueList1.push_back(b * 10);
    Draw(35);
}

}  // namespace TimeSpeedDistance
