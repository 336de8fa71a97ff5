#pragma once
// The app's window, chosen at start-up: the engine runs the same scenes with it or without it.
//
//   if (!headless && engine::window::TryOpen(options)) {
//       engine::window::Attach(player);        // draws every frame the player steps
//       status = engine::window::RunWindowed(player, limitSeconds);
//   }
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/window/WindowOptions.h"

namespace engine {
class Player;
}

namespace engine::window {

class WindowSystem;

// A display is there ($DISPLAY or $WAYLAND_DISPLAY) and SDL's video starts on it.
bool DisplayAvailable();
// Opens the app's window (one per process; opening again keeps the open one). False, with the
// reason logged, when there is no display or no OpenGL context: the app stays headless.
bool TryOpen(const WindowOptions& options);
bool IsOpen();
// The open window draws every frame of this player's world, gives it its size as the screen
// size and feeds it the window's input. Nothing without an open window.
WindowSystem* Attach(Player& player);
// The player's real-time loop at `fps` frames a second (0: the display's refresh rate, or 60 when
// it does not say), showing frames in step with the display where it offers vsync, until the
// window is closed, the app quits, the screenshot is written or `limitSeconds` pass (0: no
// limit). 0, or 1 when a screenshot was asked for and could not be written.
int RunWindowed(Player& player, float limitSeconds = 0, float fps = 0);
// The frame rate RunWindowed keeps for `fps` (0: the display's).
float FrameRate(float fps = 0);
// What the window shows of the current scene, drawn now (null without a window).
std::shared_ptr<Texture2D> Capture();
// What keeps a student from reading or using the frame the window shows now, one line each
// (see Legibility.h): empty when it is legible, nullopt without a window.
std::optional<std::vector<std::string>> LegibilityProblems();
// Frame time (stepping and drawing, without the wait for the next frame) over the last
// `lastFrames` frames RunWindowed ran (0: all): "N frames, mean X ms (drawing Y ms), ...".
std::string FrameTimeSummary(size_t lastFrames = 0);
void Close();

}  // namespace engine::window
