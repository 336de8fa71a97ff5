#include "engine/window/WindowSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/assets/Picture.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/window/FrameKey.h"
#include "engine/window/Legibility.h"
#include "engine/window/SceneContents.h"
#include "engine/window/Window.h"

namespace engine::window {

namespace {
double Clock() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WindowSystem::WindowSystem(Window& window, ImGuiPainter& painter, TextureCache& textures,
                           const WindowOptions& options)
    : window_(window),
      painter_(painter),
      textures_(textures),
      options_(options),
      scene_(textures),
      overlay_(painter, textures) {
    input_.interceptPress = [this](Vector2 p) { return overlay_.ChooseDropdownOption(p); };
    FollowWindowSize();
}

void WindowSystem::FollowWindowSize() {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetResolution(w, h);
}

void WindowSystem::Render() { Compose(false); }

bool WindowSystem::Compose(bool mayKeep) {
    window_.MakeCurrent();
    FollowWindowSize();
    int w = Screen::width(), h = Screen::height();
    SceneContents contents = SceneContents::Collect();
    // The overlays are laid out first (no drawing yet), so that a frame that would draw what the
    // window already shows can be left as it is.
    painter_.BeginFrame(w, h, Time::unscaledDeltaTime);
    overlay_.Draw(contents, w, h);
    FrameKey overlay;
    overlay.Of(painter_.Finish());
    overlay.Of(textures_.uploads());
    // Under an opaque box over the whole window (a lab's menu over its turning bench) the scene
    // cannot be seen: it is not drawn, and its changes do not make the frame a new one.
    const bool covered = painter_.coversWindow();
    const uint64_t sceneKey = covered ? 0 : scene_.KeyFor(contents, w, h);
    pendingScene_ = sceneKey;
    pendingCovered_ = covered;
    pendingOverlay_ = overlay.value();
    if (mayKeep && shownValid_ && !scene_.redrawsEveryFrame() && covered == shownCovered_ &&
        sceneKey == shownScene_ && pendingOverlay_ == shownOverlay_) {
        textures_.Collect();
        return false;
    }
    if (covered)
        scene_.Collect();
    else
        scene_.DrawPrepared(contents, w, h);
    painter_.Paint();
    textures_.Collect();
    return true;
}

std::vector<std::string> WindowSystem::CheckLegibility() {
    window_.MakeCurrent();
    FollowWindowSize();
    int w = Screen::width(), h = Screen::height();
    SceneContents contents = SceneContents::Collect();
    FrameRecord record;
    scene_.Draw(contents, w, h);
    painter_.BeginFrame(w, h, Time::unscaledDeltaTime);
    overlay_.RecordNext(&record, true);
    overlay_.Draw(contents, w, h);
    painter_.EndFrame();
    auto behind = window_.ReadPixels();
    Render();
    if (!behind) return {"the window's frame could not be read"};
    return LegibilityProblems(record, *behind, [h](Vector2 p) {
        std::vector<RaycastResult> hits;
        UiInputSystem::Raycast({p.x, static_cast<float>(h) - p.y}, hits);
        std::vector<GameObject*> out;
        for (const RaycastResult& r : hits) out.push_back(r.gameObject);
        return out;
    });
}

void WindowSystem::FrameEnd() {
    if (!window_.isOpen()) return;
    double start = Clock();
    // The screenshot's time is the scene's, as a scenario's waits count it: on a loaded machine (or
    // faster than the clock, --fast) it shows the same moment of the walk as on an idle one.
    if (startSeconds_ < 0) startSeconds_ = Time::unscaledTime;
    const bool shotDue = !options_.screenshotPath.empty() && !screenshotTaken_ &&
                         Time::unscaledTime - startSeconds_ >= options_.screenshotAfter - 1e-4;
    // The wait runs from the end of the last frame shown and is at least three times what showing
    // it took, so a slow (software) renderer still leaves most of the time to the frames.
    if (options_.showAtMostEvery > 0 && !shotDue && lastShown_ >= 0 &&
        start - lastShown_ < std::max<double>(options_.showAtMostEvery, 3 * lastShowSeconds_)) {
        Pump();
        return;
    }
    // A frame that would draw what the window shows already is not drawn again: the window keeps
    // showing it (a lab standing still costs the frame's layout, not its drawing).
    const bool drew = Compose(!shotDue && !mustShow_);
    double drawn = Clock();
    ++stats_.frames;
    if (!drew) {
        ++stats_.kept;
        stats_.drawSeconds += drawn - start;
        lastShown_ = Clock();
        lastShowSeconds_ = lastShown_ - start;
        Pump();
        return;
    }
    if (shotDue) {
        screenshotTaken_ = true;
        auto picture = window_.ReadPixels();
        auto png = picture ? Picture::EncodePng(*picture) : std::vector<uint8_t>{};
        if (png.empty() || !WriteFileAtomic(options_.screenshotPath, png)) {
            screenshotFailed_ = true;
            Log::Error("window: the screenshot could not be written to " + options_.screenshotPath);
        } else {
            Log::Info("window: screenshot written to " + options_.screenshotPath);
        }
        if (Player* p = Player::Current()) p->RequestQuit();
    }
    double beforeSwap = Clock();
    window_.Swap();
    shownScene_ = pendingScene_;
    shownCovered_ = pendingCovered_;
    shownOverlay_ = pendingOverlay_;
    shownValid_ = true;
    mustShow_ = false;
    // Drawing and showing: a software renderer does most of its work when the frame is shown.
    stats_.drawSeconds += (drawn - start) + (Clock() - beforeSwap);
    lastShown_ = Clock();
    lastShowSeconds_ = lastShown_ - start;
    Pump();
}

void WindowSystem::Pump() {
    cursor_.Apply();
    SDL_Event e;
    int w = Screen::width(), h = Screen::height();
    float ppp = window_.PixelsPerPoint();
    while (SDL_PollEvent(&e)) {
        // Uncovered, shown again or resized: what the window showed may be gone.
        if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_MOVED &&
            e.window.event != SDL_WINDOWEVENT_ENTER && e.window.event != SDL_WINDOWEVENT_LEAVE &&
            e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && e.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
            mustShow_ = true;
        if (input_.Handle(e, w, h, ppp))
            if (Player* p = Player::Current()) p->RequestQuit();
    }
}

}  // namespace engine::window
