#pragma once
// The partner build's start scene "LoadAssetBundle": the host app calls DeserializeAuth by name
// with "bundle address,user id,mail address"; the missing videos are downloaded with their
// counter, then the bundle, whose scenes are opened and whose sign-on component validates the
// user. Back in "LoadAssetBundle", the physics settings are restored, the bundle is unloaded and
// the host's "onBackPressed" is called.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/net/ContentBundle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Environment.h"

namespace shell {

class SendRequest : public engine::Behaviour {
  public:
    static inline std::string envKey;
    Environment environment = Environment::SecureProduction;
    engine::Ref<engine::Image> loadingBarSlider;
    engine::Ref<engine::Image> downloadingVideoSlider;
    engine::Ref<engine::GameObject> downloadingVideoPanel;
    engine::Ref<engine::GameObject> downloadingABPanel;
    engine::Ref<engine::Text> loadingText;
    static inline std::shared_ptr<engine::ContentBundle> sceneBundle;
    // The pieces of the last launch text; read by the scene-loaded reaction after this scene is gone.
    static inline std::vector<std::string> stringSplit;
    std::vector<std::string> VideoURLs;
    std::string URLVideo;
    std::vector<std::string> remainingVideosDownloadLink;
    int counter = 0;
    std::string jsonFromDevice;
    std::string json;  // the launch text of desktop development runs
    int count = 1;

    void Start() override;

    // The host's entry: "bundle address,user id,mail address".
    void DeserializeAuth(std::string json);
    engine::Routine IsFileAvailableLocally();
    engine::Routine DownloadVideos();
    engine::Routine DownloadVideo();
    engine::Routine LoadAssetBundle();
    static void SceneIsLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    // The last path segment of an address, as MainScreen names video files.
    static std::string GetNameFromURL(const std::string& videouRL);

    // Checks a launch text: three pieces, a bundle address and a user id. Empty when it is usable,
    // else what is wrong with it.
    static std::string LaunchTextProblem(const std::string& text);

  private:
    void ShowProblem(const std::string& text);
    static void LoadNextScene();
    // A scene of the bundle that did not load: shown on the start scene as a failed download would
    // be, and the bundle is let go (its cached file too, so the next launch downloads it again).
    static void SceneFailed(const std::string& path, const std::string& error);
    static inline int sceneLoadedListener_ = 0;
    static inline int sceneFailedListener_ = 0;
    static inline std::string sceneLoading_;
    static inline long bundleResponseCode_ = 0;  // of the download that brought the bundle
    static inline std::deque<std::string> scenesToLoad_;
};

}  // namespace shell
