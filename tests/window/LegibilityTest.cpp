// The legibility check on frames made by hand: what it reports for a text's contrast, for things
// at the window's edge, for what lies under another graphic, and for controls sharing a click.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/window/Legibility.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Texture2D;
using engine::window::DrawnControl;
using engine::window::DrawnCover;
using engine::window::DrawnText;
using engine::window::FrameRecord;

// No mask: open on every side.
const Rect kNoClip{-1e6f, -1e6f, 2e6f, 2e6f};

// A 200 x 100 frame: white, with a dark blue band on its right half.
Texture2D Behind() {
    Texture2D t(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            t.SetPixel(x, y,
                       x < 100 ? Texture2D::Pixel{255, 255, 255, 255} : Texture2D::Pixel{20, 40, 90, 255});
    return t;
}

engine::window::HitsAt NoHits() {
    return [](engine::Vector2) { return std::vector<engine::GameObject*>{}; };
}

TEST(Legibility, ContrastRatioRunsFromOneToTwentyOne) {
    EXPECT_NEAR(engine::window::ContrastRatio(Color(0, 0, 0, 1), Color(1, 1, 1, 1)), 21.f, 0.01f);
    EXPECT_NEAR(engine::window::ContrastRatio(Color(1, 1, 1, 1), Color(1, 1, 1, 1)), 1.f, 0.001f);
    // Mid grey on white: under the 4.5:1 a text needs.
    EXPECT_LT(engine::window::ContrastRatio(Color(0.5f, 0.5f, 0.5f, 1), Color(1, 1, 1, 1)), 4.5f);
}

TEST(Legibility, TextsAgainstWhatIsBehindThem) {
    struct Case {
        const char* what;
        Rect box;
        Rect clip;
        Color color;
        std::vector<DrawnCover> covers;
        const char* problem;  // part of the one line reported, or "" for none
    };
    const Rect all = kNoClip;
    const Case cases[] = {
        {"dark on white", {10, 10, 80, 20}, all, Color(0.2f, 0.2f, 0.2f, 1), {}, ""},
        {"white on white", {10, 10, 80, 20}, all, Color(1, 1, 1, 1), {}, "has a contrast of 1.00:1"},
        {"white on the dark band", {110, 10, 80, 20}, all, Color(1, 1, 1, 1), {}, ""},
        {"dark text faded to almost nothing", {10, 10, 80, 20}, all, Color(0, 0, 0, 0.1f), {}, "contrast"},
        {"past the right edge", {150, 10, 80, 20}, all, Color(1, 1, 1, 1), {}, "partly outside the window"},
        {"wholly past the right edge (slid out of view)", {210, 10, 80, 20}, all, Color(1, 1, 1, 1), {}, ""},
        {"past the edge but cut by its mask", {150, 10, 80, 20}, {0, 0, 190, 100}, Color(1, 1, 1, 1), {}, ""},
        {"cut away by its mask entirely", {10, 10, 80, 20}, {120, 0, 10, 5}, Color(1, 1, 1, 1), {}, ""},
        {"under a panel drawn later",
         {10, 10, 80, 20},
         all,
         Color(1, 1, 1, 1),
         {{{0, 0, 100, 50}, all, 5}},
         ""},
        {"under a panel drawn earlier",
         {10, 10, 80, 20},
         all,
         Color(1, 1, 1, 1),
         {{{0, 0, 100, 50}, all, 0}},
         "contrast"},
        {"half under a panel drawn later",
         {10, 40, 80, 20},
         all,
         Color(1, 1, 1, 1),
         {{{0, 0, 100, 50}, all, 5}},
         "contrast"},
    };
    const Texture2D behind = Behind();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecord record;
        record.texts.push_back({"Canvas/Label", "Label", c.box, c.clip, c.color, 1});
        record.covers = c.covers;
        auto problems = engine::window::LegibilityProblems(record, behind, NoHits());
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find("Canvas/Label"), std::string::npos) << problems[0];
        }
    }
}

TEST(Legibility, ControlsAtTheEdgeAndControlsSharingAClick) {
    engine::testkit::TestWorld world;
    engine::GameObject* a = engine::GameObject::CreateUI("A");
    engine::GameObject* b = engine::GameObject::CreateUI("B");
    engine::GameObject* plain = engine::GameObject::CreateUI("Plain");
    a->AddComponent<engine::Button>();
    b->AddComponent<engine::Button>();
    const Rect all = kNoClip;
    const Texture2D behind = Behind();
    struct Case {
        const char* what;
        Rect boxA, boxB;
        std::vector<engine::GameObject*> hits;  // at every point, topmost first
        const char* problem;
    };
    const Case cases[] = {
        {"apart", {0, 0, 50, 50}, {60, 0, 50, 50}, {}, ""},
        {"overlapping, both reached",
         {0, 0, 50, 50},
         {40, 0, 50, 50},
         {a, b},
         "a click there could reach both"},
        {"overlapping, the top one's back stops the click",
         {0, 0, 50, 50},
         {40, 0, 50, 50},
         {a, plain, b},
         ""},
        {"partly outside", {0, 0, 50, 50}, {180, 0, 50, 50}, {}, "control B lies partly outside"},
        {"wholly outside (slid out of view)", {0, 0, 50, 50}, {0, 120, 50, 50}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecord record;
        record.controls.push_back({"A", a, c.boxA, all, true, 1});
        record.controls.push_back({"B", b, c.boxB, all, true, 2});
        const auto hits = c.hits;
        auto problems =
            engine::window::LegibilityProblems(record, behind, [&](engine::Vector2) { return hits; });
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
