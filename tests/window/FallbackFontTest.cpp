// Letters DejaVu Sans lacks come from the fallback font: a school's name in Chinese draws as its
// letters, not as question marks.
#include <gtest/gtest.h>

#include <filesystem>

#include "XvfbDisplay.h"
#include "engine/window/ImGuiPainter.h"
#include "engine/window/WindowFrontEnd.h"

namespace {

TEST(FallbackFont, ChineseLettersAreTakenIntoTheAtlasAndDrawnFullWidth) {
    if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    if (!std::filesystem::exists(engine::window::ImGuiPainter::FallbackFontFile()))
        GTEST_SKIP() << "no " << engine::window::ImGuiPainter::FallbackFontFile();
    std::string error;
    ASSERT_TRUE(quillet_test::XvfbDisplay::OpenWindow(error)) << error;  // the atlas is sent to OpenGL

    engine::window::ImGuiPainter painter;
    painter.Init();
    ASSERT_TRUE(painter.hasRealFont());
    engine::window::TextStyle style;
    style.size = 20;
    const float latin = painter.Measure("School", style);
    const float before = painter.Measure("学校", style);  // notes the two letters
    painter.BeginFrame(200, 100, 1.f / 60);
    painter.EndFrame();
    const float after = painter.Measure("学校", style);
    // Two wide letters, where the atlas's stand-in glyphs were narrower.
    EXPECT_GT(after, 1.4f * style.size);
    EXPECT_GT(after, before * 1.2f);
    // The atlas built again keeps DejaVu's Latin letters.
    EXPECT_GT(latin, 0.f);
    EXPECT_FLOAT_EQ(painter.Measure("School", style), latin);
    painter.Shutdown();
}

}  // namespace
