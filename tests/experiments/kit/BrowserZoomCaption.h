#pragma once
// A browser's zoom slider says what it does: the slider and its caption ("Zoom") in the holder the
// lab's bridge takes away with its other controls (as a close view does), so the caption is never
// left over where no slider is and comes back with it.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Probes.h"
#include "experiments/kit/browser/BrowserBridge.h"

namespace browser_test {

inline void ExpectTheZoomCaptionComesAndGoesWithItsSlider(kit::BrowserBridge* bridge,
                                                          const std::string& holder = "Canvas/ZoomControl/") {
    using engine::testkit::Shown;
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(Shown(holder + "ZoomSlider"));
    EXPECT_TRUE(Shown(holder + "ZoomCaption"));
    EXPECT_EQ(engine::testkit::TextOf(holder + "ZoomCaption"), "Zoom");
    bridge->hideUIControls(nullptr);
    EXPECT_FALSE(Shown(holder + "ZoomSlider"));
    EXPECT_FALSE(Shown(holder + "ZoomCaption")) << "a caption left over where no slider is";
    bridge->showUIControls(nullptr);
    EXPECT_TRUE(Shown(holder + "ZoomSlider"));
    EXPECT_TRUE(Shown(holder + "ZoomCaption"));
}

}  // namespace browser_test
