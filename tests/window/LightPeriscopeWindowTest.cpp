// The light lab's periscope in a window: the mark of the chosen design stands clear of the
// button's caption, the longest one ("Without mirrors") included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LabInWindow.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/window/WindowFrontEnd.h"

namespace {

using engine::GameObject;
using engine::Rect;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/light_tk604/scenes/Light_TK604.json";
const std::string kControls = "Main/Periscope/PeriscopeBench(Clone)/PeriscopeCanvas/PeriscopeControls/";

// The widest run of window columns without a light (letter) pixel between the button's caption and
// the mark at its right end, in the button's middle band.
int GapBeforeMark(const engine::Texture2D& shot, Rect button) {
    std::vector<bool> ink;
    const int y0 = int(button.y + button.height * 0.2f), y1 = int(button.y + button.height * 0.8f);
    for (int x = int(button.x) + 2; x < int(button.x + button.width) - 2; ++x) {
        bool lit = false;
        for (int y = y0; y <= y1 && !lit; ++y) {
            auto p = shot.GetPixel(x, shot.height - 1 - y);
            lit = p[0] > 170 && p[1] > 170 && p[2] > 170;
        }
        ink.push_back(lit);
    }
    int end = int(ink.size()) - 1;
    while (end >= 0 && !ink[end]) --end;  // past the mark's right edge
    while (end >= 0 && ink[end]) --end;   // the mark itself
    int gap = 0;
    while (end >= 0 && !ink[end]) --end, ++gap;
    return end >= 0 ? gap : -1;  // -1: no caption before the mark
}

using LightPeriscopeWindow = quillet_test::LabInWindow;

TEST_F(LightPeriscopeWindow, TheChosenDesignsMarkStandsClearOfItsCaption) {
    ASSERT_TRUE(Load(kScene));
    engine::testkit::Click(world, "Canvas/TabBar/Path of Light");
    engine::testkit::Click(world, "Canvas/TabBar/Path of Light/subTab_Path of Light/Periscope");
    world.RunFor(0.5f);
    engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    engine::testkit::Click(world, kControls + "WithoutMirrorButton");
    world.RunFor(0.3f);
    ASSERT_TRUE(engine::testkit::Shown(kControls + "WithoutMirrorButton/WithoutMirrorButtonMark"));

    auto shot = engine::window::Capture();
    ASSERT_NE(shot, nullptr);
    GameObject* button = GameObject::Find(kControls + "WithoutMirrorButton");
    ASSERT_NE(button, nullptr);
    const int gap = GapBeforeMark(*shot, engine::RectTransformUtility::ScreenRect(button->transform()));
    // A space's width at least: the tick read as part of the caption when it touched the last letter.
    EXPECT_GE(gap, 5) << "the mark touches \"Without mirrors\"";
}

}  // namespace
