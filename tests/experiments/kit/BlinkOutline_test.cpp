// The kit's blinking outline: it blinks for the time asked (a second request while blinking keeps
// the first), stops at once on request, and is drawn after its blink only when it keeps a steady
// outline once chosen.
#include "experiments/kit/highlight/BlinkOutline.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(KitBlinkOutline, BlinksForItsTimeThenIsDrawnOnlyWhenSteady) {
    struct Case {
        bool steady, clicked, drawnAfter;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        engine::testkit::TestWorld world;
        auto* o = engine::GameObject::Create("Part")->AddComponent<kit::BlinkOutline>();
        o->drawnWhenSteady = c.steady;
        o->OutlineWidth = 0;
        o->BlinkOutlineForSec(1);
        o->BlinkOutlineForSec(50);  // ignored: the first blink's time holds
        world.RunFor(0.1f);
        EXPECT_TRUE(o->WantsShown()) << "blinking";
        EXPECT_LE(o->OutlineWidth, o->maxBlinkValue);
        world.RunFor(1);
        EXPECT_FALSE(o->blinkOutline) << "the blink is over after its second";
        EXPECT_FALSE(o->WantsShown());
        if (c.clicked) o->SetAfterClicked();
        EXPECT_EQ(o->WantsShown(), c.drawnAfter) << "steady " << c.steady << ", clicked " << c.clicked;
        o->BlinkOutlineForSec(5);
        o->StopIfBlinking();
        EXPECT_FALSE(o->blinkOutline);
        EXPECT_FALSE(o->WantsShown()) << "stopped";
    }
}

}  // namespace
