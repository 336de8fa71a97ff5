// The labels that turn to the viewer: upright ones turn about the vertical axis only, the others
// along the whole direction, so a viewer above tilts them; both ease in by rotSpeed a physics step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/browser/LabelsLookAtCamera.h"

namespace {

using engine::Vector3;

TEST(LabelsLookAtCamera, UprightLabelsNeverTiltTheOthersFaceAViewerAbove) {
    struct Case {
        bool upright;
        Vector3 viewer;
        float forwardY;  // the label's forward y once settled
    } cases[] = {
        {true, {0, 5, -5}, 0},
        {false, {0, 5, -5}, -0.7071f},
        {false, {0, 0, -5}, 0},
        {true, {0, -5, -5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "upright " << c.upright << ", viewer y " << c.viewer.y);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneText(R"({"objects": [
         {"id": 1, "name": "Viewer", "components": [{"type": "kit.LabelsLookAtCamera",
           "target": {"ref": 1, "component": "Transform"}, "allLbls": [{"ref": 2, "component": "Transform"}]}]},
         {"id": 2, "name": "Label", "transform": {"rotation": [0, 120, 0]}}]})");
        ASSERT_TRUE(r.ok) << r.error;
        auto* labels = engine::testkit::Obj("Viewer")->GetComponent<kit::LabelsLookAtCamera>();
        labels->upright = c.upright;
        engine::testkit::Obj("Viewer")->transform()->SetPosition(c.viewer);
        world.RunFor(0.02f);
        const Vector3 first = engine::testkit::Obj("Label")->transform()->forward();
        world.RunFor(10);
        Vector3 f = engine::testkit::Obj("Label")->transform()->forward();
        EXPECT_NEAR(f.y, c.forwardY, 1e-3f);
        EXPECT_GT(f.z, 0.7f) << "its face to the viewer";
        EXPECT_LT(Vector3::Dot(first, f), 0.999f) << "eased, not turned at once";
    }
}

// A caption on a card turns parallel to the viewer's own view, upright in it, wherever it stands
// off the middle of the view: a turn towards the viewer would skew and roll its card there.
TEST(LabelsLookAtCamera, AlongTheViewACaptionLiesSquareToTheViewerWhereverItStands) {
    struct Case {
        const char* name;
        Vector3 viewerTurn;  // the viewer's pitch and yaw
        Vector3 label;
    } cases[] = {
        {"below the middle, the viewer looking down steeply", {80, 30, 0}, {0.8f, -1, 0.5f}},
        {"to the side, the viewer looking up", {-20, -120, 0}, {-1.5f, 0.3f, -0.2f}},
        {"straight below the viewer", {90, 0, 0}, {0, -3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneText(R"({"objects": [
         {"id": 1, "name": "Viewer", "components": [{"type": "kit.LabelsLookAtCamera", "alongView": true,
           "target": {"ref": 1, "component": "Transform"}, "allLbls": [{"ref": 2, "component": "Transform"}]}]},
         {"id": 2, "name": "Label", "transform": {"rotation": [0, 120, 0]}}]})");
        ASSERT_TRUE(r.ok) << r.error;
        engine::Transform* viewer = engine::testkit::Obj("Viewer")->transform();
        viewer->SetRotation(engine::Quaternion::Euler(c.viewerTurn.x, c.viewerTurn.y, c.viewerTurn.z));
        engine::testkit::Obj("Label")->transform()->SetPosition(c.label);
        world.RunFor(10);
        engine::Transform* label = engine::testkit::Obj("Label")->transform();
        EXPECT_GT(Vector3::Dot(label->forward(), viewer->forward()), 0.999f) << "square to the view";
        EXPECT_GT(Vector3::Dot(label->up(), viewer->up()), 0.999f) << "upright in the view, not rolled";
    }
}

}  // namespace
