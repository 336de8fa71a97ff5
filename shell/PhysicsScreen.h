#pragma once
// The experiment list of the "UI" scene: one tile per experiment of the chosen subject (read from
// "moduleDetails"); a tap downloads the experiment's content bundle with a progress bar, keeps it,
// loads every scene of it in place of "UI" and releases each scene's sign-on component.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/ContentBundle.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/UIView.h"
#include "shell/dataaccess/UseCase.h"

namespace shell {

class PhysicsScreen : public UIView {
  public:
    static inline engine::Ref<PhysicsScreen> instance;
    // The bundle last downloaded; kept across scene changes until the way back unloads it.
    static inline std::shared_ptr<engine::ContentBundle> bundle;
    // The bundle download in flight, if any.
    static inline std::shared_ptr<engine::ContentBundleRequest> uwr;

    std::vector<UseCase> useCaseInstance;
    std::string useCaseUrl;
    uint32_t version = 0;
    std::vector<std::string> splitStrings;
    engine::Ref<engine::GameObject> subjectTile;
    engine::Ref<engine::GameObject> contentHolder;
    engine::Ref<engine::Text> headerSubjectText;
    engine::Ref<engine::RawImage> headerSubjectTexture;
    engine::Ref<engine::GameObject> loadingBarGO;
    engine::Ref<engine::Image> loadingBarSlider;
    // The download's percentage, beside the bar (optional).
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::GameObject> downloadFailedGO;
    engine::Ref<engine::GameObject> ComponentPanel;

    void Awake() override;
    void Show() override;
    void Hide() override;

    void DestroyAllSubjectTile();
    void ReadJSONNew();
    // The bundle address with the app's version as a new path segment after the first five
    // "/"-pieces: scheme://host/a/b/rest -> scheme://host/a/b/V/rest. Nothing (logged) for an
    // address of fewer than five pieces.
    std::optional<std::string> DivideUrlAndAddVersion(const std::string& url);
    void InstantiateSubjectTile(const UseCase& useCase, const std::string& bundleUrl, int index,
                                uint32_t tileVersion);
    engine::Routine GetTexture(std::string url, engine::Ref<engine::GameObject> subject, int index);
    engine::Routine SetPhysicsScreenHeaderData(std::string subjectName);
    // Starts the download of a tile's bundle; a download still in flight is aborted first.
    void StartDownload(const std::string& bundleUrl, uint32_t tileVersion, const std::string& subjectName,
                       const std::string& imageUrl, const std::vector<UseCaseQuestions>& questions);
    engine::Routine DownloadAsset(std::string bundleUrl, uint32_t tileVersion, std::string videolink,
                                  std::string subjectname, std::string imageUrl,
                                  std::vector<UseCaseQuestions> quesUsecase);
    static void SceneIsLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    engine::Routine GetSimulationImage(std::string url, std::string subjectName);
    static void AbortWebRequest();
    void ComponentTrigger(const std::string& buttonType, const std::string& url);
    void RefreshPhysicsScreen();
    void RefreshAPICalls();
    static void ClearChache();
    // The same two, for scene bindings (which call components by name).
    void ClearChacheByName() { ClearChache(); }
    void AbortWebRequestByName() { AbortWebRequest(); }

    // Loads every scene of `bundle` in its order, in place of the loaded scenes, with the
    // scene-loaded reaction registered (once).
    static void LoadBundleScenes();
    // Unloads the kept bundle with the objects it brought, if there is one.
    static void UnloadBundle();
    static void UnsubscribeSceneLoaded();

  private:
    // The bar's fill and the percentage beside it.
    void ShowProgress(float progress);
    // The loading bar's failure box with `message`.
    void ShowFailure(const std::string& message);
    static void LoadNextBundleScene();
    // A scene of the bundle that did not load: the failure shows as a download's would, and the
    // bundle is let go (its cached file too, so the next tap downloads it again).
    static void BundleSceneFailed(const std::string& path, const std::string& error);
    static inline int sceneLoadedListener_ = 0;
    static inline int sceneFailedListener_ = 0;
    static inline std::string sceneLoading_;
    static inline long bundleResponseCode_ = 0;  // of the download that brought the bundle
    static inline std::deque<std::string> scenesToLoad_;
    static inline engine::Ref<engine::GameObject> loadingBar_;
    engine::Coroutine download_;
};

}  // namespace shell
