// A windowed frame of the labs at 1366 x 768: stepping the scene, drawing it and showing it, on
// whatever OpenGL the display gives (the software renderer under Xvfb on the build machines).
// The lab left standing (frames that would show what the window shows already are kept), and
// the lab turned a little every frame, as a student turning the camera has it drawn whole
// (BM_WindowFrameTurningAllDrawn_: the same with what a box hides drawn all the same;
// BM_WindowFrameTurningOutlined_: with eight of the lab's parts outlined, as parts a step asks
// for are).
// Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/quillet_window_bench
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/WindowFrontEnd.h"
#include "engine/window/WindowSystem.h"

namespace {

bool OpenWindow(int width, int height) {
    static bool tried = false, open = false;
    if (!tried) {
        tried = true;
        setenv("QUILLET_AUDIO_OUTPUT", "null", 0);  // no sound card wanted
        engine::window::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;  // measures the frame's work, not the display's refresh
        open = engine::window::DisplayAvailable() && engine::window::TryOpen(options);
        if (open)
            std::fprintf(stderr, "window bench: %s (%s)\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                         reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    }
    return open;
}

// Outlines the first `count` parts the lab draws (an outline effect on the main camera if it has
// none).
void Outline(int count) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (!engine::OutlineEffect::Instance()) camera->gameObject()->AddComponent<engine::OutlineEffect>();
    for (engine::GameObject* root : engine::World::Current().ActiveScene().roots)
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (count <= 0) return;
            auto* f = r->GetComponent<engine::MeshFilter>();
            if (!f || !f->sharedMesh || !r->isVisible()) continue;
            r->gameObject()->AddComponent<engine::MeshOutline>();
            --count;
        }
}

// `leaveOutHidden` off: what a box drawn in front hides is drawn all the same, to read the two
// side by side in one run.
void LabFrame(benchmark::State& state, const char* scene, bool turning, bool leaveOutHidden = true,
              int outlines = 0) {
    if (!OpenWindow(1366, 768)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    engine::Player player;
    auto* system = engine::window::Attach(player);
    if (system) system->sceneDrawer().SetHiddenCulling(leaveOutHidden);
    engine::SceneManager::ClearBuildScenes();
    engine::SceneManager::AddBuildScene("Lab", std::string(QUILLET_CONTENT_DIR) + "/" + scene);
    auto loaded = engine::SceneManager::LoadSceneNow(0);
    if (!loaded.ok || !system) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    if (outlines > 0) Outline(outlines);
    // The first frames upload what the lab draws; the frames measured are the lab running.
    for (int i = 0; i < 30; ++i) player.Step(1.f / 60.f);
    const auto before = system->stats();
    const auto start = std::chrono::steady_clock::now();
    engine::Camera* camera = engine::Camera::main();
    int frame = 0;
    for (auto _ : state) {
        // A small turn back and forth about the upright: every frame sees the bench anew.
        if (turning && camera)
            camera->transform()->Rotate({0, (frame++ % 2 == 0) ? 0.2f : -0.2f, 0});
        player.Step(1.f / 60.f);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto after = system->stats();
    const double frames = after.frames - before.frames;
    if (frames > 0) state.counters["draw_ms"] = 1000 * (after.drawSeconds - before.drawSeconds) / frames;
    if (frames > 0) state.counters["kept"] = (after.kept - before.kept) / frames;
    if (seconds > 0) state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
}

#define QUILLET_LAB_FRAME(name, scene)                                                          \
    void BM_WindowFrame_##name(benchmark::State& state) { LabFrame(state, scene, false); }       \
    BENCHMARK(BM_WindowFrame_##name)->Unit(benchmark::kMillisecond)->MinTime(3.0);               \
    void BM_WindowFrameTurning_##name(benchmark::State& state) { LabFrame(state, scene, true); } \
    BENCHMARK(BM_WindowFrameTurning_##name)->Unit(benchmark::kMillisecond)->MinTime(3.0)

QUILLET_LAB_FRAME(ChemicalKinetics, "experiments/chemistry/ck/scenes/ChemicalKinetics.json");
void BM_WindowFrameTurningAllDrawn_ChemicalKinetics(benchmark::State& state) {
    LabFrame(state, "experiments/chemistry/ck/scenes/ChemicalKinetics.json", true, false);
}
BENCHMARK(BM_WindowFrameTurningAllDrawn_ChemicalKinetics)->Unit(benchmark::kMillisecond)->MinTime(3.0);
void BM_WindowFrameTurningOutlined_ChemicalKinetics(benchmark::State& state) {
    LabFrame(state, "experiments/chemistry/ck/scenes/ChemicalKinetics.json", true, true, 8);
}
BENCHMARK(BM_WindowFrameTurningOutlined_ChemicalKinetics)->Unit(benchmark::kMillisecond)->MinTime(3.0);
QUILLET_LAB_FRAME(EffectsOfHeating, "experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json");
QUILLET_LAB_FRAME(LifeProcesses, "experiments/biology/life_processes/scenes/LifeProcesses.json");
QUILLET_LAB_FRAME(ControlAndCoordination,
                  "experiments/biology/control_and_coordination/scenes/ControlAndCoordination.json");
QUILLET_LAB_FRAME(DCMotor, "experiments/physics/dc_motor/scenes/DCMotor.json");

}  // namespace
