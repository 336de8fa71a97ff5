// The tick and cross marks the answer panels show ("✔ Right", "✖ Try again", a done case's ✔) are
// drawn as themselves at every size, not as the atlas's question mark.
#include <gtest/gtest.h>

#include "XvfbDisplay.h"
#include "engine/window/ImGuiPainter.h"

namespace {

TEST(MarkGlyphs, TicksAndCrossesAreInTheAtlasAtBothSizes) {
    if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(quillet_test::XvfbDisplay::OpenWindow(error)) << error;  // the atlas is sent to OpenGL

    engine::window::ImGuiPainter painter;
    painter.Init();
    if (!painter.hasRealFont()) GTEST_SKIP() << "no DejaVu fonts";
    painter.BeginFrame(200, 100, 1.f / 60);
    painter.EndFrame();
    for (float size : {16.f, 24.f, 60.f})
        for (bool bold : {false, true})
            for (ImWchar mark : {ImWchar{0x2713}, ImWchar{0x2714}, ImWchar{0x2716}}) {
                ImFont* font = painter.Font(bold, false, size);
                ASSERT_NE(font, nullptr);
                EXPECT_NE(font->FindGlyphNoFallback(mark), nullptr)
                    << "U+" << std::hex << mark << " at " << size << " px" << (bold ? " bold" : "");
            }
    painter.Shutdown();
}

}  // namespace
