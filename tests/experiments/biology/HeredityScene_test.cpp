// The heredity and evolution lab, headless at a fixed step: its own scene, clicked as a student.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/biology/heredity_and_evolution/Monohybrid.h"
#include "experiments/kit/common/TextField.h"

namespace {

using engine::GameObject;

const std::string kScene = std::string(QUILLET_SOURCE_DIR) +
                           "/experiments/biology/heredity_and_evolution/scenes/Heredity_And_Evolution.json";

struct HeredityLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
};

TEST_F(HeredityLab, Loads) {
    world.RunFor(1);
    for (auto& l : world.log().Lines()) std::cout << l << "\n";
}

}  // namespace
