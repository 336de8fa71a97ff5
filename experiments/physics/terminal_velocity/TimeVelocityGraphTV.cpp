/*
 * Samples the diver's speed at a fixed period and redraws the whole graph from the stored samples.
 * PlayerJumped starts AddValueToGraph, whose loop calls SamplePass; that clears the old drawing,
 * stores a sample, extends the labels and calls ShowGraph if the enlarged view is on. The samples
 * and the two lists of arrow scales share one index, the column, and numbers holds the columns
 * that show arrows. Update runs beside this and only watches for a drag, which answers the scroll
 * hint that ShowGraph raises.
 */
#include "experiments/physics/terminal_velocity/TimeVelocityGraphTV.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/terminal_velocity/InstructionDoneScriptTerminalVelocity.h"
#include "experiments/physics/terminal_velocity/SkyDiveMath.h"
#include "experiments/physics/terminal_velocity/SkyDivingPhysics.h"
#include "experiments/physics/terminal_velocity/UIManager.h"

namespace TerminalVelocity {

namespace {
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* Rect(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }
InstructionDoneScriptTerminalVelocity* Guide() {
    return InstructionDoneScriptTerminalVelocity::IsOn() ? InstructionDoneScriptTerminalVelocity::instance.get() : nullptr;
}
bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

void TimeVelocityGraphTV::Awake() {
    Thin::Awake();
    yValueList.clear();
    // The top value is included, so a maxYValue of 100 gives eleven labels, 0 to 100. These label
    // the columns; the vertical axis has its own scale in ShowGraph.
    for (int v = 0; v <= maxYValue; v += 10) yValueList.push_back(v);
}

void TimeVelocityGraphTV::Update() {
    // A drag on the graph scrolls it (the scroll view's own work): its start is the student's swipe.
    bool dragging = scrollView && scrollView->isDragging();
    // Compares with the last frame so that one drag counts as one swipe, however long it lasts.
    if (dragging && !wasDragging) SwipeRight();
    wasDragging = dragging;
}

// Never ends by itself: after the landing it goes on redrawing without adding samples. The first
// sample is taken before the first wait, so column 0 belongs to the jump.
engine::Routine TimeVelocityGraphTV::AddValueToGraph() {
    while (true) {
        SamplePass();
        co_await engine::WaitForSeconds(kSamplePeriod);
    }
}

void TimeVelocityGraphTV::SamplePass() {
    // The previous drawing: everything under the container, wherever this component sits (the scene
    // keeps it on the always-shown graph panel, so that it samples while its view is hidden).
    ClearChilds(graphContainer ? graphContainer->gameObject() : gameObject());
    SkyDivingPhysics* diver = SkyDivingPhysics::instance.get();
    // The columns that carry arrows from the start: added once, since only membership counts.
    if (!parachuteColumnsAdded) {
        for (int i : {0, 2, 5, 7})
            if (!Has(numbers, i)) numbers.push_back(i);
        parachuteColumnsAdded = true;
    }
    // One sample per pass while the diver falls; the arrows' scales are kept with their sample, so
    // after the landing nothing grows any more.
    if (diver && !diver->isGrounded) {
        // Cut to whole metres per second, so 39.9 is stored as 39. The three lists must grow
        // together, or a column would be drawn with another sample's arrows.
        valueList.push_back(static_cast<int>(diver->myVelocity));
        blueArrowScale.push_back(diver->airDragScaleArrow);
        redArrowScale.push_back(diver->weightScaleArrow);
    }
    if (diver && diver->openParachute && !openingColumnsAdded) {
        openingColumnsAdded = true;
        int n = static_cast<int>(valueList.size());
        // Marks the last two samples at the opening: with 12 samples, columns 10 and 11, and 11
        // also gets the large pair. With a single sample the index -1 is skipped.
        for (int i : {n - 2, n - 1})
            if (i >= 0 && !Has(numbers, i)) numbers.push_back(i);
        tempLastNumberInGraph = n - 1;
        engine::Log::Info("tempLastNumberInGraph :" + std::to_string(tempLastNumberInGraph));
    }
    LabelsFor(valueList.size());
    UIManager* ui = UIManager::instance.get();
    // Sampling goes on while the view is small; since the drawing was cleared above, an enlarged
    // view is filled at the next pass from the full lists.
    if (ui && ui->graphEnlarged) ShowGraph(yValueList, valueList);
}

// Adds labels in tens until each sample has one: eleven labels ending at 100 and 13 samples give
// 110 and 120 as well.
void TimeVelocityGraphTV::LabelsFor(size_t samples) {
    while (yValueList.size() < samples) yValueList.push_back(yValueList.empty() ? 0 : yValueList.back() + 10);
}

// Draws everything anew and removes nothing, so the container has to be emptied first, as
// SamplePass does. Empty label functions are replaced with plain whole numbers.
void TimeVelocityGraphTV::ShowGraph(const std::vector<int>& labels, const std::vector<int>& measuredValueList,
                                    AxisLabelX getAxisLabelX, AxisLabelY getAxisLabelY) {
    if (!getAxisLabelX) getAxisLabelX = [](int v) { return std::to_string(v); };
    if (!getAxisLabelY) getAxisLabelY = [](float v) { return std::to_string(static_cast<int>(std::nearbyint(v))); };
    if (!graphContainer) {
        kit::ReportMissing("graphContainer", this);
        return;
    }
    float h = graphContainer->rect().height;
    // Wide enough for every column, so the scroll view can bring the last one in.
    graphContainer->sizeDelta.x = std::max(graphContainer->sizeDelta.x,
                                           kColumnWidth * static_cast<float>(std::max(labels.size(), measuredValueList.size())) + 40);
    GameObject* previous = nullptr;
    for (size_t i = 0; i < measuredValueList.size(); ++i) {
        // The plot's full height stands for 100 m/s, so a speed of 40 lies at 0.4 h; nothing is
        // clamped, and a greater speed would lie above the plot.
        float px = kColumnWidth * static_cast<float>(i), py = h * static_cast<float>(measuredValueList[i]) / 100.f;
        GameObject* dot = CreateCircle({px, py});
        int column = static_cast<int>(i);
        if (Has(numbers, column)) {
            // A column without a stored scale gets arrows at scale 1.
            Vector3 red = i < redArrowScale.size() ? redArrowScale[i] : Vector3{1, 1, 1};
            Vector3 blue = i < blueArrowScale.size() ? blueArrowScale[i] : Vector3{1, 1, 1};
            if (column == tempLastNumberInGraph) {
                // Over the column's own arrows (the drag's is the taller, 80 at scale 1), inside the plot.
                const float ownTop = py + 51.7f + 40 * std::max(blue.y, red.y);
                const OpeningArrows big = OpeningArrowsAt(py, ownTop, h);
                CreateBlueArrowStatic({px + 10, big.blueY}, big.scale);
                CreateRedArrowStatic({px + 10, big.redY}, red * big.scale);
            }
            CreateBlueArrow({px + 17, py + 51.7f}, blue);
            CreateRedArrow({px + 17, py - 0.08f}, red);
        }
        // Every sample has its label (the list runs on by tens); one past it would have none.
        int label = i < labels.size() ? labels[i] : 10 * column;
        // Reached for each column past the limit on every drawing, so the guide's calls repeat.
        // Until the student has swiped they ask for the scroll, and afterwards they report it as
        // done.
        if (label > kScrollHintLabel) {
            if (isDragged) {
                if (auto* guide = Guide()) guide->GraphScrolled();
            } else {
                scrollAsked = true;
                auto* guide = Guide();
                kit::Show(arrowIndicator, !guide);  // one card asking for the scroll, not two
                if (guide) guide->GraphRanOn();
            }
        }
        if (previous) CreateDotConnection(Rect(previous)->anchoredPosition, Rect(dot)->anchoredPosition);
        previous = dot;
    }
    ShowCaptions(true);
    for (size_t i = 0; i < labels.size(); ++i) {
        float px = kColumnWidth * static_cast<float>(i);
        // Every second label is blanked, not left out, so that the template's own text does not
        // show there.
        if (GameObject* l = Copy(horizontalTemplate_x, {px, -35}))
            kit::SetText(kit::FindTextComponent(l), i % 2 == 0 ? getAxisLabelX(labels[i]) : std::string());
        Copy(dashTemplateX, {px - xAxisXposOffcet, -2});
    }
    x = true;
    // Dashes stand every 5 units and numbers every 10: b = 8 gives "40" at 0.4 h, while b = 7 gets
    // a dash and an empty label.
    for (int b = 0; b <= 20; ++b) {
        float c = b / 20.f;
        if (GameObject* l = Copy(verticalTemplate_y, {-56, h * c - yAxisYposOffset}))
            kit::SetText(kit::FindTextComponent(l), b % 2 == 0 ? getAxisLabelY(100 * c) : std::string());
        Copy(dashTemplateY, {-21.5f, h * c});
    }
    y = true;
}

void TimeVelocityGraphTV::SwipeRight() {
    engine::Log::Info("swipe right");
    // Drags made before the hint has been raised do not count, so isDragged becomes true only in
    // answer to it.
    if (!scrollAsked) return;
    scrollAsked = false;
    isDragged = true;
    kit::Show(arrowIndicator, false);
    if (auto* guide = Guide()) guide->HideScrollHint();
}

void TimeVelocityGraphTV::ClearChilds(GameObject* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->transform()->children()) engine::Destroy(child->gameObject());
}

void TimeVelocityGraphTV::ShowCaptions(bool on) {
    kit::Show(title, on);
    kit::Show(xLabel, on);
    kit::Show(yLabel, on);
}

GameObject* TimeVelocityGraphTV::Picture(const char* name, const std::shared_ptr<engine::Sprite>& sprite, Vector2 at,
                                         float degrees, Vector3 scale) {
    GameObject* go = GameObject::CreateUI(name);
    go->transform()->SetParent(graphContainer.get(), false);
    go->AddComponent<engine::Image>()->sprite = sprite;
    RectTransform* r = Rect(go);
    // Anchored to the container's lower left corner, so positions count from the plot's origin and
    // do not shift when ShowGraph widens the container.
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = at;
    r->localRotation = engine::Quaternion::Euler(0, 0, degrees);
    r->localScale = scale;
    return go;
}

GameObject* TimeVelocityGraphTV::CreateCircle(Vector2 at) {
    GameObject* go = Picture("circle", circleSprite, at, 0, {1, 1, 1});
    Rect(go)->sizeDelta = {11, 11};
    return go;
}

GameObject* TimeVelocityGraphTV::CreateBlueArrow(Vector2 at, Vector3 scale) {
    GameObject* go = Picture("blueArrow", blueArrow, at, 180, scale);
    Rect(go)->sizeDelta = {80, 80};
    return go;
}

GameObject* TimeVelocityGraphTV::CreateRedArrow(Vector2 at, Vector3 scale) {
    GameObject* go = Picture("redArrow", redArrow, at, 0, scale);
    Rect(go)->sizeDelta = {80, 80};
    return go;
}

GameObject* TimeVelocityGraphTV::CreateBlueArrowStatic(Vector2 at, float scale) {
    // The picture is 80 high, and 1.5 brings it to the 120 that OpeningArrowsAt reckons with at
    // scale 1.
    const float s = 1.5f * scale;
    GameObject* go = Picture("blueArrow", blueArrow, at, 180, {s, s, s});
    Rect(go)->sizeDelta = {80, 80};
    engine::Log::Info("blue arrow created");
    return go;
}

GameObject* TimeVelocityGraphTV::CreateRedArrowStatic(Vector2 at, Vector3 scale) { return CreateRedArrow(at, scale); }

// Draws the line as a thin bar centred between the dots and turned to their slope: from (0, 0) to
// (30, 40) it is 50 long, centred at (15, 20) and turned by about 53 degrees. A falling line's
// negative angle is brought into 0 to 360, so -30 becomes 330.
GameObject* TimeVelocityGraphTV::CreateDotConnection(Vector2 a, Vector2 b) {
    GameObject* go = GameObject::CreateUI("dotConnection");
    go->transform()->SetParent(graphContainer.get(), false);
    go->AddComponent<engine::Image>()->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    RectTransform* r = Rect(go);
    Vector2 d = b - a;
    float len = d.magnitude();
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {len, 3};
    r->anchoredPosition = a + d * 0.5f;
    float deg = std::atan2(d.y, d.x) * 57.29578f;
    r->localRotation = engine::Quaternion::Euler(0, 0, deg < 0 ? deg + 360 : deg);
    // Drawn under the dots it joins.
    go->transform()->SetAsFirstSibling();
    return go;
}

// Returns null when the template is not set, and the label loops then skip the text. The copy is
// switched on explicitly, so the template itself may stay hidden in the scene.
GameObject* TimeVelocityGraphTV::Copy(const engine::Ref<RectTransform>& tpl, Vector2 at) {
    if (!tpl) return nullptr;
    GameObject* go = engine::Instantiate(tpl->gameObject(), graphContainer.get());
    go->SetActive(true);
    Rect(go)->anchoredPosition = at;
    return go;
}

}  // namespace TerminalVelocity
