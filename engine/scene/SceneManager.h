#pragma once
// Loading scenes by name, path or build index. A load asked for during a frame happens at its end,
// replacing the loaded scenes (or beside them, additively). Sources are scene files of the build
// list and scenes of loaded content bundles.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct SceneSource {
    std::string name;  // "UI"
    std::string path;  // "scenes/UI.json" (a bundle's entry path or a file path)
    int buildIndex = -1;
    // Gives the scene text, or nullopt with `error` set.
    std::function<std::optional<std::string>(std::string& error)> read;
    // Told why when the text was read but the scene did not load (not JSON, past the limits, an
    // object or field that does not build).
    std::function<void(const std::string& error)> failed;
};

struct SceneLoadResult {
    bool ok = false;
    std::string error;
    Scene* scene = nullptr;
};

class SceneManager {
  public:
    // The build list: scene files of the app, indexed in order from 0.
    static int AddBuildScene(const std::string& name, const std::string& filePath);
    static void ClearBuildScenes();
    static int sceneCountInBuildSettings();

    // Other sources (content bundles); returns an id for RemoveSource.
    static int AddSource(SceneSource source);
    static void RemoveSource(int id);
    static std::vector<std::string> SourcePaths();

    // Deferred to the end of the frame.
    static void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Right away (start-up, tools, tests). A scene that does not load leaves the loaded ones as they were.
    static SceneLoadResult LoadSceneNow(const std::string& nameOrPath,
                                        LoadSceneMode mode = LoadSceneMode::Single);
    static SceneLoadResult LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static SceneLoadResult LoadSceneFromText(const std::string& text, const std::string& name,
                                             LoadSceneMode mode = LoadSceneMode::Single);
    static void ReloadActiveScene() { LoadScene(GetActiveScene().name); }
    // Runs the loads asked for this frame (the player calls it).
    static void ApplyPendingLoads();
    static bool HasPendingLoad();

    static Scene& GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static void UnloadScene(const std::string& name);

    // Listeners outlive scenes; remove them by id when their owner goes.
    static int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener);
    static void RemoveSceneLoaded(int id);
    // Listeners for a scene that was read but did not load, with its source's path and the error.
    static int AddSceneFailed(
        std::function<void(const std::string& path, const std::string& error)> listener);
    static void RemoveSceneFailed(int id);
    static void ClearAll();  // a new world's start: forget sources, listeners and pending loads
};

}  // namespace engine
