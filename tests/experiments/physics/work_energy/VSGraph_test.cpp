// The car scene's general line graph: its distance list, its points and lines, its labels and dashes
// from the templates, and its place on the car scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/LiveGraph.h"
#include "experiments/physics/work_energy/SmallScripts.h"

namespace {

using engine::GameObject;
using namespace Work_Power_And_Energy;

// The templates lie beside Area under the canvas, not inside it, so a count of Area's children
// finds what the graph has drawn and not the templates. Area is 200 high, and the heights expected
// in the tests are worked from that. The controller finds its area and templates through the 'ref'
// ids, so an id and its ref must change together.
const char* kGraph = R"({'objects': [
    {'id': 1, 'name': 'Canvas', 'rect': {'sizeDelta': [1920, 1080]}, 'components': [{'type': 'Canvas'}], 'children': [
        {'id': 2, 'name': 'Area', 'rect': {'sizeDelta': [400, 200]}},
        {'id': 3, 'name': 'LabelX', 'active': false, 'rect': {}, 'components': [{'type': 'Text', 'text': ''}]},
        {'id': 4, 'name': 'LabelY', 'active': false, 'rect': {}, 'components': [{'type': 'Text', 'text': ''}]},
        {'id': 5, 'name': 'DashX', 'active': false, 'rect': {}},
        {'id': 6, 'name': 'DashY', 'active': false, 'rect': {}}]},
    {'id': 7, 'name': 'Graph', 'components': [{'type': 'Work_Power_And_Energy.VSGraphController',
        'graphContainer_d': {'ref': 2, 'component': 'RectTransform'}, 'circleSpriteColor': [1, 0, 0, 1],
        'labelTemplateX_d': {'ref': 3, 'component': 'RectTransform'},
        'labelTemplateY_d': {'ref': 4, 'component': 'RectTransform'},
        'dashTemplateX_d': {'ref': 5, 'component': 'RectTransform'},
        'dashTemplateY_d': {'ref': 6, 'component': 'RectTransform'}}]}]})";

// A copy of what the tests compare for one drawn object; text stays empty when the object has no
// text component.
struct Drawn {
    std::string name;
    engine::Vector2 at;
    std::string text;
};

// Goes through Area's direct children in their own order. The tests index the result, so they rely
// on marks being added from the origin outwards.
std::vector<Drawn> Children(const std::string& name) {
    std::vector<Drawn> out;
    for (engine::Transform* t : GameObject::Find("Canvas/Area")->transform()->children()) {
        GameObject* go = t->gameObject();
        // rfind starting at 0 can match only at the start of the string, so this keeps names that
        // begin with the given text, whatever follows it.
        if (go->name.rfind(name, 0) != 0) continue;
        auto* text = kit::FindTextComponent(go);
        out.push_back({go->name, static_cast<engine::RectTransform*>(t)->anchoredPosition,
                       text ? kit::GetText(text) : ""});
    }
    return out;
}

struct VSGraph : ::testing::Test {
    engine::testkit::TestWorld world;
    VSGraphController* graph = nullptr;
    // The scene gets one step before the instance is read. The fatal checks keep a test body from
    // running with a null graph.
    void SetUp() override {
        auto r = world.LoadSceneText(kGraph);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        graph = VSGraphController::instance.get();
        ASSERT_TRUE(graph);
    }
};

TEST_F(VSGraph, TheDistanceListRunsInFivesToNinety) {
    std::vector<int> fives;
    // Both ends belong to the list: 5, 10 and so on up to 90, eighteen values.
    for (int d = 5; d <= 90; d += 5) fives.push_back(d);
    EXPECT_EQ(graph->valueListDistance, fives);
}

