// The legibility check on frames made by hand: what it reports for a text's contrast, for things
// at the window's edge, for what lies under a see-through or opaque panel drawn after it, and for controls
// sharing a click.
#include <gtest/gtest.h>

#include <cmath>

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

// A 200 x 100 frame without its letters: white, with a dark blue band on its right half, and the
// covers drawn over it, blended as the window draws them.
Texture2D Behind(const std::vector<DrawnCover>& covers = {}, int width = 200) {
    // The dark band starts at x = 100 whatever the width, so it is the right half only at the
    // default 200. In a wider frame the first 100 columns are still white, which keeps a box such
    // as {10, 10, 80, 20} on white.
    Texture2D t(width, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < width; ++x) {
            Color c = x < 100 ? Color(1, 1, 1, 1) : Color(20 / 255.f, 40 / 255.f, 90 / 255.f, 1);
            // Covers are laid on in list order and their draw order is not looked at, so a case
            // with several must list them from the bottom up.
            for (const DrawnCover& d : covers) {
                // Testing the pixel's centre against half-open edges gives a box from 100 to 200
                // exactly the columns 100 to 199: column 99 has its centre at 99.5 and stays out.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                auto in = [&](Rect r) {
                    return px >= r.x && py >= r.y && px < r.x + r.width && py < r.y + r.height;
                };
                // A cover paints only where its box and its mask overlap. A panel from x = 100
                // masked to end at x = 100 therefore changes no pixel, and the bare band remains.
                if (!in(d.box) || !in(d.clip)) continue;
                const float a = d.color.a;
                // Plain "over" blending: a 60% black panel keeps 0.4 of what is under it, turning
                // the band's 20, 40, 90 into 8, 16, 36.
                c = Color(c.r * (1 - a) + d.color.r * a, c.g * (1 - a) + d.color.g * a,
                          c.b * (1 - a) + d.color.b * a, 1);
            }
            // Rounding to the nearest step, not cutting off, brings a colour such as 20/255 back
            // as 20 even when the float product falls a hair short.
            auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
            t.SetPixel(x, y, Texture2D::Pixel{b(c.r), b(c.g), b(c.b), 255});
        }
    return t;
}

// Finds no object at any point, for the cases about texts, which record no controls and so have no
// click to share.
engine::window::HitsAt NoHits() {
    return [](engine::Vector2) { return std::vector<engine::GameObject*>{}; };
}

// The ends of the scale: black on white gives 1.05 / 0.05 = 21, and a colour on itself gives 1.
// Grey 0.5 has a luminance of about 0.21, which makes it roughly 4:1 on white.
TEST(Legibility, ContrastRatioRunsFromOneToTwentyOne) {
    EXPECT_NEAR(engine::window::ContrastRatio(Color(0, 0, 0, 1), Color(1, 1, 1, 1)), 21.f, 0.01f);
    EXPECT_NEAR(engine::window::ContrastRatio(Color(1, 1, 1, 1), Color(1, 1, 1, 1)), 1.f, 0.001f);
    // Mid grey on white: under the 4.5:1 a text needs.
    EXPECT_LT(engine::window::ContrastRatio(Color(0.5f, 0.5f, 0.5f, 1), Color(1, 1, 1, 1)), 4.5f);
}

