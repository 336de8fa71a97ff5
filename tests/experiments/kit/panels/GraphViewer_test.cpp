/*
 * Loads a small JSON scene into a TestWorld and checks how a graph panel looks after it is hidden,
 * shown and drawn on. The Show and Hide buttons reach the viewer through onClick entries in the
 * scene, so the first test covers that wiring too, while later tests call the viewer or the graph
 * component directly. Objects are looked up by path and the tests step the world before reading
 * what a graph has drawn. The axis tests compare the visible label copies under graphContainer
 * with exact lists of numbers.
 */
#include "experiments/kit/panels/GraphViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/graphs/LineGraph.h"
#include "experiments/kit/graphs/PointGraph.h"

namespace {

// Panel (picture) / Graph (picture, line graph) / graphContainer (the drawing area, picture) with the
// graph's label and dash templates (hidden), and three labels and a note under Graph; the pictures
// start tinted and the labels red, half transparent.
const char* kScene = R"({'objects': [
  {'id': 1, 'name': 'Canvas', 'layer': 5, 'components': [{'type': 'Canvas'}], 'children': [
    {'id': 2, 'name': 'Panel', 'rect': {'sizeDelta': [400, 300]},
     'components': [{'type': 'Image', 'color': [0.2, 0.3, 0.4, 1]}, {'type': 'kit.GraphViewer'}],
     'children': [
       {'id': 3, 'name': 'Graph', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1]},
        'components': [{'type': 'Image', 'color': [0, 0, 1, 0.5]}, {'type': 'kit.LineGraph', 'color': [1, 0, 1, 1]}],
        'children': [
          {'id': 4, 'name': 'graphContainer', 'rect': {'sizeDelta': [300, 200]},
           'components': [{'type': 'Image', 'color': [0, 1, 0, 0.5]}],
           'children': [
             {'id': 5, 'name': 'labelTemplateX', 'active': false, 'rect': {'sizeDelta': [60, 20]},
              'components': [{'type': 'Text', 'text': '0', 'color': [0, 0, 0.2, 1]}]},
             {'id': 12, 'name': 'labelTemplateY', 'active': false, 'rect': {'sizeDelta': [60, 20]},
              'components': [{'type': 'Text', 'text': '0', 'color': [0, 0, 0.2, 1]}]},
             {'id': 13, 'name': 'dashTemplateX', 'active': false, 'rect': {'sizeDelta': [2, 8]},
              'components': [{'type': 'Image', 'color': [0, 0, 0.2, 1]}]}]},
          {'id': 6, 'name': 'Title', 'rect': {}, 'components': [{'type': 'Text', 'text': 'Work', 'color': [1, 0, 0, 0.5]}]},
          {'id': 7, 'name': 'XLabel', 'rect': {}, 'components': [{'type': 'Text', 'text': 'd', 'color': [1, 0, 0, 0.5]}]},
          {'id': 8, 'name': 'YLabel', 'rect': {}, 'components': [{'type': 'Text', 'text': 'F', 'color': [1, 0, 0, 0.5]}]},
          {'id': 9, 'name': 'Note', 'rect': {}, 'components': [{'type': 'Text', 'text': 'n', 'color': [1, 0, 0, 0.5]}]}]}]},
    {'id': 10, 'name': 'Show', 'rect': {}, 'components': [{'type': 'Button',
       'onClick': [{'target': {'ref': 2, 'component': 'kit.GraphViewer'}, 'method': 'ShowGraph'}]}]},
    {'id': 11, 'name': 'Hide', 'rect': {}, 'components': [{'type': 'Button',
       'onClick': [{'target': {'ref': 2, 'component': 'kit.GraphViewer'}, 'method': 'HideGraph'}]}]}]}]})";

// Gives null both for a path that finds nothing and for an object without a T. Pointers kept in
// variables are asserted before use; chained calls such as Get<engine::Button>(...)->Press() rely
// on the path and component being in the scene.
template <class T>
T* Get(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// The EXPECT form does not stop the test, so one wrong colour reports all of its differing
// channels, each tagged with `what`.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a, const char* what) {
    EXPECT_FLOAT_EQ(c.r, r) << what;
    EXPECT_FLOAT_EQ(c.g, g) << what;
    EXPECT_FLOAT_EQ(c.b, b) << what;
    EXPECT_FLOAT_EQ(c.a, a) << what;
}

}  // namespace