TEST_F(VSGraph, PointsFollowTheAreasHeightAndTheLabelsAndDashesSitOnTheAxes) {
    // The two lists are drawn independently. The first gives the x labels and dashes, 50 apart,
    // and the second gives the points, 10 apart, so two labels go with three points here.
    graph->ShowGraph({3, 7}, {0, 50, 100});
    world.Step();
    auto points = Children("circle");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].at, engine::Vector2(10, 100)) << "(10 i, h × value / 100)";
    EXPECT_EQ(points[2].at, engine::Vector2(20, 200));
    auto* dot = GameObject::Find("Canvas/Area/circle")->GetComponent<engine::Image>();
    EXPECT_EQ(dot->color, engine::Color(1, 0, 0, 1)) << "points in the graph's point colour";
    auto lines = Children("dotConnection");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(GameObject::Find("Canvas/Area/dotConnection")->GetComponent<engine::Image>()->color,
              engine::Color::white());
    auto xLabels = Children("LabelX");
    ASSERT_EQ(xLabels.size(), 2u);
    // Mark i stands at 50 (i + 1). The label is shifted 17.5 to the left of it, while the dash
    // below sits exactly on it.
    EXPECT_EQ(xLabels[0].at, engine::Vector2(50 - 17.5f, -30));
    EXPECT_EQ(xLabels[1].at, engine::Vector2(100 - 17.5f, -30));
    EXPECT_EQ(xLabels[1].text, "7");
    auto xDashes = Children("DashX");
    ASSERT_EQ(xDashes.size(), 2u);
    EXPECT_EQ(xDashes[1].at, engine::Vector2(100, -2));
    // The y axis has eleven marks, each a tenth of the height and 500 in value: mark 3 reads 1500,
    // and the dash of mark 5 lies at 200 × 5 / 10 = 100. A label sits 11.5 below its mark.
    auto yLabels = Children("LabelY");
    ASSERT_EQ(yLabels.size(), 11u);
    EXPECT_EQ(yLabels[0].text, "0");
    EXPECT_EQ(yLabels[3].text, "1500");
    EXPECT_EQ(yLabels[10].text, "5000");
    EXPECT_EQ(yLabels[10].at, engine::Vector2(-45, 200 - 11.5f));
    auto yDashes = Children("DashY");
    ASSERT_EQ(yDashes.size(), 11u);
    EXPECT_EQ(yDashes[5].at, engine::Vector2(10, 100));
}

TEST_F(VSGraph, LabellersNameTheAxes) {
    // The labellers get the bare axis values: the top y mark passes 5000, which the second one
    // turns into "5 kJ". An empty point list draws no circles, yet the y axis still gets its
    // marks.
    graph->ShowGraph(
        {2}, {}, [](int v) { return std::to_string(v) + " m"; },
        [](float v) { return std::to_string(static_cast<int>(v / 1000)) + " kJ"; });
    world.Step();
    EXPECT_EQ(Children("LabelX")[0].text, "2 m");
    EXPECT_EQ(Children("LabelY")[10].text, "5 kJ");
    EXPECT_TRUE(Children("circle").empty());
}

}  // namespace

namespace {

// The car scene carries the builder on its speed graph, with hidden templates, beside the graph's
// own; the scene's marker components load with it.
TEST(VSGraphOnTheCarScene, TheSpeedGraphCarriesTheBuilderAndItsHiddenTemplates) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                 "/experiments/physics/work_energy/scenes/CarSkidding.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    GameObject* speed = nullptr;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            // Keeps the first object of this name and passes over later ones.
            if (!speed && go->name == "SpeedGraph") speed = go;
        },
        true);
    ASSERT_TRUE(speed);
    auto* builder = speed->GetComponent<VSGraphController>();
    ASSERT_TRUE(builder);
    EXPECT_TRUE(speed->GetComponent<MyGraph>());
    EXPECT_TRUE(speed->GetComponent<VsGraph>());
    // Checks which area the builder draws into, since the scene holds other graph components
    // besides it.
    EXPECT_EQ(builder->graphContainer_d->gameObject()->name, "SpeedArea");
    // Each reference is asserted before it is followed, so an unset one ends the test instead of
    // being dereferenced.
    for (auto* t : {builder->labelTemplateX_d.get(), builder->labelTemplateY_d.get(),
                    builder->dashTemplateX_d.get(), builder->dashTemplateY_d.get()}) {
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->gameObject()->activeSelf()) << t->gameObject()->name;
    }
}

}  // namespace
