// The kit cameras on labs' own scenes, as a student's hand works them: a click on the bench (the
// pointer slipping a pixel or two before the release) leaves the view where it was, and a drag turns
// it once the pointer has gone a few pixels, smoothly from the pose it had at the press (no jump as
// the slip is passed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::HeadlessInput;
using engine::Quaternion;
using engine::Vector2;

struct SlipLab {
    const char* name;
    const char* scene;  // under the content folder
    Vector2 onBench;    // a screen point on the bench, clear of the screen's controls
    const char* camera; // what it is
};
void PrintTo(const SlipLab& l, std::ostream* os) { *os << l.name; }

const SlipLab kLabs[] = {
    {"Heat", "physics/heat/scenes/Heat.json", {960, 200}, "the tabbed lab's orbit camera"},
    {"EffectsOfElectricCurrent", "physics/effects_of_electric_current/scenes/effects_of_electric_current.json",
     {1300, 330}, "the tabbed lab's orbit camera"},
    {"FundamentalUnitCell", "biology/fundamental_unit_cell/scenes/FundamentalUnitCell.json", {880, 560},
     "the cell viewer's free orbit"},
};

struct ClickSlip : lab_test::LabScene, ::testing::WithParamInterface<SlipLab> {
    void SetUp() override { LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + GetParam().scene, 1); }
    static engine::Transform* Cam() { return engine::Camera::main()->transform(); }
    // How far the view turned from `facing`, in degrees.
    static float TurnFrom(const Quaternion& facing) { return Quaternion::Angle(Cam()->rotation(), facing); }
};

TEST_P(ClickSlip, AClickWhoseHandSlipsLeavesTheViewWhereItWas) {
    const SlipLab& lab = GetParam();
    SCOPED_TRACE(lab.camera);
    const Quaternion facing = Cam()->rotation();
    const engine::Vector3 at = Cam()->position();
    for (Vector2 slip : {Vector2{1, 0}, Vector2{2, 1}, Vector2{-3, 4}, Vector2{0, -6}}) {
        HeadlessInput::MoveMouse(lab.onBench);
        Run(0.1f);
        HeadlessInput::PressMouse();
        world.Step();
        HeadlessInput::MoveMouse(lab.onBench + slip * 0.5f);
        world.Step();
        HeadlessInput::MoveMouse(lab.onBench + slip);
        world.Step();
        HeadlessInput::ReleaseMouse();
        Run(0.3f);
    }
    EXPECT_LT(TurnFrom(facing), 0.05f) << "degrees the clicks turned the view";
    EXPECT_LT((Cam()->position() - at).magnitude(), 1e-3f);
}

TEST_P(ClickSlip, ADragTurnsOncePastTheSlipWithoutAJump) {
    const SlipLab& lab = GetParam();
    SCOPED_TRACE(lab.camera);
    HeadlessInput::MoveMouse(lab.onBench);
    Run(0.1f);
    HeadlessInput::PressMouse();
    world.Step();
    // A slow hand: two pixels a frame, sideways.
    std::vector<float> steps;
    Quaternion last = Cam()->rotation();
    for (int i = 1; i <= 40; ++i) {
        HeadlessInput::MoveMouse(lab.onBench + Vector2{2.f * i, 0});
        world.Step();
        steps.push_back(Quaternion::Angle(Cam()->rotation(), last));
        last = Cam()->rotation();
    }
    HeadlessInput::ReleaseMouse();
    world.Step();
    EXPECT_LT(steps[0] + steps[1], 1e-3f) << "the first pixels are the click's slip";
    const float steady = steps.back();
    ASSERT_GT(steady, 1e-3f) << "the drag turns the view";
    EXPECT_LE(*std::max_element(steps.begin(), steps.end()), 1.5f * steady)
        << "the turn jumped as the slip was passed";
}

INSTANTIATE_TEST_SUITE_P(KitCameras, ClickSlip, ::testing::ValuesIn(kLabs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