TEST(GraphViewer, ControlsHideAndShowThePanelAtOnce) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    world.Step();
    auto* panel = Get<engine::Image>("Canvas/Panel");
    auto* graph = Get<engine::Image>("Canvas/Panel/Graph");
    // Taken while the area is still active, so the later checks do not depend on finding a
    // switched-off object by its path.
    engine::GameObject* area = engine::GameObject::Find("Canvas/Panel/Graph/graphContainer");
    const char* labels[] = {"Canvas/Panel/Graph/Title", "Canvas/Panel/Graph/XLabel",
                            "Canvas/Panel/Graph/YLabel"};
    auto* note = Get<engine::Text>("Canvas/Panel/Graph/Note");
    ASSERT_TRUE(panel && graph && area && note);
    auto* areaPicture = area->GetComponent<engine::Image>();

    // No Step follows the press, so the checks below hold only if the whole change happens inside
    // the click handler.
    Get<engine::Button>("Canvas/Hide")->Press();
    EXPECT_FALSE(panel->enabled());
    ExpectColor(panel->color, 0.2f, 0.3f, 0.4f, 1, "panel keeps its own colour");
    // The panel is hidden by disabling its picture, but Graph by its colour: the scene's 0, 0, 1,
    // 0.5 is replaced by white with alpha 0.
    ExpectColor(graph->color, 1, 1, 1, 0, "graph");
    EXPECT_FALSE(area->activeSelf()) << "no empty drawing area is left on the screen";
    // The labels keep their red and lose only their alpha, which goes from 0.5 to 0 here and to 1
    // after Show, not back to 0.5.
    for (const char* l : labels) ExpectColor(Get<engine::Text>(l)->color, 1, 0, 0, 0, l);
    // Only the named parts change.
    ExpectColor(areaPicture->color, 0, 1, 0, 0.5f, "area");
    // Note is a sibling of the three labels with the same starting colour, so code that faded
    // every text under Graph would fail here.
    ExpectColor(note->color, 1, 0, 0, 0.5f, "fourth label");

    Get<engine::Button>("Canvas/Show")->Press();
    EXPECT_TRUE(panel->enabled());
    ExpectColor(graph->color, 1, 1, 1, 1, "graph");
    EXPECT_TRUE(area->activeSelf());
    for (const char* l : labels) ExpectColor(Get<engine::Text>(l)->color, 1, 0, 0, 1, l);
    ExpectColor(areaPicture->color, 0, 1, 0, 0.5f, "area");

    // Toggling again gives the same pictures: nothing drifts.
    Get<engine::Button>("Canvas/Hide")->Press();
    // A second hide with no show between them: a handler that flipped the state would bring the
    // panel back here.
    Get<engine::Button>("Canvas/Hide")->Press();
    EXPECT_FALSE(panel->enabled());
    EXPECT_FALSE(area->activeSelf());
    ExpectColor(graph->color, 1, 1, 1, 0, "graph hidden twice");
    Get<engine::Button>("Canvas/Show")->Press();
    // A frame runs before the last checks, so the shown state must also survive an update.
    world.Step();
    EXPECT_TRUE(panel->enabled());
    EXPECT_TRUE(area->activeSelf());
}

// A graph drawn after the panel was hidden and shown: its labels and dashes, copied from the
// templates, show in the templates' colours (a hidden template made every copy invisible), and a
// hidden panel hides the curve drawn in it.
TEST(GraphViewer, WhatTheGraphDrawsShowsWithThePanel) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    world.Step();
    auto* viewer = Get<kit::GraphViewer>("Canvas/Panel");
    auto* line = Get<kit::LineGraph>("Canvas/Panel/Graph");
    engine::GameObject* area = engine::GameObject::Find("Canvas/Panel/Graph/graphContainer");
    ASSERT_TRUE(viewer && line && area);
    viewer->HideGraph();
    // The scene gives the LineGraph no template reference, so a non-null pointer means the
    // component has found labelTemplateX by itself.
    ASSERT_TRUE(line->labelTemplateX);
    ExpectColor(line->labelTemplateX->gameObject()->GetComponent<engine::Text>()->color, 0, 0, 0.2f, 1,
                "the template keeps its colour");
    viewer->ShowGraph();
    // Three values over three x positions, so exactly three dots are expected below.
    line->ShowGraphfloat({1, 4, 9}, {0, 1, 2}, {}, true);
    world.Step();
    int labels = 0, dashes = 0, dots = 0;
    for (engine::Transform* t : area->transform()->children()) {
        engine::GameObject* go = t->gameObject();
        // The templates are inactive children of the same area and carry the same components as
        // their copies. Without this skip they would be counted as drawn labels and dashes.
        if (!go->activeInHierarchy()) continue;
        if (auto* text = go->GetComponent<engine::Text>()) {
            ++labels;
            ExpectColor(text->color, 0, 0, 0.2f, 1, ("label " + text->text).c_str());
        } else if (go->name == "circle") {
            ++dots;
        } else if (auto* dash = go->GetComponent<engine::Image>(); dash && go->name.rfind("dashTemplate", 0) == 0) {
            ++dashes;
            ExpectColor(dash->color, 0, 0, 0.2f, 1, "dash");
        }
    }
    EXPECT_EQ(dots, 3);
    EXPECT_GT(labels, 0) << "the axes' numbers show";
    EXPECT_GT(dashes, 0);
    viewer->HideGraph();
    // activeInHierarchy also looks at the parents: hiding switches off graphContainer, which takes
    // the dots below it off the screen without touching each one.
    EXPECT_FALSE(line->circlelist.front()->activeInHierarchy()) << "the curve goes with its panel";
}

