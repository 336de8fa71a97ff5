// The app's window front end for a build without one (quillet-headless): there is never a
// display, so the app runs headless and links no SDL, OpenGL or Dear ImGui.
#include "engine/core/Log.h"
#include "engine/window/WindowFrontEnd.h"

namespace engine::window {

bool DisplayAvailable() { return false; }

bool TryOpen(const WindowOptions&) {
    Log::Info("window: this build has no window; running headless");
    return false;
}

bool IsOpen() { return false; }

WindowSystem* Attach(Player&) { return nullptr; }

int RunWindowed(Player&, float, float) { return 0; }

float FrameRate(float fps) { return fps > 0 ? fps : 60.f; }

std::shared_ptr<Texture2D> Capture() { return nullptr; }

std::optional<std::vector<std::string>> LegibilityProblems() { return std::nullopt; }

std::string FrameTimeSummary(size_t) { return "no window"; }

void Close() {}

}  // namespace engine::window
