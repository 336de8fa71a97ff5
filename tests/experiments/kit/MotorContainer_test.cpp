// The motor bench's container of battery, magnet and coil sizes on the kit's reference motor: a
// pick made through the pointer leaves it open over the back of the bench, or closes it where the
// profile asks, outside the tour.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "experiments/kit/reference/LabFrame.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using KitReference::Motor;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/kit/reference/scenes/KitReferenceMotor.json";

struct MotorContainer : lab_test::LabScene {
    void SetUp() override {
        engine::Prefs::DeleteKey("openContainerPanel");
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        Run(0.2f);
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        Run(1.5f);
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        ASSERT_TRUE(Motor::UIManagerMotor::instance);
    }
    // Some of the container lies on the screen.
    static bool ContainerInSight() {
        const engine::Rect box = on_screen::Laid("Canvas/Container");
        return box.Overlaps({0, 0, static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())});
    }
};

TEST_F(MotorContainer, APickClosesItOnlyWhereTheProfileAsks) {
    const char* picks[] = {"NineVoltButton",    "TwelveVoltButton", "SmallMagnetButton",
                           "LargeMagnetButton", "SmallCoilButton",  "LargeCoilButton"};
    for (bool closes : {false, true}) {
        for (const char* pick : picks) {
            SCOPED_TRACE(std::string(pick) + (closes ? ", closing on a pick" : ", staying open"));
            Motor::UIManagerMotor& screen = *Motor::UIManagerMotor::instance;
            screen.settings.pickClosesContainer = closes;
            if (!screen.isVisible) Click("Canvas/ContainerButton");
            Run(1.2f);
            ASSERT_TRUE(ContainerInSight());
            Click(std::string("Canvas/Container/") + pick);
            Run(1.2f);
            EXPECT_EQ(ContainerInSight(), !closes);
            EXPECT_EQ(screen.isVisible, !closes);
        }
    }
}

TEST_F(MotorContainer, AResetWithTheContainerOpenClosesItAndAPickAfterwardsOpensNothing) {
    Motor::UIManagerMotor& screen = *Motor::UIManagerMotor::instance;
    screen.settings.pickClosesContainer = true;
    Click("Canvas/ContainerButton");
    Run(1.2f);
    Click("Canvas/TimeBar/ResetButton");
    Run(1.5f);
    EXPECT_FALSE(ContainerInSight());
    // The reset's own picks of the small sizes and the 9 V battery must not open it again.
    EXPECT_FALSE(screen.isVisible);
    Click("Canvas/ContainerButton");
    Run(1.2f);
    EXPECT_TRUE(ContainerInSight());
}

}  // namespace
