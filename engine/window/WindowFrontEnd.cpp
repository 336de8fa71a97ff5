#include "engine/window/WindowFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/MediaSystem.h"
#include "engine/player/Player.h"
#include "engine/window/ImGuiPainter.h"
#include "engine/window/SdlAudioOutput.h"
#include "engine/window/TextureCache.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSystem.h"

namespace engine::window {

namespace {

// Lives for the whole process, so a world's window system never outlives what it draws with;
// once closed, that system finds the window closed and draws nothing.
struct FrontEnd {
    Window window;
    ImGuiPainter painter;
    TextureCache textures;
    WindowOptions options;
    std::vector<double> frameSeconds;
    std::vector<double> drawSeconds;
    std::vector<char> kept;  // the frame would have drawn what the window showed: left as it was
};

FrontEnd& State() {
    static auto* f = new FrontEnd();
    return *f;
}

FrontEnd* Current() { return State().window.isOpen() ? &State() : nullptr; }

double Clock() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool DisplayAvailable() { return Window::DisplayAvailable(); }

bool TryOpen(const WindowOptions& options) {
    if (Current()) return true;
    FrontEnd& f = State();
    std::string error;
    if (!f.window.Open(options, error)) {
        Log::Info("window: " + error + "; running headless");
        return false;
    }
    f.painter.Init();
    f.options = options;
    // A window has sound: the sound card unless the setting says otherwise.
    MediaSystem::SetOutput(
        AudioOutput::FromSetting(AudioOutput::Setting(), true, [] { return SdlAudioOutput::Open(); }));
    f.frameSeconds.clear();
    f.drawSeconds.clear();
    f.kept.clear();
    return true;
}

bool IsOpen() { return Current() != nullptr; }

WindowSystem* Attach(Player& player) {
    FrontEnd* f = Current();
    if (!f) return nullptr;
    if (auto* existing = player.world().GetSystem<WindowSystem>()) return existing;
    auto system = std::make_unique<WindowSystem>(f->window, f->painter, f->textures, f->options);
    WindowSystem* raw = system.get();
    player.world().AddSystem(std::move(system));
    return raw;
}

float FrameRate(float fps) {
    if (fps > 0) return fps;
    FrontEnd* f = Current();
    int display = f ? f->window.RefreshRate() : 0;
    return display > 0 ? static_cast<float>(display) : 60.f;
}

int RunWindowed(Player& player, float limitSeconds, float fps) {
    FrontEnd* f = Current();
    WindowSystem* system = Attach(player);
    if (!f || !system) return 1;
    // This loop is the one pacer: the player does not hold its frames to the clock as well.
    player.SetPacedByCaller(true);
    const double period = 1.0 / FrameRate(fps);
    // With vsync the swap has already waited for the display; the loop then wakes a little before
    // the frame's moment so that the next swap does not miss its refresh.
    const double margin = f->window.vsync() ? 0.002 : 0;
    double last = Clock(), start = last, next = last;
    while (!player.quitRequested()) {
        double now = Clock();
        double drawBefore = system->stats().drawSeconds;
        const int keptBefore = system->stats().kept;
        // A long stall (a dragged window, a breakpoint) counts as one frame's time.
        player.Step(static_cast<float>(std::min(now - last, 0.25)));
        last = now;
        double after = Clock();
        f->frameSeconds.push_back(after - now);
        f->drawSeconds.push_back(system->stats().drawSeconds - drawBefore);
        f->kept.push_back(system->stats().kept != keptBefore ? 1 : 0);
        if (limitSeconds > 0 && now - start >= limitSeconds) break;
        // Frames keep to a fixed schedule, so a short sleep's slack does not add up; after falling
        // more than a frame behind, the schedule starts again from now instead of rushing.
        next += period;
        if (next < after - period) next = after;
        double wake = next - margin;
        if (wake > after) std::this_thread::sleep_for(std::chrono::duration<double>(wake - after));
    }
    player.SetPacedByCaller(false);
    return system->screenshotFailed() ? 1 : 0;
}

std::shared_ptr<Texture2D> Capture() {
    FrontEnd* f = Current();
    if (!f) return nullptr;
    Player* p = Player::Current();
    WindowSystem* system = p ? p->world().GetSystem<WindowSystem>() : nullptr;
    if (!system) return nullptr;
    system->Render();
    return f->window.ReadPixels();
}

std::optional<std::vector<std::string>> LegibilityProblems() {
    FrontEnd* f = Current();
    Player* p = f ? Player::Current() : nullptr;
    WindowSystem* system = p ? p->world().GetSystem<WindowSystem>() : nullptr;
    if (!system) return std::nullopt;
    return system->CheckLegibility();
}

std::string FrameTimeSummary(size_t lastFrames) {
    FrontEnd* f = Current();
    if (!f || f->frameSeconds.empty()) return "no frames";
    size_t n = f->frameSeconds.size();
    size_t from = lastFrames > 0 && lastFrames < n ? n - lastFrames : 0;
    std::vector<double> s(f->frameSeconds.begin() + static_cast<std::ptrdiff_t>(from), f->frameSeconds.end());
    double sum = 0, draw = 0;
    size_t kept = 0;
    for (double v : s) sum += v;
    for (size_t i = from; i < n; ++i) {
        draw += f->drawSeconds[i];
        kept += static_cast<size_t>(f->kept[i]);
    }
    std::sort(s.begin(), s.end());
    double count = static_cast<double>(s.size());
    char line[240];
    // The run's first frame (it uploads what the lab draws) is given apart, whatever the window.
    std::snprintf(line, sizeof line,
                  "%zu frames, mean %.2f ms (drawing %.2f ms), 95th percentile %.2f ms, slowest %.2f ms, "
                  "first frame %.2f ms, %zu kept as shown",
                  s.size(), 1000 * sum / count, 1000 * draw / count,
                  1000 * s[static_cast<size_t>(0.95 * (count - 1))], 1000 * s.back(),
                  1000 * f->frameSeconds.front(), kept);
    return line;
}

void Close() {
    FrontEnd* f = Current();
    if (!f) return;
    f->window.MakeCurrent();
    f->textures.Clear();
    f->painter.Shutdown();
    f->window.Close();
    MediaSystem::SetOutput(nullptr);
}

}  // namespace engine::window