// Bare has neither a picture nor children. Short has a picture and a Graph, but no graphContainer,
// no XLabel or YLabel, and a Title without a Text.
TEST(GraphViewer, APanelWithMissingPartsChangesWhatItHas) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world
                    .LoadSceneText(R"({'objects': [
      {'id': 1, 'name': 'Bare', 'rect': {}, 'components': [{'type': 'kit.GraphViewer'}]},
      {'id': 2, 'name': 'Short', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'kit.GraphViewer'}],
       'children': [{'id': 3, 'name': 'Graph', 'rect': {}, 'components': [{'type': 'Image', 'color': [0, 0, 1, 1]}],
          'children': [{'id': 4, 'name': 'Title', 'rect': {}}]}]}]})")
                    .ok);
    world.Step();
    auto* bare = Get<kit::GraphViewer>("Bare");
    auto* shortPanel = Get<kit::GraphViewer>("Short");
    ASSERT_TRUE(bare && shortPanel);
    // Nothing is left to compare on Bare; these two calls pass by returning without a crash.
    bare->HideGraph();
    bare->ShowGraph();
    shortPanel->HideGraph();
    EXPECT_FALSE(Get<engine::Image>("Short")->enabled());
    ExpectColor(Get<engine::Image>("Short/Graph")->color, 1, 1, 1, 0, "graph");
    shortPanel->ShowGraph();
    EXPECT_TRUE(Get<engine::Image>("Short")->enabled());
    ExpectColor(Get<engine::Image>("Short/Graph")->color, 1, 1, 1, 1, "graph");
}

// The numbers an axis shows: its labels (copies of the template `axis`) on screen, in order.
static std::vector<std::string> NumbersOn(engine::GameObject* area, const std::string& axis) {
    std::vector<std::string> numbers;
    for (engine::Transform* t : area->transform()->children()) {
        engine::GameObject* go = t->gameObject();
        auto* text = go->GetComponent<engine::Text>();
        // The inactive template matches the prefix as well, so the active check keeps its own "0"
        // out of the list. The order is that of the children, not sorted by value.
        if (go->activeInHierarchy() && text && go->name.rfind(axis, 0) == 0) numbers.push_back(text->text);
    }
    return numbers;
}

// The y axis's numbers read the values at their ticks in steps a student reads: a pH curve is
// numbered 2, 4, ... 14, not "2.8000" or 2.8, 5.5, 8.3.
TEST(GraphViewer, TheYAxisNumbersAreTheValuesAtTheirTicks) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    world.Step();
    auto* line = Get<kit::LineGraph>("Canvas/Panel/Graph");
    engine::GameObject* area = engine::GameObject::Find("Canvas/Panel/Graph/graphContainer");
    ASSERT_TRUE(line && area);
    // A titration's pH against the base run in.
    line->ShowGraphfloat({1.2f, 2.5f, 7.f, 11.8f, 12.6f}, {0, 10, 20, 30, 40}, {}, true);
    world.Step();
    EXPECT_EQ(NumbersOn(area, "labelTemplateY"),
              (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14"}));
}

// The gas laws' amount graphs write their x numbers as whole moles; over a range of a mole or two,
// where the ticks fall on halves, each tick keeps its own number (two ticks read "1" and two "2").
TEST(PointGraph, AnAmountAxisOnHalvesKeepsEachTicksNumber) {
    std::string scene = kScene;
    const std::string line = "{'type': 'kit.LineGraph'", point = "{'type': 'kit.PointGraph'";
    // Only the start of the component's entry is swapped, so its colour field and closing brace
    // stay valid JSON. The searched text must match kScene exactly: if find returned npos, replace
    // would throw.
    scene.replace(scene.find(line), line.size(), point);
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(scene).ok);
    world.Step();
    auto* graph = Get<kit::PointGraph>("Canvas/Panel/Graph");
    engine::GameObject* area = engine::GameObject::Find("Canvas/Panel/Graph/graphContainer");
    ASSERT_TRUE(graph && area);
    // lround takes halves away from zero, so ticks at 1, 1.5, 2 and 2.5 would read "1", "2", "2",
    // "3" with this formatter alone. The first case therefore expects one decimal on every tick.
    auto wholeMoles = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    // In the second case the ticks are 5 apart and fall on whole numbers, so the formatter's own
    // text is expected unchanged.
    for (const auto& [amounts, expected] :
         {std::pair{std::vector<float>{1, 2}, std::vector<std::string>{"1.0", "1.5", "2.0", "2.5"}},
          std::pair{std::vector<float>{5, 10, 20}, std::vector<std::string>{"5", "10", "15", "20", "25"}}}) {
        graph->Plot(kit::PointGraph::Variant::Amount, {1, 2, 3}, amounts, false, -1, wholeMoles);
        world.Step();
        // The same graph is plotted twice, so the second comparison also requires that no label of
        // the first plot is still active.
        EXPECT_EQ(NumbersOn(area, "labelTemplateX"), expected);
    }
}
