#pragma once
// A browser's caption under its view buttons names the view the student picked, as a click on each
// button leaves it (it read "Front View" whichever view was shown).
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace browser_test {

inline void ExpectTheViewCaptionNamesEachView(engine::testkit::TestWorld& world,
                                              const std::string& holder = "Canvas/CamViewButtons/") {
    for (const char* v : {"Left", "Top", "Right", "Front"}) {
        engine::testkit::Click(world, holder + v + "ViewButton");
        world.RunFor(1.2f);
        EXPECT_EQ(engine::testkit::TextOf(holder + "CameraViewCaption"), std::string(v) + " View")
            << "after the " << v << " button";
    }
}

}  // namespace browser_test
