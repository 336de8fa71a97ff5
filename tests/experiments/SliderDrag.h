#pragma once
// A student's drag on a screen slider, for the labs whose orbit camera must leave such a drag to
// the slider: the drag starts on the slider's handle and runs 200 px to the right.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"

namespace lab_test {

// The slider goes up and the main camera stays where it was.
inline void ExpectADragOnItMovesOnlyTheSlider(engine::testkit::TestWorld& world, engine::Slider* slider) {
    ASSERT_NE(slider, nullptr);
    const float before = slider->value();
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 at = cam->position();
    const engine::Rect handle = engine::RectTransformUtility::ScreenRect(slider->handleRect->transform());
    const engine::Vector2 from{handle.x + handle.width / 2, handle.y + handle.height / 2};
    engine::HeadlessInput::Drag(from, {from.x + 200, from.y}, 10);
    world.RunFor(1);
    EXPECT_GT(slider->value(), before) << "the slider went up";
    EXPECT_LT((cam->position() - at).magnitude(), 1e-4f) << "the camera stayed where it was";
}

}  // namespace lab_test
