#pragma once
// 2D drawing for the window: Dear ImGui's draw lists and font atlas (DejaVu Sans in four styles),
// rendered with OpenGL. Only the drawing part of ImGui is used; the engine's UI is not ImGui's.
#include <imgui.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/window/RichText.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace engine::window {

class ImGuiPainter {
  public:
    ImGuiPainter() = default;
    ~ImGuiPainter();
    ImGuiPainter(const ImGuiPainter&) = delete;
    ImGuiPainter& operator=(const ImGuiPainter&) = delete;

    // Makes the context and the font atlas; `fontFolder` holds the DejaVu files (the built-in font
    // stands in, with a warning, when they are missing). Needs no OpenGL yet.
    void Init(const std::string& fontFolder = DefaultFontFolder());
    static std::string DefaultFontFolder();
    // The font that draws the letters DejaVu lacks (Chinese, Japanese, Korean).
    static std::string FallbackFontFile();
    bool hasRealFont() const { return realFont_; }

    // The font for a style (the closer of two rasterized sizes for `size` pixels).
    ImFont* Font(bool bold, bool italic, float size) const;
    float Measure(const std::string& text, const TextStyle& style) const;
    // Notes the letters of `text` that only the fallback font has; the next frame's atlas holds them.
    void Need(const std::string& text) const;

    // A frame of `width` x `height` pixels; the draw list covers it, origin top-left.
    void BeginFrame(int width, int height, float dt);
    ImDrawList* drawList() const;
    // Renders what the frame drew over whatever the framebuffer holds (needs the OpenGL context).
    void EndFrame();
    // EndFrame in two steps: Finish closes the frame and sums up what it drew (a frame that
    // sums up the same draws the same), Paint renders it.
    uint64_t Finish();
    void Paint();
    // Whether the finished frame lays an opaque plain box over the whole window: what is drawn
    // before it (the 3D scene, the overlays under it) cannot be seen, and is neither drawn nor
    // asked for.
    bool coversWindow() const { return cover_.list >= 0; }
    void Shutdown();

  private:
    void AddFonts();
    void RenderDrawData();
    void FindCover();
    // The last opaque box over the whole window: its list, command and first index in it.
    struct Cover {
        int list = -1, command = 0;
        unsigned first = 0;
    };
    Cover cover_;
    std::string fontFolder_;
    bool hasFallback_ = false;
    mutable std::set<ImWchar> extra_;
    mutable bool rebuild_ = false;
    ImVector<ImWchar> extraRanges_;
    ImGuiContext* context_ = nullptr;
    ImFont* fonts_[2][2][2] = {};  // [bold][italic][large]
    unsigned fontTexture_ = 0;
    bool realFont_ = false;
    bool inFrame_ = false;
    bool painted_ = true;  // the last finished frame has been rendered
};

}  // namespace engine::window
