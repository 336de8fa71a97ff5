// The lists of the app's screens under the wheel: a notch moves a list a useful part of a row of
// tiles, as a student's wheel would on a laptop, not a few pixels.
#include <gtest/gtest.h>

#include <string>

#include "../AppScene.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace {

using shelltest::AppScene;

TEST(ScreenLists, AWheelNotchMovesTheListAPartOfARow) {
    struct Case {
        const char* screen;
        float row;  // a row of tiles with its gap, in the list's own units
    } cases[] = {{"MainScreen", 370}, {"PhysicsScreen", 470}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        AppScene app;
        const std::string view = std::string(c.screen) + "/UICanvas/ViewContent/ScrollView";
        engine::GameObject* screen = AppScene::Obj(c.screen);
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);
        auto* scroll = AppScene::Obj(view)->GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        app.world.Step();
        // A list of many rows, shown from its top.
        scroll->content->sizeDelta = {scroll->content->sizeDelta.x, 12 * c.row};
        scroll->set_verticalNormalizedPosition(1);
        const float top = scroll->content->anchoredPosition.y;
        engine::PointerEventData wheel;
        wheel.scrollDelta = {0, -1};  // one notch towards the student: further down the list
        scroll->OnScroll(wheel);
        const float notch = scroll->content->anchoredPosition.y - top;
        EXPECT_GE(notch, c.row / 8) << "a notch scrolls a useful distance";
        EXPECT_LE(notch, c.row / 2) << "a notch never skips a row";
    }
}

}  // namespace
