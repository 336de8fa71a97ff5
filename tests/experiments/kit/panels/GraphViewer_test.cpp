#include "experiments/kit/panels/GraphViewer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Panel (picture) / Graph (picture) / Axes / Curve (picture), and three labels under Graph; the
// pictures start tinted and the labels red, half transparent.
const char* kScene = R"({'objects': [
  {'id': 1, 'name': 'Canvas', 'layer': 5, 'components': [{'type': 'Canvas'}], 'children': [
    {'id': 2, 'name': 'Panel', 'rect': {'sizeDelta': [400, 300]},
     'components': [{'type': 'Image', 'color': [0.2, 0.3, 0.4, 1]}, {'type': 'kit.GraphViewer'}],
     'children': [
       {'id': 3, 'name': 'Graph', 'rect': {}, 'components': [{'type': 'Image', 'color': [0, 0, 1, 0.5]}],
        'children': [
          {'id': 4, 'name': 'Axes', 'rect': {}, 'components': [{'type': 'Image', 'color': [0, 1, 0, 0.5]}],
           'children': [{'id': 5, 'name': 'Curve', 'rect': {},
                         'components': [{'type': 'Image', 'color': [1, 0, 0, 0.5]}]}]},
          {'id': 6, 'name': 'Title', 'rect': {}, 'components': [{'type': 'Text', 'text': 'Work', 'color': [1, 0, 0, 0.5]}]},
          {'id': 7, 'name': 'XLabel', 'rect': {}, 'components': [{'type': 'Text', 'text': 'd', 'color': [1, 0, 0, 0.5]}]},
          {'id': 8, 'name': 'YLabel', 'rect': {}, 'components': [{'type': 'Text', 'text': 'F', 'color': [1, 0, 0, 0.5]}]},
          {'id': 9, 'name': 'Note', 'rect': {}, 'components': [{'type': 'Text', 'text': 'n', 'color': [1, 0, 0, 0.5]}]}]}]},
    {'id': 10, 'name': 'Show', 'rect': {}, 'components': [{'type': 'Button',
       'onClick': [{'target': {'ref': 2, 'component': 'kit.GraphViewer'}, 'method': 'ShowGraph'}]}]},
    {'id': 11, 'name': 'Hide', 'rect': {}, 'components': [{'type': 'Button',
       'onClick': [{'target': {'ref': 2, 'component': 'kit.GraphViewer'}, 'method': 'HideGraph'}]}]}]}]})";

template <class T>
T* Get(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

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
    auto* axes = Get<engine::Image>("Canvas/Panel/Graph/Axes");
    auto* curve = Get<engine::Image>("Canvas/Panel/Graph/Axes/Curve");
    const char* labels[] = {"Canvas/Panel/Graph/Title", "Canvas/Panel/Graph/XLabel",
                            "Canvas/Panel/Graph/YLabel"};
    auto* note = Get<engine::Text>("Canvas/Panel/Graph/Note");
    ASSERT_TRUE(panel && graph && axes && curve && note);

    Get<engine::Button>("Canvas/Hide")->Press();
    EXPECT_FALSE(panel->enabled());
    ExpectColor(panel->color, 0.2f, 0.3f, 0.4f, 1, "panel keeps its own colour");
    ExpectColor(graph->color, 1, 1, 1, 0, "graph");
    ExpectColor(curve->color, 1, 1, 1, 0, "curve");
    for (const char* l : labels) ExpectColor(Get<engine::Text>(l)->color, 1, 0, 0, 0, l);
    // Only the named parts change.
    ExpectColor(axes->color, 0, 1, 0, 0.5f, "axes");
    ExpectColor(note->color, 1, 0, 0, 0.5f, "fourth label");

    Get<engine::Button>("Canvas/Show")->Press();
    EXPECT_TRUE(panel->enabled());
    ExpectColor(graph->color, 1, 1, 1, 1, "graph");
    ExpectColor(curve->color, 1, 1, 1, 1, "curve");
    for (const char* l : labels) ExpectColor(Get<engine::Text>(l)->color, 1, 0, 0, 1, l);
    ExpectColor(axes->color, 0, 1, 0, 0.5f, "axes");

    // Toggling again gives the same pictures: nothing drifts.
    Get<engine::Button>("Canvas/Hide")->Press();
    Get<engine::Button>("Canvas/Hide")->Press();
    EXPECT_FALSE(panel->enabled());
    ExpectColor(graph->color, 1, 1, 1, 0, "graph hidden twice");
    Get<engine::Button>("Canvas/Show")->Press();
    world.Step();
    EXPECT_TRUE(panel->enabled());
    ExpectColor(curve->color, 1, 1, 1, 1, "curve shown again");
}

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
    bare->HideGraph();
    bare->ShowGraph();
    shortPanel->HideGraph();
    EXPECT_FALSE(Get<engine::Image>("Short")->enabled());
    ExpectColor(Get<engine::Image>("Short/Graph")->color, 1, 1, 1, 0, "graph");
    shortPanel->ShowGraph();
    EXPECT_TRUE(Get<engine::Image>("Short")->enabled());
    ExpectColor(Get<engine::Image>("Short/Graph")->color, 1, 1, 1, 1, "graph");
}