// Each case puts one text in a 200 x 100 frame and expects either silence or exactly one line, so
// a second complaint about the same text fails the case too.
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
    // The dark grey reads well on bare white, but a 70% white panel over it lifts the letters to
    // 0.2 * 0.3 + 0.7 = 0.76, under 2:1 against white.
    const Color white(1, 1, 1, 1), dark(0.2f, 0.2f, 0.2f, 1);
    // Over the band, where a white text reads: a black panel drawn after the text (order 5).
    const Rect onBand{110, 10, 80, 20};
    // The default box covers the whole of `onBand` and the upper half of the band, so a text at y
    // 40 to 60 is covered only down to y = 50.
    auto blackPanel = [&](float alpha, Rect box = {100, 0, 100, 50}, Rect clip = kNoClip) {
        return DrawnCover{"Canvas/Shade", box, clip, 5, Color(0, 0, 0, alpha)};
    };
    // A panel dims the letters as well as the band: under 60% black, white letters become 0.4 grey
    // on 8, 16, 36, about 3.3:1, while 30% leaves nearly 8:1. A text counts as hidden somewhere
    // above 96% and by 97% cover. Stacked panels multiply what they let through: two of 85% leave
    // 0.15 * 0.15, or 97.75% cover, which hides the text, while two of 50% make 75%, which leaves
    // it to be judged. Adding the alphas would wrongly hide the latter.
    const Case cases[] = {
        {"dark on white", {10, 10, 80, 20}, all, dark, {}, ""},
        {"white on white", {10, 10, 80, 20}, all, white, {}, "has a contrast of 1.00:1"},
        {"white on the dark band", onBand, all, white, {}, ""},
        {"dark text faded to almost nothing", {10, 10, 80, 20}, all, Color(0, 0, 0, 0.1f), {}, "contrast"},
        {"past the right edge", {150, 10, 80, 20}, all, white, {}, "partly outside the window"},
        {"wholly past the right edge (slid out of view)", {210, 10, 80, 20}, all, white, {}, ""},
        {"past the edge but cut by its mask", {150, 10, 80, 20}, {0, 0, 190, 100}, white, {}, ""},
        {"cut away by its mask entirely", {10, 10, 80, 20}, {120, 0, 10, 5}, white, {}, ""},
        // A panel drawn after the text: the student sees the text through it.
        {"under a 30% panel", onBand, all, white, {blackPanel(0.3f)}, ""},
        {"under a 60% panel",
         onBand,
         all,
         white,
         {blackPanel(0.6f)},
         "seen through Canvas/Shade (60% opaque)"},
        {"under an 80% panel", onBand, all, white, {blackPanel(0.8f)}, "contrast"},
        {"under a 95% panel", onBand, all, white, {blackPanel(0.95f)}, "contrast"},
        {"under a 96% panel", onBand, all, white, {blackPanel(0.96f)}, "contrast"},
        {"under a 97% panel (hidden)", onBand, all, white, {blackPanel(0.97f)}, ""},
        {"under an opaque panel (hidden)", onBand, all, white, {blackPanel(1)}, ""},
        {"under two 85% panels (hidden)", onBand, all, white, {blackPanel(0.85f), blackPanel(0.85f)}, ""},
        {"under two 50% panels", onBand, all, white, {blackPanel(0.5f), blackPanel(0.5f)}, "contrast"},
        {"under a light panel that dims a dark text",
         {10, 10, 80, 20},
         all,
         dark,
         {{"Canvas/Panel", {0, 0, 100, 50}, all, 5, Color(1, 1, 1, 0.7f)}},
         "contrast"},
        {"under an opaque panel drawn earlier, which it lies on",
         {10, 10, 80, 20},
         all,
         white,
         {{"Canvas/Panel", {0, 0, 100, 50}, all, 0, Color(1, 1, 1, 1)}},
         "contrast"},
        {"under an opaque panel cut away by its mask",
         onBand,
         all,
         white,
         {blackPanel(1, {100, 0, 100, 50}, {0, 0, 100, 100})},
         ""},
        {"under an opaque panel slid out of view",
         onBand,
         all,
         white,
         {blackPanel(1, {210, 0, 100, 50})},
         ""},
        // Partly covered: judged by the part that shows.
        {"half under an opaque white panel, the rest readable",
         {110, 40, 80, 20},
         all,
         white,
         {{"Canvas/Panel", {100, 0, 100, 50}, all, 5, white}},
         ""},
        {"half under an opaque panel, the rest unreadable",
         {110, 40, 80, 20},
         all,
         Color(0.1f, 0.1f, 0.2f, 1),
         {blackPanel(1)},
         "contrast"},
        {"half under a 60% panel", {110, 40, 80, 20}, all, white, {blackPanel(0.6f)}, "contrast"},
        {"past the edge, its part in the window hidden", {150, 10, 80, 20}, all, white, {blackPanel(1)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecord record;
        // The label has draw order 1, so covers of order 5 lie over it and the one of order 0 lies
        // behind it. Its 16 px letters clear the 12 px limit, leaving only contrast and the
        // window's edge to be reported.
        record.texts.push_back({"Canvas/Label", "Label", c.box, c.clip, c.color, 1, 16});
        record.covers = c.covers;
        // The same covers go in twice: in the record, where the check learns what lies over the
        // text, and blended into the picture, where it finds the background. The two must agree,
        // or the letters would be judged against a frame that was not drawn.
        auto problems = engine::window::LegibilityProblems(record, Behind(c.covers), NoHits());
        if (*c.problem == '\0') {
            // The message is streamed only when the expectation fails, so `front()` is not called
            // on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // Stops the whole test, not just this case, because the lines below index the first
            // problem.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find("Canvas/Label"), std::string::npos) << problems[0];
        }
    }
}

// Letters too small to read fail a frame as low contrast does, at 12 px on a laptop's 1366 x 768
// and less on a narrower tablet's window; a text the student cannot see at all (hidden under an
// opaque panel, slid out of view) is not judged, and a text is judged by its letters, not by its
// subscripts.
TEST(Legibility, TextsNeedLettersOfTheLeastHeight) {
    struct Case {
        const char* what;
        int window;  // its width
        float size;
        Rect box;
        std::vector<DrawnCover> covers;
        bool reported;
    };
    const Rect inView{10, 10, 80, 20};
    // Order 5 puts it above both the label (1) and its subscript (2), and its box encloses both,
    // so nothing of the text shows.
    const DrawnCover opaque{"Canvas/Panel", {0, 0, 100, 50}, kNoClip, 5, Color(0.2f, 0.2f, 0.2f, 1)};
    // The tile's 16 px shrink to 16 * 768 / 1080 = 11.4 px, just under 12, and the limit itself
    // still passes. At 1024 the limit lies between 8 and 10. The text slid out of view needs the
    // 200 px window, as its box starts at x = 210 and would be in view in a wider one.
    const Case cases[] = {
        {"well above", 1366, 24, inView, {}, false},
        {"at the least height", 1366, engine::window::kLeastLetterHeight, inView, {}, false},
        {"a tile's description at 1366 x 768 (16 of 1080)", 1366, 16 * 768 / 1080.f, inView, {}, true},
        {"the same on a 1920 x 1080 screen", 1920, 16, inView, {}, false},
        {"a tablet's 1024 x 768 asks for less", 1024, 10, inView, {}, false},
        {"but not for anything", 1024, 8, inView, {}, true},
        {"tiny", 1366, 5, inView, {}, true},
        {"tiny, under an opaque panel", 1366, 5, inView, {opaque}, false},
        {"tiny, slid out of view", 200, 5, {210, 10, 80, 20}, {}, false},
    };
    // The limit stops growing at 12 px on wide windows and stops shrinking at the narrow one's
    // value, so 320 px does not ask for still smaller letters.
    EXPECT_FLOAT_EQ(engine::window::LeastLetterHeight(1920), 12.f);
    EXPECT_FLOAT_EQ(engine::window::LeastLetterHeight(320), engine::window::kLeastLetterHeightNarrow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecord record;
        record.texts.push_back(
            {"Canvas/Label", "Label", c.box, kNoClip, Color(0.1f, 0.1f, 0.1f, 1), 1, c.size});
        // A subscript of the same text, set smaller by design: the text is judged by its letters.
        record.texts.push_back({"Canvas/Label",
                                "2",
                                {c.box.x + 60, c.box.y + 8, 8, 12},
                                kNoClip,
                                Color(0.1f, 0.1f, 0.1f, 1),
                                2,
                                6});
        record.covers = c.covers;
        // The picture is made as wide as the case's window because the width reaches the check
        // through it; the record filled here holds none.
        auto problems = engine::window::LegibilityProblems(record, Behind(c.covers, c.window), NoHits());
        if (!c.reported) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // One line, although the label and its subscript are both too small in these cases: the 6
        // px subscript adds no complaint of its own.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("px high (at least "), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("Canvas/Label"), std::string::npos) << problems[0];
    }
}

TEST(Legibility, ControlsAtTheEdgeAndControlsSharingAClick) {
    engine::testkit::TestWorld world;
    engine::GameObject* a = engine::GameObject::CreateUI("A");
    engine::GameObject* b = engine::GameObject::CreateUI("B");
    // Has no Button, so in a list of hits it stands for a plain graphic that takes the click
    // before it gets to what lies beneath.
    engine::GameObject* plain = engine::GameObject::CreateUI("Plain");
    a->AddComponent<engine::Button>();
    b->AddComponent<engine::Button>();
    const Rect all = kNoClip;
    struct Case {
        const char* what;
        Rect boxA, boxB;
        std::vector<engine::GameObject*> hits;  // at every point, topmost first
        const char* problem;
        // Defaulted so that the cases without a panel can end at `problem`.
        std::vector<DrawnCover> covers = {};
    };
    // In the overlapping cases the boxes share the strip from x = 40 to 50, and only the hits
    // differ: with `plain` between the buttons, the lower one is out of reach. B at x = 180 runs
    // to 230 in a 200 px frame; the shade spans x 150 to 200, all of B that is in the window, so
    // an opaque one silences the report and a 60% one does not.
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
        {"partly outside, under a 60% panel",
         {0, 0, 50, 50},
         {180, 0, 50, 50},
         {},
         "control B lies partly outside",
         {{"Canvas/Shade", {150, 0, 50, 100}, all, 5, Color(0, 0, 0, 0.6f)}}},
        {"partly outside, its part in the window under an opaque panel",
         {0, 0, 50, 50},
         {180, 0, 50, 50},
         {},
         "",
         {{"Canvas/Shade", {150, 0, 50, 100}, all, 5, Color(0, 0, 0, 1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecord record;
        // Orders 1 and 2 keep both controls below the shade's 5, so the shade counts as drawn over
        // them.
        record.controls.push_back({"A", a, c.boxA, all, true, 1});
        record.controls.push_back({"B", b, c.boxB, all, true, 2});
        record.covers = c.covers;
        const auto hits = c.hits;
        // Answers with the same hits whatever point is asked about, so where the two controls meet
        // is decided by their boxes alone.
        auto problems = engine::window::LegibilityProblems(record, Behind(c.covers),
                                                           [&](engine::Vector2) { return hits; });
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // Exactly one line also means that A, which lies wholly inside the window, is not
            // reported along with B.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
