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

}  // namespace
