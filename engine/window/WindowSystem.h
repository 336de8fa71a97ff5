#pragma once
// The window's part in the frame: at the frame's end it draws the scene and the overlays,
// writes the screenshot when one is due, shows the frame, and queues the window's events as
// the next frame's input. The screen size follows the window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/window/ImGuiPainter.h"
#include "engine/window/OverlayDrawer.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/SdlInput.h"
#include "engine/window/TextureCache.h"
#include "engine/window/WindowCursor.h"
#include "engine/window/WindowOptions.h"

namespace engine::window {

class Window;

struct FrameStats {
    int frames = 0;
    int kept = 0;  // frames that would have drawn what the window showed already: left as they were
    double drawSeconds = 0;  // drawing and showing (without a screenshot), summed over the frames
};

class WindowSystem : public EngineSystem {
  public:
    WindowSystem(Window& window, ImGuiPainter& painter, TextureCache& textures, const WindowOptions& options);
    const char* Name() const override { return "window"; }
    void FrameEnd() override;

    // Draws what the scene shows now into the back buffer (without showing it).
    void Render();
    // Draws the frame the scene shows now and tells what keeps a student from reading or using
    // it (see Legibility.h); the back buffer is left holding the frame as drawn.
    std::vector<std::string> CheckLegibility();
    const FrameStats& stats() const { return stats_; }
    const SceneDrawer& sceneDrawer() const { return scene_; }
    SceneDrawer& sceneDrawer() { return scene_; }
    // Set once a screenshot was due: whether it was written.
    bool screenshotTaken() const { return screenshotTaken_; }
    bool screenshotFailed() const { return screenshotFailed_; }

  private:
    void FollowWindowSize();
    // Lays out the frame and draws it into the back buffer; when `mayKeep` and it is what the
    // window shows already, draws nothing and gives false.
    bool Compose(bool mayKeep);
    void Pump();
    Window& window_;
    ImGuiPainter& painter_;
    TextureCache& textures_;
    WindowOptions options_;
    SceneDrawer scene_;
    OverlayDrawer overlay_;
    SdlInput input_;
    WindowCursor cursor_;
    FrameStats stats_;
    double startSeconds_ = -1;  // the scene's unscaled time at the first frame: the screenshot counts from it
    double lastShown_ = -1;     // when the last frame shown was done
    double lastShowSeconds_ = 0;  // how long showing it took
    // What the frame shown sums up (scene and overlays), and what the frame drawn last does.
    uint64_t shownScene_ = 0, shownOverlay_ = 0, pendingScene_ = 0, pendingOverlay_ = 0;
    bool shownCovered_ = false, pendingCovered_ = false;  // an opaque box hid the whole scene
    bool shownValid_ = false;
    bool mustShow_ = false;  // the window asked to be drawn again
    bool screenshotTaken_ = false;
    bool screenshotFailed_ = false;
};

}  // namespace engine::window
