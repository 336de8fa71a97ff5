// The graph side of the car skidding experiment: labels from the run series, the live graphs'
// start, and the graph panel's layout by the graph dropdown and the four toggles.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LiveGraph.h"

namespace Work_Power_And_Energy {

namespace {
// A negated zero reads as zero, not "-0".
std::string Whole(float v) {
    // Negative zero compares equal to 0, so the test catches both signs and puts in the plain one.
    float r = engine::Round(v);
    return engine::ShortestFloat(r == 0 ? 0.f : r);
}
// A missing label or a list shorter than the series is passed over, so callers needn't check
// sizes.
void SetAt(std::vector<engine::Ref<engine::Component>>& labels, size_t k, const std::string& text) {
    if (k < labels.size() && labels[k]) kit::SetText(labels[k].get(), text);
}
// Gives null for an object without a rectangle transform, which Size and the layout code take as
// nothing to do.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
engine::GameObject* PanelOf(engine::GameObject* graph) {
    return graph && graph->transform()->parent() ? graph->transform()->parent()->gameObject() : nullptr;
}
// Touches children 2 to 4 only; child 0 carries the background, which SetBackground handles. A
// graph with fewer children is handled as far as it goes.
void SetChildren234(engine::GameObject* graph, bool on) {
    if (!graph) return;
    for (int i = 2; i <= 4 && i < graph->transform()->childCount(); ++i)
        graph->transform()->GetChild(i)->gameObject()->SetActive(on);
}
void SetBackground(engine::GameObject* graph, engine::Color c) {
    if (!graph || graph->transform()->childCount() == 0) return;
    if (auto* img = graph->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
        img->color = c;
}
void Size(engine::GameObject* go, float w, float h) {
    if (auto* r = Rect(go)) r->sizeDelta = {w, h};
}
}  // namespace

// Reads the series stored by Submit, not the current slider values, so the graphs match the judged
// run. Labels are written first, then FiveNumbers is filled, then the lines are started.
void HighwayController::Graphs() {
    // Drops references to labels that no longer exist before new ones are added. Labels still
    // alive stay in the lists, so the show and hide code keeps reaching them.
    std::erase_if(textb, [](auto& r) { return !r; });
    std::erase_if(textc, [](auto& r) { return !r; });
    const SkidSeries& s = series;
    for (size_t k = 0; k < s.S_values.size(); ++k) {
        std::string d = Whole(s.S_values[k]);
        SetAt(Frictions_textvalues, k, d);
        SetAt(s_textvalues, k, d);
        SetAt(KESs_textvalues, k, d);
        SetAt(WorkDones_textvalues, k, d);
    }
    // Shown in thousands with the sign turned: 11200 becomes "-11".
    for (size_t j = 0; j < s.FKv_textvalues.size(); ++j)
        SetAt(Frictionv_textvalues, j, Whole(-(s.FKv_textvalues[j] / 1000.f)));
    v_yvalues.clear();
    // The cast cuts towards zero, so 19.8 is plotted as 19.
    for (float v : s.V_values) v_yvalues.push_back(static_cast<int>(v));
    // Starts at 1, giving 20 up to 260 and leaving label 0 as the scene has it.
    for (size_t k = 1; k <= 13; ++k) SetAt(v_textvalues, k, std::to_string(20 * k));
    // Each label sits at the height of its WorkDoneList entry. The value is cut to an integer and
    // then divided as one, so 45900 reads 45 and not 46.
    if (WFSGraphController::instance)
        for (size_t k = 0; k < s.WFv_textvalues.size() && k < WorkDoneList.size(); ++k)
            textb.push_back(WFSGraphController::instance->CreateText(
                {-30, static_cast<float>(WorkDoneList[k])}, static_cast<int>(s.WFv_textvalues[k]) / 1000));
    if (KESGraphController::instance)
        for (size_t k = 0; k < s.KEv_textvalues.size() && k < KEList.size(); ++k)
            textc.push_back(KESGraphController::instance->CreateText(
                {-30, static_cast<float>(KEList[k])}, static_cast<int>(s.KEv_textvalues[k]) / 1000));
    // The combined view hides number labels, and those just created would otherwise appear over
    // it.
    if (GraphDropDown && GraphDropDown->value() == 5 && !textb.empty())
        for (auto* list : {&texta, &textb, &textc})
            for (auto& o : *list)
                if (o) o->SetActive(false);
    // Must run before the Showgraph calls, which all take FiveNumbers as their x values.
    fivenum();
    if (MyGraph::instance) MyGraph::instance->Showgraph(FiveNumbers, v_yvalues);
    // Friction doesn't change during the skid, so its line is 14 points at one height.
    if (FrictionGraphController::instance)
        FrictionGraphController::instance->Showgraph(FiveNumbers, std::vector<int>(14, 205));
    if (WFSGraphController::instance) WFSGraphController::instance->Showgraph(FiveNumbers, WorkDoneList);
    if (KESGraphController::instance) KESGraphController::instance->Showgraph(FiveNumbers, KEList);
}

// Splits the answer into five equal whole steps, highest first. An answer of 43 gives q = 8 and
// the values 40, 32, 24, 16, 8, 0; the remainder is lost, and an answer below 5 gives six zeros.
void HighwayController::fivenum() {
    int q = submittedAnswer / 5;
    FiveNumbers.clear();
    for (int k = 5; k >= 0; --k) {
        FiveNumbers.push_back(k * q);
        engine::Log::Info("chala");
    }
}

// Lays out the panel for the chosen view: 0 shows no graph, 1 to 4 a single one and 5 all four
// overlaid with their toggles. The toggles are hidden first, so only view 5 brings them back.
// Without a dropdown view 5 is used.
void HighwayController::HideandshowGraph() {
    graphDropDown = GraphDropDown ? static_cast<float>(GraphDropDown->value()) : 5.f;
    int view = static_cast<int>(graphDropDown);
    for (auto& t : Toggles)
        if (t) t->gameObject()->SetActive(false);
    // Gives null for an index beyond the list, which the helpers accept, so a scene with fewer
    // graphs still works.
    auto graph = [&](int k) { return k < static_cast<int>(AllGraph.size()) ? AllGraph[k].get() : nullptr; };
    auto collapseAll = [&] {
        for (int k = 0; k < 4; ++k) Size(PanelOf(graph(k)), 0, 0);
    };
    auto labelsShown = [&](bool on) {
        if (textb.empty()) return;
        for (auto* list : {&texta, &textb, &textc})
            for (auto& o : *list)
                if (o) o->SetActive(on);
    };
    // All panels are collapsed before one is opened, so graphs from the last view can't stay
    // behind it. The background alpha and the hidden children are put back too, since GraphToggle
    // changes both for the overlay.
    auto single = [&](int k) {
        collapseAll();
        Size(PanelOf(graph(k)), 950, 950);
        SetBackground(graph(k), engine::Color(255, 255, 255, 255));
        SetChildren234(graph(k), true);
        if (auto* extra = graph(4)) extra->SetActive(false);
        labelsShown(true);
    };
    switch (view) {
        case 0:
            collapseAll();
            if (auto* extra = graph(4)) extra->SetActive(false);
            labelsShown(true);
            if (auto* r = Rect(PanelOf(graph(2)))) {
                r->anchoredPosition = {0, 0};
                r->localScale = engine::Vector3::one();
            }
            break;
        case 1:
            engine::Log::Info("vs");
            single(0);
            break;
        case 2:
            single(1);
            // Undoes the quarter turn and the shift that view 5 gives this graph; without it the
            // single view would stay rotated.
            if (auto* r = Rect(graph(1))) {
                r->localRotation = engine::Quaternion();
                r->anchoredPosition = {-154, 140.2858f};
            }
            break;
        case 3:
            // GraphToggle sizes this graph 500 by 500 for the overlay, so its own width is
            // restored here.
            Size(graph(2), 520, 500);
            single(2);
            break;
        case 4:
            single(3);
            break;
        case 5:
            if (auto* extra = graph(4)) extra->SetActive(true);
            if (auto* r = Rect(graph(1))) {
                r->localRotation = engine::Quaternion::Euler(0, 0, 90);
                r->anchoredPosition = {-175, 98};
            }
            labelsShown(false);
            for (auto& t : Toggles)
                if (t) {
                    t->gameObject()->SetActive(true);
                    // Must precede the four calls below, because GraphToggle reads the toggle to
                    // decide between opening and collapsing a panel.
                    t->set_isOn(true);
                }
            VsToggleOn();
            WfsToggleOn();
            KEsToggleOn();
            frictionToggleOn();
            break;
        default:
            break;
    }
}

// The index k picks the toggle and the graph alike, so both lists must keep the same order. On
// opens the panel with a clear background and without children 2 to 4, so that the graphs can lie
// over each other; off shrinks the panel to nothing and turns those children on again.
void HighwayController::GraphToggle(int k) {
    if (k >= static_cast<int>(Toggles.size()) || !Toggles[k] || k >= static_cast<int>(AllGraph.size()))
        return;
    engine::GameObject* g = AllGraph[k].get();
    if (Toggles[k]->isOn()) {
        Size(PanelOf(g), 950, 950);
        if (k == 2) Size(g, 500, 500);
        SetBackground(g, engine::Color(255, 255, 255, 0));
        SetChildren234(g, false);
    } else {
        Size(PanelOf(g), 0, 0);
        SetChildren234(g, true);
    }
}

void HighwayController::VsToggleOn() { GraphToggle(0); }
void HighwayController::WfsToggleOn() { GraphToggle(1); }
void HighwayController::KEsToggleOn() { GraphToggle(2); }
void HighwayController::frictionToggleOn() { GraphToggle(3); }

}  // namespace Work_Power_And_Energy
