#pragma once
// The window tests' look at a frame as a student: every text readable against what is behind it,
// nothing cut off at the window's edge, no two controls under one click.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/window/WindowFrontEnd.h"

namespace quillet_test {

inline ::testing::AssertionResult Legible(const std::string& where) {
    auto problems = engine::window::LegibilityProblems();
    if (!problems) return ::testing::AssertionFailure() << where << ": no window to look at";
    if (problems->empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << where << " is not legible at " << engine::Screen::width() << " x " << engine::Screen::height()
            << ":";
    for (const auto& p : *problems) failure << "\n  " << p;
    return failure;
}

}  // namespace quillet_test
